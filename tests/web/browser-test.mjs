// The page tested in headless Chromium, served from localhost as a player would load it:
//   scenarios   every tests/scenarios/*.scn played through the page's driver, each in a fresh
//               browser context (its own IndexedDB), from its .save.json where it has one
//   save        a save survives a reload, straight after play and after a pause; a broken save
//               stops the start and is left as it was until the player sets it aside; the
//               exported one.txt is the desktop's format and a desktop save imports, while a
//               broken file is refused and changes nothing
//   screenshot  the page's canvas on every screen of tools/screens.txt matches the desktop's
//               headless render of the same screen within a small tolerance
//   input       on a phone-sized page, the player's own touches (the first opens the page's sound), mouse clicks and keys reach the
//               game: a tap starts it, a click opens a panel, a field takes typed text from the
//               phone's keyboard, Backspace takes a character back and Enter ends the editing
//   app         the page loads under its title and bar with the save menu off until the game
//               starts, offers a retry when a file cannot be had, is installable, and with its
//               server gone a reload still starts it and plays a fight, while a request of the
//               game's own to the page's address is never answered from the offline copy; a new
//               version of the page waits while the old one plays and is taken at the next start
//   storage     each way the browser's storage breaks: a copy kept as the page was left that is
//               not JSON, has no files, bad base64, a path outside the data folder, or a save the
//               game cannot read; an entry of the store without its contents, for another file or
//               for the save itself; and a broken table. The good save plays and the broken copy is
//               kept aside; a save that cannot be read offers its export and a new game; a table
//               is not called the save
//   tabs        one tab plays a save: a second tab of the same site shows a notice with a button
//               to play there, which stops the first (it says so) and goes on from its save
//   date        no request waits on the page's thread: with a date server that takes the request
//               and never answers, the game starts and draws and a sign-in tap goes through with
//               no network date; with one that answers, the sign-in stamps its date
// Usage: node tests/web/browser-test.mjs CHECK PAGE_DIR XIUXIAN SCENARIO_DIR
//   (XIUXIAN_SCREENS=NAME,NAME compares only those screens; XIUXIAN_KEEP_WEB_TEST keeps the
//   work folder with the pictures of the screens that differ)
import { execFile, execFileSync } from "node:child_process";
import { createServer } from "node:net";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, join } from "node:path";

import { serve } from "../../tools/web-server.mjs";
import { Chromium } from "./Chromium.mjs";

const [check, pageDir, executable, scenarioDir] = process.argv.slice(2);
const work = mkdtempSync(join(tmpdir(), "xiuxian-web-test-"));
// As tests/run-scenario: the date server is a closed local port.
const testSettings = { date_server_url: "http://127.0.0.1:9/" };
writeFileSync(join(work, "test-settings.json"), JSON.stringify(testSettings));

const failures = [];
function expect(condition, what) {
  if (!condition) failures.push(what);
  return condition;
}

function desktop(...args) {
  return execFileSync(executable, args, { maxBuffer: 64 << 20, stdio: ["ignore", "pipe", "pipe"] });
}

// A save file's bytes from the plain JSON beside a scenario, encoded by the desktop game.
function encodedSave(saveJson) {
  return desktop("save", "encode", saveJson);
}

function bytesExpression(bytes) {
  return `Uint8Array.from(atob("${Buffer.from(bytes).toString("base64")}"), (c) => c.charCodeAt(0))`;
}

// Hands the page a save file through its import, as the player's file picker would, and waits for
// the page to start again on it; what the page answered when it refused the file.
async function importSave(page, bytes) {
  const loaded = page.connection.once("Page.loadEventFired", page.sessionId);
  let refused = "";
  try {
    refused = await page.evaluate(`window.xiuxian.importSave(${bytesExpression(bytes)})`);
  } catch {
    // The page went away into its reload while answering: it took the file.
  }
  if (refused) return refused;
  await loaded;
  await page.evaluate("window.xiuxian.ready");
  return "";
}

const command = (page, line) => page.evaluate(`window.xiuxian.command(${JSON.stringify(line)})`);

async function openGame(browser, base, query = "driven&seed=1&settings=/test/test-settings.json") {
  const page = await browser.newPage();
  await page.resize(540, 960, 2);
  await page.open(`${base}?${query}`);
  return page;
}

async function runScenario(browser, base, file) {
  const page = await openGame(browser, base);
  try {
    const save = file.replace(/\.scn$/, ".save.json");
    if (existsSync(save)) {
      const refused = await importSave(page, encodedSave(save));
      if (refused) return `the page refused the scenario's save: ${refused}`;
    }
    const report = await page.evaluate(`window.xiuxian.scenario(${JSON.stringify(readFileSync(file, "utf8"))})`);
    return report;
  } finally {
    await page.close();
  }
}

async function checkScenarios(browser, base) {
  const files = readdirSync(scenarioDir).filter((name) => name.endsWith(".scn")).sort();
  for (const name of files) {
    const report = await runScenario(browser, base, join(scenarioDir, name));
    console.log(`${report ? "FAILED" : "passed"}  ${name}${report ? "\n" + report : ""}`);
    expect(!report, `scenario ${name} in the browser: ${report}`);
  }
  expect(files.length > 0, `no scenarios in ${scenarioDir}`);
}

