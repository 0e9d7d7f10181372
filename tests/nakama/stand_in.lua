-- A stand-in for a Nakama server under a plain Lua 5.1: the runtime's calls that the module makes, and the part of the
-- HTTP API that the game and Nakama's official client use. It answers as Nakama does where the module leans on it, or
-- where the two backends could otherwise differ:
--   - a listing of storage without `user_id` lists every player's public objects, unless a hook refuses it;
--   - removing a friend tells the other side nothing;
--   - a write that the permissions refuse is answered with code 7.
-- The before-hooks that the module registers run before the calls they name, with Nakama's names of the messages.
--   local stand_in = require("stand_in")
--   local server = stand_in.new({ config_folder = FOLDER, now = function() return MILLISECONDS end })
--   server.load(MODULE_PATH); server.start(ENV); server.handle(REQUEST) -> RESPONSE
local cjson = require("cjson")

local M = {}

local INVALID, NOT_FOUND, ALREADY_EXISTS, DENIED, INTERNAL, UNAUTHENTICATED = 3, 5, 6, 7, 13, 16
local STATUS_OF = { [3] = 400, [5] = 404, [6] = 409, [7] = 403, [8] = 429, [12] = 501, [13] = 500, [16] = 401 }
local OPERATORS = { "best", "set", "incr", "decr" }
local TOKEN_LIFE, REFRESH_LIFE = 600, 3600

