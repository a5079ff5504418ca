// tools/web-server.mjs as a browser meets it: a file in the encoding the request accepts (the
// build's brotli copy, else gzip), the same bytes once decoded; an ETag that a repeated request
// gets a 304 for; a name by content kept for good, any other name asked again; nothing outside
// the folder.
// Usage: node tests/web/web-server-test.mjs
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { brotliCompressSync, brotliDecompressSync, gunzipSync } from "node:zlib";

import { serve } from "../../tools/web-server.mjs";

const folder = mkdtempSync(join(tmpdir(), "xiuxian-web-server-test-"));
const script = "console.log('修仙');\n".repeat(200);
writeFileSync(join(folder, "index.html"), "<!doctype html><title>修仙</title>\n".repeat(50));
writeFileSync(join(folder, "game-0123456789ab.js"), script);
writeFileSync(join(folder, "game-0123456789ab.js.br"), brotliCompressSync(script));
writeFileSync(join(folder, "face-0123456789ab.woff2"), Buffer.alloc(3000, 7));

function get(port, path, headers = {}) {
  return new Promise((done, fail) => {
    request({ host: "127.0.0.1", port, path, headers }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on("error", fail).end();
  });
}
const decoded = ({ headers, body }) =>
  headers["content-encoding"] === "br" ? brotliDecompressSync(body) : headers["content-encoding"] === "gzip" ? gunzipSync(body) : body;

const kForGood = "public, max-age=31536000, immutable";
const cases = [
  { path: "/game-0123456789ab.js", accepts: "gzip, deflate, br", encoding: "br", cache: kForGood, bytes: script },
  { path: "/game-0123456789ab.js", accepts: "gzip", encoding: "gzip", cache: kForGood, bytes: script },
  { path: "/game-0123456789ab.js", accepts: "", encoding: undefined, cache: kForGood, bytes: script },
  { path: "/", accepts: "br, gzip", encoding: "gzip", cache: "no-cache" },
  { path: "/face-0123456789ab.woff2", accepts: "br, gzip", encoding: undefined, cache: kForGood },
];

const failures = [];
const server = await serve(folder);
const port = server.address().port;
try {
  for (const { path, accepts, encoding, cache, bytes } of cases) {
    const what = `${path} accepting "${accepts}"`;
    const first = await get(port, path, { "Accept-Encoding": accepts });
    if (first.status !== 200) failures.push(`${what}: status ${first.status}`);
    if (first.headers["content-encoding"] !== encoding) failures.push(`${what}: encoding ${first.headers["content-encoding"]}, not ${encoding}`);
    if (first.headers["cache-control"] !== cache) failures.push(`${what}: Cache-Control ${first.headers["cache-control"]}`);
    if (!first.headers.date) failures.push(`${what}: no Date header, which the game reads the network date from`);
    if (bytes && decoded(first).toString() !== bytes) failures.push(`${what}: the bytes decoded differ from the file`);
    const again = await get(port, path, { "Accept-Encoding": accepts, "If-None-Match": first.headers.etag });
    if (again.status !== 304 || again.body.length) failures.push(`${what}: a request with its ETag got ${again.status} and ${again.body.length} bytes`);
  }
  for (const path of ["/../etc/passwd", "/%2e%2e/etc/passwd", "/missing.js"]) {
    const { status } = await get(port, path);
    if (status !== 404) failures.push(`${path}: status ${status}, not 404`);
  }
} finally {
  server.close();
  rmSync(folder, { recursive: true, force: true });
}
for (const failure of failures) console.error(`FAILED: ${failure}`);
if (!failures.length) console.log(`web-server: ${cases.length} files and 3 refusals held`);
process.exit(failures.length ? 1 : 0);
