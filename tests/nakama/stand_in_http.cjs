// HTTP and WebSocket before the stand-in Nakama of stand_in_server.lua, which answers every request: this only carries
// them, one line each way, in order, and hands each push to the sockets of its player.
const { spawn } = require("node:child_process");
const http = require("node:http");
const path = require("node:path");
const readline = require("node:readline");
const { WebSocketServer } = require("ws");

// The largest body taken, as any server bounds what it reads.
const MAX_BODY = 1 << 20;

// Starts the stand-in with the module, for as long as the test runs, and resolves to its port.
function startStandIn(t, { lua, module, config, serverKey }) {
  const lines = spawn(lua, [path.join(__dirname, "stand_in_server.lua"), module, config, serverKey], {
    stdio: ["pipe", "pipe", "inherit"],
  });
  const waiting = [];
  readline.createInterface({ input: lines.stdout }).on("line", (line) => waiting.shift()(JSON.parse(line)));
  const ask = (request) =>
    new Promise((resolve) => {
      waiting.push(resolve);
      lines.stdin.write(JSON.stringify(request) + "\n");
    });

  const sockets = new Map();
  const deliver = (pushes) => {
    for (const push of Object.values(pushes ?? {})) {
      for (const socket of sockets.get(push.user_id) ?? []) socket.send(push.text);
    }
  };

  const server = http.createServer((request, response) => {
    const chunks = [];
    let size = 0;
    request.on("data", (chunk) => {
      size += chunk.length;
      if (size > MAX_BODY) request.destroy();
      else chunks.push(chunk);
    });
    request.on("end", async () => {
      const url = new URL(request.url, "http://stand-in");
      const query = {};
      for (const [name, value] of url.searchParams) (query[name] ??= []).push(value);
      const answer = await ask({
        http: {
          method: request.method,
          path: url.pathname.split("/").map(decodeURIComponent).join("/"),
          query,
          authorization: request.headers.authorization ?? "",
          body: Buffer.concat(chunks).toString(),
        },
      });
      response.writeHead(answer.status, { "content-type": "application/json" });
      response.end(answer.body);
      deliver(answer.pushes);
    });
  });

  const upgrades = new WebSocketServer({ noServer: true });
  server.on("upgrade", async (request, socket, head) => {
    const url = new URL(request.url, "http://stand-in");
    const online = url.searchParams.get("status") === "true";
    const { user_id: user } = await ask({ connect: url.searchParams.get("token") ?? "", online });
    if (url.pathname !== "/ws" || !user) {
      socket.end("HTTP/1.1 401 Unauthorized\r\n\r\n");
      return;
    }
    upgrades.handleUpgrade(request, socket, head, (open) => {
      sockets.set(user, [...(sockets.get(user) ?? []), open]);
      open.on("message", async (data) => open.send((await ask({ frame: data.toString() })).text));
      open.on("close", () => {
        sockets.set(user, (sockets.get(user) ?? []).filter((each) => each !== open));
        ask({ disconnect: user, online });
      });
    });
  });

  t.after(async () => {
    for (const open of upgrades.clients) open.terminate();
    await new Promise((resolve) => server.close(resolve));
    lines.stdin.end();
    if (lines.exitCode === null) await new Promise((resolve) => lines.once("exit", resolve));
  });
  return new Promise((resolve, reject) => {
    lines.on("exit", (code) => reject(new Error(`the stand-in ended with ${code}`)));
    server.listen(0, "127.0.0.1", () => resolve(String(server.address().port)));
  });
}

module.exports = { startStandIn };
