// The game's run in the page: its start, a frame at each of the browser's animation frames (a
// hidden tab has none), the pause and the save as the tab is hidden or the page left. The input,
// the save menu and the test interface read whether it has started.
export class GameLoop {
  constructor(Module, data) {
    this.Module = Module;
    this.data = data;
    this.started = false;
    // From the start of the page's navigation, the origin of the page's clock.
    this.firstFrameMs = null;
    // The script time of the last animation frame, in milliseconds, and whether it drew.
    this.lastFrame = { scriptMs: 0, drew: false };
    // Where the time to the first frame went, for the benchmark: when the start was called (from
    // the navigation), how long the game's start took and how long its first drawn frame.
    this.boot = { startMs: null, startTookMs: null, firstFrameTookMs: null };
    this.onFirstFrame = () => {};
    this.frame = this.frame.bind(this);
  }

  attach() {
    document.addEventListener("visibilitychange", () => this.onVisibility());
    addEventListener("pagehide", () => this.onLeave());
  }

  // Starts the game; empty, or why the save could not be read.
  start(seed, driven) {
    const before = performance.now();
    const refused = this.Module.UTF8ToString(this.Module._xiuxian_start(seed, driven ? 1 : 0));
    this.boot = { startMs: before, startTookMs: performance.now() - before, firstFrameTookMs: null };
    if (refused) return refused;
    this.started = true;
    this.onVisibility();
    requestAnimationFrame(this.frame);
    return "";
  }

  // Stops the game as a hidden tab's stops, its save stored.
  stop() {
    if (!this.started) return Promise.resolve();
    this.Module._xiuxian_visible(0);
    this.started = false;
    return this.data.persist();
  }

  frame(now) {
    if (!this.started) return;
    const before = performance.now();
    const drew = this.Module._xiuxian_frame(now) !== 0;
    const after = performance.now();
    this.lastFrame = { scriptMs: after - before, drew };
    if (drew && this.firstFrameMs === null) {
      this.firstFrameMs = after;
      this.boot.firstFrameTookMs = after - before;
      this.onFirstFrame();
    }
    requestAnimationFrame(this.frame);
  }

  onVisibility() {
    if (!this.started) return;
    const visible = document.visibilityState === "visible";
    this.Module._xiuxian_visible(visible ? 1 : 0);
    if (!visible) this.data.keepUnsaved();
  }

  onLeave() {
    if (!this.started) return;
    this.Module._xiuxian_visible(0);
    this.data.keepUnsaved();
  }
}