async function checkSave(browser, base) {
  writeFileSync(join(work, "blank.html"), "<!doctype html><title>-</title><script>window.xiuxian = { ready: true };</script>");
  const page = await openGame(browser, base);
  try {
    // Play a little and reload at once, as a player does: the game saves as the page is left.
    await command(page, "tap StartPanel/start_Btn");
    await command(page, "wait 30");
    const before = (await command(page, "profile")).profile;
    await page.reload();
    const after = (await command(page, "profile")).profile;
    expect(before && JSON.stringify(after) === JSON.stringify(before),
           `the profile after a reload differs from the one played:\n${JSON.stringify(before)}\n${JSON.stringify(after)}`);
    // What was kept as the page was left is dropped once the browser's storage holds it.
    await page.evaluate("window.xiuxian.persisted()");
    expect(await page.evaluate(`localStorage.getItem("xiuxian-unsaved")`) === null,
           "the save kept as the page was left stayed after the start had stored it");
    // A hidden tab saves as a phone's game does in the background.
    await command(page, "wait 10");
    await command(page, "pause");
    const hidden = (await command(page, "profile")).profile;
    await page.reload();
    const reloaded = (await command(page, "profile")).profile;
    expect(JSON.stringify(reloaded) === JSON.stringify(hidden), "the profile saved by a pause did not survive a reload");

    // The export is the desktop's save file: the desktop reads the same profile from it.
    const exported = Buffer.from(Object.values(await page.evaluate("Array.from(window.xiuxian.exportSave())")));
    writeFileSync(join(work, "exported.txt"), exported);
    const decoded = JSON.parse(desktop("save", "decode", join(work, "exported.txt")).toString("utf8"));
    expect(JSON.stringify(decoded) === JSON.stringify(reloaded), "the exported one.txt does not decode on the desktop to the page's profile");

    // A broken file is refused and changes nothing.
    const refused = await importSave(page, Buffer.from("这不是存档"));
    expect(refused !== "", "a broken file was imported");
    const unchanged = (await command(page, "profile")).profile;
    expect(JSON.stringify(unchanged) === JSON.stringify(reloaded), "a refused import changed the profile");

    // A desktop save imports, and the page then plays it.
    const save = join(scenarioDir, "tower_climb.save.json");
    const imported = await importSave(page, encodedSave(save));
    expect(imported === "", `the desktop's save was refused: ${imported}`);
    const plain = JSON.parse(readFileSync(save, "utf8"));
    const now = (await command(page, "profile")).profile;
    expect(now && now.userid === plain.userid, `after the import the page plays ${now && now.userid}, not ${plain.userid}`);

    // A broken save in the browser's storage stops the start, and stays as it was. It is put there
    // from a page of the same site without the game, which saves as it is left.
    const broken = "{不是存档";
    await page.open(`${base}test/blank.html`);
    await page.evaluate(`new Promise((done, fail) => {
      const open = indexedDB.open("/data");
      open.onerror = () => fail(open.error);
      open.onsuccess = () => {
        const transaction = open.result.transaction(["FILE_DATA"], "readwrite");
        transaction.objectStore("FILE_DATA").put({ timestamp: new Date(), mode: 0o100644,
          contents: new TextEncoder().encode(${JSON.stringify(broken)}) }, "/data/one.txt");
        transaction.oncomplete = () => { open.result.close(); done(); };
        transaction.onerror = () => fail(transaction.error);
      };
    })`);
    await page.open(`${base}?driven&seed=1&settings=/test/test-settings.json`);
    const startError = await page.evaluate("window.xiuxian.startError");
    expect(startError && startError.includes("one.txt"), `a broken save did not stop the start: ${startError}`);
    const kept = await page.evaluate(`Module.FS.readFile("/data/one.txt", { encoding: "utf8" })`);
    expect(kept === broken, "the broken save was written over");
    // Set aside by the player, it makes way for a new game.
    const loaded = page.connection.once("Page.loadEventFired", page.sessionId);
    await page.evaluate(`[...document.querySelectorAll("#notice-actions button")].find((b) => b.textContent.startsWith("把旧存档放在一边")).click()`);
    await loaded;
    await page.evaluate("window.xiuxian.ready");
    const fresh = await page.evaluate("window.xiuxian.startError");
    const files = await page.evaluate(`Module.FS.readdir("/data")`);
    expect(!fresh, `a new game did not start after setting the broken save aside: ${fresh}`);
    expect(files.some((name) => name.startsWith("one.txt.broken-")), `the broken save was not kept aside: ${files}`);
  } finally {
    await page.close();
  }
}

