// window.xiuxian: what the browser tests, the benchmark and the screenshots reach the game
// through (the driver's commands and scenarios, the save's export and import, the first frame
// and where the time to it went).
import { withText } from "./GameText.js";

export class TestApi {
  constructor(Module, loop, data, saveMenu) {
    this.Module = Module;
    this.loop = loop;
    this.data = data;
    this.saveMenu = saveMenu;
    this.startError = null;
    this.otherTab = false;  // another tab plays; this one waits for the player's choice
    // Settled once the game has started, or has refused to, or waits for another tab.
    this.ready = new Promise((resolve) => (this.readied = resolve));
  }

  get firstFrameMs() { return this.loop.firstFrameMs; }
  get boot() { return { ...this.loop.boot }; }
  get playing() { return this.loop.started; }
  get lastFrame() { return { ...this.loop.lastFrame }; }

  command(line) {
    return JSON.parse(withText(this.Module, line, (at) => this.Module.UTF8ToString(this.Module._xiuxian_command(at))));
  }

  scenario(script) {
    return withText(this.Module, script, (at) => this.Module.UTF8ToString(this.Module._xiuxian_scenario(at)));
  }

  exportSave() { return this.saveMenu.exportSave(); }
  importSave(bytes) { return this.saveMenu.importSave(bytes); }
  persisted() { return this.data.lastCopy; }
}
