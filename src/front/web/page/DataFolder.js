// The game's data folder, /data, kept in IndexedDB: read in before the start, entry by entry;
// after each save, what changed since the last copy is written in one transaction. The copy kept
// in localStorage as the page was left goes back in before the start, and into the store only once
// the game has started from it: a copy the game cannot start from, or one that cannot be read at
// all, is set aside and never written over the store's. The page's start and its test interface
// use it; the files the store holds are known from the read and from each copy that completed.
import { DataPath } from "./DataPath.js";
import { IdbfsStore } from "./IdbfsStore.js";

const kFolder = "/data";
export const kSaveFile = kFolder + "/one.txt";
// Where the files changed since the last completed copy are kept as the page is hidden or left,
// and where such a copy that could not be used is kept aside.
const kUnsaved = "xiuxian-unsaved";
const kUnsavedAside = "xiuxian-unsaved-aside";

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
    this.unread = [];  // paths of the store's entries the read could not take
    this.restored = null;  // what restoreUnsaved put back: { kept, previous: path -> file before }
    this.stored = new Map();  // path -> modification time (ms) of the copy the store holds
    this.lastCopy = Promise.resolve();
  }

  get FS() { return this.Module.FS; }

  // Mounts the folder and reads it in from the store.
  read() {
    this.store = new IdbfsStore(this.Module, this.emscriptenVersion);
    this.FS.mkdir(kFolder);
    this.FS.mount(this.Module.IDBFS, {}, kFolder);
    return this.store.load(kFolder).then((unread) => {
      this.unread = unread;
      for (const path of unread) console.warn(`xiuxian: the browser's storage holds ${path} in a form the page cannot read; it is left there`);
      this.stored = this.store.files(kFolder);
    });
  }

  // The save file could not be read from the store.
  saveUnread() {
    return this.unread.includes(kSaveFile);
  }

  // The save file's bytes as the store holds them, for the player to keep when the game cannot
  // start from them.
  rawSave() {
    if (this.saveUnread()) return this.store.rawEntry(kFolder, kSaveFile);
    return Promise.resolve(this.modified(kSaveFile) >= 0 ? this.FS.readFile(kSaveFile) : new Uint8Array(0));
  }

  // The unreadable save moved aside in the store, so a new game starts in its place.
  setAsideUnreadSave() {
    return this.store.moveEntry(kFolder, kSaveFile, `${kSaveFile}.broken-${Date.now()}`);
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

  // The next start puts them back where the folder holds nothing newer, before the game reads
  // it; a copy that cannot be read is set aside.
  restoreUnsaved() {
    const kept = localStorage.getItem(kUnsaved);
    if (!kept) return;
    const copy = DataFolder.readUnsaved(kept);
    if (!copy) {
      console.warn("xiuxian: the save kept as the page was left cannot be read; the browser's storage is played, the copy kept aside");
      this.setAsideUnsaved(kept);
      return;
    }
    const previous = new Map();
    const remember = (path) => previous.has(path) ||
      previous.set(path, this.modified(path) >= 0 ? { bytes: this.FS.readFile(path), at: this.modified(path) } : null);
    this.restored = { kept, previous };
    try {
      for (const [path, file] of Object.entries(copy.files)) {
        if (file.timestamp <= this.modified(path)) continue;
        remember(path);
        this.FS.writeFile(path, file.bytes);
        this.FS.utime(path, file.timestamp, file.timestamp);
      }
      for (const path of copy.removed) {
        const at = this.modified(path);
        if (at < 0 || at > copy.time) continue;
        remember(path);
        this.FS.unlink(path);
      }
    } catch (error) {
      console.warn("xiuxian: the save kept as the page was left could not be put back; it is kept aside", error);
      this.revertRestored();
    }
  }

  // The copy, or null where any of it is not what keepUnsaved writes: a time, files inside the
  // folder with their times and bytes, removed paths inside the folder.
  static readUnsaved(text) {
    try {
      const { time, files, removed } = JSON.parse(text);
      if (!Number.isFinite(time) || !files || typeof files !== "object" || !Array.isArray(removed)) return null;
      const taken = {};
      for (const [path, file] of Object.entries(files)) {
        if (!DataPath.inside(kFolder, path) || !file || !Number.isFinite(file.timestamp) || typeof file.bytes !== "string") return null;
        taken[path] = { timestamp: file.timestamp, bytes: fromBase64(file.bytes) };
      }
      if (!removed.every((path) => DataPath.inside(kFolder, path))) return null;
      return { time, files: taken, removed };
    } catch {
      return null;
    }
  }

  setAsideUnsaved(kept) {
    try {
      localStorage.setItem(kUnsavedAside, kept);
      localStorage.removeItem(kUnsaved);
    } catch (error) {
      console.error("xiuxian: the unusable copy could not be kept aside", error);
    }
  }

  // The game started from the folder: what was put back goes into the store, and the copy, once
  // stored, is dropped.
  commitRestored() {
    if (!this.restored) return;
    const { kept } = this.restored;
    this.restored = null;
    this.persist().then(() => {
      if (localStorage.getItem(kUnsaved) === kept) localStorage.removeItem(kUnsaved);
    });
  }

  // The game could not start from what was put back: the folder as the store holds it again, the
  // copy set aside. False when nothing was put back.
  revertRestored() {
    if (!this.restored || !this.restored.previous.size) return false;
    for (const [path, before] of this.restored.previous) {
      if (!before) {
        this.FS.unlink(path);
        continue;
      }
      this.FS.writeFile(path, before.bytes);
      this.FS.utime(path, before.at, before.at);
    }
    this.setAsideUnsaved(this.restored.kept);
    this.restored = null;
    return true;
  }
}
