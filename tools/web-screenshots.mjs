// Takes the README's pictures of the browser page in headless Chromium, as a phone and a desktop
// browser show it: docs/web-phone.png (390 x 844 CSS pixels at 3 pixels each, touch) and
// docs/web-desktop.png (1920 x 1080 at 1), each a new game seeded 1, 4.5 s into a fight on the
// first map, with the strike's report and damage on the stage; docs/web-loading.png, the phone
// while the page loads on a slow line, and docs/web-installed.png, the phone with the page
// opened as an installed app, on its title screen.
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
  const [phone] = kShots;
  const loading = await browser.newPage();
  await loading.resize(phone.width, phone.height, phone.scale, phone.mobile);
  await loading.send("Network.enable", {});
  await loading.send("Network.emulateNetworkConditions", { offline: false, latency: 150, downloadThroughput: 200e3, uploadThroughput: 90e3 });
  await loading.send("Page.navigate", { url: `http://127.0.0.1:${server.address().port}/` });
  await loading.evaluate(`new Promise((done) => { const look = () => {
    const fill = document.getElementById("progress-fill");
    fill && parseFloat(fill.style.width) >= 40 ? done() : setTimeout(look, 20); }; look(); })`);
  writeFileSync(join(root, "docs", "web-loading.png"), await loading.screenshot());
  await loading.close();
  const installed = await browser.newPage();
  await installed.resize(phone.width, phone.height, phone.scale, phone.mobile);
  await installed.send("Emulation.setEmulatedMedia", { features: [{ name: "display-mode", value: "standalone" }] });
  await installed.open(`http://127.0.0.1:${server.address().port}/?seed=1`);
  await installed.evaluate("new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))");
  writeFileSync(join(root, "docs", "web-installed.png"), await installed.screenshot());
  await installed.close();
} finally {
  await browser.close();
  server.close();
}
console.log(`xiuxian: wrote ${[...kShots.map((shot) => shot.file), "web-loading.png", "web-installed.png"].map((file) => "docs/" + file).join(", ")}`);
