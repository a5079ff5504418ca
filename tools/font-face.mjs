// Writes one face of a TrueType collection (.ttc) as a font file of its own (.ttf), its tables
// byte for byte: browsers load single fonts only. The web build serves the game's font so.
// Usage: node tools/font-face.mjs COLLECTION.ttc INDEX OUT.ttf
import { readFileSync, writeFileSync } from "node:fs";

export function extractFace(collection, index) {
  const view = new DataView(collection.buffer, collection.byteOffset, collection.byteLength);
  const tag = (at) => collection.toString("latin1", at, at + 4);
  if (tag(0) !== "ttcf") throw new Error("not a font collection");
  const faces = view.getUint32(8);
  if (index < 0 || index >= faces) throw new Error(`the collection has ${faces} face(s), not a face ${index}`);
  const face = view.getUint32(12 + 4 * index);
  const count = view.getUint16(face + 4);
  const tables = [];
  for (let i = 0; i < count; ++i) {
    const record = face + 12 + 16 * i;
    tables.push({ tag: tag(record), checksum: view.getUint32(record + 4), offset: view.getUint32(record + 8), length: view.getUint32(record + 12) });
  }
  const header = 12 + 16 * count;
  let size = header;
  for (const table of tables) size += (table.length + 3) & ~3;
  const out = Buffer.alloc(size);
  collection.copy(out, 0, face, face + 12);  // the face's own header: version and table counts
  let at = header;
  tables.forEach((table, i) => {
    const record = 12 + 16 * i;
    out.write(table.tag, record, "latin1");
    out.writeUInt32BE(table.checksum, record + 4);
    out.writeUInt32BE(at, record + 8);
    out.writeUInt32BE(table.length, record + 12);
    collection.copy(out, at, table.offset, table.offset + table.length);
    at += (table.length + 3) & ~3;
  });
  return out;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [input, index, output] = process.argv.slice(2);
  if (!output) {
    console.error("usage: node tools/font-face.mjs COLLECTION.ttc INDEX OUT.ttf");
    process.exit(2);
  }
  writeFileSync(output, extractFace(readFileSync(input), Number(index)));
}
