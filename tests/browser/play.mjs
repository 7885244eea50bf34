// Plays the browser build in headless Chromium as a player would: the menu, line 1 mission 1 started
// by taps and keys, a drive to the first station on the keyboard, the levers by touch, and a reload
// that must find the coins kept. Screens are checked by their pixels, in the 1280x720 frame the
// desktop's screenshot tests use; the run is followed by the game's own event lines
// (Module.metroEvents), since the frame rate under a software GPU says nothing about game time.
// Then the phone: 844x390 at pixel ratio 3 by touch only, two thumbs at once, turned upright and
// back mid-run, hidden, its frame rate beside the same size at ratio 1, and a visit with the
// network cut off (the service worker's copy of the site).
//
//   node play.mjs URL SHOTS_DIR        (exit 0: passed; 1: a check failed; 2: could not run)
import fs from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [url, shots] = process.argv.slice(2);
const chromium = process.env.METRO_CHROMIUM || "/usr/bin/chromium";
const W = 1280, H = 720;
const failures = [];
const figures = {};

function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures.push(what);
}

// --- the picture ---------------------------------------------------------------------------------

// A screenshot as RGBA bytes, decoded by the page's own image decoder.
async function shot(page, name) {
  const png = await page.screenshot({ encoding: "base64" });
  fs.writeFileSync(path.join(shots, `${name}.png`), Buffer.from(png, "base64"));
  const base64 = await page.evaluate(async (data) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const bytes = context.getImageData(0, 0, image.width, image.height).data;
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }, png);
  const [width, height] = await page.evaluate(() => [innerWidth * devicePixelRatio, innerHeight * devicePixelRatio]);
  return { width: Math.round(width), height: Math.round(height), rgba: Buffer.from(base64, "base64") };
}

function pixel(image, x, y) {
  const i = (y * image.width + x) * 4;
  return [image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]];
}

const distance = (a, b) => Math.max(Math.abs(a[0] - b[0]), Math.abs(a[1] - b[1]), Math.abs(a[2] - b[2]));
const bytes = (r, g, b) => [Math.round(r * 255), Math.round(g * 255), Math.round(b * 255)];

// Reference rectangles are {x, y, w, h} with y up from the bottom, as in the desktop tests.
function pixelsOf(image, box, colour, tolerance = 40) {
  const out = { count: 0, rows: [], columns: [] };
  for (let y = H - box.y - box.h; y < H - box.y; ++y)
    for (let x = box.x; x < box.x + box.w; ++x)
      if (distance(pixel(image, x, y), colour) <= tolerance) {
        out.count++;
        out.rows.push(y);
        out.columns.push(x);
      }
  return out;
}

const colourAt = (image, x, yUp) => pixel(image, x, H - yUp);
const mean = (list) => list.reduce((a, b) => a + b, 0) / Math.max(1, list.length);

