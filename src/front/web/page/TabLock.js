// One tab plays the save: the page holds a lock of the browser's (Web Locks) while it plays. A tab
// that finds it held tells the player the game is open in another tab, with a button to play here
// instead; taking it stops the other tab, which saves first and says so on a channel of the
// site's tabs, so this one starts from what was played there. The page's start asks it first.
const kLock = "xiuxian-game";
const kSavedWaitMs = 3000;

export class TabLock {
  // `onTaken`: when another tab takes the game from this one; settled once its save is stored.
  constructor(onTaken) {
    this.onTaken = onTaken;
    this.channel = "BroadcastChannel" in window ? new BroadcastChannel(kLock) : null;
  }

  // Settled once this tab holds the game; `askToPlayHere()` settles when the player chooses to
  // play here while another tab holds it.
  async acquire(askToPlayHere) {
    if (!navigator.locks) return;
    if (await this.request({ ifAvailable: true })) return;
    await askToPlayHere();
    const saved = this.otherTabSaved();
    await this.request({ steal: true });
    await saved;
  }

  request(options) {
    return new Promise((resolve) => {
      navigator.locks.request(kLock, options, (lock) => {
        resolve(Boolean(lock));
        // Held as long as the page plays.
        return lock ? new Promise(() => {}) : null;
      }).catch((error) => {
        if (error.name !== "AbortError") return;
        Promise.resolve(this.onTaken()).then(() => this.channel && this.channel.postMessage("saved"));
      });
    });
  }

  // Settled when the tab that played says its save is stored, or after a while without a word.
  otherTabSaved() {
    return new Promise((resolve) => {
      const timer = setTimeout(resolve, kSavedWaitMs);
      if (!this.channel) return;
      this.channel.addEventListener("message", (event) => {
        if (event.data !== "saved") return;
        clearTimeout(timer);
        resolve();
      });
    });
  }
}
