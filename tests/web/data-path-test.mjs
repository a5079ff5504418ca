// The paths the page may put back into the data folder from the browser's storage: inside /data
// by name only; anything that climbs out, names the folder itself, another folder or an empty
// step is refused.
// Usage: node tests/web/data-path-test.mjs
import { DataPath } from "../../src/front/web/page/DataPath.js";

const cases = [
  ["/data/one.txt", true],
  ["/data/saves/one.txt.1", true],
  ["/data", false],
  ["/data/", false],
  ["/data/../assets/json/Shop.json", false],
  ["/data/./one.txt", false],
  ["/data//one.txt", false],
  ["/dataextra/one.txt", false],
  ["/assets/settings.json", false],
  ["data/one.txt", false],
  ["/data/one\0.txt", false],
  [null, false],
];
const failures = cases.filter(([path, inside]) => DataPath.inside("/data", path) !== inside)
  .map(([path, inside]) => `${JSON.stringify(path)}: ${inside ? "refused" : "taken"}`);
for (const failure of failures) console.error(`FAILED: ${failure}`);
if (!failures.length) console.log(`data-path: ${cases.length} cases held`);
process.exit(failures.length ? 1 : 0);
