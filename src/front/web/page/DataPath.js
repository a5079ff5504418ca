// Which paths belong to the data folder: inside it, by name, with no "." or ".." step, so nothing
// the page puts back from the browser's storage lands outside it. DataFolder and IdbfsStore ask.
export class DataPath {
  static inside(folder, path) {
    if (typeof path !== "string" || !path.startsWith(folder + "/") || path.includes("\0")) return false;
    return path.slice(folder.length + 1).split("/").every((step) => step !== "" && step !== "." && step !== "..");
  }
}
