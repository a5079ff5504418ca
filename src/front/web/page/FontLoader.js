// The game's faces: the body face and the display face, each cut to the glyphs the game can show
// and fetched with the page, and the whole body face, fetched by the browser only if a character
// outside the cut is ever drawn. Their line metrics, read from the font files by the page's build,
// let lines sit as the window draws them. The page's start adds them before the game's first frame.

// The faces in the page's order: body, display ("xiuxian-0", "xiuxian-1"). The canvas font list
// for each face: the display face falls back on the body face for any character it lacks.
export const kFaceLists = ["xiuxian-0", "xiuxian-1, xiuxian-0"];

// A font file's ascent and line skip as shares of its em, from its head and hhea tables.
export function readLineMetrics(bytes) {
  const view = new DataView(bytes);
  const tag = (at) => String.fromCharCode(view.getUint8(at), view.getUint8(at + 1), view.getUint8(at + 2), view.getUint8(at + 3));
  const face = tag(0) === "ttcf" ? view.getUint32(12) : 0;
  const tables = {};
  for (let i = 0, count = view.getUint16(face + 4); i < count; ++i) {
    const record = face + 12 + 16 * i;
    tables[tag(record)] = view.getUint32(record + 8);
  }
  const unitsPerEm = view.getUint16(tables.head + 18);
  const ascender = view.getInt16(tables.hhea + 4);
  const descender = view.getInt16(tables.hhea + 6);
  const lineGap = view.getInt16(tables.hhea + 8);
  return { ascent: ascender / unitsPerEm, lineSkip: (ascender - descender + lineGap) / unitsPerEm };
}

// Adds the faces to the document from the cut faces' bytes; their line metrics, body first. The
// whole body face goes in first: of two faces of one family, the one added last is asked first
// for each character it covers.
export async function addFaces(faces, bodyBytes, displayBytes) {
  document.fonts.add(new FontFace("xiuxian-0", `url(${faces.bodyWhole.name}) format("woff2")`));
  const cut = [
    new FontFace("xiuxian-0", bodyBytes, { unicodeRange: faces.body.unicodeRange }),
    new FontFace("xiuxian-1", displayBytes, { unicodeRange: faces.display.unicodeRange }),
  ];
  await Promise.all(cut.map((face) => face.load()));
  for (const face of cut) document.fonts.add(face);
  return [faces.body.metrics, faces.display.metrics];
}
