// The game's data folder, /data, kept in IndexedDB: read in before the start; after each save,
// what changed since the last copy is written in one transaction. The page's start and its test
// interface use it; the files the store holds are known from the read and from each copy that
// completed.
import { IdbfsStore } from "./IdbfsStore.js";

const kFolder = "/data";
// Where the files changed since the last completed copy are kept as the page is hidden or left.
const kUnsaved = "xiuxian-unsaved";

function toBase64(bytes) {
  let text = "";
  for (let at = 0; at < bytes.length; at += 0x8000) text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
  return btoa(text);
}
const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));

export class DataFolder {
  constructor(Module, emscriptenVersion) {
    this.Module = Module;
    this.emscriptenVersion = emscriptenVersion;
    this.store = null;  // made once the game's script has loaded
    this.stored = new Map();  // path -> modification time (ms) of the copy the store holds
    this.lastCopy = Promise.resolve();
  }

  get FS() { return this.Module.FS; }

  // Mounts the folder and reads it in from the store.
  read() {
    this.store = new IdbfsStore(this.Module, this.emscriptenVersion);
    this.FS.mkdir(kFolder);
    this.FS.mount(this.Module.IDBFS, {}, kFolder);
    return new Promise((resolve, reject) => this.FS.syncfs(true, (error) => (error ? reject(error) : resolve())))
      .then(() => { this.stored = this.store.files(kFolder); });
  }

  // What changed in the folder since the copy the store holds.
  changes() {
    const files = this.store.files(kFolder);
    return {
      files,
      changed: [...files.keys()].filter((path) => this.stored.get(path) !== files.get(path)).sort(),
      removed: [...this.stored.keys()].filter((path) => !files.has(path)).sort().reverse(),
    };
  }

  // Copies what changed into the store; the promise of the last copy begun.
  persist() {
    const { files, changed, removed } = this.changes();
    if (!changed.length && !removed.length) return this.lastCopy;
    this.lastCopy = this.store.copy(kFolder, changed, removed).then((done) => {
      if (done) this.stored = files;
    });
    return this.lastCopy;
  }

  modified(path) {
    try {
      return this.FS.stat(path).mtime.getTime();
    } catch {
      return -1;
    }
  }

  // A copy begun as the page is left (a reload, a closed tab) may never reach IndexedDB, so when
  // the tab is hidden or left, the files changed since the last copy that completed are also kept
  // in localStorage, whose writes are done when they return.
  keepUnsaved() {
    const { changed, removed } = this.changes();
    const files = {};
    for (const path of changed) {
      // The log is no game state, and may be large.
      if (path.endsWith("/xiuxian.log") || !this.FS.isFile(this.FS.stat(path).mode)) continue;
      files[path] = { timestamp: this.modified(path), bytes: toBase64(this.FS.readFile(path)) };
    }
    try {
      localStorage.setItem(kUnsaved, JSON.stringify({ time: Date.now(), files, removed }));
    } catch (error) {
      console.error("xiuxian: the last save could not be kept as the page was left", error);
    }
  }

  // The next start puts them back where the folder holds nothing newer, before the game reads it,
  // and drops them once they are stored.
  restoreUnsaved() {
    const kept = localStorage.getItem(kUnsaved);
    if (!kept) return;
    const { time, files, removed } = JSON.parse(kept);
    for (const [path, file] of Object.entries(files)) {
      if (file.timestamp <= this.modified(path)) continue;
      this.FS.writeFile(path, fromBase64(file.bytes));
      this.FS.utime(path, file.timestamp, file.timestamp);
    }
    for (const path of removed) {
      const at = this.modified(path);
      if (at >= 0 && at <= time) this.FS.unlink(path);
    }
    this.persist().then(() => {
      if (localStorage.getItem(kUnsaved) === kept) localStorage.removeItem(kUnsaved);
    });
  }
}
