// Times the browser page in headless Chromium, served from localhost as tools/web --serve serves
// it, on a phone-sized canvas of 1080 x 1920 pixels: how long after its navigation began the page
// drew its first frame (new games, then a reload onto a save) and the bytes it took over the
// network, beside an empty emscripten page's; the same first visit and reload on a throttled
// phone (CPU four times slower, 1.6 Mbit/s down, 150 ms each way); with a date server that takes
// the request and never answers, the first frame and how long a sign-in tap holds the page's
// thread; the longest frame around the player's first tap, which opens the page's sound; and the
// script time of every animation frame while a new character fights on the first map. Prints the
// figures; judges nothing. Given an earlier build of the page (BEFORE_DIR), it times that one's
// first frames and throttled phone in the same run, visit for visit beside the page's, so that a
// change is seen before and after on the same machine at the same time.
// Usage: node bench/web-page.mjs [PAGE_DIR] [BATTLE_SECONDS] [BEFORE_DIR]
import { execFileSync } from "node:child_process";
import { createServer } from "node:net";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { Chromium } from "../tests/web/Chromium.mjs";
import { serve } from "../tools/web-server.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
const pageDir = process.argv[2] || join(root, "build/web");
const battleSeconds = Number(process.argv[3] || 20);
const beforeDir = process.argv[4];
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

// The bytes the page's requests took over the network (compressed where served so), counted
// from now on.
function countTransfer(page) {
  const counted = { bytes: 0, requests: 0 };
  page.connection.listeners.push((message) => {
    if (message.sessionId !== page.sessionId || message.method !== "Network.loadingFinished") return;
    counted.bytes += message.params.encodedDataLength;
    ++counted.requests;
  });
  return counted;
}

const kPhone = { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8, cpu: 4 };
async function throttle(page) {
  await page.send("Network.emulateNetworkConditions", { offline: false, latency: kPhone.latency,
    downloadThroughput: kPhone.downloadThroughput, uploadThroughput: kPhone.uploadThroughput });
  await page.send("Emulation.setCPUThrottlingRate", { rate: kPhone.cpu });
}

// An emscripten program that does nothing, built with the page's compiler: its page's size and
// the time its main runs, the floor any emscripten page stands on.
function buildEmptyPage() {
  const folder = mkdtempSync(join(tmpdir(), "xiuxian-empty-page-"));
  writeFileSync(join(folder, "main.c"), "#include <emscripten.h>\nint main(void) { EM_ASM(window.firstFrameMs = performance.now()); return 0; }\n");
  execFileSync("emcc", ["-O2", "-sENVIRONMENT=web", join(folder, "main.c"), "-o", join(folder, "main.js")],
               { stdio: "ignore", env: { ...process.env, NODE_PATH: process.env.NODE_PATH || "/usr/share/nodejs" } });
  writeFileSync(join(folder, "index.html"), '<!doctype html><meta charset="utf-8"><script src="main.js" async></script>\n');
  return folder;
}

// A first visit to the address in a fresh browser context: when its first frame came (the value
// of `frameAt` once it is set) and what it took over the network.
async function visitFigures(browser, url, frameAt) {
  const page = await browser.newPage();
  await page.send("Network.enable", {});
  const transfer = countTransfer(page);
  const loaded = page.connection.once("Page.loadEventFired", page.sessionId);
  await page.send("Page.navigate", { url });
  await loaded;
  const ms = await page.evaluate(`new Promise((done) => {
    const look = () => (${frameAt} != null ? done(${frameAt}) : requestAnimationFrame(look));
    look();
  })`);
  await page.close();
  return { ms, ...transfer };
}

// A first visit (empty cache and storage) and a reload on the throttled phone.
async function phoneFigures(browser, base) {
  const page = await browser.newPage();
  await page.send("Network.enable", {});
  await page.resize(360, 780, 3, true);
  await throttle(page);
  const visit = countTransfer(page);
  await page.open(base);
  const first = await firstFrame(page);
  const firstBytes = visit.bytes;
  await page.reload();
  const again = await firstFrame(page);
  await page.close();
  return { first, firstBytes, again, againBytes: visit.bytes - firstBytes };
}

// With a date server that never answers: the first frame, and the script time of a sign-in tap.
async function silentDateFigures(browser, base) {
  const held = [];
  const silent = createServer((socket) => held.push(socket));
  await new Promise((done) => silent.listen(0, "127.0.0.1", done));
  writeFileSync(join(emptyDir, "silent-date.json"), JSON.stringify({ date_server_url: `http://127.0.0.1:${silent.address().port}/` }));
  const page = await browser.newPage();
  await page.resize(540, 960, 2);
  await page.open(`${base}?settings=/empty/silent-date.json`);
  const first = await firstFrame(page);
  const tap = await page.evaluate(`(() => {
    for (const line of ["tap StartPanel/start_Btn", "tap DownPanel/other_Btn"]) window.xiuxian.command(line);
    const before = performance.now();
    window.xiuxian.command("tap OtherPanel/signin_Btn");
    return performance.now() - before;
  })()`);
  await page.close();
  for (const socket of held) socket.destroy();
  silent.close();
  return { first, tap };
}

