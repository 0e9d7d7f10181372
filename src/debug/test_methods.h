#pragma once

// The developers' operations of the start-up object: forced results, wipes of the device's settings and of the
// account, free golden items, and a look at the room. The test panel calls them. None checks the debug mode itself:
// only debug-only controls reach them. Each does nothing when its target is absent.
namespace dicehaven::GameControllerTests {

// Player 1 wins the running match, and every part that reacts to a result does its work.
void TestWin();
// The same as TestWin.
void TestCleanWin();
// Player 2 wins.
void TestLose();

// The first press asks, with a pop-up of 4 s; the second wipes every stored setting of the device; a third asks again.
void TestDeleteAllPrefs();
// Removes every user-data record and zeroes every statistic that the game has read of the account, on the backend
// alone: what the game shows stays until the account is read again.
void ResetPlayfabTest();
// The same, asked first as TestDeleteAllPrefs asks, with a count of its own.
void TestDeleteAllPlayFab();

// Thirty more days of Plus, as any other grant of it gives them.
void TestBuyPlus();

// Five random avatars and five random stickers turn golden; one may be drawn twice.
void TestAddSomeGoldenItems();

// Five lines on the current room: its name, whether it is visible and open, whether the client is in a lobby, and its
// limit of players.
void TestShowRoomData();
// Flips the visibility of the current room.
void TestMakeRoomVisible();
// Write the current room's "Joinable" as "1" or "2".
void TestMakeRoomJoinable();
void TestMakeRoomNotJoinable();
// Sends the current room an update that removes "Joinable" from a table of nothing, so that the room keeps it; no
// control calls it.
void TestMakeRoomJoinableByRemoving();
// Logs how many players and rooms the lobby counts, as far as the room client has heard.
void TestRoomList();

}  // namespace dicehaven::GameControllerTests
