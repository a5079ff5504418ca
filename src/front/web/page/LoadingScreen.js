// What the page shows from its first byte until the game's first frame: the title, a bar of the
// bytes loaded so far, and a line of what it is doing. The page's start drives it.
export class LoadingScreen {
  constructor() {
    this.element = document.getElementById("loading");
    this.fill = document.getElementById("progress-fill");
    this.text = document.getElementById("loading-text");
  }

  progress(share) {
    this.fill.style.width = (100 * share).toFixed(1) + "%";
  }

  say(text) {
    this.text.textContent = text;
  }

  hide() {
    this.element.classList.add("done");
  }
}
