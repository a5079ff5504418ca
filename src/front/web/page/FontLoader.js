// The game's faces, loaded from the files beside the page, their line metrics read from the files
// themselves so that lines sit as the window draws them. The page's start loads them before the
// game's first frame.

// The faces in the page's order: body, display ("xiuxian-0", "xiuxian-1"). The canvas font list
// for each face: the display face, which holds only the glyphs the game's own texts use, falls
// back on the body face for any other character.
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

// Loads the faces' files in order and adds them to the document; their line metrics.
export function loadFonts(files) {
  return Promise.all(files.map(async (file, index) => {
    const response = await fetch(file);
    if (!response.ok) throw new Error("the game's font " + file + " could not be loaded (" + response.status + ")");
    const bytes = await response.arrayBuffer();
    const font = new FontFace("xiuxian-" + index, bytes);
    await font.load();
    document.fonts.add(font);
    return readLineMetrics(bytes);
  }));
}
