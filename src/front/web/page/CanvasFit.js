// Keeps the canvas in the largest 9:16 area of what the player sees (the visual viewport, so a
// phone's keyboard over the page shrinks the game above it, inside the screen's safe areas), its
// pixels the screen's, set again only when they change (setting them blanks the canvas); the
// bar of 存档 and 全屏 beside it where the window leaves room at its side (a desktop browser), so
// it covers none of the game, otherwise at the top's centre, over the margin a tall phone leaves
// or, in a 9:16 window, over the middle of the top bar; and, on the window's sides, the game's
// title art blurred, so a wide window shows the realm's landscape rather than black. The page's
// start attaches it; the input reads where the game lies.
const kMenuGap = 12;
const kMenuRoom = 240;  // CSS pixels beside the canvas that the open menu's widest entry needs

export class CanvasFit {
  constructor(canvas, context, bar, menu) {
    this.canvas = canvas;
    this.context = context;
    this.bar = bar;
    this.menu = menu;
    this.backdrop = document.getElementById("backdrop");
    this.safe = document.createElement("div");
    this.safe.style.cssText = "position:fixed;visibility:hidden;pointer-events:none;padding:env(safe-area-inset-top) " +
                              "env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)";
    document.body.append(this.safe);
  }

  // Refits on every change of the window or the visual viewport, once `active()`.
  attach(active) {
    const refit = () => active() && this.fit();
    addEventListener("resize", refit);
    if (window.visualViewport) {
      visualViewport.addEventListener("resize", refit);
      visualViewport.addEventListener("scroll", refit);
    }
  }

  // The area the game may fill, in CSS pixels of the layout viewport.
  area() {
    const view = window.visualViewport;
    const style = getComputedStyle(this.safe);
    const inset = (side) => parseFloat(style["padding" + side]) || 0;
    const left = (view ? view.offsetLeft : 0) + inset("Left");
    const top = (view ? view.offsetTop : 0) + inset("Top");
    const width = (view ? view.width : innerWidth) - inset("Left") - inset("Right");
    const height = (view ? view.height : innerHeight) - inset("Top") - inset("Bottom");
    return { left, top, width: Math.max(1, width), height: Math.max(1, height) };
  }

  fit() {
    const canvas = this.canvas;
    const area = this.area();
    const scale = Math.min(area.width / 1080, area.height / 1920);
    const width = Math.max(1, Math.round(1080 * scale));
    const height = Math.max(1, Math.round(1920 * scale));
    const left = Math.floor(area.left + (area.width - width) / 2);
    const top = Math.floor(area.top + (area.height - height) / 2);
    Object.assign(canvas.style, { width: width + "px", height: height + "px", left: left + "px", top: top + "px" });
    const ratio = window.devicePixelRatio || 1;
    const pixelsWide = Math.max(1, Math.round(width * ratio));
    const pixelsHigh = Math.max(1, Math.round(height * ratio));
    if (canvas.width !== pixelsWide || canvas.height !== pixelsHigh) {
      canvas.width = pixelsWide;
      canvas.height = pixelsHigh;
      this.context.save();
    }
    this.box = { left, top, width, height };
    this.placeBar(left);
  }

  placeBar(canvasLeft) {
    const beside = canvasLeft >= kMenuRoom;
    for (const element of [this.bar, this.menu]) {
      element.style.left = beside ? "auto" : "";
      element.style.right = beside ? innerWidth - canvasLeft + kMenuGap + "px" : "";
      element.style.transform = beside ? "none" : "";
    }
    this.menu.style.alignItems = beside ? "flex-end" : "";
  }

  // A rectangle of the game's canvas (canvas units) in CSS pixels of the page: [x, y, w, h].
  cssBox([x, y, w, h]) {
    const box = this.box || this.canvas.getBoundingClientRect();
    const sx = box.width / 1080, sy = box.height / 1920;
    return [box.left + x * sx, box.top + y * sy, w * sx, h * sy];
  }

  // The game's first picture, its title art, small, behind it: the page blurs it over the whole
  // window.
  copyToBackdrop() {
    this.backdrop.getContext("2d").drawImage(this.canvas, 0, 0, this.backdrop.width, this.backdrop.height);
  }

  toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(() => {});
  }
}