// The player's first tap (a touch on 开始修行, the gesture that opens the page's sound) as soon as
// a new game's page has drawn: the longest gap between two animation frames and the longest frame's script
// time from the tap to `seconds` after it, and how long the press itself held the page's thread.
async function firstTapFigures(browser, base, seconds) {
  const page = await browser.newPage();
  await page.resize(540, 960, 2, true);
  await page.open(base);
  await firstFrame(page);
  await page.evaluate(`(() => {
    const seen = (window.firstTapSeen = { gaps: [], scripts: [], pressMs: 0 });
    let last = null;
    const record = (now) => {
      if (last !== null) seen.gaps.push(now - last);
      seen.scripts.push(window.xiuxian.lastFrame.scriptMs);
      last = now;
      requestAnimationFrame(record);
    };
    requestAnimationFrame(record);
    document.getElementById("game").addEventListener("pointerdown", () => (seen.pressAt = performance.now()), { capture: true });
    document.getElementById("game").addEventListener("pointerdown", () => (seen.pressMs = performance.now() - seen.pressAt));
  })()`);
  const { rect } = await page.evaluate(`window.xiuxian.command("rect StartPanel/start_Btn")`);
  const box = await page.evaluate(`(() => { const b = document.getElementById("game").getBoundingClientRect();
    return [b.left, b.top, b.width, b.height]; })()`);
  const at = { x: box[0] + ((rect[0] + rect[2] / 2) * box[2]) / 1080, y: box[1] + ((rect[1] + rect[3] / 2) * box[3]) / 1920 };
  await page.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at] });
  await page.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const seen = await page.evaluate("window.firstTapSeen");
  const started = await page.evaluate(`window.xiuxian.command("active StartPanel")`);
  await page.close();
  if (started.active) throw new Error("the first tap did not start the game");
  return { gap: Math.max(...seen.gaps), script: Math.max(...seen.scripts), press: seen.pressMs, frames: seen.gaps.length };
}

async function openPage(browser, base) {
  const page = await browser.newPage();
  await page.resize(540, 960, 2);
  await page.open(base);
  return page;
}

// First visits to each page, taken in turn, `kLoads` of each: the first frame of each visit and,
// where the page records it, when the game's start was called, how long it took and how long its
// first drawn frame took.
async function firstVisits(browser, pages) {
  const seen = pages.map(() => []);
  for (let i = 0; i < kLoads; ++i)
    for (const [at, url] of pages.entries()) {
      const page = await browser.newPage();
      await page.send("Network.enable", {});
      await page.open(url);
      const ms = await firstFrame(page);
      seen[at].push({ ms, boot: await page.evaluate("window.xiuxian.boot || null") });
      await page.close();
    }
  return seen;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function describeVisits(name, visits, emptyMs) {
  const ms = visits.map((visit) => visit.ms);
  let line = `${name}: first frame at ${median(ms).toFixed(1)} ms from navigation (median of ${ms.map((v) => v.toFixed(1)).join(", ")}), ` +
             `${(median(ms) / emptyMs).toFixed(2)}x the empty page's`;
  if (visits.every((visit) => visit.boot)) {
    const part = (key) => median(visits.map((visit) => visit.boot[key])).toFixed(1);
    line += `; the game's start called at ${part("startMs")} ms, it took ${part("startTookMs")} ms, its first frame ${part("firstFrameTookMs")} ms`;
  }
  console.log(line);
}

const emptyDir = buildEmptyPage();
const server = await serve({ "/": pageDir, "/empty/": emptyDir, ...(beforeDir ? { "/before/": beforeDir } : {}) });
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await Chromium.launch();
try {
  const empty = [];
  for (let i = 0; i < kLoads; ++i) empty.push(await visitFigures(browser, `${base}empty/index.html`, "window.firstFrameMs"));
  const kB = (bytes) => (bytes / 1000).toFixed(1);
  const emptyMs = [...empty.map((e) => e.ms)].sort((a, b) => a - b)[Math.floor(empty.length / 2)];
  console.log(`empty emscripten page: main runs at ${empty.map((e) => e.ms.toFixed(1)).join(", ")} ms from navigation; ` +
              `${kB(empty[0].bytes)} kB in ${empty[0].requests} requests`);
  const silent = await silentDateFigures(browser, base);
  console.log(`silent date server: first frame ${silent.first.toFixed(1)} ms from navigation; a sign-in tap holds the page ` +
              `${silent.tap.toFixed(1)} ms`);
  // The browser starts its audio service at the first audio context it makes: a cost of its own,
  // paid by the first page only.
  for (const when of ["the browser's first audio", "the browser's audio already started"]) {
    const tap = await firstTapFigures(browser, base, 3);
    console.log(`first tap (${when}): the press held the page ${tap.press.toFixed(1)} ms; over 3 s (${tap.frames} frames) ` +
                `the longest gap between frames ${tap.gap.toFixed(1)} ms, the longest frame's script ${tap.script.toFixed(1)} ms`);
  }
  const phones = beforeDir ? [["before", `${base}before/`], ["the page", base]] : [["the page", base]];
  for (const [name, url] of phones) {
    const phone = await phoneFigures(browser, url);
    console.log(`throttled phone, ${name}: first frame of a first visit ${(phone.first / 1000).toFixed(2)} s (${kB(phone.firstBytes)} kB), ` +
                `of a reload ${(phone.again / 1000).toFixed(2)} s (${kB(phone.againBytes)} kB)`);
  }
  const visit = await visitFigures(browser, base, "window.xiuxian?.firstFrameMs");
  console.log(`the page: ${kB(visit.bytes)} kB in ${visit.requests} requests, ${(visit.bytes / empty[0].bytes).toFixed(1)}x the empty page's`);
  const visits = await firstVisits(browser, phones.map(([, url]) => url));
  phones.forEach(([name], at) => describeVisits(name, visits[at], emptyMs));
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
  rmSync(emptyDir, { recursive: true, force: true });
}