// A frame of the game, not a blank or a flat colour: many colours and some contrast.
function expectFullFrame(image, what) {
  const colours = new Set();
  let sum = 0, squares = 0, n = 0;
  for (let y = 0; y < H; y += 3)
    for (let x = 0; x < W; x += 3, ++n) {
      const [r, g, b] = pixel(image, x, y);
      colours.add((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
      const luma = 0.3 * r + 0.59 * g + 0.11 * b;
      sum += luma;
      squares += luma * luma;
    }
  check(colours.size > 100, `${what}: a full frame (${colours.size} colours)`);
  check(Math.sqrt(squares / n - (sum / n) ** 2) > 15, `${what}: the frame has contrast`);
}

const kPlay = bytes(0.96 * 0.95, 0.62 * 0.95, 0.12 * 0.95);
const kAccent = bytes(0.98, 0.76, 0.2);
const kClaimGreen = [79, 178, 94];
const kHandle = bytes(0.96, 0.97, 1.0);
const kCoinBar = { x: 1090, y: 636, w: 140, h: 44 };
const kBrakeLever = { x: 30, y: 170, w: 140, h: 400 };
const kPowerLever = { x: 1040, y: 170, w: 140, h: 400 };
const kSpeedometer = { x: 415, y: 15, w: 220, h: 220 };
const kStationName = { x: 1060, y: 560, w: 195, h: 30 };

// Width of the coin counter's figures: "100" is three figures, "0" one.
function coinInkWidth(image) {
  const ink = pixelsOf(image, kCoinBar, kAccent);
  return ink.count ? Math.max(...ink.columns) - Math.min(...ink.columns) : 0;
}

// --- the game ------------------------------------------------------------------------------------

const frames = (page) => page.evaluate(() => Module.metroFrames || 0);

async function waitFrames(page, count, timeout = 60000) {
  const target = (await frames(page)) + count;
  await page.waitForFunction((n) => (Module.metroFrames || 0) >= n, { timeout, polling: 50 }, target);
}

// Waits for the game's first event line of that kind (after `after` lines) and returns it.
async function waitEvent(page, kind, { after = 0, timeout = 120000 } = {}) {
  const handle = await page.waitForFunction(
    (k, from) => (Module.metroEvents || []).slice(from).find((e) => e.event === k),
    { timeout, polling: 100 }, kind, after);
  return handle.jsonValue();
}

// What the game said on this visit, for reading a failure beside the screenshots.
async function saveEvents(page, name) {
  const events = await page.evaluate(() => Module.metroEvents || []).catch(() => []);
  fs.writeFileSync(path.join(shots, name), JSON.stringify(events, null, 1) + "\n");
}

const eventCount = (page) => page.evaluate(() => (Module.metroEvents || []).length);

async function openPage(page) {
  const start = Date.now();
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => (Module.metroFrames || 0) > 0, { timeout: 90000, polling: 50 });
  const firstFrame = await page.evaluate(() => Module.firstFrameMs);
  await waitFrames(page, 10);
  return { firstFrame, wall: Date.now() - start };
}

async function fps(page, seconds) {
  const [f0, t0] = await page.evaluate(() => [Module.metroFrames, performance.now()]);
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const [f1, t1] = await page.evaluate(() => [Module.metroFrames, performance.now()]);
  return Math.round(((f1 - f0) * 1000 / (t1 - t0)) * 10) / 10;
}

// A tap and a click that stay down for two frames, as a person's do: input is read once a frame.
async function tap(page, x, y) {
  await page.touchscreen.touchStart(x, y);
  await waitFrames(page, 2);
  await page.touchscreen.touchEnd();
}

async function click(page, x, y) {
  await page.mouse.move(x, y);
  await page.mouse.down();
  await waitFrames(page, 2);
  await page.mouse.up();
}

// A finger on the screen: down at `from`, along to `to` in steps, up.
async function touchDrag(page, from, to, steps = 4) {
  await page.touchscreen.touchStart(from[0], from[1]);
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps);
    await waitFrames(page, 1);
  }
  await page.touchscreen.touchEnd();
}

// Where a lever's handle sits: the mean row of its white pixels (screen rows, down from the top).
function handleRow(image, lever) {
  const handle = pixelsOf(image, lever, kHandle);
  return handle.count > 1500 ? mean(handle.rows) : NaN;
}

// Holds a key for at least that many frames and that long.
async function holdKey(page, key, frameCount, ms = 0) {
  await page.keyboard.down(key);
  await Promise.all([waitFrames(page, frameCount), new Promise((done) => setTimeout(done, ms))]);
  await page.keyboard.up(key);
}

// What the first visit fetched over the network: bytes on the wire and as the page read them.
async function transferred(page) {
  return page.evaluate(() => {
    let wire = 0, read = 0;
    for (const r of performance.getEntriesByType("resource"))
      if (/metro-web\.(wasm|data|js)$/.test(r.name)) { wire += r.transferSize; read += r.decodedBodySize; }
    return { wire, read };
  });
}