local function add(list, value)
  list[#list + 1] = value
end

local function refuse(code, message)
  error({ refused = true, code = code, message = message }, 0)
end

local function require_that(condition, message)
  if not condition then refuse(INVALID, message) end
end

-- Nakama gives a JSON null as nil.
local function without_nulls(value)
  if value == cjson.null then return nil end
  if type(value) ~= "table" then return value end
  local copy = {}
  for key, member in pairs(value) do copy[key] = without_nulls(member) end
  return copy
end

local function json_decode(text)
  return without_nulls(cjson.decode(text))
end

-- A JSON object's text, as Nakama asks of stored values and metadata.
local function decode_object(text, message)
  local read, value = pcall(json_decode, text or "")
  require_that(read and type(value) == "table" and string.find(text, "^%s*{") ~= nil, message)
  return value
end

-- Empty members are left out of answers, as Nakama leaves them.
local function sparse(object)
  for key, value in pairs(object) do
    if value == "" or value == false or value == 0 or (type(value) == "table" and next(value) == nil) then
      object[key] = nil
    end
  end
  return object
end

local BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"

local function base64url(text)
  local out = {}
  for at = 1, #text, 3 do
    local a, b, c = string.byte(text, at, at + 2)
    local n = a * 65536 + (b or 0) * 256 + (c or 0)
    local digits = { math.floor(n / 262144) % 64, math.floor(n / 4096) % 64, math.floor(n / 64) % 64, n % 64 }
    local kept = b == nil and 2 or c == nil and 3 or 4
    for place = 1, kept do
      add(out, string.sub(BASE64, digits[place] + 1, digits[place] + 1))
    end
  end
  return table.concat(out)
end

local function basic_credential(key)
  -- Standard base64 of "KEY:", which a key of letters and digits gives in both alphabets.
  local encoded = string.gsub(string.gsub(base64url(key .. ":"), "-", "+"), "_", "/")
  return "Basic " .. encoded .. string.rep("=", (4 - #encoded % 4) % 4)
end

local function time_text(seconds)
  return os.date("!%Y-%m-%dT%H:%M:%SZ", seconds)
end

local function query_value(request, name)
  local values = request.query[name]
  return values and values[1] or ""
end

local function query_values(request, name)
  return request.query[name] or {}
end

local function page_asked(request, usual, most, cursor_name)
  local text = query_value(request, "limit")
  local limit = text == "" and usual or tonumber(text)
  if not limit or limit < 1 or limit > most or limit ~= math.floor(limit) then
    refuse(INVALID, "Invalid limit - limit must be between 1 and " .. most .. ".")
  end
  local cursor = query_value(request, cursor_name or "cursor")
  local offset = cursor == "" and 0 or tonumber(cursor)
  require_that(offset and offset >= 0, "Malformed cursor was used.")
  return offset, limit
end

-- The entries of `list` on the page, and the cursor of the next page if there is one.
local function page_of(list, offset, limit)
  local page = {}
  for place = offset + 1, math.min(offset + limit, #list) do add(page, list[place]) end
  return page, offset + limit < #list and tostring(offset + limit) or ""
end

local function sort_by(list, first, second)
  table.sort(list, function(a, b)
    if a[first] ~= b[first] then return a[first] < b[first] end
    return a[second] < b[second]
  end)
end

local function is_uuid(text)
  return type(text) == "string" and string.find(text, "^%x%x%x%x%x%x%x%x%-%x%x%x%x%-%x%x%x%x%-%x%x%x%x%-%x%x%x%x%x%x%x%x%x%x%x%x$")
end

local function require_user_id(text)
  if not is_uuid(text) then refuse(INVALID, "ID '" .. tostring(text) .. "' is not a valid system ID.") end
  return text
end

local function is_word(text, least)
  return type(text) == "string" and #text >= least and #text <= 128 and not string.find(text, "[%c ]")
end

function M.new(options)
  local server = {
    procedures = {}, before = {}, once = nil, env = {},
    boards = {}, storage = {}, accounts = {}, devices = {}, usernames = {}, sessions = {}, refreshes = {},
    friends = {}, notifications = {}, online = {}, versions = 0, numbers = 0,
  }
  local now = options.now or function() return os.time() * 1000 end
  local function seconds() return math.floor(now() / 1000) end
  local pushes

  local function read_config(name)
    local file = assert(io.open(options.config_folder .. "/" .. name, "rb"))
    local text = file:read("*a")
    file:close()
    return text
  end

  -- Storage: objects by collection, key and owner; the server owns those of no player.

  local function address(collection, key, owner)
    return collection .. "/" .. key .. "/" .. (owner or "")
  end

  local function put(object)
    server.versions = server.versions + 1
    local stored = server.storage[address(object.collection, object.key, object.user_id)]
    object.version = tostring(server.versions)
    object.create_time = stored and stored.create_time or seconds()
    object.update_time = seconds()
    server.storage[address(object.collection, object.key, object.user_id)] = object
  end

  local function readable(object, caller)
    return object.permission_read == 2 or (object.permission_read == 1 and object.user_id == caller)
  end

  local function object_json(object)
    return sparse({
      collection = object.collection, key = object.key, user_id = object.user_id or "",
      value = cjson.encode(object.value), version = object.version, permission_read = object.permission_read,
      permission_write = object.permission_write, create_time = time_text(object.create_time),
      update_time = time_text(object.update_time),
    })
  end

  -- The runtime's calls, as the module makes them.
  local nakama = {
    json_encode = cjson.encode,
    json_decode = json_decode,
    time = now,
    file_read = read_config,
    register_rpc = function(procedure, id) server.procedures[id] = procedure end,
    register_req_before = function(hook, message) server.before[message] = hook end,
    run_once = function(start) server.once = start end,
    leaderboard_create = function(id, authoritative, sort_order, operator, reset, metadata, ranked)
      assert(sort_order == "asc" or sort_order == "desc", "invalid sort order")
      local known = false
      for _, name in ipairs(OPERATORS) do known = known or name == operator end
      assert(known, "invalid operator")
      assert(type(reset) == "string" and type(metadata) == "table" and authoritative == false and ranked == true)
      server.boards[id] = server.boards[id] or
          { sort_order = sort_order, operator = operator, reset = reset, records = {} }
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
        local object = server.storage[address(id.collection, id.key, id.user_id)]
        if object then add(found, object) end
      end
      return found
    end,
    storage_write = function(objects)
      for _, object in ipairs(objects) do
        assert(type(object.value) == "table", "a stored value is a table")
        put({ collection = object.collection, key = object.key, user_id = object.user_id, value = object.value,
          permission_read = object.permission_read or 1, permission_write = object.permission_write or 1 })
      end
    end,
  }
  server.nakama = nakama

  function server.load(module_path)
    package.loaded["nakama"] = nil
    package.preload["nakama"] = function() return nakama end
    dofile(module_path)
  end

  function server.start(env)
    server.env = env or {}
    server.once({ env = server.env })
  end

  -- An error of the module's, as Nakama turns it into a refusal: a table of message and code, or else an internal one.
  local function run_module(code, ...)
    local ran, result = pcall(code, ...)
    if ran then return result end
    if type(result) == "table" and result.refused then error(result, 0) end
    if type(result) == "table" then refuse(result[2] or INTERNAL, result[1] or "") end
    io.stderr:write("the module failed: ", tostring(result), "\n")
    refuse(INTERNAL, "Internal Server Error")
  end

  local function before(message, caller, request)
    local hook = server.before[message]
    if not hook then return request end
    local changed = run_module(hook, { user_id = caller, env = server.env }, request)
    if changed == nil then refuse(NOT_FOUND, "Requested resource was not found.") end
    return changed
  end

  -- Accounts and sessions

  local function random_letters(count)
    local letters = {}
    for _ = 1, count do
      local n = math.random(0, 51)
      add(letters, string.char(n < 26 and 65 + n or 71 + n))
    end
    return table.concat(letters)
  end

  local function new_uuid()
    local groups = {}
    for _ = 1, 8 do add(groups, string.format("%04x", math.random(0, 65535))) end
    return groups[1] .. groups[2] .. "-" .. groups[3] .. "-4" .. string.sub(groups[4], 2) .. "-" .. groups[5] .. "-" ..
        groups[6] .. groups[7] .. groups[8]
  end

  local function issue(kept, id, life)
    server.numbers = server.numbers + 1
    local claims = { uid = id, usn = server.accounts[id].username, iat = seconds(), exp = seconds() + life }
    local token = base64url('{"alg":"HS256","typ":"JWT"}') .. "." .. base64url(cjson.encode(claims)) .. "." ..
        base64url("stand-in " .. server.numbers)
    kept[token] = { id = id, expiry = claims.exp }
    return token
  end

  local function session_of(id, created)
    return sparse({ token = issue(server.sessions, id, TOKEN_LIFE), refresh_token = issue(server.refreshes, id, REFRESH_LIFE),
      created = created })
  end

  local function user_json(id)
    local account = server.accounts[id]
    return sparse({
      id = id, username = account.username, display_name = account.display_name, avatar_url = account.avatar_url,
      lang_tag = "en", metadata = "{}", online = (server.online[id] or 0) > 0,
      create_time = time_text(account.created), update_time = time_text(account.updated),
    })
  end

  local function holder(kept, token)
    local found = kept[token]
    if found and found.expiry > seconds() and server.accounts[found.id] then return found.id end
  end

  local function authenticate_device(request, body)
    local device = body.id
    require_that(is_word(device, 10), "Device ID invalid, must be 10-128 bytes with no spaces or control characters.")
    local username = query_value(request, "username")
    if username ~= "" then
      require_that(is_word(username, 1), "Username invalid, must be 1-128 bytes with no spaces or control characters.")
    end
    local known = server.devices[device]
    if known then return session_of(known, false) end
    if query_value(request, "create") == "false" then refuse(NOT_FOUND, "User account not found.") end
    if username ~= "" and server.usernames[username] then refuse(ALREADY_EXISTS, "Username is already in use.") end
    while username == "" or server.usernames[username] do username = random_letters(10) end
    local id = new_uuid()
    server.accounts[id] = { username = username, display_name = "", avatar_url = "", created = seconds(),
      updated = seconds() }
    server.devices[device], server.usernames[username] = id, id
    return session_of(id, true)
  end

  local function refresh_session(_, body)
    require_that(type(body.token) == "string" and body.token ~= "", "Refresh token is required.")
    local id = holder(server.refreshes, body.token)
    if not id then refuse(UNAUTHENTICATED, "Refresh token invalid or expired.") end
    return session_of(id, false)
  end

  local function get_account(_, _, caller)
    return { user = user_json(caller), wallet = "{}" }
  end

  local function update_account(_, body, caller)
    local account = server.accounts[caller]
    for _, field in ipairs({ "display_name", "avatar_url" }) do
      if body[field] ~= nil then
        require_that(type(body[field]) == "string", "Invalid value for field " .. field .. ".")
        account[field] = body[field]
      end
    end
    account.updated = seconds()
    return {}
  end

  local function get_users(request)
    local users, seen = {}, {}
    local ids = {}
    for _, id in ipairs(query_values(request, "ids")) do add(ids, require_user_id(id)) end
    for _, name in ipairs(query_values(request, "usernames")) do add(ids, server.usernames[name] or "") end
    for _, id in ipairs(ids) do
      if server.accounts[id] and not seen[id] then
        seen[id] = true
        add(users, user_json(id))
      end
    end
    return sparse({ users = users })
  end

  -- Storage through the API

  local function read_objects(_, body, caller)
    local objects = {}
    for _, id in ipairs(body.object_ids or {}) do
      local owner = id.user_id
      if owner ~= nil and owner ~= "" then require_user_id(owner) else owner = nil end
      local object = server.storage[address(id.collection or "", id.key or "", owner)]
      if object and readable(object, caller) then add(objects, object_json(object)) end
    end
    return sparse({ objects = objects })
  end

  -- All or nothing: every object is checked before any is written.
  local function write_objects(_, body, caller)
    body = before("WriteStorageObjects", caller, body)
    local writes = {}
    for _, wanted in ipairs(body.objects or {}) do
      local collection, key = wanted.collection or "", wanted.key or ""
      require_that(#collection > 0 and #collection <= 128 and #key > 0 and #key <= 128,
        "Invalid collection or key value supplied. They must be set.")
      local value = decode_object(wanted.value, "Value must be a JSON object.")
      local stored = server.storage[address(collection, key, caller)]
      if stored and stored.permission_write ~= 1 then refuse(DENIED, "Storage write rejected - permission denied.") end
      local version = wanted.version or ""
      require_that(version == "" or version == (stored and stored.version or "*"),
        "Storage write rejected - version check failed.")
      local read, write = wanted.permission_read or 1, wanted.permission_write or 1
      require_that(read == 0 or read == 1 or read == 2, "Invalid Read permission supplied. It must be either 0, 1 or 2.")
      require_that(write == 0 or write == 1, "Invalid Write permission supplied. It must be either 0 or 1.")
      add(writes, { collection = collection, key = key, user_id = caller, value = value, permission_read = read,
        permission_write = write })
    end
    local acks = {}
    for _, object in ipairs(writes) do
      put(object)
      add(acks, sparse({ collection = object.collection, key = object.key, version = object.version,
        user_id = caller, create_time = time_text(object.create_time), update_time = time_text(object.update_time) }))
    end
    return sparse({ acks = acks })
  end

  local function list_objects(request, _, caller, collection, owner)
    owner = owner or query_value(request, "user_id")
    local asked = before("ListStorageObjects", caller, { collection = collection, user_id = owner,
      limit = tonumber(query_value(request, "limit")), cursor = query_value(request, "cursor") })
    owner = asked.user_id or ""
    if owner ~= "" then require_user_id(owner) end
    local offset, limit = page_asked(request, 1, 100)
    local found = {}
    for _, object in pairs(server.storage) do
      -- Without an owner, every player's public objects.
      local wanted = owner == "" and object.user_id ~= nil and object.permission_read == 2 or object.user_id == owner
      if object.collection == collection and wanted and readable(object, caller) then add(found, object) end
    end
    sort_by(found, "user_id", "key")
    local page, cursor = page_of(found, offset, limit)
    local objects = {}
    for _, object in ipairs(page) do add(objects, object_json(object)) end
    return sparse({ objects = objects, cursor = cursor })
  end

  -- Leaderboards

  local function board_of(id)
    local board = server.boards[id]
    if not board then refuse(NOT_FOUND, "Leaderboard not found.") end
    return board
  end

  local function ranked(board)
    local records = {}
    for _, record in pairs(board.records) do add(records, record) end
    table.sort(records, function(a, b)
      if a.score ~= b.score then
        if board.sort_order == "asc" then return a.score < b.score end
        return a.score > b.score
      end
      if a.subscore ~= b.subscore then return a.subscore > b.subscore end
      return a.number < b.number
    end)
    for place, record in ipairs(records) do record.rank = place end
    return records
  end

  local function record_json(id, record)
    return sparse({
      leaderboard_id = id, owner_id = record.owner, username = server.accounts[record.owner].username,
      score = record.score ~= 0 and string.format("%d", record.score) or "",
      subscore = record.subscore ~= 0 and string.format("%d", record.subscore) or "",
      metadata = record.metadata, rank = tostring(record.rank),
      create_time = time_text(record.created), update_time = time_text(record.updated),
    })
  end

  local function whole_number(value, name)
    local number = tonumber(value or 0)
    require_that(number ~= nil and number == math.floor(number), "Invalid value for field " .. name .. ".")
    return number
  end

  local function write_record(_, body, caller, id)
    local board = board_of(id)
    local combine = whole_number(body.operator, "operator")
    require_that(combine >= 0 and combine <= 4, "Invalid operator.")
    local score, subscore = whole_number(body.score, "score"), whole_number(body.subscore, "subscore")
    if body.metadata ~= nil and body.metadata ~= "" then
      decode_object(body.metadata, "Metadata value must be JSON, if provided.")
    end
    local stored = board.records[caller]
    local operator = combine == 0 and board.operator or OPERATORS[combine]
    local old_score, old_subscore = stored and stored.score or 0, stored and stored.subscore or 0
    if operator == "incr" then
      score, subscore = old_score + score, old_subscore + subscore
    elseif operator == "decr" then
      score, subscore = math.max(old_score - score, 0), math.max(old_subscore - subscore, 0)
    elseif operator == "best" and stored then
      local better = board.sort_order == "asc" and score < old_score or board.sort_order == "desc" and score > old_score
      if not better then score, subscore = old_score, old_subscore end
    end
    if score < 0 or subscore < 0 then refuse(INTERNAL, "Error writing score to leaderboard.") end
    server.numbers = server.numbers + 1
    local record = stored or { owner = caller, number = server.numbers, created = seconds(), metadata = "{}" }
    record.score, record.subscore, record.updated = score, subscore, seconds()
    if body.metadata ~= nil and body.metadata ~= "" then record.metadata = body.metadata end
    board.records[caller] = record
    ranked(board)
    return record_json(id, record)
  end

  local function listing(id, records, offset, limit)
    local page, next_cursor = page_of(records, offset, limit)
    local listed = {}
    for _, record in ipairs(page) do add(listed, record_json(id, record)) end
    return { records = listed, next_cursor = next_cursor,
      prev_cursor = offset > 0 and tostring(math.max(offset - limit, 0)) or "" }
  end

  local function list_records(request, _, _, id)
    local board = board_of(id)
    local offset, limit = page_asked(request, 1, 1000)
    local records = ranked(board)
    local answer = listing(id, records, offset, limit)
    answer.owner_records = {}
    for _, owner in ipairs(query_values(request, "owner_ids")) do
      local record = board.records[require_user_id(owner)]
      if record then add(answer.owner_records, record_json(id, record)) end
    end
    return sparse(answer)
  end

  local function list_records_around_owner(request, _, _, id, owner)
    local board = board_of(id)
    local _, limit = page_asked(request, 1, 100)
    local record = board.records[require_user_id(owner)]
    if not record then return {} end
    local records = ranked(board)
    local offset = math.max(math.min(record.rank - 1 - math.floor(limit / 2), #records - limit), 0)
    return sparse(listing(id, records, offset, limit))
  end

  -- Friends and notifications

  local function notify(recipient, sender, code, what)
    server.numbers = server.numbers + 1
    local username = server.accounts[sender].username
    local notification = { id = new_uuid(), subject = username .. " " .. what,
      content = cjson.encode({ username = username }), code = code, sender_id = sender,
      create_time = time_text(seconds()), persistent = true, number = server.numbers }
    server.notifications[recipient] = server.notifications[recipient] or {}
    add(server.notifications[recipient], notification)
    local pushed = { id = notification.id, subject = notification.subject, content = notification.content, code = code,
      sender_id = sender, create_time = notification.create_time, persistent = true }
    add(pushes, { user_id = recipient, text = cjson.encode({ notifications = { notifications = { pushed } } }) })
  end

  local function named_players(request, caller)
    local ids = {}
    for _, id in ipairs(query_values(request, "ids")) do
      if server.accounts[require_user_id(id)] then add(ids, id) end
    end
    for _, name in ipairs(query_values(request, "usernames")) do
      if server.usernames[name] then add(ids, server.usernames[name]) end
    end
    for _, id in ipairs(ids) do require_that(id ~= caller, "Cannot add or delete self as friend.") end
    return ids
  end

  local MUTUAL, SENT, RECEIVED = 0, 1, 2

  local function set_state(user, other, state)
    server.friends[user] = server.friends[user] or {}
    server.friends[user][other] = state and { state = state, updated = seconds() } or nil
  end

  local function add_friends(request, _, caller)
    local others = named_players(request, caller)
    require_that(#others > 0 or #query_values(request, "usernames") == 0, "No valid ID or username was provided.")
    for _, other in ipairs(others) do
      local known = (server.friends[caller] or {})[other]
      if not known then
        set_state(caller, other, SENT)
        set_state(other, caller, RECEIVED)
        notify(other, caller, -2, "wants to add you as a friend")
      elseif known.state == RECEIVED then
        set_state(caller, other, MUTUAL)
        set_state(other, caller, MUTUAL)
        notify(other, caller, -3, "accepted your friend request")
      end
    end
    return {}
  end

  local function delete_friends(request, _, caller)
    for _, other in ipairs(named_players(request, caller)) do
      set_state(caller, other, nil)
      set_state(other, caller, nil)
    end
    return {}
  end

  local function list_friends(request, _, caller)
    local offset, limit = page_asked(request, 1000, 1000)
    local wanted = tonumber(query_value(request, "state"))
    local found = {}
    for other, friend in pairs(server.friends[caller] or {}) do
      if wanted == nil or friend.state == wanted then
        add(found, { other = other, state = friend.state, updated = friend.updated })
      end
    end
    sort_by(found, "state", "other")
    local page, cursor = page_of(found, offset, limit)
    local friends = {}
    for _, friend in ipairs(page) do
      add(friends, { user = user_json(friend.other), state = friend.state, update_time = time_text(friend.updated) })
    end
    return sparse({ friends = friends, cursor = cursor })
  end

  local function list_notifications(request, _, caller)
    local offset, limit = page_asked(request, 1, 100, "cacheable_cursor")
    local page = page_of(server.notifications[caller] or {}, offset, limit)
    local listed = {}
    for _, n in ipairs(page) do
      add(listed, { id = n.id, subject = n.subject, content = n.content, code = n.code, sender_id = n.sender_id,
        create_time = n.create_time, persistent = true })
    end
    return sparse({ notifications = listed, cacheable_cursor = tostring(offset + #page) })
  end

  local function delete_notifications(request, _, caller)
    local doomed = {}
    for _, id in ipairs(query_values(request, "ids")) do doomed[id] = true end
    local kept = {}
    for _, n in ipairs(server.notifications[caller] or {}) do
      if not doomed[n.id] then add(kept, n) end
    end
    server.notifications[caller] = kept
    return {}
  end

  -- Procedures take their payload as a JSON string, and answer with one.
  local function call_procedure(_, body, caller, id)
    local procedure = server.procedures[id]
    if not procedure then refuse(NOT_FOUND, "RPC function not found") end
    require_that(body == nil or type(body) == "string", "The payload must be a JSON string.")
    local answer = run_module(procedure, { user_id = caller, env = server.env }, body or "")
    return { payload = answer }
  end

  local ROUTES = {
    { "POST", "^/v2/account/authenticate/device$", authenticate_device, key = true },
    { "POST", "^/v2/account/session/refresh$", refresh_session, key = true },
    { "GET", "^/v2/account$", get_account },
    { "PUT", "^/v2/account$", update_account },
    { "GET", "^/v2/user$", get_users },
    { "POST", "^/v2/storage$", read_objects },
    { "PUT", "^/v2/storage$", write_objects },
    { "GET", "^/v2/storage/([^/]+)$", list_objects },
    { "GET", "^/v2/storage/([^/]+)/([^/]+)$", list_objects },
    { "POST", "^/v2/leaderboard/([^/]+)$", write_record },
    { "GET", "^/v2/leaderboard/([^/]+)$", list_records },
    { "GET", "^/v2/leaderboard/([^/]+)/owner/([^/]+)$", list_records_around_owner },
    { "POST", "^/v2/friend$", add_friends },
    { "DELETE", "^/v2/friend$", delete_friends },
    { "GET", "^/v2/friend$", list_friends },
    { "GET", "^/v2/notification$", list_notifications },
    { "DELETE", "^/v2/notification$", delete_notifications },
    { "POST", "^/v2/rpc/([^/]+)$", call_procedure },
  }

  local function serve(request)
    for _, route in ipairs(ROUTES) do
      local found = { string.find(request.path, route[2]) }
      if request.method == route[1] and #found > 0 then
        local caller
        if route.key then
          if request.authorization ~= basic_credential(options.server_key) then
            refuse(UNAUTHENTICATED, "Server key invalid")
          end
        else
          caller = holder(server.sessions, string.match(request.authorization or "", "^Bearer (.*)$") or "")
          if not caller then refuse(UNAUTHENTICATED, "Auth token invalid") end
        end
        local body
        if request.body ~= nil and request.body ~= "" then
          local read, value = pcall(json_decode, request.body)
          require_that(read, "The body is not valid JSON.")
          body = value
        end
        if route[3] ~= call_procedure then body = body or {} end
        return route[3](request, body, caller, select(3, unpack(found)))
      end
    end
    refuse(NOT_FOUND, "Not Found")
  end

  -- {method, path, query = {NAME = {VALUE, ...}}, authorization, body} -> {status, body, pushes = {{user_id, text}}}
  function server.handle(request)
    pushes = {}
    request.query = request.query or {}
    local served, answer = pcall(serve, request)
    if served then return { status = 200, body = cjson.encode(answer), pushes = pushes } end
    if type(answer) ~= "table" or not answer.refused then
      io.stderr:write("the stand-in failed: ", tostring(answer), "\n")
      answer = { code = INTERNAL, message = "Internal Server Error" }
    end
    local refusal = { code = answer.code, message = answer.message }
    if string.find(request.path, "^/v2/rpc/") then refusal.error = answer.message end
    return { status = STATUS_OF[answer.code] or 500, body = cjson.encode(refusal), pushes = pushes }
  end

  -- A socket's player, from the token of its address; nil when refused.
  function server.connect(token, appears_online)
    local id = holder(server.sessions, token or "")
    if id and appears_online then server.online[id] = (server.online[id] or 0) + 1 end
    return id
  end

  function server.disconnect(id, appeared_online)
    if appeared_online and server.online[id] then server.online[id] = server.online[id] - 1 end
  end

  -- What a socket's frame is answered: a client library only pings.
  function server.frame(text)
    local read, envelope = pcall(json_decode, text)
    local answer = { pong = {} }
    if not read or type(envelope) ~= "table" or envelope.ping == nil then
      answer = { error = { code = 1, message = "Unrecognized message." } }
    end
    if read and type(envelope) == "table" and type(envelope.cid) == "string" then answer.cid = envelope.cid end
    return cjson.encode(answer)
  end

  return server
end

M.basic_credential = basic_credential

return M
