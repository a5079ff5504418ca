// The page's versions through its service worker: registered at each start, so the files of the
// version served stay in the browser for play offline; a newer version the worker has fetched
// meanwhile is taken only here, before the game starts, by a reload onto it. The page's start
// asks it first.
export class PageVersion {
  // True when the page is reloading onto a newer version and must not start.
  static async takeNewer() {
    if (!("serviceWorker" in navigator)) return false;
    const registration = await navigator.serviceWorker.getRegistration();
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn("xiuxian: no offline copy of the page", error));
    if (!registration || !registration.waiting || !navigator.serviceWorker.controller) return false;
    const taken = new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }));
    registration.waiting.postMessage("take-new-version");
    await taken;
    location.reload();
    return true;
  }
}