async function play(page) {
  // A new player's first visit: the menu under the day's reward.
  const opened = await openPage(page);
  figures.first_frame_ms = Math.round(opened.firstFrame);
  const sizes = await transferred(page);
  figures.download_kb = Math.round(sizes.wire / 1024);
  figures.unpacked_kb = Math.round(sizes.read / 1024);
  check(sizes.wire > 0 && sizes.wire < 0.6 * sizes.read,
        `load: the module and data come compressed (${figures.download_kb} of ${figures.unpacked_kb} KB)`);
  const bar = await page.evaluate(() => window.barLog || []);
  const early = bar.filter((b) => b.frames === 0);
  check(early.length > 0 && early.every((b) => b.width < 100) && bar.length && bar[bar.length - 1].width === 100,
        `load: the bar counts up (${early.map((b) => Math.round(b.width)).join(" ")}) and is full only at the first frame`);
  const menu = await shot(page, "1-menu");
  expectFullFrame(menu, "menu");
  check(distance(colourAt(menu, 520, H - 560), kClaimGreen) <= 40, "menu: the daily reward offers CLAIM");

  // Taps through the menu: claim, PLAY, line 1's MISSIONS, mission 1; the train screen's START by mouse.
  for (const [x, y, what] of [[640, 578, "claim"], [240, 280, "play"], [380, 447, "missions"], [248, 238, "mission 1"]]) {
    await tap(page, x, y);
    await waitFrames(page, 8);
    if (what === "claim") {
      const claimed = await shot(page, "2-claimed");
      check(coinInkWidth(claimed) > 40, `menu: the coin counter shows the 100 claimed (${coinInkWidth(claimed)} px of figures)`);
      check(distance(colourAt(claimed, 72, 440), kPlay) <= 40, "menu: PLAY shows once the reward is claimed");
    }
  }
  const eventsBefore = await eventCount(page);
  await click(page, 1060, 638);
  const started = await waitEvent(page, "run_started", { after: eventsBefore, timeout: 60000 });
  check(started.line === 1 && started.mission === 1, `run: line ${started.line} mission ${started.mission} started`);

  // Keys: Enter through the driving lesson's eight steps (each one it shows is an event), then the
  // briefing's START.
  for (let step = 1; step <= 8; ++step) {
    const shown = await eventCount(page);
    await holdKey(page, "Enter", 2);
    if (step < 8) await waitEvent(page, "lesson", { after: shown, timeout: 30000 });
  }
  await waitFrames(page, 3);
  await holdKey(page, "Enter", 2);
  await waitFrames(page, 3);

  // Touch, standing at the platform: each lever's handle dragged to the other end of its track
  // follows the finger, and goes back with it.
  const standing = await shot(page, "3-standing");
  for (const [lever, what] of [[kPowerLever, "power"], [kBrakeLever, "brake"]]) {
    const x = lever.x + lever.w / 2, top = H - (lever.y + lever.h) + 10, bottom = H - lever.y - 10;
    const row = handleRow(standing, lever);
    const far = row < (top + bottom) / 2 ? bottom : top;
    await touchDrag(page, [x, row], [x, far]);
    await waitFrames(page, 5);
    const dragged = handleRow(await shot(page, `4-${what}-dragged`), lever);
    const moved = Math.abs(dragged - row);
    check(moved > 100, `touch: the ${what} lever's handle followed the finger (${Math.round(moved)} px)`);
    if (moved > 100) await touchDrag(page, [x, dragged], [x, row]);
    await waitFrames(page, 5);
  }
  const released = await shot(page, "4-released");
  for (const [lever, what] of [[kPowerLever, "power"], [kBrakeLever, "brake"]])
    check(Math.abs(handleRow(released, lever) - handleRow(standing, lever)) < 30, `touch: the ${what} lever went back with the finger`);

  // The keyboard drives: full power on W to the next station, then the brake on Space until the
  // train stands (or the mission is lost for running past the sign).
  const afterLesson = await eventCount(page);
  // A held notch key steps the lever to the top in about a second of game time.
  await holdKey(page, "w", 6, 1500);
  const reached = await waitEvent(page, "station_reached", { after: afterLesson, timeout: 240000 });
  const atStation = await shot(page, "5-station");
  figures.fps_driving = await fps(page, 2);
  expectFullFrame(atStation, "station");
  check(pixelsOf(atStation, kSpeedometer, bytes(0.95, 0.95, 0.95)).count > 800, "station: the speedometer shows");
  check(pixelsOf(atStation, kStationName, kHandle).count > 300, `station: the name of ${reached.station} shows`);
  const afterArrival = await eventCount(page);
  await page.keyboard.down(" ");
  const stand = await page.waitForFunction(
    (from) => (Module.metroEvents || []).slice(from).find((e) => e.event === "stopped" || e.event === "lose"),
    { timeout: 120000, polling: 100 }, afterArrival);
  await page.keyboard.up(" ");
  const outcome = await stand.jsonValue();
  console.log(`     the train ${outcome.event === "stopped" ? `stopped ${outcome.distance} m from the sign` : `ran past: ${outcome.reason}`}`);

  await saveEvents(page, "events-run.json");

  // A reload is a new visit: the coins and the claimed reward must have been kept.
  await page.waitForFunction(() => !(Module.metroStorage && Module.metroStorage.writing), { timeout: 30000 });
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => (Module.metroFrames || 0) > 0, { timeout: 90000, polling: 50 });
  await waitFrames(page, 10);
  const again = await shot(page, "6-reloaded");
  figures.fps_menu = await fps(page, 3);
  check(distance(colourAt(again, 72, 440), kPlay) <= 40, "reload: the menu opens on PLAY, the day's reward already taken");
  check(coinInkWidth(again) > 40, `reload: the coins are kept (${coinInkWidth(again)} px of figures)`);
}

