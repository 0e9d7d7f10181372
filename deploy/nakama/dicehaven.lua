-- Makes a Nakama server the game's backend: its procedures, its leaderboards and its title data.
-- docs/operating.md says how to install it. The built-in backend does the same in src/server/backend/.

local nk = require("nakama")

local GAME = "Dicehaven"
local INVALID_ARGUMENT = 3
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
  if type(id) ~= "string" or #id > 128 or id:sub(1, #GAME + 1) ~= GAME .. "_" then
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

local function creator_with_reset(reset)
  return function(_, payload)
    return create_for_player(nk.json_decode(payload).leaderboard_id, "desc", "set", reset)
  end
end

nk.register_rpc(function()
  return nk.json_encode({ server_time = nk.time() })
end, "get_time")

nk.register_rpc(function(_, payload)
  local wanted = nk.json_decode(payload)
  return create_for_player(wanted.leaderboard_id, wanted.sort_order or "desc", wanted._operator or "set",
    wanted.reset or "")
end, "create_leaderboard")

nk.register_rpc(creator_with_reset(""), "create_permanent_leaderboard")
nk.register_rpc(creator_with_reset(WEEKLY), "create_weekly_leaderboard")
nk.register_rpc(creator_with_reset(""), "add_leaderboard_to_list")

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
    values[key] = value:gsub("%${([%w_]+)}", addresses)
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

nk.run_once(function(context)
  for _, statistic in ipairs(nk.json_decode(nk.file_read("statistics.json"))) do
    create_board(GAME .. "_" .. statistic, "desc", "set", "")
  end
  ship_title_data(context.env or {})
end)
