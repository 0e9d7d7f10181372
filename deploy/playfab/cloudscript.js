// The game's server function on PlayFab, uploaded as the title's CloudScript. docs/operating.md says how.
//
// The operator's keys lie in the player's read-only user data, which the player reads and cannot write. The game takes
// an order away once it has carried it out: only those keys, and only from the caller's own data.
var ONE_SHOT_KEYS = ["EditPrefs", "DelPrefs", "Granted"];

handlers.remove_operator_keys = function (args) {
  var keys = args && args.keys;
  if (!Array.isArray(keys)) throw "The keys are a list of EditPrefs, DelPrefs and Granted.";
  for (var i = 0; i < keys.length; ++i) {
    if (ONE_SHOT_KEYS.indexOf(keys[i]) < 0) throw "The keys are a list of EditPrefs, DelPrefs and Granted.";
  }
  if (keys.length > 0) server.UpdateUserReadOnlyData({ PlayFabId: currentPlayerId, KeysToRemove: keys });
  return { removed: keys.length };
};
