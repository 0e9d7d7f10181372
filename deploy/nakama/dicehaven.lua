-- Makes a Nakama server the game's backend: its procedures, its leaderboards and its title data.
-- docs/operating.md says how to install it. The built-in backend does the same in src/server/backend/.
--
-- The procedures' virtual machines give strings no metatable, so a method call on a string fails there: this module
-- calls the string library's functions by name, string.sub(id, 1) and never id:sub(1).

local nk = require("nakama")

local GAME = "Dicehaven"
local INVALID_ARGUMENT = 3
local PERMISSION_DENIED = 7
local WEEKLY = "0 0 * * 1"
local MAX_BOARDS = 200

local function create_board(id, sort_order, operator, reset)
  local authoritative, ranked = false, true
  nk.leaderboard_create(id, authoritative, sort_order, operator, reset, {}, ranked)
end

-- Procedures

local function board_count()
  return nk.sql_query("SELECT count(*) AS boards FROM leaderboard", {})[1].boards
end

-- Any player may ask for a board, so their number and their names are limited.
local function create_for_player(id, sort_order, operator, reset)
  if id == nil or #id > 128 or string.sub(id, 1, #GAME + 1) ~= GAME .. "_" then
    error({ "A leaderboard id begins with the game's name.", INVALID_ARGUMENT })
  end
  if #nk.leaderboards_get_id({ id }) > 0 then
    return nk.json_encode({ success = true, message = "The leaderboard exists." })
  end
  if board_count() >= MAX_BOARDS then
    error({ "There are too many leaderboards.", INVALID_ARGUMENT })
  end
  create_board(id, sort_order, operator, reset)
  return nk.json_encode({ success = true, message = "The leaderboard was created." })
end

-- The payload as a table; what is not a JSON object is refused as the built-in backend refuses it. A list decodes to
-- a table too, so only the text tells the two apart.
local function decode_payload(payload)
  if payload == nil or payload == "" then
    return {}
  end
  local read, wanted = pcall(nk.json_decode, payload)
  if not read then
    error({ "The payload must hold JSON.", INVALID_ARGUMENT })
  end
  if wanted == nil then
    return {}
  end
  if type(wanted) ~= "table" or string.find(payload, "^%s*{") == nil then
    error({ "A JSON object was expected.", INVALID_ARGUMENT })
  end
  return wanted
end

-- A member that must be a text when it is there.
local function text_field(wanted, name)
  local value = wanted[name]
  if value ~= nil and type(value) ~= "string" then
    error({ "Invalid value for field " .. name .. ".", INVALID_ARGUMENT })
  end
  return value
end

local function one_of(value, choices, message)
  for _, choice in ipairs(choices) do
    if value == choice then
      return value
    end
  end
  error({ message, INVALID_ARGUMENT })
end

local function creator_with_reset(reset)
  return function(_, payload)
    return create_for_player(text_field(decode_payload(payload), "leaderboard_id"), "desc", "set", reset)
  end
end

nk.register_rpc(function()
  return nk.json_encode({ server_time = nk.time() })
end, "get_time")

nk.register_rpc(function(_, payload)
  local wanted = decode_payload(payload)
  local sort_order = one_of(text_field(wanted, "sort_order") or "desc", { "asc", "desc" },
    "The sort order is asc or desc.")
  local operator = one_of(text_field(wanted, "_operator") or "set", { "best", "set", "incr", "decr" },
    "The operator is best, set, incr or decr.")
  local reset = text_field(wanted, "reset") or ""
  return create_for_player(text_field(wanted, "leaderboard_id"), sort_order, operator, reset)
end, "create_leaderboard")

nk.register_rpc(creator_with_reset(""), "create_permanent_leaderboard")
nk.register_rpc(creator_with_reset(WEEKLY), "create_weekly_leaderboard")
nk.register_rpc(creator_with_reset(""), "add_leaderboard_to_list")

-- The operator record: the keys that only the operator sets, in an object of the player's that the player reads and
-- only the server writes. The game believes those keys from nowhere else.

local USER_DATA, OPERATOR_RECORD = "UserData", "Operator"
local OPERATOR_KEYS = { "Granted", "ClientMessage", "BanMessage", "EditPrefs", "DelPrefs", "UserDebug",
  "UnlockOnlineFeatures", "SpecialPerson", "Moderator", "Champion", "Mute" }
local ONE_SHOT_KEYS = { "EditPrefs", "DelPrefs", "Granted" }

-- One that a player wrote before this module refused it holds nothing.
local function read_operator_record(player)
  local found = nk.storage_read({ { collection = USER_DATA, key = OPERATOR_RECORD, user_id = player } })[1]
  return found and found.permission_write == 0 and found.value or {}
end

-- Rewritten as the player's to read and nobody's to write, whatever it was before.
local function write_operator_record(player, record)
  nk.storage_write({
    { collection = USER_DATA, key = OPERATOR_RECORD, user_id = player, value = record, permission_read = 1,
      permission_write = 0 },
  })
