// The one place the page reaches into emscripten's IndexedDB file system: the files a mounted
// folder holds and a copy of some of them into its store in one transaction. Emscripten offers
// only a whole-folder sync, so this reads its internals, which it checks are those of the version
// it was written for; DataFolder uses it.
const kWrittenFor = "3.1.6";
const kInternals = ["getLocalSet", "loadLocalEntry", "dbs", "DB_STORE_NAME"];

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
