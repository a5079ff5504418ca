// Writes every character the game can draw of its own: printable ASCII, and each other character
// that stands in the game's tables, sources and page (names, titles, marks and messages come from
// there). The web build keeps only these glyphs of both faces; a character outside them is drawn
// in the whole body face, which the page fetches only then.
// Usage: node tools/font-glyphs.mjs OUT.txt FOLDER...
import { readFileSync, readdirSync, statSync, writeFileSync } from "node:fs";
import { extname, join } from "node:path";

const kRead = new Set([".json", ".cpp", ".h", ".js", ".html"]);

function* files(folder) {
  for (const name of readdirSync(folder).sort()) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) yield* files(path);
    else if (kRead.has(extname(name))) yield path;
  }
}

export function glyphsOf(folders) {
  const seen = new Set();
  for (let code = 0x20; code < 0x7f; ++code) seen.add(String.fromCodePoint(code));
  for (const folder of folders)
    for (const file of files(folder))
      for (const character of readFileSync(file, "utf8")) if (character.codePointAt(0) > 0x7f) seen.add(character);
  return [...seen].sort((a, b) => a.codePointAt(0) - b.codePointAt(0)).join("");
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [output, ...folders] = process.argv.slice(2);
  if (!folders.length) {
    console.error("usage: node tools/font-glyphs.mjs OUT.txt FOLDER...");
    process.exit(2);
  }
  writeFileSync(output, glyphsOf(folders));
}