// The share of pixels that differ by more than `threshold` in any channel, the canvas against
// the desktop's PNG, both 1080 x 1920.
async function canvasDifference(page, referenceUrl, threshold) {
  return page.evaluate(`(async () => {
    await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    const canvas = document.getElementById("game");
    const image = new Image();
    image.src = ${JSON.stringify(referenceUrl)};
    await image.decode();
    const reference = new OffscreenCanvas(image.width, image.height).getContext("2d");
    reference.drawImage(image, 0, 0);
    const a = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const b = reference.getImageData(0, 0, image.width, image.height).data;
    if (canvas.width !== image.width || canvas.height !== image.height)
      return { size: [canvas.width, canvas.height, image.width, image.height] };
    // A pixel differs when no reference pixel at its place or beside it is within the threshold:
    // the two rasterisers may set a glyph a pixel apart, which is no difference to the eye.
    const w = canvas.width, h = canvas.height;
    const near = (i, j) => Math.max(Math.abs(a[i] - b[j]), Math.abs(a[i + 1] - b[j + 1]), Math.abs(a[i + 2] - b[j + 2])) <= ${threshold};
    let differing = 0;
    for (let y = 0; y < h; ++y)
      for (let x = 0; x < w; ++x) {
        const i = (y * w + x) * 4;
        let matched = false;
        for (let dy = -1; dy <= 1 && !matched; ++dy)
          for (let dx = -1; dx <= 1 && !matched; ++dx) {
            const yy = y + dy, xx = x + dx;
            if (yy >= 0 && yy < h && xx >= 0 && xx < w) matched = near(i, (yy * w + xx) * 4);
          }
        if (!matched) ++differing;
      }
    return { share: differing / (w * h) };
  })()`);
}

// Pixels whose colour is more than this far off in a channel from the reference's at their place
// and beside it count as different; text drawn by the browser's and by the window's rasteriser
// differs a little along the glyphs' edges and may sit a pixel apart, the more the more text a
// screen holds, while a panel drawn otherwise, a missing name or a shifted row makes far more
// differ.
const kChannelTolerance = 64;
const kMostDifferingShare = 0.005;

// Every screen of tools/screens.txt: its name, the save it starts from, the steps that open it
// (with one more frame, as tools/screenshots takes it).
function screenshotCases() {
  const root = join(scenarioDir, "..", "..");
  return readFileSync(join(root, "tools", "screens.txt"), "utf8").split("\n")
    .filter((line) => line && !line.startsWith("#"))
    .map((line) => {
      const [name, save, steps] = line.split("\t");
      const scenario = join(work, `${name}.scn`);
      writeFileSync(scenario, steps.split(" ; ").join("\n") + "\nframe 0.02\n");
      return { name, scenario, save: save === "-" ? null : join(root, save) };
    });
}

// The desktop's render of a screen into work/NAME.png, run beside the browser's.
function desktopRender({ name, scenario, save }) {
  const data = join(work, `data-${name}`);
  mkdirSync(data, { recursive: true });
  if (save) writeFileSync(join(data, "one.txt"), encodedSave(save));
  const reference = join(work, `${name}.png`);
  return new Promise((done, fail) => execFile(executable, ["--data-dir", data, "--settings", join(work, "test-settings.json"), "--seed", "1",
    "--script", scenario, "--screenshot", reference], (error) => (error ? fail(error) : done(reference))));
}

async function checkScreenshot(browser, base) {
  writeFileSync(join(work, "blank.html"), "<!doctype html><title>-</title><script>window.xiuxian = { ready: true };</script>");
  const cases = screenshotCases().filter(({ name }) => !process.env.XIUXIAN_SCREENS || process.env.XIUXIAN_SCREENS.split(",").includes(name));
  // Two desktop renders at a time, ahead of the browser.
  const renders = [];
  let next = 0;
  const startRender = () => {
    if (next >= cases.length) return;
    const at = next++;
    renders[at] = desktopRender(cases[at]);
    renders[at].finally(startRender).catch(() => {});
  };
  startRender();
  startRender();
  const shares = [];
  // Two tabs, each of its own storage, take every other screen; each empties its storage between
  // screens, and the browser keeps the page's compiled wasm, so a screen costs a start, not a
  // first visit.
  const compare = async (own) => {
    const page = await browser.newPage();
    try {
      await page.resize(540, 960, 2);
      // A first start makes the game's store, where each screen's save is then put.
      await page.open(`${base}?driven&seed=1&settings=/test/test-settings.json`);
      for (const [at, { name, scenario, save }] of cases.entries()) {
        if (!own(at)) continue;
        while (!renders[at]) await new Promise((done) => setTimeout(done, 10));
        const reference = await renders[at];
        // The game's storage emptied, and the screen's save put in its place, from a page of the
        // site without the game.
        const bytes = save ? encodedSave(save).toString("base64") : "";
        await onSite(page, base, `new Promise((done, fail) => {
          localStorage.clear();
          const open = indexedDB.open("/data");
          open.onerror = () => fail(open.error);
          open.onsuccess = () => {
            const db = open.result;
            const transaction = db.transaction(["FILE_DATA"], "readwrite");
            const store = transaction.objectStore("FILE_DATA");
            store.clear();
            if (${JSON.stringify(bytes)}) store.put({ timestamp: new Date(), mode: 0o100644,
              contents: Uint8Array.from(atob(${JSON.stringify(bytes)}), (c) => c.charCodeAt(0)) }, "/data/one.txt");
            transaction.oncomplete = () => { db.close(); done(); };
            transaction.onerror = () => fail(transaction.error);
          };
        })`);
        await page.open(`${base}?driven&seed=1&settings=/test/test-settings.json`);
        const report = await page.evaluate(`window.xiuxian.scenario(${JSON.stringify(readFileSync(scenario, "utf8"))})`);
        if (!expect(!report, `${name}: ${report}`)) continue;
        const difference = await canvasDifference(page, `/test/${basename(reference)}`, kChannelTolerance);
        shares.push(difference.share ?? 1);
        if (difference.share === undefined || difference.share > kMostDifferingShare) {
          writeFileSync(join(work, `${name}-page.png`), await page.screenshot());
          expect(false, `${name}: the page's canvas differs from the desktop's render: ${JSON.stringify(difference)}`);
        }
      }
    } finally {
      await page.close();
    }
  };
  await Promise.all([compare((at) => at % 2 === 0), compare((at) => at % 2 === 1)]);
  shares.sort((a, b) => a - b);
  const percent = (share) => (100 * share).toFixed(2) + "%";
  console.log(`${shares.length} screens: a median ${percent(shares[Math.floor(shares.length / 2)])} of the pixels differ by more ` +
              `than ${kChannelTolerance}, at most ${percent(shares[shares.length - 1])} (the test holds ${percent(kMostDifferingShare)})`);
  expect(shares.length === cases.length && cases.length > 0, `only ${shares.length} of ${cases.length} screens compared`);
}

