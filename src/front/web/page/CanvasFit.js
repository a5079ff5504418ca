// Keeps the canvas in the window's largest 9:16 area, its pixels the screen's, and the save menu
// beside it where the window leaves room at its side (a desktop browser), so it covers none of
// the game; otherwise at the top's centre, over the margin a tall phone leaves or, in a 9:16
// window, over the middle of the top bar. The page's start refits it on every resize.
const kMenuGap = 12;
const kMenuRoom = 240;  // CSS pixels beside the canvas that the open menu's widest entry needs

export class CanvasFit {
  constructor(canvas, context, button, menu) {
    this.canvas = canvas;
    this.context = context;
    this.button = button;
    this.menu = menu;
  }

  fit() {
    const canvas = this.canvas;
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
    this.context.save();
    this.placeMenu(left);
  }

  placeMenu(canvasLeft) {
    const beside = canvasLeft >= kMenuRoom;
    for (const element of [this.button, this.menu]) {
      element.style.left = beside ? "auto" : "";
      element.style.right = beside ? innerWidth - canvasLeft + kMenuGap + "px" : "";
      element.style.transform = beside ? "none" : "";
    }
    this.menu.style.alignItems = beside ? "flex-end" : "";
  }
}
