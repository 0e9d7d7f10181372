-- The stand-in Nakama with the module, serving one request a line on standard input, each answered by a line on
-- standard output, in JSON. stand_in_http.cjs puts HTTP and WebSocket before it.
--   lua5.1 stand_in_server.lua MODULE CONFIG_FOLDER SERVER_KEY
-- A request is {"http": REQUEST}, {"connect": TOKEN, "online": BOOL}, {"disconnect": USER_ID, "online": BOOL} or
-- {"frame": TEXT}; the answers are those of stand_in.lua's functions of those names.
local module_path, config_folder, server_key = arg[1], arg[2], arg[3]
local here = string.match(arg[0], "^(.*)/[^/]*$") or "."
package.path = here .. "/?.lua;" .. package.path
local cjson = require("cjson")
local stand_in = require("stand_in")

-- Strings have no metatable in Nakama's procedures either.
debug.setmetatable("", nil)
math.randomseed(os.time())
local server = stand_in.new({ config_folder = config_folder, server_key = server_key })
server.load(module_path)
server.start({ DICEHAVEN_HOST = "127.0.0.1" })

for line in io.lines() do
  local asked = cjson.decode(line)
  local answer
  if asked.http then
    answer = server.handle(asked.http)
  elseif asked.connect then
    answer = { user_id = server.connect(asked.connect, asked.online) or "" }
  elseif asked.disconnect then
    server.disconnect(asked.disconnect, asked.online)
    answer = {}
  else
    answer = { text = server.frame(asked.frame or "") }
  end
  io.write(cjson.encode(answer), "\n")
  io.flush()
end
