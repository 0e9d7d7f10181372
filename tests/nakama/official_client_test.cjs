// Every call that the game makes, through Nakama's official JavaScript client, against dicehaven-server, or against
// the Nakama module in the stand-in Nakama, so that nothing the game does can lean on a difference between the two.
//   DICEHAVEN_SERVER=PROGRAM node --test --test-force-exit official_client_test.cjs
//   DICEHAVEN_LUA=LUA DICEHAVEN_MODULE=MODULE DICEHAVEN_CONFIG=FOLDER node --test --test-force-exit official_client_test.cjs
// The client library is installed by ./test; NODE_PATH leads to it. Its timers outlive its calls, hence the forced exit.
const test = require("node:test");
const assert = require("node:assert/strict");
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { Client } = require("@heroiclabs/nakama-js");
const { startStandIn } = require("./stand_in_http.cjs");
// Node 20 has no WebSocket of its own.
globalThis.WebSocket ??= require("ws");

const SERVER_KEY = "plumtrowel";

// Starts a server of its own on free ports, for as long as the test runs, and resolves to its backend's port.
function startServer(t, program) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), "dicehaven-client-"));
  const server = spawn(program, ["--data", data, "--backend-port", "0", "--room-port", "0", "--token-life", "600"], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  // The server still writes its data as it stops, so its folder goes only once it has.
  t.after(async () => {
    if (server.exitCode === null && server.signalCode === null) {
      const ended = new Promise((resolve) => server.once("exit", resolve));
      server.kill();
      await ended;
    }
    fs.rmSync(data, { recursive: true, force: true });
  });
  return new Promise((resolve, reject) => {
    server.on("exit", (code) => reject(new Error(`the server ended with ${code}`)));
    server.stdout.on("data", (chunk) => {
      const port = /backend-port=(\d+)/.exec(chunk.toString());
      if (port) resolve(port[1]);
    });
  });
}