// --- the phone -----------------------------------------------------------------------------------

const kPhone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
// CSS pixels of the phone's screens (the day's reward's CLAIM, the menu's PLAY, the line card's FREE RIDE, the train screen's
// START; in the cab the brake's knob, HORN, the pause panel's RESUME).
const kPhoneClaim = [421, 325], kPhonePlay = [143, 137], kPhoneFreeRide = [266, 297], kPhoneStart = [712, 341];
const kPhoneBrakeKnob = [48, 328], kPhoneHorn = [600, 295], kPhoneResume = [421, 159];

// Fingers by the browser's own touch emulation: each is its own touch point, and lifting one leaves
// the others down (a touchEnd naming only it).
function fingers(cdp) {
  const down = new Map();
  const point = (id, [x, y]) => ({ id, x, y, radiusX: 8, radiusY: 8, force: 1 });
  const send = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  return {
    down: (id, at) => { down.set(id, at); return send("touchStart", [...down].map(([i, a]) => point(i, a))); },
    move: (id, at) => { down.set(id, at); return send("touchMove", [...down].map(([i, a]) => point(i, a))); },
    up: (id) => { const at = down.get(id); down.delete(id); return send("touchEnd", [point(id, at)]); },
  };
}

async function phoneTap(page, finger, at, id = 1) {
  await finger.down(id, at);
  await waitFrames(page, 2);
  await finger.up(id);
  await waitFrames(page, 6);
}

const paused = (page) => page.evaluate(() => [!!Module.metroPaused, !!Module.metroPausePanel]);

async function drivingFps(page, ratio) {
  await page.setViewport({ ...kPhone, deviceScaleFactor: ratio });
  // The drawing buffer settles on its size (unchanged over 60 frames, at most 90 s) before it is
  // measured.
  const start = Date.now();
  let settled = 0, last = -1;
  while (settled < 60 && Date.now() - start < 90000) {
    await waitFrames(page, 10, 120000);
    const now = await page.evaluate(() => document.getElementById("canvas").width);
    settled = now === last ? settled + 10 : 0;
    last = now;
  }
  return fps(page, 3);
}