end

-- A player's write is refused even before the operator has made the record.
nk.register_req_before(function(_, request)
  for _, object in ipairs(request.objects or {}) do
    if object.collection == USER_DATA and object.key == OPERATOR_RECORD then
      error({ "Storage write rejected - permission denied.", PERMISSION_DENIED })
    end
  end
  return request
end, "WriteStorageObjects")

-- Everybody's public objects would be listed from the whole store: the game never asks for them.
nk.register_req_before(function(_, request)
  if request.user_id == nil or request.user_id == "" then
    error({ "Listing needs the user_id of the objects' owner.", INVALID_ARGUMENT })
  end
  return request
end, "ListStorageObjects")

-- The game takes an order away once it has carried it out: only those keys, and only from the caller's own record.
-- An object decodes as a list would, so a list that names no key is refused with it, here and in the built-in backend.
nk.register_rpc(function(context, payload)
  local keys = decode_payload(payload).keys
  if type(keys) ~= "table" or #keys == 0 then
    error({ "The keys are a list of EditPrefs, DelPrefs and Granted.", INVALID_ARGUMENT })
  end
  for _, key in ipairs(keys) do
    one_of(key, ONE_SHOT_KEYS, "The keys are a list of EditPrefs, DelPrefs and Granted.")
  end
  local record = read_operator_record(context.user_id)
  local removed = 0
  for _, key in ipairs(keys) do
    if record[key] ~= nil then
      record[key] = nil
      removed = removed + 1
    end
  end
  if removed > 0 then
    write_operator_record(context.user_id, record)
  end
  return nk.json_encode({ removed = removed })
end, "remove_operator_keys")

-- The operator's way in, with the runtime's HTTP key and no session: {"player": ID, "key": KEY, "value": TEXT}, or
-- without a value to delete the key.
nk.register_rpc(function(context, payload)
  if context.user_id ~= nil and context.user_id ~= "" then
    error({ "Only the operator sets these.", PERMISSION_DENIED })
  end
  local wanted = decode_payload(payload)
  if type(wanted.player) ~= "string" then
    error({ "A player is needed.", INVALID_ARGUMENT })
  end
  one_of(wanted.key, OPERATOR_KEYS, "The key is one that only the operator sets.")
  if wanted.value ~= nil and type(wanted.value) ~= "string" then
    error({ "The value is a text.", INVALID_ARGUMENT })
  end
  local record = read_operator_record(wanted.player)
  record[wanted.key] = wanted.value
  write_operator_record(wanted.player, record)
  return nk.json_encode({ success = true })
end, "operator_data_set")

-- Title data

local function read_title_object(key)
  local found = nk.storage_read({ { collection = "TitleData", key = key } })[1]
  return found and found.value or {}
end

local function write_title_object(key, value, permission_read)
  nk.storage_write({
    { collection = "TitleData", key = key, value = value, permission_read = permission_read, permission_write = 0 },
  })
end

local function shipped_title_data(env)
  local addresses = {
    host = env.DICEHAVEN_HOST or "127.0.0.1",
    backend_port = env.DICEHAVEN_FLAG_PORT or "7352",
    room_port = env.DICEHAVEN_ROOM_PORT or "7777",
  }
  local values = nk.json_decode(nk.file_read("title_data.json"))
  for key, value in pairs(values) do
    values[key] = string.gsub(value, "%${([%w_]+)}", addresses)
  end
  return values
end

-- A key that still is as the last start shipped it follows the new shipped value. Any other is the operator's.
local function ship_title_data(env)
  local shipped = shipped_title_data(env)
  local previous = read_title_object(GAME .. "_Shipped")
  local current = read_title_object(GAME)
  local untouched = {}
  for _, values in ipairs({ previous, shipped }) do
    for key in pairs(values) do
      untouched[key] = current[key] == previous[key]
    end
  end
  for key, follows in pairs(untouched) do
    if follows then
      current[key] = shipped[key]
    end
  end
  -- The game's two clients look for it under different keys.
  write_title_object(GAME, current, 2)
  write_title_object(GAME .. "_TitleData", current, 2)
  write_title_object(GAME .. "_Shipped", shipped, 0)
end

-- Before this module refused them, a player could have written a record of its own, which the game would believe.
local function forget_forged_operator_records()
  nk.sql_exec("DELETE FROM storage WHERE collection = $1 AND key = $2 AND write <> 0", { USER_DATA, OPERATOR_RECORD })
end

nk.run_once(function(context)
  forget_forged_operator_records()
  for _, statistic in ipairs(nk.json_decode(nk.file_read("statistics.json"))) do
    create_board(GAME .. "_" .. statistic, "desc", "set", "")
  end
  ship_title_data(context.env or {})
end)