// Resolves with the first value that `listen` hands to the callback it is given, or rejects after a while.
function firstOf(listen, what) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no ${what} came`)), 5000);
    listen((value) => {
      clearTimeout(timer);
      resolve(value);
    });
  });
}

function startBackend(t) {
  if (process.env.DICEHAVEN_SERVER) return startServer(t, process.env.DICEHAVEN_SERVER);
  const { DICEHAVEN_LUA: lua, DICEHAVEN_MODULE: module, DICEHAVEN_CONFIG: config } = process.env;
  return startStandIn(t, { lua, module, config, serverKey: SERVER_KEY });
}

test("the official client makes every call of the game", async (t) => {
  const port = await startBackend(t);
  const client = new Client(SERVER_KEY, "127.0.0.1", port, false, 5000);
  let ann, bob;

  await t.test("device login creates an account once, and refresh renews the session", async () => {
    ann = await client.authenticateDevice("device-of-ann-0001", true);
    bob = await client.authenticateDevice("device-of-bob-0001", true, "bobby");
    assert.equal(ann.created, true);
    assert.match(ann.user_id, /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/);
    assert.match(ann.username, /^[a-zA-Z]{10}$/);
    assert.equal(bob.username, "bobby");
    const again = await client.authenticateDevice("device-of-ann-0001", true);
    assert.equal(again.user_id, ann.user_id);
    assert.equal(again.created, false);
    await assert.rejects(client.authenticateDevice("device-of-nobody", false), { status: 404 });

    const renewed = await client.sessionRefresh(ann);
    assert.equal(renewed.user_id, ann.user_id);
    assert.equal((await client.getAccount(renewed)).user.id, ann.user_id);
  });

  await t.test("the account is read and updated, and users are found by id and by name", async () => {
    assert.equal(await client.updateAccount(ann, { display_name: "آنا", avatar_url: "12|3" }), true);
    const account = await client.getAccount(ann);
    assert.equal(account.user.display_name, "آنا");
    assert.equal(account.user.avatar_url, "12|3");
    const { users } = await client.getUsers(bob, [ann.user_id], ["bobby"]);
    assert.deepEqual(users.map((user) => user.username).sort(), [ann.username, "bobby"].sort());
  });

  await t.test("storage is written, read and listed in both forms", async () => {
    const acks = await client.writeStorageObjects(ann, [
      { collection: "UserData", key: "Public", value: { Flag: "ir" }, permission_read: 2, permission_write: 1 },
      { collection: "UserData", key: "Private", value: { Coins: 5 }, permission_read: 1, permission_write: 1 },
    ]);
    assert.equal(acks.acks.length, 2);
    assert.ok(acks.acks.every((ack) => ack.version && ack.user_id === ann.user_id));

    const read = await client.readStorageObjects(bob, {
      object_ids: [
        { collection: "UserData", key: "Public", user_id: ann.user_id },
        { collection: "UserData", key: "Private", user_id: ann.user_id },
      ],
    });
    assert.deepEqual(read.objects.map((object) => [object.key, object.value]), [["Public", { Flag: "ir" }]]);

    const others = await client.listStorageObjects(bob, "UserData", ann.user_id, 100);
    assert.deepEqual(others.objects.map((object) => object.key), ["Public"]);
    const first = await client.listStorageObjects(ann, "UserData", ann.user_id, 1);
    assert.ok(first.cursor);
    const second = await client.listStorageObjects(ann, "UserData", ann.user_id, 1, first.cursor);
    assert.deepEqual([...first.objects, ...second.objects].map((object) => object.key), ["Private", "Public"]);
    assert.ok(!second.cursor);
    // Everybody's public objects would be read from the whole store: the game never asks for them.
    await assert.rejects(client.listStorageObjects(bob, "UserData", undefined, 100), { status: 400 });
    await assert.rejects(client.listStorageObjects(ann, "UserData", ann.user_id, 101), { status: 400 });
  });

  await t.test("leaderboards take scores and list the top and the places around a player", async () => {
    const record = await client.writeLeaderboardRecord(ann, "Dicehaven_XP", { score: 40, metadata: { Flag: "ir" } });
    assert.equal(record.score, 40);
    await client.writeLeaderboardRecord(bob, "Dicehaven_XP", { score: 70 });
    const top = await client.listLeaderboardRecords(ann, "Dicehaven_XP", [ann.user_id], 10);
    assert.deepEqual(top.records.map((entry) => [entry.username, entry.score, entry.rank]), [
      ["bobby", 70, 1],
      [ann.username, 40, 2],
    ]);
    assert.deepEqual(top.owner_records.map((entry) => entry.rank), [2]);
    const around = await client.listLeaderboardRecordsAroundOwner(ann, "Dicehaven_XP", ann.user_id, 1);
    assert.deepEqual(around.records.map((entry) => entry.owner_id), [ann.user_id]);
    await assert.rejects(client.listLeaderboardRecords(ann, "Dicehaven_Nothing"), { status: 404 });
  });

  await t.test("the socket puts a player online and brings friends' notifications, which are listed and deleted",
    async () => {
      const socket = client.createSocket(false, false);
      await socket.connect(bob, true);
      t.after(() => socket.disconnect(false));
      const invited = firstOf((resolve) => (socket.onnotification = resolve), "notification");

      assert.equal(await client.addFriends(ann, [bob.user_id]), true);
      const notification = await invited;
      assert.equal(notification.code, -2);
      assert.equal(notification.sender_id, ann.user_id);
      assert.deepEqual(notification.content, { username: ann.username });
      assert.equal(await client.addFriends(bob, undefined, [ann.username]), true);

      const { friends } = await client.listFriends(ann, undefined, 100);
      assert.deepEqual(friends.map((friend) => [friend.user.id, friend.state, friend.user.online]), [
        [bob.user_id, 0, true],
      ]);
      assert.equal(await client.deleteFriends(ann, [bob.user_id]), true);
      assert.deepEqual((await client.listFriends(bob, undefined, 100)).friends ?? [], []);

      // Nakama tells nobody of a removal.
      const codes = async (player) => ((await client.listNotifications(player, 100)).notifications ?? []).map(
        (each) => each.code);
      assert.deepEqual(await codes(bob), [-2]);
      assert.equal(await client.deleteNotifications(bob, [notification.id]), true);
      assert.deepEqual(await codes(bob), []);
      assert.deepEqual(await codes(ann), [-3]);
    });

  await t.test("procedures tell the time and create leaderboards", async () => {
    const { payload } = await client.rpc(ann, "get_time", {});
    assert.ok(Math.abs(payload.server_time - Date.now()) < 5000);
    const created = await client.rpc(ann, "create_leaderboard", { leaderboard_id: "Dicehaven_Weekly" });
    assert.deepEqual(created.payload, { success: true, message: "The leaderboard was created." });
    await assert.rejects(client.rpc(ann, "create_leaderboard", { leaderboard_id: "Other" }), { status: 400 });
    await assert.rejects(client.rpc(ann, "nothing", {}), { status: 404 });
  });
});
