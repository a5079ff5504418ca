// Serves a built page folder on localhost: static files only, below the folder, with their
// content types (wasm included) and the Date header the game reads the network date from.
// tools/web --serve runs it; the browser tests serve the page and their own files with it.
// Usage: node tools/web-server.mjs FOLDER [PORT]   (port 0: any free one; prints the address)
import { createServer } from "node:http";
import { createReadStream, statSync } from "node:fs";
import { extname, join, normalize, resolve, sep } from "node:path";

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
};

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
    let size = -1;
    try {
      if (file && statSync(file).isFile()) size = statSync(file).size;
    } catch {}
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    if (size < 0) {
      response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("not found\n");
      return;
    }
    response.writeHead(200, {
      "Content-Type": kTypes[extname(file)] || "application/octet-stream",
      "Content-Length": size,
      "Cache-Control": "no-cache",
    });
    if (request.method === "HEAD") response.end();
    else createReadStream(file).pipe(response);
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
