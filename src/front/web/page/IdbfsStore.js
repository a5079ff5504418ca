// The one place the page reaches into emscripten's IndexedDB file system: the folder read in from
// its store entry by entry (one entry it cannot take stops no other), the files the folder holds,
// a copy of some of them into the store in one transaction, and an entry moved aside in the store.
// Emscripten offers only a whole-folder sync, so this reads its internals, which it checks are
// those of the version it was written for; DataFolder uses it.
import { DataPath } from "./DataPath.js";

const kWrittenFor = "3.1.6";
const kInternals = ["getDB", "storeLocalEntry", "getLocalSet", "loadLocalEntry", "dbs", "DB_STORE_NAME"];

export class IdbfsStore {
  // `version`: the emscripten version the game's script was built with.
  constructor(Module, version) {
    const missing = kInternals.filter((name) => Module.IDBFS[name] === undefined);
    if (missing.length) {
      throw new Error(`emscripten ${version}'s IDBFS lacks ${missing.join(", ")}, which the page's storage (written for ` +
                      `emscripten ${kWrittenFor}) reads`);
    }
    if (version !== kWrittenFor) {
      console.warn(`xiuxian: the page's storage was written for emscripten ${kWrittenFor}'s IDBFS, the game is built with ${version}`);
    }
    this.Module = Module;
  }

  // Reads the folder's store into the folder; the paths of the entries it could not take (left
  // in the store as they are).
  load(folder) {
    const { IDBFS } = this.Module;
    return new Promise((resolve, reject) => IDBFS.getDB(folder, (error, db) => {
      if (error) return reject(error);
      const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readonly");
      const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      const keys = store.getAllKeys();
      const values = store.getAll();
      transaction.onabort = () => reject(transaction.error);
      transaction.oncomplete = () => {
        const entries = keys.result.map((path, at) => [path, values.result[at]]).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
        const unread = [];
        for (const [path, entry] of entries) {
          if (!this.usable(folder, path, entry)) unread.push(String(path));
          else IDBFS.storeLocalEntry(path, entry, (failed) => failed && unread.push(path));
        }
        resolve(unread);
      };
    }));
  }

  // An entry the folder can take: a path inside it, a date, a folder or a file with its bytes.
  usable(folder, path, entry) {
    const FS = this.Module.FS;
    if (typeof path !== "string" || !DataPath.inside(folder, path)) return false;
    if (!entry || !(entry.timestamp instanceof Date) || typeof entry.mode !== "number") return false;
    return FS.isDir(entry.mode) || (FS.isFile(entry.mode) && ArrayBuffer.isView(entry.contents));
  }

  // The entry's bytes as the store holds them, for an export of what could not be read: its
  // contents where it has any, else the entry itself as text.
  rawEntry(folder, path) {
    return this.inStore(folder, "readonly", (store, done) => {
      const request = store.get(path);
      request.onsuccess = () => {
        const entry = request.result;
        if (entry && ArrayBuffer.isView(entry.contents)) done(new Uint8Array(entry.contents.buffer, entry.contents.byteOffset, entry.contents.byteLength));
        else if (entry && typeof entry.contents === "string") done(new TextEncoder().encode(entry.contents));
        else done(new TextEncoder().encode(JSON.stringify(entry ?? null)));
      };
    });
  }

  // Moves an entry to another path of the store, in one transaction.
  moveEntry(folder, from, to) {
    return this.inStore(folder, "readwrite", (store) => {
      const request = store.get(from);
      request.onsuccess = () => {
        store.put(request.result, to);
        store.delete(from);
      };
    }, true);
  }

  // Runs `work(store, done)` in a transaction of the folder's store; settled with what `done` got,
  // or, with `atCompletion`, once the transaction completed.
  inStore(folder, mode, work, atCompletion = false) {
    const IDBFS = this.Module.IDBFS;
    return new Promise((resolve, reject) => {
      const transaction = IDBFS.dbs[folder].transaction([IDBFS.DB_STORE_NAME], mode);
      let result;
      work(transaction.objectStore(IDBFS.DB_STORE_NAME), (value) => {
        result = value;
        if (!atCompletion) resolve(value);
      });
      transaction.oncomplete = () => resolve(result);
      transaction.onabort = () => reject(transaction.error);
    });
  }

  // The folder's files: path -> modification time in milliseconds.
  files(folder) {
    let files;
    this.Module.IDBFS.getLocalSet(this.Module.FS.lookupPath(folder).node.mount, (error, set) => {
      if (error) throw error;
      files = new Map(Object.entries(set.entries).map(([path, entry]) => [path, entry.timestamp.getTime()]));
    });
    return files;
  }

  // Writes the `changed` files of the folder into its store and deletes the `removed` ones, in one
  // transaction begun at once; true once it completed, false when it was aborted.
  copy(folder, changed, removed) {
    const IDBFS = this.Module.IDBFS;
    return new Promise((resolve) => {
      const transaction = IDBFS.dbs[folder].transaction([IDBFS.DB_STORE_NAME], "readwrite");
      const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      for (const path of changed) IDBFS.loadLocalEntry(path, (error, entry) => store.put(entry, path));
      for (const path of removed) store.delete(path);
      transaction.oncomplete = () => resolve(true);
      transaction.onabort = () => {
        console.error("xiuxian: the save could not be kept in the browser's storage", transaction.error);
        resolve(false);
      };
    });
  }
}
