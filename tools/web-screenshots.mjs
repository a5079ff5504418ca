// Takes the README's pictures of the browser page in headless Chromium, as a phone and a desktop
// browser show it: docs/web-phone.png (390 x 844 CSS pixels at 3 pixels each, touch) and
// docs/web-desktop.png (1920 x 1080 at 1), each a new game seeded 1, 4.5 s into a fight on the
// first map, with the strike's report and damage on the stage.
// Usage: node tools/web-screenshots.mjs [PAGE_DIR]
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { Chromium } from "../tests/web/Chromium.mjs";
import { serve } from "./web-server.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
const pageDir = process.argv[2] || join(root, "build/web");
const kShots = [
  { file: "web-phone.png", width: 390, height: 844, scale: 3, mobile: true },
  { file: "web-desktop.png", width: 1920, height: 1080, scale: 1, mobile: false },
];
const kPlay = ["tap StartPanel/start_Btn", "tap DownPanel/map_Btn", "tap MapPanel/content1/MapPrefab/t_Btn", "wait 4.5"];

const server = await serve(pageDir);
const browser = await Chromium.launch();
try {
  mkdirSync(join(root, "docs"), { recursive: true });
  for (const shot of kShots) {
    const page = await browser.newPage();
    await page.resize(shot.width, shot.height, shot.scale, shot.mobile);
    await page.open(`http://127.0.0.1:${server.address().port}/?driven&seed=1`);
    for (const line of kPlay) {
      const reply = await page.evaluate(`window.xiuxian.command(${JSON.stringify(line)})`);
      if (!reply.ok) throw new Error(`${line}: ${JSON.stringify(reply)}`);
    }
    await page.evaluate("new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))");
    writeFileSync(join(root, "docs", shot.file), await page.screenshot());
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
}
console.log(`xiuxian: wrote ${kShots.map((shot) => "docs/" + shot.file).join(" and ")}`);
