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

-- The stand-in server, with the module loaded as Nakama loads it.
local here = string.match(arg[0], "^(.*)/[^/]*$") or "."
package.path = here .. "/?.lua;" .. package.path
local stand_in = require("stand_in")
local server = stand_in.new({ config_folder = config_folder, server_key = "plumtrowel",
  now = function() return 1767225600000 end })
server.now = server.nakama.time()
server.load(module_path)

-- What a client would see: the answer's payload, or the error's code and message. Nakama answers 13 to any error but
-- its own table form.
local function call(id, payload, user)
  local ran, result = pcall(server.procedures[id], { env = {}, user_id = user }, payload)
  if ran then return cjson.decode(result), nil end
  if type(result) == "table" then return nil, result[2], result[1] end
  io.stderr:write(id, ": ", tostring(result), "\n")
  return nil, 13
end

-- A player's call through the HTTP API: the status and the decoded answer.
local function ask(method, path, body, token, query)
  local answer = server.handle({ method = method, path = path, body = body and cjson.encode(body), query = query,
    authorization = token and "Bearer " .. token or stand_in.basic_credential("plumtrowel") })
  return answer.status, cjson.decode(answer.body)
end

local function log_in(device)
  local _, session = ask("POST", "/v2/account/authenticate/device", { id = device })
  local _, account = ask("GET", "/v2/account", nil, session.token)
  return session.token, account.user.id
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
server.start({ DICEHAVEN_HOST = "tavern.example", DICEHAVEN_ROOM_PORT = "7001" })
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
server.start({ DICEHAVEN_HOST = "inn.example" })
title = server.storage["TitleData/Dicehaven/"]
check(title.value.BetAllowed == "False", "the operator's value stays")
check(title.value.TransferToMirror == "inn.example_7777_Tcp", "an untouched key follows the new host")

-- The procedures, as the built-in backend answers them

local told = call("get_time", "")
check(told and told.server_time == server.now, "get_time tells the time in milliseconds")

-- The shared cases, which the built-in backend answers alike. The calls beside procedures are a player's.
local player_token, player = log_in("device-of-case-0001")
for number, case in ipairs(cjson.decode(read_file(cases_path))) do
  local payload = case.payload
  if case.id_bytes then
    local id = "Dicehaven_" .. string.rep("x", case.id_bytes - #"Dicehaven_")
    payload = cjson.encode({ leaderboard_id = id })
  end
  local answer, code, message
  local what = "case " .. number
  if case.procedure then
    answer, code, message = call(case.procedure, payload, player)
    what = what .. " (" .. case.procedure .. " " .. tostring(payload) .. ")"
  else
    local status, body
    if case.write then
      status, body = ask("PUT", "/v2/storage", { objects = { case.write } }, player_token)
    else
      status, body = ask("GET", "/v2/storage/" .. case.list, nil, player_token, { limit = { "100" } })
    end
    if status == 200 then answer = body else code, message = body.code, body.message end
  end
  if case.code then
    check(code == case.code and message == case.message,
      what .. ": code " .. tostring(code) .. " " .. tostring(message) .. ", expected " .. case.code .. " " .. case.message)
  else
    check(same(answer, case.answer), what .. ": " .. (answer and cjson.encode(answer) or "error " .. tostring(code)))
  end
end
-- Nakama itself lists every player's public objects to a call without an owner: the module's hook is what refuses.
local other_token, other = log_in("device-of-other-0001")
ask("PUT", "/v2/storage", { objects = { { collection = "UserData", key = "Public", value = '{"Flag":"ir"}',
  permission_read = 2 } } }, other_token)
local hook = server.before.ListStorageObjects
server.before.ListStorageObjects = nil
local _, everybody = ask("GET", "/v2/storage/UserData", nil, player_token, { limit = { "100" } })
check(#(everybody.objects or {}) == 1, "the stand-in lists others' public objects without the hook")
server.before.ListStorageObjects = hook
local _, theirs = ask("GET", "/v2/storage/UserData", nil, player_token, { user_id = { other }, limit = { "100" } })
check(#(theirs.objects or {}) == 1, "a listing of one player's objects passes the hook")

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
