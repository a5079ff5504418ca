// Serves a built page folder on localhost: static files only, below the folder, with their
// content types (wasm included) and the Date header the game reads the network date from;
// compressed (the build's brotli or gzip copy beside a file, else gzip made here once) where the
// browser takes it, with an ETag so a browser asks again cheaply; a file whose name holds its
// content's hash is kept by the browser for good. tools/web --serve runs it; the browser tests
// and benchmarks serve the page and their own files with it.
// Usage: node tools/web-server.mjs FOLDER [PORT]   (port 0: any free one; prints the address)
import { createHash } from "node:crypto";
import { createServer } from "node:http";
import { existsSync, readFileSync, statSync } from "node:fs";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".json": "application/json; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".ttc": "font/collection",
  ".ttf": "font/ttf",
  ".png": "image/png",
  ".txt": "text/plain; charset=utf-8",
  ".woff2": "font/woff2",
  ".webmanifest": "application/manifest+json",
};
// Worth compressing; fonts as WOFF2 and pictures are compressed already.
const kCompressible = new Set([".html", ".js", ".mjs", ".json", ".wasm", ".data", ".ttc", ".ttf", ".txt", ".webmanifest"]);
// "name-0123456789ab.ext": the web build's names by content.
const kHashedName = /-[0-9a-f]{12}\.[a-z0-9]+$/;

// A file's bytes in each encoding with its ETag, read again when the file changes.
const cache = new Map();
function encodings(file, stat) {
  const known = cache.get(file);
  if (known && known.mtimeMs === stat.mtimeMs && known.size === stat.size) return known;
  const identity = readFileSync(file);
  const tag = createHash("sha256").update(identity).digest("base64url").slice(0, 22);
  const entry = { mtimeMs: stat.mtimeMs, size: stat.size, tag, bodies: { identity } };
  if (kCompressible.has(extname(file))) {
    if (existsSync(file + ".br")) entry.bodies.br = readFileSync(file + ".br");
    entry.bodies.gzip = existsSync(file + ".gz") ? readFileSync(file + ".gz") : gzipSync(identity);
  }
  cache.set(file, entry);
  return entry;
}

// The encoding to send: brotli, then gzip, of those the request accepts and the file has.
function chosenEncoding(request, bodies) {
  const accepted = String(request.headers["accept-encoding"] || "").split(",").map((part) => part.trim().split(";")[0]);
  return ["br", "gzip"].find((name) => bodies[name] && accepted.includes(name)) || "identity";
}

// The file a request path names inside the folder, or null for anything outside it.
export function fileFor(root, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split("?")[0]);
  } catch {
    return null;
  }
  if (path.includes("\0")) return null;
  const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
  return file === root || file.startsWith(root + sep) ? file : null;
}

// `folders`: a folder, or folders by the address prefix they are served under ({"/": page,
// "/test/": files}); the longest prefix that fits a request serves it.
export function serve(folders, port = 0, host = "127.0.0.1") {
  const mounts = Object.entries(typeof folders === "string" ? { "/": folders } : folders)
    .map(([prefix, folder]) => [prefix, resolve(folder)])
    .sort((a, b) => b[0].length - a[0].length);
  const server = createServer((request, response) => {
    const mount = mounts.find(([prefix]) => request.url.startsWith(prefix));
    const file = mount ? fileFor(mount[1], "/" + request.url.slice(mount[0].length)) : null;
    let stat = null;
    try {
      if (file && statSync(file).isFile()) stat = statSync(file);
    } catch {}
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    if (!stat) {
      response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("not found\n");
      return;
    }
    const { tag, bodies } = encodings(file, stat);
    const encoding = chosenEncoding(request, bodies);
    const etag = `"${tag}-${encoding}"`;
    const headers = {
      "Content-Type": kTypes[extname(file)] || "application/octet-stream",
      "Cache-Control": kHashedName.test(file) ? "public, max-age=31536000, immutable" : "no-cache",
      ETag: etag,
      Vary: "Accept-Encoding",
    };
    if (encoding !== "identity") headers["Content-Encoding"] = encoding;
    if (String(request.headers["if-none-match"] || "").split(",").map((t) => t.trim()).includes(etag)) {
      response.writeHead(304, headers).end();
      return;
    }
    headers["Content-Length"] = bodies[encoding].length;
    response.writeHead(200, headers);
    response.end(request.method === "HEAD" ? undefined : bodies[encoding]);
  });
  return new Promise((done) => server.listen(port, host, () => done(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node tools/web-server.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const server = await serve(folder, Number(port || 8080));
  console.log(`xiuxian: serving ${resolve(folder)} at http://127.0.0.1:${server.address().port}/`);
}