async function phone(browser, page) {
  await page.setViewport(kPhone);
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => (Module.metroFrames || 0) > 0, { timeout: 90000, polling: 50 });
  await waitFrames(page, 10);
  const worker = await page.evaluate(() => navigator.serviceWorker.ready.then((r) => !!r.active));
  check(worker, "phone: the service worker that keeps the site is running");
  const manifest = await page.evaluate(() =>
    fetch(document.querySelector("link[rel=manifest]").href).then((r) => r.json()));
  check(manifest.name === "Metro Driver" && manifest.display === "fullscreen" && manifest.orientation === "landscape" &&
        manifest.icons.some((i) => i.sizes === "512x512"), "phone: the manifest installs it full screen, landscape, with icons");
  const cdp = await page.createCDPSession();
  const finger = fingers(cdp);
  // A new day's reward may be up over the menu: claimed first.
  const menu = await shot(page, "7-phone-menu");
  const ratio = kPhone.deviceScaleFactor;
  if (distance(pixel(menu, kPhoneClaim[0] * ratio, kPhoneClaim[1] * ratio), kClaimGreen) <= 40)
    await phoneTap(page, finger, kPhoneClaim);
  const eventsBefore = await eventCount(page);
  for (const at of [kPhonePlay, kPhoneFreeRide, kPhoneStart]) await phoneTap(page, finger, at);
  const started = await waitEvent(page, "run_started", { after: eventsBefore, timeout: 60000 });
  check(started.mission === 0, `phone: a free ride of line ${started.line} started by touch`);
  await waitFrames(page, 10);

  // Two thumbs: the brake held by one, HORN pressed and let go by the other.
  const held = await eventCount(page);
  await finger.down(5, kPhoneBrakeKnob);
  await waitFrames(page, 2);
  await finger.move(5, [kPhoneBrakeKnob[0], kPhoneBrakeKnob[1] - 60]);
  await waitFrames(page, 2);
  await finger.down(3, kPhoneHorn);
  const horn = await waitEvent(page, "horn", { after: held, timeout: 30000 }).catch(() => ({}));
  check(horn.sounding === true, "phone: a second finger sounds the horn while the first holds the brake");
  const hornOn = await eventCount(page);
  await finger.up(3);
  const hornOff = await waitEvent(page, "horn", { after: hornOn, timeout: 30000 }).catch(() => ({}));
  check(hornOff.sounding === false, "phone: the horn stops when that finger lifts, the brake still held");
  await finger.up(5);
  await waitFrames(page, 3);

  // Frame rates while driving: at the phone's pixel ratio and at ratio 1, the same CSS size.
  await page.keyboard.down("w");
  await waitFrames(page, 6);
  await page.keyboard.up("w");
  figures.fps_phone_driving = await drivingFps(page, 3);
  // Drawn pixels per CSS pixel: of the page's buffer (the interface) and of the 3D scene.
  [figures.phone_buffer_ratio, figures.phone_scene_ratio] = await page.evaluate(() => [
    Math.round(document.getElementById("canvas").width / innerWidth * 100) / 100,
    Math.round(Module.metroScale * devicePixelRatio * 100) / 100]);
  figures.fps_phone_ratio1_driving = await drivingFps(page, 1);
  await page.setViewport(kPhone);
  await waitFrames(page, 5);

  // Turned upright mid-run: the cover asks to turn and the run pauses; turned back, the pause panel.
  await page.setViewport({ ...kPhone, width: 390, height: 844, isLandscape: false });
  await waitFrames(page, 5);
  const upright = await page.evaluate(() => !document.getElementById("turn").hidden);
  check(upright && (await paused(page))[0], "phone: turned upright, the cover shows and the run pauses");
  await page.setViewport(kPhone);
  await waitFrames(page, 5);
  const [stillPaused, panel] = await paused(page);
  check(stillPaused && panel, "phone: turned back, the run waits on the pause panel");
  await phoneTap(page, finger, kPhoneResume);
  check(!(await paused(page))[0], "phone: RESUME on the panel drives on");

  // Hidden behind another tab: paused again.
  const other = await browser.newPage();
  await other.bringToFront();
  await new Promise((done) => setTimeout(done, 500));
  const hidden = await page.evaluate(() => document.visibilityState);
  await page.bringToFront();
  await waitFrames(page, 5);
  check(hidden === "hidden" && (await paused(page)).every(Boolean), `phone: a hidden page (${hidden}) pauses the run`);
  const sound = await page.evaluate(() => Object.values(AL.contexts).map((c) => c.audioCtx.state).join(","));
  check(/^running(,running)*$/.test(sound), `phone: the sound plays on after the page was hidden and shown (${sound})`);
  await other.close();
  await shot(page, "8-phone-paused");

  // No network: the site comes from the service worker's copy.
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: "load" });
  const offline = await page.waitForFunction(() => (Module.metroFrames || 0) > 5, { timeout: 90000, polling: 50 })
    .then(() => true, () => false);
  check(offline, "phone: with the network cut off the game loads and draws");
  await page.setOfflineMode(false);
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: "new",
    // A wait for the game runs as one call into the page; under a software GPU it can be long.
    protocolTimeout: 600000,
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required",
           `--window-size=${W},${H}`],
  });
  let page;
  try {
    page = await browser.newPage();
    await page.setViewport({ width: W, height: H, deviceScaleFactor: 1, hasTouch: true });
    const log = fs.createWriteStream(path.join(shots, "console.log"));
    page.on("console", (message) => log.write(message.text() + "\n"));
    page.on("pageerror", (error) => failures.push(`page error: ${error.message}`));
    // The loading bar's widths as the page sets them, with the frames drawn by then.
    await page.evaluateOnNewDocument(() => {
      window.barLog = [];
      document.addEventListener("DOMContentLoaded", () => {
        const fill = document.getElementById("fill");
        new MutationObserver(() => window.barLog.push({
          width: parseFloat(fill.style.width) || 0, frames: (window.Module && Module.metroFrames) || 0,
        })).observe(fill, { attributes: true });
      });
    });
    await play(page);
    await phone(browser, page);
  } finally {
    if (page) await saveEvents(page, "events-last.json");
    await browser.close();
  }
  fs.writeFileSync(path.join(shots, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
  console.log("figures:", JSON.stringify(figures));
  if (failures.length) {
    console.log(`${failures.length} check(s) failed; screenshots in ${shots}`);
    process.exit(1);
  }
}

main().catch((error) => {
  console.error(`browser test could not run: ${error.stack || error}`);
  process.exit(2);
});