// The centre of an object on the screen, in CSS pixels: its canvas rectangle through the canvas
// element's place in the window.
async function centreOf(page, selector) {
  const { rect } = await command(page, `rect ${selector}`);
  const box = await page.evaluate(`(() => { const b = document.getElementById("game").getBoundingClientRect();
    return [b.left, b.top, b.width, b.height]; })()`);
  return { x: box[0] + ((rect[0] + rect[2] / 2) * box[2]) / 1080, y: box[1] + ((rect[1] + rect[3] / 2) * box[3]) / 1920 };
}

async function touch(page, selector) {
  const at = await centreOf(page, selector);
  await page.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at] });
  await page.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

async function click(page, selector) {
  const at = await centreOf(page, selector);
  for (const type of ["mouseMoved", "mousePressed", "mouseReleased"])
    await page.send("Input.dispatchMouseEvent", { type, ...at, button: type === "mouseMoved" ? "none" : "left", clickCount: 1 });
}

async function key(page, name, code) {
  for (const type of ["rawKeyDown", "keyUp"])
    await page.send("Input.dispatchKeyEvent", { type, key: name, code: name, windowsVirtualKeyCode: code });
}

async function checkInput(browser, base) {
  const page = await browser.newPage();
  try {
    await page.resize(390, 844, 3, true);
    await page.open(`${base}?driven&seed=1&settings=/test/test-settings.json`);
    expect(await page.evaluate(`!Module.audioContext`), "the page opened its sound before the player's first gesture");
    await touch(page, "StartPanel/start_Btn");
    expect((await command(page, "active StartPanel")).active === false, "a tap on 开始修行 did not start the game");
    const rate = await page.evaluate(`Module.audioContext ? Module.audioContext.sampleRate : 0`);
    expect(rate === 22050, `the first tap did not open the page's sound at the clips' rate (${rate})`);
    await click(page, "DownPanel/other_Btn");
    expect((await command(page, "active OtherPanel")).active === true, "a click on 其他 did not open the panel");
    await touch(page, "OtherPanel/gift_Btn");
    await touch(page, "GiftPanel/input");
    const focused = await page.evaluate(`document.activeElement && document.activeElement.id`);
    expect(focused === "entry", `a tap on the gift code field did not bring up the keyboard's entry (focus: ${focused})`);
    await page.send("Input.insertText", { text: "礼包A" });
    await page.send("Input.insertText", { text: "B7" });
    expect((await command(page, "text GiftPanel/input")).text === "礼包AB7", "typed text did not reach the field");
    await key(page, "Backspace", 8);
    expect((await command(page, "text GiftPanel/input")).text === "礼包AB", "Backspace did not take the last character back");
    await key(page, "Enter", 13);
    const after = await page.evaluate(`document.activeElement && document.activeElement.id`);
    expect(after !== "entry", "Enter did not end the editing");
    await page.send("Input.insertText", { text: "X" });
    expect((await command(page, "text GiftPanel/input")).text === "礼包AB", "text typed after the editing ended reached the field");
  } finally {
    await page.close();
  }
  await checkFlick(browser, base);
  await checkTapTargets(browser, base);
}

