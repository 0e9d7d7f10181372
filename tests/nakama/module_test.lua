-- The Nakama module's procedures and title data under a plain Lua 5.1, whose strings have no metatable, as in the
-- procedures' virtual machines of a real Nakama. The few `nakama` calls the module makes are stood in for here.
--   lua5.1 module_test.lua MODULE CONFIG_FOLDER CASES
local module_path, config_folder, cases_path = arg[1], arg[2], arg[3]
local cjson = require("cjson")

debug.setmetatable("", nil)
assert(not pcall(function() return ("text"):sub(1, 1) end), "strings still have a metatable")

local failures = 0
local function check(condition, what)
  if not condition then
    failures = failures + 1
    io.stderr:write("FAILED: ", what, "\n")
  end
end

local function read_file(path)
  local file = assert(io.open(path, "rb"))
  local text = file:read("*a")
  file:close()
  return text
end

-- The stand-in server: boards and storage in tables, with Nakama's own checks where the module leans on them.
local server = { procedures = {}, before = {}, boards = {}, storage = {}, once = nil, now = 1767225600000 }

-- Objects are found by collection, key and owner; the title data has none.
local function address(object)
  return object.collection .. "/" .. object.key .. "/" .. (object.user_id or "")
end

local function add(list, value)
  list[#list + 1] = value
end

local nakama = {
  json_encode = cjson.encode,
  json_decode = cjson.decode,
  time = function() return server.now end,
  file_read = function(name) return read_file(config_folder .. "/" .. name) end,
  register_rpc = function(procedure, id) server.procedures[id] = procedure end,
  register_req_before = function(hook, message) server.before[message] = hook end,
  run_once = function(start) server.once = start end,
  leaderboard_create = function(id, authoritative, sort_order, operator, reset, metadata, ranked)
    assert(sort_order == "asc" or sort_order == "desc", "invalid sort order")
    assert(({ best = true, set = true, incr = true, decr = true })[operator], "invalid operator")
    assert(type(reset) == "string" and type(metadata) == "table" and authoritative == false and ranked == true)
    server.boards[id] = server.boards[id] or { sort_order = sort_order, operator = operator, reset = reset }
  end,
  leaderboards_get_id = function(ids)
    local found = {}
    for _, id in ipairs(ids) do
      if server.boards[id] then add(found, { id = id }) end
    end
    return found
  end,
  sql_query = function(query, parameters)
    assert(query == "SELECT count(*) AS boards FROM leaderboard" and #parameters == 0, "unexpected query")
    local count = 0
    for _ in pairs(server.boards) do count = count + 1 end
    return { { boards = count } }
  end,
  sql_exec = function(query, parameters)
    assert(query == "DELETE FROM storage WHERE collection = $1 AND key = $2 AND write <> 0", "unexpected statement")
    for place, object in pairs(server.storage) do
      if object.collection == parameters[1] and object.key == parameters[2] and object.permission_write ~= 0 then
        server.storage[place] = nil
      end
    end
  end,
  storage_read = function(ids)
    local found = {}
    for _, id in ipairs(ids) do
      local object = server.storage[address(id)]
      if object then add(found, object) end
    end
    return found
  end,
  storage_write = function(objects)
    for _, object in ipairs(objects) do
      assert(type(object.value) == "table", "a stored value is a table")
      server.storage[address(object)] = object
    end
  end,
}
package.preload["nakama"] = function() return nakama end
dofile(module_path)

-- What a client would see: the answer's payload, or the error's code. Nakama answers 13 to any error but its own
-- table form.
local function call(id, payload, user)
  local ran, result = pcall(server.procedures[id], { env = {}, user_id = user }, payload)
  if ran then return cjson.decode(result), nil end
  if type(result) == "table" then return nil, result[2] end
  io.stderr:write(id, ": ", tostring(result), "\n")
  return nil, 13
end

local function same(a, b)
  if type(a) ~= "table" or type(b) ~= "table" then return a == b end
  for key, value in pairs(a) do
    if not same(value, b[key]) then return false end
  end
  for key in pairs(b) do
    if a[key] == nil then return false end
  end
  return true
end

-- Title data and leaderboards at the start

server.storage["UserData/Operator/eve"] = {
  collection = "UserData", key = "Operator", user_id = "eve", value = { Moderator = "1" }, permission_write = 1,
}

local statistics = cjson.decode(read_file(config_folder .. "/statistics.json"))
local shipped = cjson.decode(read_file(config_folder .. "/title_data.json"))
server.once({ env = { DICEHAVEN_HOST = "tavern.example", DICEHAVEN_ROOM_PORT = "7001" } })
for _, statistic in ipairs(statistics) do
  check(server.boards["Dicehaven_" .. statistic] ~= nil, "a board for " .. statistic)
end
check(server.storage["UserData/Operator/eve"] == nil, "a record that a player wrote is forgotten at the start")
local title = server.storage["TitleData/Dicehaven/"]
check(title.permission_read == 2 and title.permission_write == 0, "the title data is public and read-only")
check(title.value.TransferToMirror == "tavern.example_7001_Tcp", "the room address is filled in")
check(title.value.FlagsURL == "http://tavern.example:7352/flags/", "the flags' address is filled in")
check(title.value.CountryURL == "http://tavern.example:7352/country", "the country look-up's address is filled in")
check(same(server.storage["TitleData/Dicehaven_TitleData/"].value, title.value), "both keys hold the title data")
check(server.storage["TitleData/Dicehaven_Shipped/"].permission_read == 0, "the shipped copy is private")
for key in pairs(shipped) do
  check(title.value[key] ~= nil, "the title data has " .. key)
end

-- An operator's edit survives the next start, while untouched keys follow the new addresses.
title.value.BetAllowed = "False"
server.once({ env = { DICEHAVEN_HOST = "inn.example" } })
title = server.storage["TitleData/Dicehaven/"]
check(title.value.BetAllowed == "False", "the operator's value stays")
check(title.value.TransferToMirror == "inn.example_7777_Tcp", "an untouched key follows the new host")

-- The procedures, as the built-in backend answers them

local told = call("get_time", "")
check(told and told.server_time == server.now, "get_time tells the time in milliseconds")

for number, case in ipairs(cjson.decode(read_file(cases_path))) do
  local payload = case.payload
  if case.id_bytes then
    local id = "Dicehaven_" .. string.rep("x", case.id_bytes - #"Dicehaven_")
    payload = cjson.encode({ leaderboard_id = id })
  end
  local answer, code = call(case.procedure, payload)
  local what = "case " .. number .. " (" .. case.procedure .. " " .. tostring(payload) .. ")"
  if case.code then
    check(code == case.code, what .. ": code " .. tostring(code) .. ", expected " .. case.code)
  else
    check(same(answer, case.answer), what .. ": " .. (answer and cjson.encode(answer) or "error " .. tostring(code)))
  end
end
check(server.boards["Dicehaven_Weekly"].operator == "incr", "a board keeps the operator asked for")
check(server.boards["Dicehaven_ThisWeek"].reset == "0 0 * * 1", "a weekly board is reset on Mondays")

-- Players may not fill the server with boards.
for number = 1, 200 do
  server.boards["Dicehaven_Filler" .. number] = {}
end
local _, refused = call("create_permanent_leaderboard", cjson.encode({ leaderboard_id = "Dicehaven_OneTooMany" }))
check(refused == 3, "the board beyond the limit is refused")

-- The operator record, which no player writes

local function record_of(player)
  return server.storage["UserData/Operator/" .. player]
end

local function write_as_player(objects)
  local ran, result = pcall(server.before.WriteStorageObjects, { user_id = "ann" }, { objects = objects })
  if ran then return result end
  return type(result) == "table" and result[2] or 13
end

check(write_as_player({ { collection = "UserData", key = "Operator", value = "{}" } }) == 7,
  "a player may not make the record before the operator")
local own = { { collection = "UserData", key = "Dicehaven", value = "{}" } }
check(same(write_as_player(own), { objects = own }), "a player writes its own data")

server.storage["UserData/Operator/ann"] = {
  collection = "UserData", key = "Operator", user_id = "ann", value = { Granted = "Credit-9000-1" }, permission_write = 1,
}
local set = function(key, value, user)
  return select(2, call("operator_data_set", cjson.encode({ player = "ann", key = key, value = value }), user))
end
check(set("Granted", "Credit-500-7", "ann") == 7, "a player cannot reach the operator's procedure")
check(set("Flag", "ir") == 3, "the operator's procedure sets only the operator's keys")
check(set("Granted", "Credit-500-7") == nil and set("DelPrefs", "1") == nil, "the operator sets keys")
local record = record_of("ann")
check(record.permission_read == 1 and record.permission_write == 0, "the record is the player's to read only")
check(same(record.value, { Granted = "Credit-500-7", DelPrefs = "1" }), "a forged record was not built on")

local function remove(user, keys)
  return call("remove_operator_keys", cjson.encode({ keys = keys }), user)
end
check(select(2, remove("ann", { "Granted", "Moderator" })) == 3, "only one-shot keys are removed")
check(select(2, remove("ann", "Granted")) == 3, "the keys are a list")
check(same(remove("bob", { "Granted" }), { removed = 0 }) and record_of("ann").value.Granted ~= nil,
  "only the caller's own record")
check(same(remove("ann", { "Granted" }), { removed = 1 }), "a removal says how many went")
check(same(record_of("ann").value, { DelPrefs = "1" }), "the other keys stay")

if failures > 0 then
  io.stderr:write(failures, " checks failed\n")
  os.exit(1)
end
print("all checks passed")
