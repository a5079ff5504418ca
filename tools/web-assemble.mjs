// Puts the browser page together from what the web build made: every large file under a name
// that holds its content's hash (so a host may let browsers keep it for good), the faces' line
// metrics and character ranges, the list of files index.html loads with their sizes (for the
// loading bar), the service worker's list of files to keep offline under the page's version, and
// a brotli and a gzip copy beside each file that compresses. The web build runs it last.
// Usage: node tools/web-assemble.mjs STAGE PAGE_SOURCE OUT EMSCRIPTEN_VERSION
//   STAGE        xiuxian.js, .wasm, .data; fonts/{body,display}.{ttf,woff2} cut to the glyphs of
//                fonts/glyphs.txt, fonts/body-all.woff2 the whole body face
//   PAGE_SOURCE  src/front/web/page: index.html, the modules, sw.js, manifest, icons/
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { basename, dirname, extname, join, relative } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

import { readLineMetrics } from "../src/front/web/page/FontLoader.js";

const kCompressed = new Set([".html", ".js", ".json", ".webmanifest", ".wasm", ".data", ".svg", ".txt"]);

const contentHash = (bytes) => createHash("sha256").update(bytes).digest("hex").slice(0, 12);

// CSS's unicode-range of the characters of a text, runs of neighbours joined.
export function unicodeRange(text) {
  const points = [...new Set([...text].map((c) => c.codePointAt(0)))].sort((a, b) => a - b);
  const ranges = [];
  for (const point of points) {
    const last = ranges[ranges.length - 1];
    if (last && last[1] === point - 1) last[1] = point;
    else ranges.push([point, point]);
  }
  const hex = (point) => point.toString(16).toUpperCase();
  return ranges.map(([from, to]) => (from === to ? `U+${hex(from)}` : `U+${hex(from)}-${hex(to)}`)).join(",");
}

function* filesUnder(folder) {
  for (const name of readdirSync(folder).sort()) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) yield* filesUnder(path);
    else yield path;
  }
}

function assemble(stage, source, out, emscriptenVersion) {
  rmSync(out, { recursive: true, force: true });
  mkdirSync(out, { recursive: true });
  const written = [];  // page-relative names of every file the page is made of
  const write = (name, bytes) => {
    mkdirSync(dirname(join(out, name)), { recursive: true });
    writeFileSync(join(out, name), bytes);
    written.push(name);
    return name;
  };
  // A file under its hashed name: "xiuxian.wasm" -> "xiuxian-0123456789ab.wasm".
  const hashed = (from, name) => {
    const bytes = readFileSync(from);
    const ext = extname(name);
    return { name: write(`${name.slice(0, -ext.length)}-${contentHash(bytes)}${ext}`, bytes), bytes: bytes.length };
  };

  const game = {
    script: hashed(join(stage, "xiuxian.js"), "xiuxian.js"),
    wasm: hashed(join(stage, "xiuxian.wasm"), "xiuxian.wasm"),
    data: hashed(join(stage, "xiuxian.data"), "xiuxian.data"),
  };
  const glyphs = readFileSync(join(stage, "fonts", "glyphs.txt"), "utf8");
  const face = (name) => ({
    ...hashed(join(stage, "fonts", `${name}.woff2`), `fonts/${name}.woff2`),
    metrics: readLineMetrics(new Uint8Array(readFileSync(join(stage, "fonts", `${name}.ttf`))).buffer),
    unicodeRange: unicodeRange(glyphs),
  });
  // The body face's whole file is fetched only when a character outside the cut is drawn.
  const faces = { body: face("body"), display: face("display"), bodyWhole: hashed(join(stage, "fonts", "body-all.woff2"), "fonts/body-all.woff2") };

  const icons = {};
  for (const path of filesUnder(join(source, "icons"))) icons[basename(path, ".png")] = hashed(path, `icons/${basename(path)}`).name;
  const modules = [...filesUnder(source)].filter((path) => dirname(path) === source && extname(path) === ".js" && basename(path) !== "sw.js");
  for (const path of modules) write(`page/${basename(path)}`, readFileSync(path));

  const manifest = JSON.parse(readFileSync(join(source, "manifest.webmanifest"), "utf8"));
  for (const icon of manifest.icons) icon.src = icons[icon.src];
  write("manifest.webmanifest", JSON.stringify(manifest, null, 1) + "\n");

  // The page's version: the hash of everything it is made of, index.html as written in the source
  // (it will hold the version), but the service worker itself.
  const version = contentHash(Buffer.concat([readFileSync(join(source, "index.html")),
    ...written.sort().map((name) => Buffer.concat([Buffer.from(name), readFileSync(join(out, name))]))]));
  // The date server the page's own settings name, which the page asks from its first bytes.
  const dateServer = JSON.parse(readFileSync(join(source, "settings.json"), "utf8")).date_server_url ?? "";
  const files = { version, game, faces, icons, dateServer };
  let html = readFileSync(join(source, "index.html"), "utf8");
  // Everything the start loads is asked for from the page's first bytes, not module by module.
  const preloads = [
    ...modules.map((path) => `<link rel="modulepreload" href="page/${basename(path)}">`),
    ...[game.wasm, game.data, faces.body, faces.display].map((part) => `<link rel="preload" as="fetch" crossorigin href="${part.name}">`),
    `<link rel="preload" as="script" href="${game.script.name}">`,
  ];
  const fill = { page_files: JSON.stringify(files), emscripten_version: emscriptenVersion, favicon: icons.favicon,
                 apple_touch_icon: icons["apple-touch-icon"], preloads: preloads.join("\n") };
  for (const [key, value] of Object.entries(fill))
    html = html.replaceAll(`@${key}@`, value);
  write("index.html", html);
  // Kept offline: the page and everything its start loads; the whole body face only once drawn.
  const precache = ["./", ...written.filter((name) => name !== faces.bodyWhole.name && name !== "index.html")].sort();
  write("sw.js", readFileSync(join(source, "sw.js"), "utf8").replace("@version@", version).replace("@precache@", JSON.stringify(precache)));

  for (const name of written.filter((name) => kCompressed.has(extname(name)))) {
    const bytes = readFileSync(join(out, name));
    writeFileSync(join(out, name + ".br"), brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }));
    writeFileSync(join(out, name + ".gz"), gzipSync(bytes, { level: 9 }));
  }
  return { version, files: written.length, out: relative(process.cwd(), out) };
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [stage, source, out, emscriptenVersion] = process.argv.slice(2);
  if (!emscriptenVersion) {
    console.error("usage: node tools/web-assemble.mjs STAGE PAGE_SOURCE OUT EMSCRIPTEN_VERSION");
    process.exit(2);
  }
  const { version, files } = assemble(stage, source, out, emscriptenVersion);
  console.log(`xiuxian: page ${version}, ${files} files`);
}
