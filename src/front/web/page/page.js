// The page around the game: it keeps the canvas letterboxed in the window, loads the game's font,
// the data folder from IndexedDB and the settings before the game starts, runs a frame at each
// animation frame, turns the player's pointer, keys and the phone's keyboard into the game's
// input, pauses the game in a hidden tab, and offers the save file's export and import. The
// browser tests reach the game through window.xiuxian.
"use strict";

(function () {
  const params = new URLSearchParams(location.search);
  // ?driven: the driver's commands alone advance game time (the browser tests); ?seed=N seeds the
  // game's random numbers; ?settings=URL adds a settings file over the others, like --settings.
  const driven = params.has("driven");
  const seed = params.has("seed") ? Number(params.get("seed")) : -1;
  const settingsUrl = params.get("settings");

  const canvas = document.getElementById("game");
  const entry = document.getElementById("entry");
  const notice = document.getElementById("notice");
  let started = false;
  // The script time of the last animation frame, in milliseconds, and whether it drew.
  const lastFrame = { scriptMs: 0, drew: false };

  // Emscripten's module: what the game's script finds and fills in when it loads.
  const Module = {
    canvas,
    canvasContext: canvas.getContext("2d"),
    preRun: [() => {
      Module.addRunDependency("page");
      prepare()
        .then(() => Module.removeRunDependency("page"))
        .catch((error) => showNotice("游戏无法加载：" + (error && error.message || error), []));
    }],
    onRuntimeInitialized: () => {
      fitCanvas();
      start();
      ready();
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
  window.Module = Module;

  // --- The fonts: loaded from the files beside the page, their line metrics read from the files
  // themselves so that lines sit as the window draws them.
  function readLineMetrics(bytes) {
    const view = new DataView(bytes);
    const tag = (at) => String.fromCharCode(view.getUint8(at), view.getUint8(at + 1), view.getUint8(at + 2), view.getUint8(at + 3));
    const face = tag(0) === "ttcf" ? view.getUint32(12) : 0;
    const tables = {};
    for (let i = 0, count = view.getUint16(face + 4); i < count; ++i) {
      const record = face + 12 + 16 * i;
      tables[tag(record)] = view.getUint32(record + 8);
    }
    const unitsPerEm = view.getUint16(tables.head + 18);
    const ascender = view.getInt16(tables.hhea + 4);
    const descender = view.getInt16(tables.hhea + 6);
    const lineGap = view.getInt16(tables.hhea + 8);
    return { ascent: ascender / unitsPerEm, lineSkip: (ascender - descender + lineGap) / unitsPerEm };
  }

  // The faces in the page's order: body, display ("xiuxian-0", "xiuxian-1").
  // Module.fonts[face]: the canvas font list for a face; the display face, which holds only the
  // glyphs the game's own texts use, falls back on the body face for any other character.
  Module.fonts = ["xiuxian-0", "xiuxian-1, xiuxian-0"];
  async function loadFonts() {
    const files = document.body.dataset.fonts.split(" ");
    Module.fontMetrics = await Promise.all(files.map(async (file, index) => {
      const response = await fetch(file);
      if (!response.ok) throw new Error("the game's font " + file + " could not be loaded (" + response.status + ")");
      const bytes = await response.arrayBuffer();
      const font = new FontFace("xiuxian-" + index, bytes);
      await font.load();
      document.fonts.add(font);
      return readLineMetrics(bytes);
    }));
  }

  // --- The data folder in IndexedDB: read in before the start; after each save, what changed in
  // it since the last copy is written in one transaction. The files the store holds are known from
  // the read and from each copy that completed.
  let stored = new Map();  // path -> modification time (ms) of the copy the store holds
  let lastCopy = Promise.resolve();
  function localFiles() {
    let files;
    Module.IDBFS.getLocalSet(Module.FS.lookupPath("/data").node.mount, (error, set) => {
      if (error) throw error;
      files = new Map(Object.entries(set.entries).map(([path, entry]) => [path, entry.timestamp.getTime()]));
    });
    return files;
  }
  // What changed in the folder since the copy the store holds.
  function changes() {
    const files = localFiles();
    return {
      files,
      changed: [...files.keys()].filter((path) => stored.get(path) !== files.get(path)).sort(),
      removed: [...stored.keys()].filter((path) => !files.has(path)).sort().reverse(),
    };
  }
  function readData() {
    return new Promise((resolve, reject) => Module.FS.syncfs(true, (error) => (error ? reject(error) : resolve())))
      .then(() => { stored = localFiles(); });
  }
  Module.persistData = persistData;
  function persistData() {
    const { files, changed, removed } = changes();
    if (!changed.length && !removed.length) return lastCopy;
    const copy = new Promise((resolve) => {
      const transaction = Module.IDBFS.dbs["/data"].transaction([Module.IDBFS.DB_STORE_NAME], "readwrite");
      const store = transaction.objectStore(Module.IDBFS.DB_STORE_NAME);
      for (const path of changed) Module.IDBFS.loadLocalEntry(path, (error, entry) => store.put(entry, path));
      for (const path of removed) store.delete(path);
      transaction.oncomplete = () => {
        stored = files;
        resolve();
      };
      transaction.onabort = () => {
        console.error("xiuxian: the save could not be kept in the browser's storage", transaction.error);
        resolve();
      };
    });
    lastCopy = copy;
    return copy;
  }

  // A copy begun as the page is left (a reload, a closed tab) may never reach IndexedDB, so when
  // the tab is hidden or left, the files changed since the last copy that completed are also kept
  // in localStorage, whose writes are done when they return. The next start puts them back where
  // the folder holds nothing newer, before the game reads it, and drops them once they are stored.
  const kUnsaved = "xiuxian-unsaved";
  function toBase64(bytes) {
    let text = "";
    for (let at = 0; at < bytes.length; at += 0x8000) text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
    return btoa(text);
  }
  const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  function modified(path) {
    try {
      return Module.FS.stat(path).mtime.getTime();
    } catch {
      return -1;
    }
  }
  function keepUnsaved() {
    const { changed, removed } = changes();
    const files = {};
    for (const path of changed) {
      // The log is no game state, and may be large.
      if (path.endsWith("/xiuxian.log") || !Module.FS.isFile(Module.FS.stat(path).mode)) continue;
      files[path] = { timestamp: modified(path), bytes: toBase64(Module.FS.readFile(path)) };
    }
    try {
      localStorage.setItem(kUnsaved, JSON.stringify({ time: Date.now(), files, removed }));
    } catch (error) {
      console.error("xiuxian: the last save could not be kept as the page was left", error);
    }
  }
  function restoreUnsaved() {
    const kept = localStorage.getItem(kUnsaved);
    if (!kept) return;
    const { time, files, removed } = JSON.parse(kept);
    for (const [path, file] of Object.entries(files)) {
      if (file.timestamp <= modified(path)) continue;
      Module.FS.writeFile(path, fromBase64(file.bytes));
      Module.FS.utime(path, file.timestamp, file.timestamp);
    }
    for (const path of removed) {
      const at = modified(path);
      if (at >= 0 && at <= time) Module.FS.unlink(path);
    }
    persistData().then(() => {
      if (localStorage.getItem(kUnsaved) === kept) localStorage.removeItem(kUnsaved);
    });
  }

  async function prepare() {
    const FS = Module.FS;
    FS.mkdir("/data");
    FS.mount(Module.IDBFS, {}, "/data");
    FS.mkdir("/page");
    const steps = [loadFonts(), readData().then(restoreUnsaved)];
    if (settingsUrl) {
      steps.push(fetch(settingsUrl).then((r) => r.text()).then((text) => FS.writeFile("/page/settings.json", text)));
    }
    await Promise.all(steps);
  }

  // --- The canvas fills the window's largest 9:16 area; its pixels are the screen's.
  function fitCanvas() {
    const scale = Math.min(innerWidth / 1080, innerHeight / 1920);
    const width = Math.max(1, Math.round(1080 * scale));
    const height = Math.max(1, Math.round(1920 * scale));
    canvas.style.width = width + "px";
    canvas.style.height = height + "px";
    const left = Math.floor((innerWidth - width) / 2);
    canvas.style.left = left + "px";
    canvas.style.top = Math.floor((innerHeight - height) / 2) + "px";
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.max(1, Math.round(width * ratio));
    canvas.height = Math.max(1, Math.round(height * ratio));
    Module.canvasContext.save();
    placeMenu(left);
  }

  // --- The save menu stands beside the canvas where the window leaves room at its side (a
  // desktop browser), so it covers none of the game; otherwise at the top's centre, over the
  // margin a tall phone leaves or, in a 9:16 window, over the middle of the top bar.
  const kMenuGap = 12;
  const kMenuRoom = 240;  // CSS pixels beside the canvas that the open menu's widest entry needs
  function placeMenu(canvasLeft) {
    const button = document.getElementById("menu-button");
    const menu = document.getElementById("menu");
    const beside = canvasLeft >= kMenuRoom;
    for (const element of [button, menu]) {
      element.style.left = beside ? "auto" : "";
      element.style.right = beside ? innerWidth - canvasLeft + kMenuGap + "px" : "";
      element.style.transform = beside ? "none" : "";
    }
    menu.style.alignItems = beside ? "flex-end" : "";
  }

  // --- Frames on the browser's animation frames; a hidden tab has none.
  function frame(now) {
    if (!started) return;
    const before = performance.now();
    const drew = Module._xiuxian_frame(now) !== 0;
    const after = performance.now();
    lastFrame.scriptMs = after - before;
    lastFrame.drew = drew;
    // From the start of the page's navigation, the origin of the page's clock.
    if (drew && api.firstFrameMs === null) api.firstFrameMs = after;
    requestAnimationFrame(frame);
  }

  function onVisibility() {
    if (!started) return;
    const visible = document.visibilityState === "visible";
    Module._xiuxian_visible(visible ? 1 : 0);
    if (!visible) keepUnsaved();
  }
  function onLeave() {
    if (!started) return;
    Module._xiuxian_visible(0);
    keepUnsaved();
  }

  // --- Pointer, wheel and keys.
  function canvasPixels(event) {
    const box = canvas.getBoundingClientRect();
    return [((event.clientX - box.left) * canvas.width) / box.width, ((event.clientY - box.top) * canvas.height) / box.height];
  }
  function pointer(kind) {
    return (event) => {
      if (!started || !event.isPrimary) return;
      const [x, y] = canvasPixels(event);
      if (kind === 0) canvas.setPointerCapture(event.pointerId);
      Module._xiuxian_pointer(kind, x, y, event.pointerType === "mouse" ? 1 : 0);
      event.preventDefault();
    };
  }
  function withText(text, call) {
    const size = Module.lengthBytesUTF8(text) + 1;
    const at = Module._malloc(size);
    Module.stringToUTF8(text, at, size);
    call(at);
    Module._free(at);
  }

  // The text entry lies over the canvas while a field is edited: focusing it brings up a phone's
  // keyboard, and what is typed into it (an input method's composition once it is complete) goes
  // to the field.
  Module.editText = (editing) => {
    if (editing) {
      entry.value = "";
      entry.style.left = canvas.style.left;
      entry.style.top = canvas.style.top;
      entry.style.width = canvas.style.width;
      entry.focus({ preventScroll: true });
    } else if (document.activeElement === entry) {
      entry.blur();
    }
  };
  entry.addEventListener("input", (event) => {
    if (event.isComposing || !entry.value) return;
    withText(entry.value, (at) => Module._xiuxian_type(at));
    entry.value = "";
  });
  entry.addEventListener("compositionend", () => {
    if (!entry.value) return;
    withText(entry.value, (at) => Module._xiuxian_type(at));
    entry.value = "";
  });
  entry.addEventListener("keydown", (event) => {
    if (event.isComposing) return;
    if (event.key === "Backspace" && !entry.value) {
      Module._xiuxian_key(0);
      event.preventDefault();
    } else if (event.key === "Enter" || event.key === "Escape") {
      Module._xiuxian_key(1);
      event.preventDefault();
    }
  });
  entry.addEventListener("blur", () => started && Module._xiuxian_key(1));

  // --- The save file, moved in and out of the page.
  function exportSave() {
    const size = Module._xiuxian_export_size();
    return Module.HEAPU8.slice(Module._xiuxian_export_bytes(), Module._xiuxian_export_bytes() + size);
  }
  // Empty when the game took the file and the page starts again on it, else why it refused it.
  async function importSave(bytes) {
    const at = Module._malloc(bytes.length + 1);
    Module.HEAPU8.set(bytes, at);
    const refused = Module.UTF8ToString(Module._xiuxian_import(at, bytes.length));
    Module._free(at);
    if (refused) return refused;
    started = false;
    await persistData();
    location.reload();
    return "";
  }
  function download(bytes) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "text/plain" }));
    link.download = "one.txt";
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  function showNotice(text, actions) {
    document.getElementById("notice-text").textContent = text;
    const holder = document.getElementById("notice-actions");
    holder.replaceChildren();
    for (const [label, act] of actions) {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = label;
      button.addEventListener("click", act);
      holder.append(button);
    }
    notice.classList.add("shown");
  }
  const hideNotice = () => notice.classList.remove("shown");

  const menu = document.getElementById("menu");
  document.getElementById("menu-button").addEventListener("click", () => menu.classList.toggle("shown"));
  document.getElementById("export").addEventListener("click", () => {
    menu.classList.remove("shown");
    const bytes = exportSave();
    if (bytes.length) download(bytes);
    else showNotice("还没有存档。", [["好", hideNotice]]);
  });
  const importFile = document.getElementById("import-file");
  document.getElementById("import").addEventListener("click", () => {
    menu.classList.remove("shown");
    importFile.value = "";
    importFile.click();
  });
  importFile.addEventListener("change", async () => {
    const file = importFile.files[0];
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    showNotice("用 " + file.name + " 替换现在的进度？现在的存档留作备份。", [
      ["替换", async () => {
        hideNotice();
        const refused = await importSave(bytes);
        if (refused) showNotice("无法导入 " + file.name + "：" + refused + "\n现在的进度没有改变。", [["好", hideNotice]]);
      }],
      ["取消", hideNotice],
    ]);
  });

  // --- Start.
  function start() {
    const refused = Module.UTF8ToString(Module._xiuxian_start(seed, driven ? 1 : 0));
    if (refused) {
      api.startError = refused;
      showNotice("存档无法读取，游戏没有开始，存档文件保持原样：\n" + refused, [
        ["把旧存档放在一边，开始新游戏", async () => {
          Module._xiuxian_set_aside();
          await persistData();
          location.reload();
        }],
      ]);
      return;
    }
    started = true;
    onVisibility();
    requestAnimationFrame(frame);
  }

  const api = {
    firstFrameMs: null,
    startError: null,
    get lastFrame() { return { ...lastFrame }; },
    ready: null,
    command: (line) => {
      let reply;
      withText(line, (at) => (reply = JSON.parse(Module.UTF8ToString(Module._xiuxian_command(at)))));
      return reply;
    },
    scenario: (script) => {
      let report;
      withText(script, (at) => (report = Module.UTF8ToString(Module._xiuxian_scenario(at))));
      return report;
    },
    exportSave,
    importSave,
    persisted: () => lastCopy,
  };
  window.xiuxian = api;

  let ready;
  api.ready = new Promise((resolve) => (ready = resolve));
  addEventListener("resize", () => started && fitCanvas());
  document.addEventListener("visibilitychange", onVisibility);
  addEventListener("pagehide", onLeave);
  canvas.addEventListener("pointerdown", pointer(0));
  canvas.addEventListener("pointermove", pointer(1));
  canvas.addEventListener("pointerup", pointer(2));
  canvas.addEventListener("pointercancel", pointer(2));
  canvas.addEventListener("wheel", (event) => {
    if (!started) return;
    Module._xiuxian_wheel(event.deltaMode === 0 ? -event.deltaY / 100 : -event.deltaY);
    event.preventDefault();
  }, { passive: false });
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());
})();
