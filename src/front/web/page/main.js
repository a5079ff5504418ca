// The page around the game: it loads the game's faces, the data folder from IndexedDB and the
// settings before the game starts, then runs it on the animation frames with the player's input,
// the save menu and the test interface. The game's script (xiuxian.js) is loaded once its module
// object is in place.
//   ?driven   the driver's commands alone advance game time (the browser tests)
//   ?seed=N   seeds the game's random numbers
//   ?settings=URL adds a settings file over the others, like --settings
import { CanvasFit } from "./CanvasFit.js";
import { DataFolder } from "./DataFolder.js";
import { kFaceLists, loadFonts } from "./FontLoader.js";
import { GameInput } from "./GameInput.js";
import { GameLoop } from "./GameLoop.js";
import { Notice } from "./Notice.js";
import { SaveMenu } from "./SaveMenu.js";
import { TestApi } from "./TestApi.js";

const params = new URLSearchParams(location.search);
const driven = params.has("driven");
const seed = params.has("seed") ? Number(params.get("seed")) : -1;
const settingsUrl = params.get("settings");

const canvas = document.getElementById("game");
const notice = new Notice(document.getElementById("notice"));

// Emscripten's module: what the game's script finds and fills in when it loads.
const Module = {
  canvas,
  canvasContext: canvas.getContext("2d"),
  fonts: kFaceLists,
  preRun: [() => {
    Module.addRunDependency("page");
    prepare()
      .then(() => Module.removeRunDependency("page"))
      .catch((error) => notice.show("游戏无法加载：" + (error && error.message || error), []));
  }],
  onRuntimeInitialized: () => {
    fit.fit();
    start();
    api.readied();
  },
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
};
window.Module = Module;

const data = new DataFolder(Module, document.body.dataset.emscripten);
const loop = new GameLoop(Module, data);
const fit = new CanvasFit(canvas, Module.canvasContext, document.getElementById("menu-button"), document.getElementById("menu"));
const saveMenu = new SaveMenu(Module, loop, data, notice);
const api = new TestApi(Module, loop, data, saveMenu);
Module.persistData = () => data.persist();
window.xiuxian = api;

// The faces, the data folder and the settings, before the game's main.
async function prepare() {
  const FS = Module.FS;
  FS.mkdir("/page");
  const steps = [
    loadFonts(document.body.dataset.fonts.split(" ")).then((metrics) => (Module.fontMetrics = metrics)),
    data.read().then(() => data.restoreUnsaved()),
  ];
  if (settingsUrl) {
    steps.push(fetch(settingsUrl).then((r) => r.text()).then((text) => FS.writeFile("/page/settings.json", text)));
  }
  await Promise.all(steps);
}

function start() {
  const refused = loop.start(seed, driven);
  if (!refused) return;
  api.startError = refused;
  notice.show("存档无法读取，游戏没有开始，存档文件保持原样：\n" + refused, [
    ["把旧存档放在一边，开始新游戏", async () => {
      Module._xiuxian_set_aside();
      await data.persist();
      location.reload();
    }],
  ]);
}

new GameInput(Module, loop, canvas, document.getElementById("entry")).attach();
saveMenu.attach();
loop.attach();
addEventListener("resize", () => loop.started && fit.fit());

const script = document.createElement("script");
script.src = "xiuxian.js";
script.async = true;
document.body.append(script);