// On the narrowest phone the game is played on, every control is a fingertip each way (44 CSS px):
// the canvas's smallest (the settings button, a tab of the bottom bar, the gift code field and
// its buttons) through the canvas's size on the page, and the page's own buttons.
async function checkTapTargets(browser, base) {
  const page = await browser.newPage();
  try {
    await page.resize(360, 740, 3, true);
    await page.open(`${base}?driven&seed=1&settings=/test/test-settings.json`);
    for (const line of ["tap StartPanel/start_Btn", "tap DownPanel/other_Btn", "tap OtherPanel/gift_Btn"]) await command(page, line);
    const canvas = await page.evaluate(`(() => { const b = document.getElementById("game").getBoundingClientRect(); return [b.width, b.height]; })()`);
    const small = [];
    for (const selector of ["UpPanel/settings_Btn", "DownPanel/map_Btn", "GiftPanel/input", "GiftPanel/submit_Btn"]) {
      const { rect } = await command(page, `rect ${selector}`);
      const size = [(rect[2] * canvas[0]) / 1080, (rect[3] * canvas[1]) / 1920];
      if (Math.min(...size) < 44) small.push(`${selector} ${size.map((v) => v.toFixed(1)).join(" x ")}`);
    }
    const buttons = await page.evaluate(`[...document.querySelectorAll("#bar button")].filter((b) => !b.hidden)
      .map((b) => { const r = b.getBoundingClientRect(); return [b.textContent, r.width, r.height]; })`);
    for (const [text, width, height] of buttons) if (Math.min(width, height) < 44) small.push(`${text} ${width.toFixed(1)} x ${height.toFixed(1)}`);
    expect(canvas[0] === 360 && buttons.length > 0 && small.length === 0,
           `on a 360-px phone (canvas ${canvas.join(" x ")} px) controls under 44 px: ${small.join("; ")}`);
  } finally {
    await page.close();
  }
}

// A flick on a list in the page goes on after the finger lifts and slows to a stop, on game time
// as on the desktop: the driver's frames play the coast.
async function checkFlick(browser, base) {
  const page = await browser.newPage();
  try {
    await page.resize(390, 844, 3, true);
    await page.open(`${base}?driven&seed=1&settings=/test/test-settings.json`);
    for (const line of ["tap StartPanel/start_Btn", "tap DownPanel/map_Btn", "frame 0.02"]) await command(page, line);
    const row = "MapPanel/content1/MapPrefab[1]";
    const top = async () => (await command(page, `rect ${row}`)).rect[1];
    const from = await centreOf(page, row);
    const finger = (type, y) => page.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x: from.x, y }] });
    const before = await top();
    await finger("touchStart", from.y);
    // 10 CSS px a frame up the screen, let go still moving.
    for (let i = 1; i <= 8; ++i) {
      await command(page, `frame ${1 / 60}`);
      await finger("touchMove", from.y - 10 * i);
    }
    await finger("touchEnd");
    const dragged = before - (await top());
    await command(page, "wait 3");
    const coasted = before - (await top()) - dragged;
    await command(page, "wait 1");
    const after = before - (await top()) - dragged - coasted;
    expect(dragged > 150 && coasted > 300 && after === 0,
           `the list did not coast on after the flick and stop (dragged ${dragged}, coasted ${coasted}, then ${after} more)`);
  } finally {
    await page.close();
  }
}

// The page's loading screen as the player sees it: shown, the bar's share, the save menu's state
// (nothing while the page before it is still on show).
const loadingState = (page) => page.evaluate(`!document.getElementById("loading") ? { shown: false, bar: 0 } : ({
  shown: getComputedStyle(document.getElementById("loading")).display !== "none",
  bar: parseFloat(document.getElementById("progress-fill").style.width) || 0,
  menuOff: document.getElementById("menu-button").disabled,
  notice: document.getElementById("notice").classList.contains("shown") ? document.getElementById("notice-text").textContent : "",
})`);

// A copy of the page is served, then its service worker is given a new version: the next load
// still plays the old version whole while the new one waits, and the start after takes the new.
async function checkNewVersion(browser) {
  const copy = join(work, "page-copy");
  execFileSync("cp", ["-r", pageDir, copy]);
  const server = await serve(copy);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const page = await browser.newPage();
  const caches = () => page.evaluate("caches.keys()");
  try {
    await page.open(`${base}?driven&seed=1`);
    await page.evaluate("navigator.serviceWorker.ready.then(() => true)");
    const [first] = await caches();
    const worker = readFileSync(join(copy, "sw.js"), "utf8");
    rmSync(join(copy, "sw.js.br"), { force: true });
    rmSync(join(copy, "sw.js.gz"), { force: true });
    writeFileSync(join(copy, "sw.js"), worker.replace(/const kVersion = "([^"]+)"/, 'const kVersion = "$1-next"'));
    await page.reload();
    await page.evaluate(`navigator.serviceWorker.getRegistration().then((r) => new Promise((done) => {
      const look = () => (r.waiting ? done() : setTimeout(look, 20));
      look();
    }))`);
    const during = await page.evaluate("navigator.serviceWorker.controller && navigator.serviceWorker.controller.scriptURL");
    expect(during && (await caches()).includes(first), `the new version did not wait while the old one played: ${await caches()}`);
    // That start reloads onto the new version before the game starts.
    const loads = page.connection.once("Page.loadEventFired", page.sessionId)
      .then(() => page.connection.once("Page.loadEventFired", page.sessionId));
    await page.send("Page.reload", {});
    await loads;
    await page.evaluate("window.xiuxian.ready");
    const after = await caches();
    const waiting = await page.evaluate("navigator.serviceWorker.getRegistration().then((r) => Boolean(r.waiting))");
    expect(after.length === 1 && after[0] === `${first}-next` && !waiting, `the next start did not take the new version: ${after}`);
    expect(!(await page.evaluate("window.xiuxian.startError")), "the new version did not start");
  } finally {
    await page.close();
    server.close();
  }
}

