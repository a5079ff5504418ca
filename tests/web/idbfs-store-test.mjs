// The page's storage adapter checks emscripten's IDBFS before it reads its internals: with every
// internal present and the version it was written for it is quiet, another version is warned
// about, and a missing internal stops it with an error that names it.
// Usage: node tests/web/idbfs-store-test.mjs
import { IdbfsStore } from "../../src/front/web/page/IdbfsStore.js";

const complete = { getDB() {}, storeLocalEntry() {}, getLocalSet() {}, loadLocalEntry() {}, dbs: {}, DB_STORE_NAME: "FILE_DATA" };
const without = (name) => Object.fromEntries(Object.entries(complete).filter(([key]) => key !== name));
const cases = [
  { what: "the version it was written for", IDBFS: complete, version: "3.1.6", warns: false, throws: null },
  { what: "another version", IDBFS: complete, version: "3.1.50", warns: true, throws: null },
  { what: "no loadLocalEntry", IDBFS: without("loadLocalEntry"), version: "3.1.6", warns: false, throws: /loadLocalEntry/ },
  { what: "no dbs", IDBFS: without("dbs"), version: "4.0.0", warns: false, throws: /dbs/ },
];

const failures = [];
const warn = console.warn;
for (const { what, IDBFS, version, warns, throws } of cases) {
  const warnings = [];
  console.warn = (text) => warnings.push(text);
  let error = null;
  try {
    new IdbfsStore({ IDBFS }, version);
  } catch (thrown) {
    error = thrown;
  } finally {
    console.warn = warn;
  }
  if (throws ? !(error && throws.test(error.message)) : error) failures.push(`${what}: ${error ? error.message : "no error"}`);
  if (warnings.length > 0 !== warns) failures.push(`${what}: warnings ${JSON.stringify(warnings)}`);
}
for (const failure of failures) console.error(`FAILED: ${failure}`);
if (!failures.length) console.log(`idbfs-store: ${cases.length} cases held`);
process.exit(failures.length ? 1 : 0);
