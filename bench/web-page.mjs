// Times the browser page in headless Chromium, served from localhost as tools/web --serve serves
// it, on a phone-sized canvas of 1080 x 1920 pixels: how long after its navigation began the page
// drew its first frame (new games, then a reload onto a save), and the script time of every
// animation frame while a new character fights on the first map. Prints the figures; judges
// nothing.
// Usage: node bench/web-page.mjs [PAGE_DIR] [BATTLE_SECONDS]
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { Chromium } from "../tests/web/Chromium.mjs";
import { serve } from "../tools/web-server.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
const pageDir = process.argv[2] || join(root, "build/web");
const battleSeconds = Number(process.argv[3] || 20);
const kLoads = 5;

const firstFrame = (page) =>
  page.evaluate(`new Promise((done) => {
    const look = () => (window.xiuxian.firstFrameMs !== null ? done(window.xiuxian.firstFrameMs) : requestAnimationFrame(look));
    look();
  })`);

// Every animation frame's script time and whether it drew, for `seconds` of the page's own frames.
const frames = (page, seconds) =>
  page.evaluate(`new Promise((done) => {
    const seen = [];
    const end = performance.now() + ${seconds * 1000};
    const record = () => {
      seen.push(window.xiuxian.lastFrame);
      if (performance.now() < end) requestAnimationFrame(record);
      else done(seen);
    };
    requestAnimationFrame(record);
  })`);

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
  const ms = (v) => v.toFixed(3);
  const largest = sorted.slice(-5).reverse().map(ms).join(", ");
  return `n=${sorted.length} median ${ms(at(0.5))} p95 ${ms(at(0.95))} p99 ${ms(at(0.99))} largest ${largest} ms`;
}

async function openPage(browser, base) {
  const page = await browser.newPage();
  await page.resize(540, 960, 2);
  await page.open(base);
  return page;
}

const server = await serve(pageDir);
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await Chromium.launch();
try {
  const loads = [];
  for (let i = 0; i < kLoads; ++i) {
    const page = await openPage(browser, base);
    loads.push(await firstFrame(page));
    if (i < kLoads - 1) await page.close();
    else {
      await page.evaluate(`window.xiuxian.command("tap StartPanel/start_Btn")`);
      await page.evaluate(`window.xiuxian.command("pause")`);
      await page.evaluate("window.xiuxian.persisted()");
      await page.reload();
      console.log(`first frame after a reload onto the save: ${(await firstFrame(page)).toFixed(1)} ms from navigation`);
      await page.close();
    }
  }
  console.log(`first frame of a new game: ${loads.map((ms) => ms.toFixed(1)).join(", ")} ms from navigation`);

  const page = await openPage(browser, base);
  for (const line of ["tap StartPanel/start_Btn", "tap DownPanel/map_Btn", "tap MapPanel/content1/MapPrefab/t_Btn"]) {
    const reply = await page.evaluate(`window.xiuxian.command(${JSON.stringify(line)})`);
    if (!reply.ok) throw new Error(`${line}: ${JSON.stringify(reply)}`);
  }
  const seen = await frames(page, battleSeconds);
  const drawn = seen.filter((frame) => frame.drew).map((frame) => frame.scriptMs);
  console.log(`map battle, ${battleSeconds} s: every frame ${summary(seen.map((frame) => frame.scriptMs))}`);
  console.log(`map battle, ${battleSeconds} s: frames that drew ${summary(drawn)}`);
  await page.close();
} finally {
  await browser.close();
  server.close();
}
