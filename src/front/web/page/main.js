// The page around the game: under its loading screen it fetches the game and its faces, then
// reads the data folder from IndexedDB and the settings before the game starts, and runs it on
// the animation frames with the player's input, the save menu and the test interface. The game's
// script is loaded once its module object and its files are in place.
//   ?driven   the driver's commands alone advance game time (the browser tests)
//   ?seed=N   seeds the game's random numbers
//   ?settings=URL adds a settings file over the others, like --settings
import { CanvasFit } from "./CanvasFit.js";
import { DataFolder } from "./DataFolder.js";
import { addFaces, kFaceLists } from "./FontLoader.js";
import { GameInput } from "./GameInput.js";
import { GameLoop } from "./GameLoop.js";
import { LoadingScreen } from "./LoadingScreen.js";
import { NetworkDate } from "./NetworkDate.js";
import { Notice } from "./Notice.js";
import { PageLoader } from "./PageLoader.js";
import { PageVersion } from "./PageVersion.js";
import { SaveMenu } from "./SaveMenu.js";
import { TabLock } from "./TabLock.js";
import { TestApi } from "./TestApi.js";

const params = new URLSearchParams(location.search);
const driven = params.has("driven");
const seed = params.has("seed") ? Number(params.get("seed")) : -1;
const settingsUrl = params.get("settings");

const files = JSON.parse(document.getElementById("page-files").textContent);
const canvas = document.getElementById("game");
const notice = new Notice(document.getElementById("notice"));
const loading = new LoadingScreen();
const menuButton = document.getElementById("menu-button");
const networkDate = new NetworkDate();
const kDateWaitMs = 1000;  // as long as the game waits for the date server
// The settings file over the others, asked for at once: it may name another date server.
const settingsText = settingsUrl ? fetch(settingsUrl).then((response) => response.text()) : Promise.resolve(null);

// Emscripten's module: what the game's script finds and fills in when it loads.
const Module = {
  canvas,
  canvasContext: canvas.getContext("2d"),
  fonts: kFaceLists,
  preRun: [() => {
    Module.addRunDependency("page");
    prepare()
      .then(() => Module.removeRunDependency("page"))
      .catch(failedToLoad);
  }],
  onRuntimeInitialized: () => {
    fit.fit();
    start();
    api.readied();
  },
  locateFile: (name) => ({ "xiuxian.wasm": files.game.wasm.name, "xiuxian.data": files.game.data.name })[name] || name,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  networkDate,
};
window.Module = Module;

const data = new DataFolder(Module, document.body.dataset.emscripten);
const loop = new GameLoop(Module, data);
const fit = new CanvasFit(canvas, Module.canvasContext, document.getElementById("bar"), document.getElementById("menu"));
const saveMenu = new SaveMenu(Module, loop, data, notice);
const api = new TestApi(Module, loop, data, saveMenu);
Module.persistData = () => data.persist();
window.xiuxian = api;

// This tab plays only while no other does.
const tabLock = new TabLock(async () => {
  await loop.stop();
  menuButton.disabled = true;
  notice.show("游戏已在另一个标签页中继续。", [["在这里玩", () => location.reload()]]);
});
const owned = tabLock.acquire(() => new Promise((playHere) => {
  api.otherTab = true;
  api.readied();
  notice.show("游戏已在另一个标签页中打开。同一份存档同时只能在一个标签页中玩。", [["在这里玩", () => {
    notice.hide();
    api.otherTab = false;
    playHere();
  }]]);
}));

function failedToLoad(error) {
  api.startError = String(error && error.message || error);
  api.readied();
  loading.say("游戏无法加载");
  notice.show("游戏无法加载：" + (error && error.message || error) + "\n请检查网络后重试。", [["重试", () => location.reload()]]);
}

let faces = null;  // the faces added, with their line metrics

// The date server's first answer is on its way while the game loads; the game never waits for it.
function askDate() {
  settingsText.then((text) => {
    let url = files.dateServer;
    try {
      url = (text && JSON.parse(text).date_server_url) ?? url;
    } catch {}  // a broken settings file is the game's to report
    if (url) networkDate.ask(url, kDateWaitMs);
  }).catch(() => {});
  document.addEventListener("visibilitychange", () => document.visibilityState === "visible" && networkDate.refresh(kDateWaitMs));
}

// The game's files and faces, fetched at once with the loading bar, and the game's script once
// its tables and settings are in; the wasm compiles as it arrives.
async function load() {
  if (await PageVersion.takeNewer()) return;
  askDate();
  const loader = new PageLoader(files, (share) => loading.progress(share));
  Module.instantiateWasm = (imports, receive) => {
    loader.instantiate(imports).then(({ instance, module }) => receive(instance, module)).catch(failedToLoad);
    return {};
  };
  faces = loader.faces.then(([body, display]) => addFaces(files.faces, body, display));
  const packed = await loader.data;
  Module.getPreloadedPackage = () => packed;
  const script = document.createElement("script");
  script.src = files.game.script.name;
  script.onerror = () => failedToLoad(new Error(files.game.script.name));
  document.body.append(script);
}

// The data folder and the settings, before the game's main.
async function prepare() {
  const FS = Module.FS;
  FS.mkdir("/page");
  const steps = [owned.then(() => data.read()).then(() => data.restoreUnsaved()), faces.then((metrics) => (Module.fontMetrics = metrics))];
  if (settingsUrl) steps.push(settingsText.then((text) => FS.writeFile("/page/settings.json", text)));
  await Promise.all(steps);
}

function start() {
  loading.hide();
  if (data.saveUnread()) return refuseSave("浏览器存储中的 one.txt 已损坏，读不出来。", () => data.setAsideUnreadSave());
  let refused = loop.start(seed, driven);
  // A copy kept as the page was left that the game cannot start from gives way to the store's.
  if (refused && Module._xiuxian_start_save_refused() && data.revertRestored()) {
    console.warn("xiuxian: the game could not start from the save kept as the page was left (" + refused + "); it is kept aside");
    refused = loop.start(seed, driven);
  }
  if (!refused) {
    data.commitRestored();
    menuButton.disabled = false;
    // Saves kept in the browser are not cleared to make room unless the player clears them.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    return;
  }
  api.startError = refused;
  if (Module._xiuxian_start_save_refused()) refuseSave(refused, () => Module._xiuxian_set_aside());
  else notice.show("游戏无法启动：\n" + refused, [["重试", () => location.reload()]]);
}

// The save cannot be read: the player may keep its bytes as they are, or set it aside for a new
// game; until then it stays as it is.
function refuseSave(reason, setAside) {
  api.startError = reason;
  notice.show("存档无法读取，游戏没有开始，存档文件保持原样：\n" + reason, [
    ["导出原存档", () => data.rawSave().then((bytes) => saveMenu.download(bytes))],
    ["把旧存档放在一边，开始新游戏", async () => {
      await setAside();
      await data.persist();
      location.reload();
    }],
  ]);
}

new GameInput(Module, loop, fit, document.getElementById("entry")).attach();
loop.onFirstFrame = () => fit.copyToBackdrop();
saveMenu.attach();
loop.attach();
fit.attach(() => loop.started);
const fullscreen = document.getElementById("fullscreen");
fullscreen.hidden = !document.documentElement.requestFullscreen;
fullscreen.addEventListener("click", () => fit.toggleFullscreen());
load().catch(failedToLoad);
