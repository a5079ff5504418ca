// The 存档 menu: the save file moved in and out of the page, as the desktop's one.txt. The test
// interface exports and imports through it too.
export class SaveMenu {
  constructor(Module, loop, data, notice) {
    this.Module = Module;
    this.loop = loop;
    this.data = data;
    this.notice = notice;
    this.menu = document.getElementById("menu");
    this.importFile = document.getElementById("import-file");
  }

  attach() {
    const hide = () => this.notice.hide();
    document.getElementById("menu-button").addEventListener("click", () => this.menu.classList.toggle("shown"));
    document.getElementById("export").addEventListener("click", () => {
      this.menu.classList.remove("shown");
      const bytes = this.exportSave();
      if (bytes.length) this.download(bytes);
      else this.notice.show("还没有存档。", [["好", hide]]);
    });
    document.getElementById("import").addEventListener("click", () => {
      this.menu.classList.remove("shown");
      this.importFile.value = "";
      this.importFile.click();
    });
    this.importFile.addEventListener("change", async () => {
      const file = this.importFile.files[0];
      if (!file) return;
      const bytes = new Uint8Array(await file.arrayBuffer());
      this.notice.show("用 " + file.name + " 替换现在的进度？现在的存档留作备份。", [
        ["替换", async () => {
          hide();
          const refused = await this.importSave(bytes);
          if (refused) this.notice.show("无法导入 " + file.name + "：" + refused + "\n现在的进度没有改变。", [["好", hide]]);
        }],
        ["取消", hide],
      ]);
    });
  }

  exportSave() {
    const Module = this.Module;
    const size = Module._xiuxian_export_size();
    return Module.HEAPU8.slice(Module._xiuxian_export_bytes(), Module._xiuxian_export_bytes() + size);
  }

  // Empty when the game took the file and the page starts again on it, else why it refused it.
  async importSave(bytes) {
    const Module = this.Module;
    const at = Module._malloc(bytes.length + 1);
    Module.HEAPU8.set(bytes, at);
    const refused = Module.UTF8ToString(Module._xiuxian_import(at, bytes.length));
    Module._free(at);
    if (refused) return refused;
    this.loop.started = false;
    await this.data.persist();
    location.reload();
    return "";
  }

  download(bytes) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "text/plain" }));
    link.download = "one.txt";
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }
}