async function checkApp(browser) {
  const server = await serve(pageDir);
  const base = `http://127.0.0.1:${server.address().port}/`;
  // Only a page outside a private context can be installed.
  const page = await browser.newPage({ ownContext: false });
  try {
    await page.resize(390, 844, 3, true);
    await page.send("Network.enable", {});
    // On a slow line the title and a growing bar show while the files come; the save menu is off.
    await page.send("Network.emulateNetworkConditions", { offline: false, latency: 20, downloadThroughput: 400e3, uploadThroughput: 400e3 });
    const loaded = page.connection.once("Page.loadEventFired", page.sessionId);
    await page.send("Page.navigate", { url: base });
    let seen = await loadingState(page);
    for (let waited = 0; seen.bar === 0 && waited < 100; ++waited) {
      await new Promise((done) => setTimeout(done, 50));
      seen = await loadingState(page);
    }
    expect(seen.shown && seen.bar > 0 && seen.bar < 100 && seen.menuOff,
           `the loading screen did not show a growing bar with the save menu off: ${JSON.stringify(seen)}`);
    await page.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await loaded;
    await page.evaluate("window.xiuxian.ready");
    seen = await loadingState(page);
    expect(!seen.shown && !seen.menuOff, `after the start the loading screen stayed or the save menu was off: ${JSON.stringify(seen)}`);

    const { installabilityErrors } = await page.send("Page.getInstallabilityErrors", {});
    expect(installabilityErrors.length === 0, `the browser does not take the page as an app: ${JSON.stringify(installabilityErrors)}`);
    const manifest = await page.send("Page.getAppManifest", {});
    expect(manifest.errors.length === 0, `the manifest has faults: ${JSON.stringify(manifest.errors)}`);

    // Offline once the service worker holds the page: a reload starts the game and a fight plays.
    await page.evaluate("navigator.serviceWorker.ready.then(() => true)");
    server.close();
    server.closeAllConnections();
    await page.send("Network.emulateNetworkConditions", { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    const offline = page.connection.once("Page.loadEventFired", page.sessionId);
    await page.send("Page.navigate", { url: `${base}?driven&seed=1` });
    await offline;
    await page.evaluate("window.xiuxian.ready");
    const startError = await page.evaluate("window.xiuxian.startError");
    expect(!startError, `offline, the page did not start: ${startError}`);
    if (!startError) {
      const fight = ["tap StartPanel/start_Btn", "tap DownPanel/map_Btn", "tap MapPanel/content1/MapPrefab/t_Btn", "frame 4", "frame 0.01",
                     "expect-match LevelPanel/fight_Txt 战报"].join("\n");
      const report = await page.evaluate(`window.xiuxian.scenario(${JSON.stringify(fight)})`);
      expect(report === "", `offline, the fight did not play: ${report}`);
    }
    const answered = await page.evaluate(`fetch("./", { cache: "no-store" }).then(() => true, () => false)`);
    expect(!answered, "offline, a request of the page's own address was answered from the offline copy");
    await page.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  } finally {
    await page.close();
    server.close();
  }

  await checkNewVersion(browser);

  // A file that cannot be had stops the load with a message and a retry, which starts the game
  // once the file comes.
  const retryServer = await serve(pageDir);
  const retryBase = `http://127.0.0.1:${retryServer.address().port}/`;
  const failing = await browser.newPage();
  try {
    await failing.send("Network.enable", {});
    await failing.send("Network.setBlockedURLs", { urls: ["*.wasm"] });
    await failing.open(retryBase);
    const seen = await loadingState(failing);
    expect(seen.notice.includes("游戏无法加载") && seen.menuOff, `a missing wasm did not stop the load with its message: ${JSON.stringify(seen)}`);
    await failing.send("Network.setBlockedURLs", { urls: [] });
    const reloaded = failing.connection.once("Page.loadEventFired", failing.sessionId);
    await failing.evaluate(`[...document.querySelectorAll("#notice-actions button")].find((b) => b.textContent === "重试").click()`);
    await reloaded;
    await failing.evaluate("window.xiuxian.ready");
    const retried = await failing.evaluate("window.xiuxian.startError");
    expect(!retried, `the retry did not start the game: ${retried}`);
  } finally {
    await failing.close();
    retryServer.close();
  }
}

// Runs a script in a page of the game's site without the game, which would save as it is left.
async function onSite(page, base, script) {
  await page.open(`${base}test/blank.html`);
  return page.evaluate(script);
}
const kStore = `new Promise((done, fail) => {
  const open = indexedDB.open("/data");
  open.onerror = () => fail(open.error);
  open.onsuccess = () => done(open.result);
})`;
// Puts an entry into the data folder's store.
const putEntry = (path, entry) => `${kStore}.then((db) => new Promise((done, fail) => {
  const transaction = db.transaction(["FILE_DATA"], "readwrite");
  transaction.objectStore("FILE_DATA").put(${entry}, ${JSON.stringify(path)});
  transaction.oncomplete = () => { db.close(); done(); };
  transaction.onerror = () => fail(transaction.error);
}))`;
const storeKeys = `${kStore}.then((db) => new Promise((done) => {
  const request = db.transaction(["FILE_DATA"]).objectStore("FILE_DATA").getAllKeys();
  request.onsuccess = () => { db.close(); done(request.result); };
}))`;
const base64 = (text) => Buffer.from(text).toString("base64");
const unsavedCopy = (files) => JSON.stringify({ time: Date.now() + 1e9, files, removed: [] });
const kLater = Date.now() + 1e9;
// Breaks one of the game's tables as the game's script has loaded, before its start.
const kBreakTable = `(() => {
  let held;
  Object.defineProperty(window, "Module", { configurable: true, get: () => held, set: (module) => {
    held = module;
    const start = module.onRuntimeInitialized;
    module.onRuntimeInitialized = () => { module.FS.writeFile("/assets/json/Shop.json", "{ broken"); start(); };
  } });
})()`;

const kStorageCases = [
  { what: "a copy that is not JSON", unsaved: "{not json", plays: true },
  { what: "a copy without files", unsaved: JSON.stringify({ time: Date.now(), files: null, removed: [] }), plays: true },
  { what: "a copy with bad base64", unsaved: unsavedCopy({ "/data/one.txt": { timestamp: kLater, bytes: "%%not base64%%" } }), plays: true },
  { what: "a copy with a path outside the data folder",
    unsaved: unsavedCopy({ "/data/../assets/settings.json": { timestamp: kLater, bytes: base64("{}") } }), plays: true },
  { what: "a newer copy of a save the game cannot read",
    unsaved: unsavedCopy({ "/data/one.txt": { timestamp: kLater, bytes: base64("{不是存档") } }), plays: true },
  { what: "a store entry of another file without contents",
    entry: ["/data/extra.bin", "{ timestamp: new Date(), mode: 0o100644 }"], plays: true },
  { what: "the save's store entry without contents", entry: ["/data/one.txt", "{ timestamp: new Date(), mode: 0o100644 }"],
    plays: false, saveFault: true },
  { what: "a broken table", script: kBreakTable, plays: false, saveFault: false },
];

async function checkStorage(browser, base) {
  writeFileSync(join(work, "blank.html"), "<!doctype html><title>-</title><script>window.xiuxian = { ready: true };</script>");
  const game = `${base}?driven&seed=1&settings=/test/test-settings.json`;
  for (const { what, unsaved, entry, script, plays, saveFault } of kStorageCases) {
    const page = await browser.newPage();
    try {
      await page.open(game);
      await command(page, "tap StartPanel/start_Btn");
      await command(page, "wait 10");
      await command(page, "pause");
      await page.evaluate("window.xiuxian.persisted()");
      const good = JSON.stringify((await command(page, "profile")).profile);
      if (unsaved) await onSite(page, base, `localStorage.setItem("xiuxian-unsaved", ${JSON.stringify(unsaved)})`);
      if (entry) await onSite(page, base, putEntry(entry[0], entry[1]));
      if (script) await page.send("Page.addScriptToEvaluateOnNewDocument", { source: script });
      await page.open(game);
      const startError = await page.evaluate("window.xiuxian.startError");
      const shown = await page.evaluate(`({ text: document.getElementById("notice-text").textContent,
        buttons: [...document.querySelectorAll("#notice-actions button")].map((b) => b.textContent) })`);
      if (plays) {
        const now = startError ? null : JSON.stringify((await command(page, "profile")).profile);
        expect(now === good, `${what}: the good save did not play (${startError || now})`);
      } else {
        expect(startError, `${what}: the game started`);
        const calledSave = shown.text.includes("存档无法读取");
        expect(calledSave === saveFault, `${what}: the notice says ${JSON.stringify(shown.text)}`);
      }
      if (unsaved) {
        const kept = await page.evaluate(`[localStorage.getItem("xiuxian-unsaved"), localStorage.getItem("xiuxian-unsaved-aside")]`);
        expect(kept[0] === null && kept[1] === unsaved, `${what}: the copy was not kept aside: ${JSON.stringify(kept)}`);
        const settings = await page.evaluate(`Module.FS.readFile("/assets/settings.json", { encoding: "utf8" })`);
        expect(settings !== "{}", `${what}: the copy wrote outside the data folder`);
      }
      if (entry && plays) {
        const keys = await onSite(page, base, storeKeys);
        expect(keys.includes(entry[0]), `${what}: the entry the page could not read went from the store: ${keys}`);
      }
      if (saveFault) {
        expect(shown.buttons.includes("导出原存档") && shown.buttons.includes("把旧存档放在一边，开始新游戏"),
               `${what}: the notice offers ${shown.buttons}`);
        const loaded = page.connection.once("Page.loadEventFired", page.sessionId);
        await page.evaluate(`[...document.querySelectorAll("#notice-actions button")].find((b) => b.textContent.startsWith("把旧存档")).click()`);
        await loaded;
        await page.evaluate("window.xiuxian.ready");
        const fresh = await page.evaluate("window.xiuxian.startError");
        expect(!fresh, `${what}: no new game after setting the save aside: ${fresh}`);
        const keys = await onSite(page, base, storeKeys);
        expect(keys.some((key) => key.startsWith("/data/one.txt.broken-")), `${what}: the unreadable save was not kept aside: ${keys}`);
      }
    } finally {
      await page.close();
    }
    console.log(`${what}: checked`);
  }
}

async function checkTabs(browser, base) {
  const game = `${base}?driven&seed=1&settings=/test/test-settings.json`;
  const first = await browser.newPage();
  try {
    await first.open(game);
    await command(first, "tap StartPanel/start_Btn");
    await command(first, "wait 30");
    const played = JSON.stringify((await command(first, "profile")).profile);
    const second = await browser.newPage({ beside: first });
    await second.open(game);
    const waiting = await second.evaluate(`({ otherTab: window.xiuxian.otherTab, playing: window.xiuxian.playing,
      text: document.getElementById("notice-text").textContent })`);
    expect(waiting.otherTab && !waiting.playing && waiting.text.includes("另一个标签页"),
           `a second tab did not wait with its notice: ${JSON.stringify(waiting)}`);
    expect(await first.evaluate("window.xiuxian.playing"), "the first tab stopped when a second one opened");
    await second.evaluate(`[...document.querySelectorAll("#notice-actions button")].find((b) => b.textContent === "在这里玩").click()`);
    await second.evaluate(`new Promise((done) => { const look = () => (window.xiuxian.playing ? done() : setTimeout(look, 20)); look(); })`);
    const taken = await first.evaluate(`({ playing: window.xiuxian.playing, text: document.getElementById("notice-text").textContent })`);
    expect(!taken.playing && taken.text.includes("另一个标签页"), `the first tab went on playing: ${JSON.stringify(taken)}`);
    const goesOn = JSON.stringify((await command(second, "profile")).profile);
    expect(goesOn === played, `the second tab did not go on from the first one's save:\n${played}\n${goesOn}`);
  } finally {
    await first.close();
  }
}

// Every synchronous request the page opens, which would hold its one thread until answered.
const kCountSyncRequests = `window.syncRequests = [];
  const open = XMLHttpRequest.prototype.open;
  XMLHttpRequest.prototype.open = function (method, url, async) {
    if (async === false) window.syncRequests.push(String(url));
    return open.apply(this, arguments);
  };`;

async function checkDate(browser, base) {
  const held = [];
  const silent = createServer((socket) => held.push(socket));
  await new Promise((done) => silent.listen(0, "127.0.0.1", done));
  writeFileSync(join(work, "silent-date.json"), JSON.stringify({ date_server_url: `http://127.0.0.1:${silent.address().port}/` }));
  const signIn = ["tap StartPanel/start_Btn", "tap DownPanel/other_Btn", "tap OtherPanel/signin_Btn"];
  try {
    for (const { what, query, signed } of [
      { what: "a silent date server", query: "driven&seed=1&settings=/test/silent-date.json", signed: false },
      { what: "the page's own address as date server", query: "driven&seed=1", signed: true },
    ]) {
      const page = await browser.newPage();
      try {
        await page.send("Page.addScriptToEvaluateOnNewDocument", { source: kCountSyncRequests });
        await page.open(`${base}?${query}`);
        const started = await page.evaluate("({ error: window.xiuxian.startError, drew: window.xiuxian.firstFrameMs !== null })");
        expect(!started.error && started.drew, `${what}: the game did not start and draw: ${JSON.stringify(started)}`);
        // The answer, where one comes, is in before the tap reads it.
        await page.evaluate("Promise.all([...Module.networkDate.asking.values()])");
        for (const line of signIn) {
          const reply = await command(page, line);
          expect(reply.ok, `${what}: ${line}: ${JSON.stringify(reply)}`);
        }
        const stamped = (await command(page, "profile")).profile?.signin_time;
        expect((stamped !== "0001/1/1") === signed, `${what}: the sign-in was stamped ${stamped}`);
        const waited = await page.evaluate("window.syncRequests");
        expect(waited.length === 0, `${what}: the page sent requests that hold its thread: ${waited}`);
      } finally {
        await page.close();
      }
    }
    expect(held.length > 0, "the silent date server was never asked");
  } finally {
    for (const socket of held) socket.destroy();
    silent.close();
  }
}

const checks = { scenarios: checkScenarios, save: checkSave, screenshot: checkScreenshot, input: checkInput, app: checkApp,
                 date: checkDate, storage: checkStorage, tabs: checkTabs };
if (!checks[check] || !scenarioDir) {
  console.error(`usage: browser-test.mjs ${Object.keys(checks).join("|")} PAGE_DIR XIUXIAN SCENARIO_DIR`);
  process.exit(2);
}

const server = await serve({ "/": pageDir, "/test/": work });
const browser = await Chromium.launch();
try {
  await checks[check](browser, `http://127.0.0.1:${server.address().port}/`);
} catch (error) {
  failures.push(error.stack || String(error));
} finally {
  await browser.close();
  server.close();
  if (!process.env.XIUXIAN_KEEP_WEB_TEST) rmSync(work, { recursive: true, force: true });
}
for (const failure of failures) console.error(`FAILED: ${failure}`);
if (!failures.length) console.log(`${check}: every check held`);
process.exit(failures.length ? 1 : 0);
