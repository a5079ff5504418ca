// Headless Chromium driven over the DevTools protocol, for the browser tests and the page's
// screenshots and benchmarks: Debian's chromium, a fresh profile in a temporary folder, no
// network of its own. Each page opens in a browser context of its own, with empty storage.
// The WebSocket is Debian's node-ws, found on NODE_PATH or where Debian puts it.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { createRequire } from "node:module";
import { join } from "node:path";

const WebSocket = (() => {
  const require = createRequire(import.meta.url);
  try {
    return require("ws");
  } catch {
    return require("/usr/share/nodejs/ws");
  }
})();

const kBinary = process.env.XIUXIAN_CHROMIUM || "/usr/bin/chromium";

class Connection {
  constructor(socket) {
    this.socket = socket;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    socket.addEventListener("message", (event) => this.receive(JSON.parse(event.data)));
  }

  receive(message) {
    if (message.id && this.waiting.has(message.id)) {
      const { resolve, reject, method } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
      return;
    }
    for (const listener of [...this.listeners]) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    this.socket.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject, method }));
  }

  // The next event of that name on the session.
  once(method, sessionId) {
    return new Promise((resolve) => {
      const listener = (message) => {
        if (message.method !== method || message.sessionId !== sessionId) return;
        this.listeners.splice(this.listeners.indexOf(listener), 1);
        resolve(message.params);
      };
      this.listeners.push(listener);
    });
  }
}

// One tab in a browser context of its own, or in the browser's own (the one profile a player's
// browser has, where a page may be installed).
export class Page {
  constructor(connection, sessionId, contextId, targetId) {
    this.connection = connection;
    this.sessionId = sessionId;
    this.contextId = contextId;
    this.targetId = targetId;
    this.console = [];
    connection.listeners.push((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === "Runtime.consoleAPICalled")
        this.console.push(message.params.args.map((arg) => arg.value ?? arg.description).join(" "));
      if (message.method === "Runtime.exceptionThrown")
        this.console.push("exception: " + (message.params.exceptionDetails.exception?.description || message.params.exceptionDetails.text));
    });
  }

  send(method, params) {
    return this.connection.send(method, params, this.sessionId);
  }

  // Sets the window's size in CSS pixels and the screen's pixels per CSS pixel.
  async resize(width, height, scale = 1, mobile = false) {
    await this.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: scale, mobile });
    if (mobile) await this.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  }

  // Loads the address and waits until the game has started (or refused to).
  async open(url) {
    const loaded = this.connection.once("Page.loadEventFired", this.sessionId);
    await this.send("Page.navigate", { url });
    await loaded;
    await this.evaluate("window.xiuxian.ready");
  }

  async reload() {
    const loaded = this.connection.once("Page.loadEventFired", this.sessionId);
    await this.send("Page.reload", {});
    await loaded;
    await this.evaluate("window.xiuxian.ready");
  }

  // The value of a script expression, promises awaited; its exception is thrown here.
  async evaluate(expression) {
    const result = await this.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
    if (result.exceptionDetails)
      throw new Error(`${expression}: ${result.exceptionDetails.exception?.description || result.exceptionDetails.text}`);
    return result.result.value;
  }

  // The page as the screen shows it, as PNG bytes.
  async screenshot() {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(data, "base64");
  }

  async close() {
    if (this.contextId) await this.connection.send("Target.disposeBrowserContext", { browserContextId: this.contextId });
    else await this.connection.send("Target.closeTarget", { targetId: this.targetId });
  }
}

export class Chromium {
  static async launch() {
    const profile = mkdtempSync(join(tmpdir(), "xiuxian-chromium-"));
    const args = [
      "--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--disable-extensions", "--mute-audio",
      "--disable-features=Translate,MediaRouter", "--remote-debugging-port=0", `--user-data-dir=${profile}`,
      "--font-render-hinting=none",
    ];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    const child = spawn(kBinary, [...args, "about:blank"], { stdio: ["ignore", "ignore", "pipe"] });
    const address = await new Promise((resolve, reject) => {
      let seen = "";
      const timer = setTimeout(() => reject(new Error("chromium did not start:\n" + seen)), 30000);
      child.stderr.on("data", (chunk) => {
        seen += chunk;
        const found = /DevTools listening on (ws:\/\/\S+)/.exec(seen);
        if (found) {
          clearTimeout(timer);
          resolve(found[1]);
        }
      });
      child.on("exit", (code) => reject(new Error(`chromium ended (${code}) before listening:\n${seen}`)));
    });
    const socket = new WebSocket(address);
    await new Promise((resolve, reject) => {
      socket.addEventListener("open", resolve, { once: true });
      socket.addEventListener("error", reject, { once: true });
    });
    return new Chromium(child, profile, new Connection(socket));
  }

  constructor(child, profile, connection) {
    this.child = child;
    this.profile = profile;
    this.connection = connection;
  }

  // `{ ownContext: false }`: in the browser's own context, which keeps its storage until the
  // browser closes; `{ beside: page }`: another tab of that page's context, sharing its storage
  // (closing either closes the context).
  async newPage({ ownContext = true, beside = null } = {}) {
    const { browserContextId } = beside ? { browserContextId: beside.contextId }
      : ownContext ? await this.connection.send("Target.createBrowserContext", { disposeOnDetach: true }) : {};
    const { targetId } = await this.connection.send("Target.createTarget", { url: "about:blank", browserContextId });
    const { sessionId } = await this.connection.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this.connection, sessionId, browserContextId, targetId);
    await page.send("Page.enable", {});
    await page.send("Runtime.enable", {});
    return page;
  }

  async close() {
    try {
      await this.connection.send("Browser.close");
    } catch {}
    await new Promise((resolve) => (this.child.exitCode !== null ? resolve() : this.child.on("exit", resolve)));
    rmSync(this.profile, { recursive: true, force: true });
  }
}
