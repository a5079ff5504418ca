// Draws the page's icons from the game's title art: the start screen as the desktop renders it
// headless, cut to squares around the title 修仙 and scaled in headless Chromium, into
// src/front/web/page/icons/ (committed; the web build hashes and serves them): icon-192 and
// icon-512 (the title over the first ridge), icon-maskable-512 (wider, so the title stays inside
// the round mask's safe circle), apple-touch-icon (180) and favicon (48, the title alone).
// Usage: node tools/web-icons.mjs XIUXIAN
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { Chromium } from "../tests/web/Chromium.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
// Squares of the 1080 x 1920 start screen: [centre x, centre y, side].
const kAround = [540, 620, 680];
const kWide = [540, 600, 860];
const kTitle = [534, 370, 440];
const kIcons = [
  { name: "icon-192", size: 192, square: kAround },
  { name: "icon-512", size: 512, square: kAround },
  { name: "icon-maskable-512", size: 512, square: kWide },
  { name: "apple-touch-icon", size: 180, square: kAround },
  { name: "favicon", size: 48, square: kTitle },
];

const executable = process.argv[2];
if (!executable) {
  console.error("usage: node tools/web-icons.mjs XIUXIAN");
  process.exit(2);
}
const work = mkdtempSync(join(tmpdir(), "xiuxian-icons-"));
writeFileSync(join(work, "start.scn"), "wait 0.5\n");
execFileSync(executable, ["--data-dir", join(work, "data"), "--new-game", "--seed", "1", "--script", join(work, "start.scn"),
                          "--screenshot", join(work, "start.png")], { stdio: "ignore" });
const art = readFileSync(join(work, "start.png")).toString("base64");

const browser = await Chromium.launch();
try {
  const page = await browser.newPage();
  const folder = join(root, "src/front/web/page/icons");
  mkdirSync(folder, { recursive: true });
  for (const { name, size, square: [x, y, side] } of kIcons) {
    const png = await page.evaluate(`(async () => {
      const image = new Image();
      image.src = "data:image/png;base64,${art}";
      await image.decode();
      const canvas = new OffscreenCanvas(${size}, ${size});
      const context = canvas.getContext("2d");
      context.imageSmoothingQuality = "high";
      context.drawImage(image, ${x - side / 2}, ${y - side / 2}, ${side}, ${side}, 0, 0, ${size}, ${size});
      const bytes = new Uint8Array(await (await canvas.convertToBlob({ type: "image/png" })).arrayBuffer());
      let text = "";
      for (const byte of bytes) text += String.fromCharCode(byte);
      return btoa(text);
    })()`);
    writeFileSync(join(folder, `${name}.png`), Buffer.from(png, "base64"));
  }
  await page.close();
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
console.log(`xiuxian: wrote ${kIcons.length} icons into src/front/web/page/icons/`);
