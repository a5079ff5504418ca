// Turns the player's pointer, wheel and keys and the phone's keyboard into the game's input. The
// text entry lies over the field being edited: focusing it brings up a phone's keyboard, which a
// phone raises only inside the player's tap, so a field a touch presses is focused as the finger
// lifts; what is typed into it (an input method's composition once it is complete) goes to the
// field. The page's start attaches it; the game asks for the entry through Module.editText.
import { withText } from "./GameText.js";

export class GameInput {
  constructor(Module, loop, fit, entry) {
    this.Module = Module;
    this.loop = loop;
    this.fit = fit;
    this.canvas = fit.canvas;
    this.entry = entry;
    this.touching = false;        // a touch's press is being handed to the game
    this.focusAtRelease = false;  // the game began editing in that press
  }

  attach() {
    const canvas = this.canvas;
    canvas.addEventListener("pointerdown", this.pointer(0));
    canvas.addEventListener("pointermove", this.pointer(1));
    canvas.addEventListener("pointerup", this.pointer(2));
    canvas.addEventListener("pointercancel", this.pointer(2));
    canvas.addEventListener("wheel", (event) => this.wheel(event), { passive: false });
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());
    this.Module.editText = (editing, box) => this.editText(editing, box);
    const entry = this.entry;
    entry.addEventListener("input", (event) => {
      if (!event.isComposing) this.typeEntry();
    });
    entry.addEventListener("compositionend", () => this.typeEntry());
    entry.addEventListener("keydown", (event) => this.key(event));
    entry.addEventListener("blur", () => this.loop.started && this.Module._xiuxian_key(1));
  }

  // The event's place in the canvas's own pixels.
  canvasPixels(event) {
    const box = this.canvas.getBoundingClientRect();
    return [((event.clientX - box.left) * this.canvas.width) / box.width, ((event.clientY - box.top) * this.canvas.height) / box.height];
  }

  pointer(kind) {
    return (event) => {
      if (!this.loop.started || !event.isPrimary) return;
      const [x, y] = this.canvasPixels(event);
      const mouse = event.pointerType === "mouse";
      if (kind === 0) this.canvas.setPointerCapture(event.pointerId);
      this.touching = kind === 0 && !mouse;
      this.Module._xiuxian_pointer(kind, x, y, mouse ? 1 : 0);
      this.touching = false;
      if (kind === 2 && this.focusAtRelease) this.entry.focus({ preventScroll: true });
      if (kind === 2) this.focusAtRelease = false;
      event.preventDefault();
    };
  }

  wheel(event) {
    if (!this.loop.started) return;
    this.Module._xiuxian_wheel(event.deltaMode === 0 ? -event.deltaY / 100 : -event.deltaY);
    event.preventDefault();
  }

  // `box`: the field's rectangle on the game's canvas, in canvas units.
  editText(editing, box) {
    const entry = this.entry;
    if (editing) {
      entry.value = "";
      const [left, top, width, height] = this.fit.cssBox(box);
      Object.assign(entry.style, { left: left + "px", top: top + "px", width: width + "px", height: height + "px" });
      if (this.touching) this.focusAtRelease = true;
      else entry.focus({ preventScroll: true });
    } else {
      this.focusAtRelease = false;
      if (document.activeElement === entry) entry.blur();
    }
  }

  typeEntry() {
    if (!this.entry.value) return;
    withText(this.Module, this.entry.value, (at) => this.Module._xiuxian_type(at));
    this.entry.value = "";
  }

  key(event) {
    if (event.isComposing) return;
    if (event.key === "Backspace" && !this.entry.value) {
      this.Module._xiuxian_key(0);
      event.preventDefault();
    } else if (event.key === "Enter" || event.key === "Escape") {
      this.Module._xiuxian_key(1);
      event.preventDefault();
    }
  }
}
