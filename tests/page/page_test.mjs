// decset's web page in headless Chromium, driven as a user drives it: the
// example table and bitstream in three formats, the check, the marks,
// clicks, Save against `decset set`, a damaged file and decset's message,
// the keyboard, a narrow window. Every expected value comes from the
// native decset and talven, run on the same files.
//
//   node page_test.mjs PAGE DECSET TALVEN EXAMPLES SCRATCH
//
// (screenshots.mjs makes the screenshots in docs/.)

import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { chromium } from "playwright-core";

const axeSource = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

const [pagePath, decsetExe, talvenExe, examples, scratch] = process.argv.slice(2);
let failures = 0;
function check(ok, what, detail = "") {
  console.log((ok ? "ok   " : "FAIL ") + what + (ok || !detail ? "" : "\n     " + detail));
  if (!ok) failures++;
}

// The native decset in the scratch folder (or |cwd|): {status, out, err}.
function decset(args, cwd = scratch) {
  const run = spawnSync(decsetExe, args, { cwd: cwd, encoding: "latin1" });
  return { status: run.status, out: run.stdout, err: run.stderr };
}

// Native decset's own description of its interface: its formats, setting
// words and LOG pairs.
const described = JSON.parse(decset(["--describe"]).out);

// The inputs: talven's table of the example, the XC4003 bitstream as
// rawbits, .mcs and .bit, and an .mcs with one checksum wrong.
for (const name of ["decoders.ctl", "decdemo3.lca", "decdemo3.rbt"]) {
  fs.copyFileSync(path.join(examples, name), path.join(scratch, name));
}
execFileSync(talvenExe, ["decoders.ctl", "decdemo3.lca", "-w"], { cwd: scratch, stdio: "ignore" });
decset(["convert", "decdemo3.rbt", "-o", "decdemo3.mcs"]);
decset(["convert", "decdemo3.rbt", "-o", "decdemo3.bit"]);
const mcs = fs.readFileSync(path.join(scratch, "decdemo3.mcs"), "latin1");
const end = mcs.indexOf("\r");
const digit = mcs[end - 1] === "0" ? "1" : "0";
fs.writeFileSync(path.join(scratch, "damaged.mcs"),
                 mcs.slice(0, end - 1) + digit + mcs.slice(end), "latin1");

const size = fs.statSync(pagePath).size;
check(size < 1 << 20, `the page weighs ${size} bytes, under 1 MiB`);

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox"],
});
const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1200, height: 900 } });
const page = await context.newPage();
const errors = [];
// Every question the page asks: answered as |answer| says, and noted.
const dialogs = [];
let answer = true;
page.on("dialog", async (dialog) => {
  dialogs.push(dialog.type());
  if (answer) await dialog.accept(); else await dialog.dismiss();
});
page.on("pageerror", (error) => errors.push(String(error)));
page.on("request", (request) => {
  if (!request.url().startsWith("file:") && !request.url().startsWith("blob:") &&
      !request.url().startsWith("data:")) {
    errors.push("a request left the machine: " + request.url());
  }
});
const opened = Date.now();
await page.goto("file://" + path.resolve(pagePath));
await page.waitForSelector("body[data-ready=true]");
console.log(`     the page is ready ${Date.now() - opened} ms after it was opened`);

// axe-core's rules on the page as it stands: no violation.
async function axe(state) {
  if (!(await page.evaluate(() => "axe" in window))) await page.addScriptTag({ path: axeSource });
  const result = await page.evaluate(async () => (await window.axe.run(document)).violations
    .map((v) => v.id + " (" + v.nodes.length + "): " + v.nodes.slice(0, 2).map((n) => n.target).join(" ")));
  check(result.length === 0, `axe-core finds no violation on ${state}`, result.join("\n     "));
}
// The same on a 390 px phone, and back.
async function axeBoth(state) {
  const size = page.viewportSize();
  await axe(state);
  await page.setViewportSize({ width: 390, height: 844 });
  await axe(state + " on a phone");
  await page.setViewportSize(size);
}
const ready = await page.evaluate(() => performance.getEntriesByName("decset-ready")[0].startTime);
console.log(`     the page's own mark: ready ${ready.toFixed(1)} ms after navigation began`);
await axeBoth("the empty page");

// The empty page says what to open first.
check(/\.ebp table/.test(await page.textContent("#next")),
      `the empty page says to open the table first (${await page.textContent("#next")})`);

const connections = JSON.parse(decset(["show", "decoders.ebp", "decdemo3.rbt", "--format=json"]).out)
  .connections.filter((c) => c.edge !== null);

// A file into a file picker; the page reads it and redraws after the
// picker's event, so this waits for that redraw.
async function pick(selector, file) {
  const done = await page.evaluate(() => window.decsetPage.redraws);
  await page.setInputFiles(selector, path.join(scratch, file));
  await page.waitForFunction((n) => window.decsetPage.redraws > n, done);
}

// The table once (a picker given its file again fires no event), then the
// bitstream.
let tableOpen = false;
async function load(files) {
  const start = await page.evaluate(() => performance.now());
  if (!tableOpen) await pick("#ebp-input", "decoders.ebp");
  tableOpen = true;
  await pick("#bits-input", files);
  return await page.evaluate((s) => performance.now() - s, start);
}

for (const file of ["decdemo3.rbt", "decdemo3.mcs", "decdemo3.bit"]) {
  const took = await load(file);
  const steps = await page.evaluate(() => window.decsetPage.steps);
  const own = await page.evaluate(() => window.decsetPage.timings.at(-1));
  console.log(`     ${file}: opened and drawn in ${took.toFixed(1)} ms with the file ` +
              `transfer, ${own.toFixed(1)} ms in the page (` +
              Object.entries(steps).map(([k, v]) => `${k} ${v.toFixed(1)}`).join(", ") + ")");
  check((await page.textContent("#check")) === decset(["check", file]).out,
        `${file}: the check is decset's`);
  const marks = await page.locator("#map g.connection").count();
  check(marks === connections.length, `${file}: ${marks} marks, one for each of the ${connections.length} connections`);
  check((await page.locator("#table tbody tr").count()) === JSON.parse(
    decset(["show", "decoders.ebp", file, "--format=json"]).out).connections.length,
        `${file}: the table has a row for every record block`);
  check((await page.textContent("#lines")) === decset(["lines", "decoders.ebp", file]).out,
        `${file}: the terms are decset's`);

  // Two clicks on one mark, one on another; Save gives set's bytes.
  const first = page.locator("#map g.connection .mark").nth(0);
  const signal = await first.getAttribute("data-signal");
  const driver = await first.getAttribute("data-driver");
  const before = connections.find((c) => c.signal === signal);
  await first.click();
  await first.click();
  await page.locator("#map g.connection .mark").nth(3).click();
  const redraws = await page.evaluate(() => window.decsetPage.timings.slice(-3));
  console.log(`     ${file}: three clicks redraw in ${redraws.map((t) => t.toFixed(1)).join(", ")} ms`);
  const changes = await page.evaluate(() => window.decsetPage.changes);
  const args = Object.entries(changes).map(([s, v]) => s + "=" + v);
  // Two steps on: the pairs of LOG in turn, True, Complement, Don't care.
  const io = described.settings.map((s) => s.word);
  const io_names = described.settings.map((s) => s.name);
  const pair = String(before.bit1.value) + before.bit0.value;
  const twice = driver === "LOG"
    ? described.pairs[(described.pairs.indexOf(pair) + 2) % described.pairs.length]
    : io[(Math.max(io_names.indexOf(before.setting), -1) + 2) % io.length];
  check(changes[signal] === twice, `${file}: two clicks on ${signal} (${driver}, ${pair}) give ${twice} (${changes[signal]})`);
  check(args.length === 2, `${file}: two signals changed (${args.join(" ")})`);
  check((await page.locator("#map g.connection.changed").count()) >= 2,
        `${file}: the changed marks are marked`);
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save")]);
  const saved = fs.readFileSync(await download.path());
  const ext = path.extname(file);
  const set = decset(["set", "decoders.ebp", file, "-o", "expected" + ext].concat(args));
  check(set.status === 0, `${file}: decset set runs`, set.err);
  check(saved.equals(fs.readFileSync(path.join(scratch, "expected" + ext))),
        `${file}: Save gives the bytes decset set writes`);
  check(download.suggestedFilename() === path.parse(file).name + "-set" + ext,
        `${file}: offered as ${download.suggestedFilename()}, not over the input`);
  check((await page.textContent("#bits-name")) === file && (await page.textContent("#ebp-name")) === "decoders.ebp",
        `${file}: each box shows the one file open in it`);

  // Save as: convert's bytes.
  await page.selectOption("#save-as-format", "hex");
  const [as] = await Promise.all([page.waitForEvent("download"), page.click("#save-as")]);
  decset(["convert", "expected" + ext, "-o", "expected.hex"]);
  check(fs.readFileSync(await as.path()).equals(fs.readFileSync(path.join(scratch, "expected.hex"))),
        `${file}: Save as .hex gives the bytes decset convert writes`);

  // Undo takes the last click back.
  await page.click("#undo");
  const after = await page.evaluate(() => Object.keys(window.decsetPage.changes).length);
  check(after === 1, `${file}: Undo takes the last change back`);
}

// The map as decset writes it.
const [map] = await Promise.all([page.waitForEvent("download"), page.click("#export-map")]);
const svg = fs.readFileSync(await map.path(), "utf8");
check(svg.startsWith("<?xml") && svg.includes("<svg"), "Export map gives the SVG");

// A damaged file: decset's own message beside it, no partial result.
await pick("#bits-input", "damaged.mcs");
const expected = decset(["check", "damaged.mcs"]).err;
check((await page.textContent("#bits-message")) === expected,
      "a damaged file shows decset's message", `${await page.textContent("#bits-message")} vs ${expected}`);
check((await page.locator("#map svg").count()) === 0 && (await page.textContent("#lines")) === "",
      "and no map or terms");

// The bytes of a download. Headless Chromium now and then drops a
// download that follows many others; the click is tried again once then,
// and the log says so.
async function saved(button) {
  for (let attempt = 0; attempt < 2; attempt++) {
    const [download] = await Promise.all([
      page.waitForEvent("download", { timeout: 5000 }).catch(() => null), page.click(button)]);
    if (download !== null) {
      return { name: download.suggestedFilename(), bytes: fs.readFileSync(await download.path()) };
    }
    console.log(`     no download after ${button}: clicked again`);
  }
  return { name: "", bytes: Buffer.alloc(0),
           message: (await page.textContent("#bits-message")) + (await page.textContent("#ebp-message")) };
}

// What native decset writes for Save as FORMAT of |file| with |args|: set
// in a folder of its own, then convert of that copy, named as the input,
// to a file of the input's base name. Without changes, convert of the
// input itself. In the input's own format, what Save gives: set's copy,
// or the input.
function nativeSaveAs(file, args, format) {
  if (JSON.parse(decset(["check", "--format=json", "--", file]).out).format === format) {
    if (args.length === 0) return fs.readFileSync(path.join(scratch, file));
    const set = decset(["set", "-o", "own-format", "--", "decoders.ebp", file].concat(args));
    return set.status === 0 ? fs.readFileSync(path.join(scratch, "own-format")) : null;
  }
  const work = fs.mkdtempSync(path.join(scratch, "native-"));
  for (const folder of ["in", "copy", "save"]) fs.mkdirSync(path.join(work, folder));
  fs.copyFileSync(path.join(scratch, file), path.join(work, "in", file));
  fs.copyFileSync(path.join(scratch, "decoders.ebp"), path.join(work, "in", "decoders.ebp"));
  let from = path.join(work, "in");
  if (args.length > 0) {
    const set = decset(["set", "-o", path.join("..", "copy", file), "--", "decoders.ebp", file]
      .concat(args), from);
    if (set.status !== 0) return null;
    from = path.join(work, "copy");
  }
  const out = path.join(work, "save", path.parse(file).name + "." + format);
  const convert = decset(["convert", "-o", out, "--", file], from);
  if (convert.status !== 0) return null;
  const bytes = fs.readFileSync(out);
  fs.rmSync(work, { recursive: true });
  return bytes;
}

// A .bit file with its date and time fields (c and d) blanked: made of a
// file that names none, they are the clock's, which may have moved on a
// second between the page's run and the native one.
function withoutBitDate(bytes) {
  const b = Buffer.from(bytes);
  let at = 13;  // past the magic bytes, up to the e field
  while (at + 3 <= b.length && b[at] !== 0x65) {
    const length = b.readUInt16BE(at + 1);
    if (b[at] === 0x63 || b[at] === 0x64) b.fill(0, at + 3, at + 3 + length);
    at += 3 + length;
  }
  return b;
}

// Whether the page's file is native decset's, byte for byte but for a
// .bit file's clock.
function sameFile(got, want, format) {
  if (want === null) return false;
  if (format !== "bit") return got.equals(want);
  return withoutBitDate(got).equals(withoutBitDate(want));
}

// The Save as list is native decset's: what --describe says it writes.
const written = described.formats.filter((f) => f.written).map((f) => f.name);
const offered = await page.$$eval("#save-as-format option", (os) => os.map((o) => o.value));
check(offered.join(" ") === written.join(" "),
      `Save as offers the formats decset --describe writes (${offered.join(" ")})`);

// Save as in every format from three input formats, two marks changed:
// the page's download is native decset's file byte for byte.
const formats = written;
for (const file of ["decdemo3.rbt", "decdemo3.mcs", "decdemo3.bit"]) {
  await load(file);
  for (const n of [0, 3]) {
    const done = await page.evaluate(() => window.decsetPage.redraws);
    await page.locator("#map g.connection .mark").nth(n).click();
    await page.waitForFunction((d) => window.decsetPage.redraws > d, done);
  }
  const args = Object.entries(await page.evaluate(() => window.decsetPage.changes))
    .map(([s, v]) => s + "=" + v);
  for (const format of formats) {
    await page.selectOption("#save-as-format", format);
    const got = await saved("#save-as");
    const want = nativeSaveAs(file, args, format);
    check(sameFile(got.bytes, want, format),
          `${file} with ${args.join(" ")}: Save as .${format} gives native decset's bytes`, got.message);
    check(got.name.startsWith(path.parse(file).name) && got.name.endsWith("." + format),
          `${file}: Save as .${format} offers ${got.name}`);
  }
}

// Names the page must keep as names: one beginning with "-", one of a
// scratch file of an older page, one with blanks. Each opens, its check is
// decset's, and Save as in its own format and in .c gives native bytes.
for (const [name, from] of [["-demo.rbt", "decdemo3.rbt"], ["as.mcs", "decdemo3.mcs"],
                            ["decdemo 3 copy.bit", "decdemo3.bit"]]) {
  fs.copyFileSync(path.join(scratch, from), path.join(scratch, name));
  await load(name);
  check((await page.textContent("#bits-message")) === "", `${name}: opens without a message`,
        await page.textContent("#bits-message"));
  check((await page.textContent("#check")) === decset(["check", "--", name]).out,
        `${name}: the check is decset's`);
  check((await page.locator("#map g.connection").count()) === connections.length,
        `${name}: the map has its marks`);
  for (const format of [path.extname(name).slice(1), "c"]) {
    await page.selectOption("#save-as-format", format);
    const got = await saved("#save-as");
    const want = nativeSaveAs(name, [], format);
    check(sameFile(got.bytes, want, format), `${name}: Save as .${format} gives native decset's bytes`,
          got.message);
  }
}

// A name decset would take for standard input, "-", and one that is no
// file's, "..": the page keeps its files under names of its own, so no
// question ever comes and the check is what native decset says of the
// file read from standard input (its name "-" in the page).
async function pickBytes(selector, name, bytes) {
  const done = await page.evaluate(() => window.decsetPage.redraws);
  await page.setInputFiles(selector, { name: name, mimeType: "application/octet-stream", buffer: bytes });
  await page.waitForFunction((n) => window.decsetPage.redraws > n, done);
}
{
  const rbt = fs.readFileSync(path.join(scratch, "decdemo3.rbt"));
  dialogs.length = 0;
  await pickBytes("#bits-input", "-", rbt);
  const native = spawnSync(decsetExe, ["check", "-"], { input: rbt, encoding: "latin1" }).stdout;
  check(dialogs.length === 0 && (await page.textContent("#bits-message")) === "" &&
        (await page.textContent("#check")) === native.replace(/^standard input:/, "-:"),
        `a bitstream named "-" opens without a question (${dialogs.join()}) and its check is decset's`,
        await page.textContent("#check") + await page.textContent("#bits-message"));
  check((await page.locator("#map g.connection").count()) === connections.length,
        `a bitstream named "-" is drawn`);
}

// A click on a mark, waited for.
async function clickMark(n) {
  const done = await page.evaluate(() => window.decsetPage.redraws);
  await page.locator("#map g.connection .mark").nth(n).click();
  await page.waitForFunction((d) => window.decsetPage.redraws > d, done);
}
const changed = () => page.evaluate(() => Object.keys(window.decsetPage.changes).length);

// Files go where the user put them: a bitstream in the Table picker is
// refused there; the table of another device is reported beside the
// table; a file picked again is read again.
await load("decdemo3.rbt");
await pick("#ebp-input", "decdemo3.mcs");
check(/decdemo3\.mcs is a bitstream/.test(await page.textContent("#ebp-message")) &&
      (await page.textContent("#bits-message")) === "",
      `an .mcs in the Table picker is refused in the Table box (${await page.textContent("#ebp-message")})`);
check((await page.textContent("#ebp-name")) === "decoders.ebp" &&
      (await page.textContent("#bits-name")) === "decdemo3.rbt",
      "and both boxes keep their files");
fs.copyFileSync(path.join(examples, "decdemo5.rbt"), path.join(scratch, "decdemo5.rbt"));
await pick("#bits-input", "decdemo5.rbt");
const device = decset(["show", "--", "decoders.ebp", "decdemo5.rbt"]).err;
check((await page.textContent("#ebp-message")) === device && (await page.textContent("#bits-message")) === "",
      "the table of another device is reported beside the table", device);
fs.copyFileSync(path.join(scratch, "decdemo3.mcs"), path.join(scratch, "twice.mcs"));
await pick("#bits-input", "twice.mcs");
check((await page.textContent("#bits-message")) === "", "twice.mcs opens");
fs.copyFileSync(path.join(scratch, "damaged.mcs"), path.join(scratch, "twice.mcs"));
await pick("#bits-input", "twice.mcs");
check((await page.textContent("#bits-message")) === decset(["check", "--", "twice.mcs"]).err,
      "the same file picked again is read again");

// A dropped file goes where its content belongs, whatever its name.
async function drop(name, from) {
  const done = await page.evaluate(() => window.decsetPage.redraws);
  const bytes = [...fs.readFileSync(path.join(scratch, from))];
  await page.evaluate(([name, bytes]) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(bytes)], name));
    document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
  }, [name, bytes]);
  await page.waitForFunction((d) => window.decsetPage.redraws > d, done);
}
await drop("bitstream.ebp", "decdemo3.rbt");
check((await page.textContent("#bits-name")) === "bitstream.ebp" &&
      (await page.textContent("#ebp-name")) === "decoders.ebp" &&
      (await page.locator("#map g.connection").count()) === connections.length,
      "a bitstream dropped under a table's name opens as the bitstream");

// Unsaved changes: opening another file asks first; no answers no.
await load("decdemo3.rbt");
await clickMark(0);
await clickMark(3);
dialogs.length = 0;
answer = false;
await pick("#bits-input", "decdemo3.mcs");
check(dialogs.join() === "confirm" && (await changed()) === 2 &&
      (await page.textContent("#bits-name")) === "decdemo3.rbt",
      `another file with changes unsaved asks first, and No keeps them (${dialogs.join()})`);
answer = true;

// Ctrl+Z undoes as Undo does.
await page.keyboard.press("Control+z");
check((await changed()) === 1, "Ctrl+Z takes the last change back");

// The exported map says it shows changes, and how many.
await clickMark(5);
const [changedMap] = await Promise.all([page.waitForEvent("download"), page.click("#export-map")]);
const changedSvg = fs.readFileSync(await changedMap.path(), "utf8");
check(/showing 2 changed settings/.test(changedSvg.replace(/<[^>]*>/g, " ").replace(/\s+/g, " ")), "the exported map says it shows 2 changed settings");

// Saved: another file opens without a question.
await saved("#save");
dialogs.length = 0;
await pick("#bits-input", "decdemo3.mcs");
check(dialogs.length === 0 && (await page.textContent("#bits-name")) === "decdemo3.mcs",
      "after Save another file opens without a question");

// A bitstream whose error-check fields differ from frame to frame opens
// read-only, with a note; a click changes nothing and blanks nothing.
{
  const lines = fs.readFileSync(path.join(scratch, "decdemo3.rbt"), "latin1").split("\r\n");
  for (const i of [20, 30]) lines[i] = lines[i].slice(0, -4) + (lines[i].endsWith("1001") ? "0110" : "1001");
  fs.writeFileSync(path.join(scratch, "crc.rbt"), lines.join("\r\n"), "latin1");
}
await pick("#bits-input", "crc.rbt");
check(/error-check/.test(await page.textContent("#bits-note")), "a bitstream with a CRC opens with a note",
      await page.textContent("#bits-note"));
check((await page.locator("#map g.connection[tabindex]").count()) === 0, "and its marks are read-only");
await axeBoth("a read-only page (a CRC)");
const before = await page.evaluate(() => window.decsetPage.redraws);
await page.locator("#map g.connection .mark").nth(0).click();
check((await page.evaluate(() => window.decsetPage.redraws)) === before && (await changed()) === 0 &&
      (await page.locator("#map svg").count()) === 1, "a click on it changes nothing and leaves the map");

// A file named ".." (a scripted drop can give one) opens as any other.
await drop("..", "decdemo3.rbt");
check((await page.textContent("#bits-name")) === ".." && (await page.textContent("#bits-message")) === "" &&
      (await page.locator("#map g.connection").count()) === connections.length,
      `a bitstream named ".." opens and is drawn (${await page.textContent("#bits-message")})`);

// Each message stands in the box of the file it is about, at once, and
// the hint names what is still missing; it never tells to click a mark
// where none is drawn. Each row: a fresh page, the files opened in turn
// (picker, file), then the box and its native words, and the hint.
{
  fs.writeFileSync(path.join(scratch, "table.png"), Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]));
  fs.writeFileSync(path.join(scratch, "empty.ebp"), "");
  fs.writeFileSync(path.join(scratch, "empty.rbt"), "");
  const ebp = fs.readFileSync(path.join(scratch, "decoders.ebp"));
  const utf16 = Buffer.alloc(2 + 2 * ebp.length);
  utf16[0] = 0xff;
  utf16[1] = 0xfe;
  ebp.forEach((b, i) => { utf16[2 + 2 * i] = b; });
  fs.writeFileSync(path.join(scratch, "utf16.ebp"), utf16);
  decset(["table", "decoders.ebp", "-o", "decoders.h"]);
  fs.writeFileSync(path.join(scratch, "cut.rbt"), fs.readFileSync(path.join(scratch, "decdemo3.rbt")).subarray(0, 20000));
  const T = "#ebp-input", B = "#bits-input";
  const native = (args) => decset(args).err;
  const rows = [
    { files: [], box: "", words: "", hint: /^Open the \.ebp table that talven wrote, then the bitstream/ },
    { files: [[T, "decoders.ebp"]], box: "", words: "", hint: /^Now open the bitstream the table describes/ },
    { files: [[B, "decdemo3.rbt"]], box: "", words: "", hint: /^Now open the \.ebp table that talven wrote\.$/ },
    { files: [[T, "table.png"]], box: "ebp", words: native(["show", "table.png", "decdemo3.rbt"]),
      hint: /another \.ebp table.*then the bitstream/ },
    { files: [[B, "decdemo3.rbt"], [T, "table.png"]], box: "ebp", words: native(["show", "table.png", "decdemo3.rbt"]),
      hint: /^Now open another \.ebp table \(this one was refused\)\.$/ },
    { files: [[T, "empty.ebp"]], box: "ebp", words: native(["show", "empty.ebp", "decdemo3.rbt"]), hint: /another \.ebp table/ },
    { files: [[T, "utf16.ebp"]], box: "ebp", words: native(["show", "utf16.ebp", "decdemo3.rbt"]), hint: /another \.ebp table/ },
    { files: [[T, "decoders.h"]], box: "ebp", words: native(["show", "decoders.h", "decdemo3.rbt"]), hint: /another \.ebp table/ },
    { files: [[B, "decoders.ebp"]], box: "bits", words: "decoders.ebp is an .ebp table, not a bitstream: open it under Table.",
      hint: /^Open the \.ebp table/ },
    { files: [[T, "decoders.ebp"], [B, "decdemo5.rbt"]], box: "ebp", words: native(["show", "decoders.ebp", "decdemo5.rbt"]),
      hint: /^Nothing is drawn/ },
    { files: [[T, "decoders.ebp"], [B, "empty.rbt"]], box: "bits", words: native(["check", "empty.rbt"]),
      hint: /^Now open another bitstream \(this one was refused\)/ },
    { files: [[T, "decoders.ebp"], [B, "cut.rbt"]], box: "bits", words: native(["check", "cut.rbt"]), hint: /another bitstream/ },
  ];
  for (const row of rows) {
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    for (const [picker, file] of row.files) await pick(picker, file);
    const boxes = { ebp: await page.textContent("#ebp-message"), bits: await page.textContent("#bits-message") };
    const said = await page.textContent("#next");
    const marks = await page.locator("#map g.connection").count();
    const what = row.files.map(([picker, file]) => (picker === T ? "table " : "bitstream ") + file).join(", ") || "nothing";
    check(["ebp", "bits"].every((b) => boxes[b] === (b === row.box ? row.words : "")),
          `${what}: ${row.box ? "the message in the " + row.box + " box" : "no message"}`,
          JSON.stringify(boxes) + " vs " + row.words);
    check(row.hint.test(said) && (marks > 0 || !/Click/.test(said)), `${what}: the hint says "${said}"`);
    if (row.box !== "") await axe(what);
  }
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  tableOpen = false;
}

// A setting cycled back to the file's is no change: no count, no marker,
// no "(changed)", no question on leaving. Undo and Redo (the buttons,
// Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y) walk the changes.
{
  await load("decdemo3.rbt");
  const io = await page.evaluate(() => [...document.querySelectorAll("#map g.connection .mark")]
    .findIndex((m) => m.getAttribute("data-driver") !== "LOG" && m.getAttribute("data-setting") !== "undefined"));
  for (let i = 0; i < 3; i++) await clickMark(io);
  const state = await page.evaluate(() => ({
    changes: Object.keys(window.decsetPage.changes).length, said: document.querySelector("#changes").textContent,
    badges: document.querySelectorAll("#map .changed-badge").length,
    labels: [...document.querySelectorAll("#map g.connection")].filter((g) => /changed/.test(g.getAttribute("aria-label"))).length,
    title: window.decsetPage.map, rows: document.querySelectorAll("#table tr.changed").length }));
  check(state.changes === 0 && state.said === "" && state.badges === 0 && state.labels === 0 && state.rows === 0 &&
        !/showing/.test(state.title), `three clicks on an I/O mark give the file's setting back: no change`,
        JSON.stringify(state).slice(0, 300));
  const steps = [];
  const walk = async (act) => {
    const done = await page.evaluate(() => window.decsetPage.redraws);
    await act();
    await page.waitForFunction((d) => window.decsetPage.redraws > d, done);
    steps.push(await changed());
  };
  await walk(() => clickMark(io));
  await walk(() => page.keyboard.press("Control+z"));
  await walk(() => page.keyboard.press("Control+Shift+Z"));
  await walk(() => page.keyboard.press("Control+z"));
  await walk(() => page.keyboard.press("Control+y"));
  await walk(() => page.click("#undo"));
  await walk(() => page.click("#redo"));
  check(steps.join() === "1,0,1,0,1,0,1", `click, Ctrl+Z, Ctrl+Shift+Z, Ctrl+Z, Ctrl+Y, Undo, Redo: ${steps.join()} changes`);
  // Save, and Save as in the input's own format: one file, one name.
  const one = await saved("#save");
  await page.selectOption("#save-as-format", "rbt");
  const two = await saved("#save-as");
  check(one.name === two.name && one.bytes.equals(two.bytes),
        `Save and Save as .rbt of an .rbt give one file (${one.name}, ${two.name})`);
}

// A signal whose name holds a byte of the code page: set as native
// set --settings sets it, the name's bytes as the table holds them.
{
  const lines = fs.readFileSync(path.join(scratch, "decoders.ebp"), "latin1");
  fs.writeFileSync(path.join(scratch, "codepage.ebp"), lines.replace(/ROM_R2/g, "ROM\x81R2"), "latin1");
  await pick("#ebp-input", "codepage.ebp");
  const at = await page.evaluate(() => [...document.querySelectorAll("#map g.connection .mark")]
    .findIndex((m) => m.getAttribute("data-signal") === "ROM\u00fcR2"));
  await clickMark(at);
  const setting = await page.evaluate(() => window.decsetPage.changes["ROM\u00fcR2"]);
  const got = await saved("#save");
  fs.writeFileSync(path.join(scratch, "codepage.settings"), "ROM\x81R2=" + setting + "\n", "latin1");
  const set = decset(["set", "codepage.ebp", "decdemo3.rbt", "-o", "codepage.rbt", "--settings", "codepage.settings"]);
  check(at >= 0 && set.status === 0 && got.bytes.equals(fs.readFileSync(path.join(scratch, "codepage.rbt"))) &&
        (await page.textContent("#ebp-message")) === "",
        `ROM\u00fcR2 (byte 81 in the table) set to ${setting}: Save gives native set --settings' bytes`, set.err);
  await pick("#ebp-input", "decoders.ebp");
}

// Settings files: Save settings writes the changes as native diff
// --format settings does, Save all settings the whole configuration as
// show --format settings; Apply settings (picked or dropped) sets them as
// set --settings does, its refusals in native words.
{
  await load("decdemo3.rbt");
  await clickMark(0);
  await clickMark(3);
  const args = Object.entries(await page.evaluate(() => window.decsetPage.changes)).map(([k, v]) => k + "=" + v);
  decset(["set", "decoders.ebp", "decdemo3.rbt", "-o", "decdemo3-set.rbt"].concat(args));
  const changes = await saved("#save-settings");
  const native = decset(["diff", "--format=settings", "decoders.ebp", "decdemo3.rbt", "decdemo3-set.rbt"]).out;
  check(changes.bytes.equals(Buffer.from(native, "latin1")) && changes.name === "decdemo3-changes.txt",
        `Save settings (${changes.name}) gives native diff --format settings' bytes`, changes.bytes.toString("latin1"));
  const all = await saved("#save-all-settings");
  check(all.bytes.equals(Buffer.from(decset(["show", "--format=settings", "decoders.ebp", "decdemo3-set.rbt"]).out, "latin1")),
        "Save all settings gives native show --format settings' bytes");
  await axeBoth("a page with its changes saved as settings");

  // Applied on a page without changes: Save gives set --settings' bytes.
  fs.writeFileSync(path.join(scratch, "two.txt"), "# two of them\r\nROM_R2 = true\r\n\r\nPORT_L1=10\r\n");
  await load("decdemo3.rbt");
  await pick("#settings-input", "two.txt");
  const set = decset(["set", "decoders.ebp", "decdemo3.rbt", "-o", "applied.rbt", "--settings", "two.txt"]);
  const got = await saved("#save");
  check(set.status === 0 && got.bytes.equals(fs.readFileSync(path.join(scratch, "applied.rbt"))) &&
        (await changed()) === 2 && (await page.textContent("#settings-message")) === set.err,
        `Apply settings gives set --settings' bytes (${await changed()} changes)`, set.err);
  // Refused as native set refuses it; nothing changes.
  fs.writeFileSync(path.join(scratch, "bad.txt"), "ROM_R2=true\nNO_SUCH=complement\n");
  await pick("#settings-input", "bad.txt");
  const refused = decset(["set", "decoders.ebp", "decdemo3.rbt", "-o", "refused.rbt", "--settings", "bad.txt"]);
  check(refused.status === 1 && (await page.textContent("#settings-message")) === refused.err && (await changed()) === 2,
        "a settings file set refuses is refused in its words", `${await page.textContent("#settings-message")} vs ${refused.err}`);
  await axeBoth("a settings file refused");
  // Dropped: applied, the table stays.
  await load("decdemo3.rbt");
  await drop("two.txt", "two.txt");
  check((await page.textContent("#ebp-name")) === "decoders.ebp" && (await changed()) === 2,
        "a dropped settings file is applied, not opened as the table");
}

// The table for firmware: each export is native decset table's file.
for (const [format, ext] of [["c", "h"], ["json", "json"], ["csv", "csv"]]) {
  await page.selectOption("#table-format", format);
  const got = await saved("#export-table");
  decset(["table", "decoders.ebp", "-o", "decoders." + ext]);
  check(got.name === "decoders." + ext && got.bytes.equals(fs.readFileSync(path.join(scratch, "decoders." + ext))),
        `Export table as ${format} (${got.name}) gives native decset table's bytes`);
}

await axeBoth("the page after the table's exports");

// Compare: a second bitstream, two settings and one other bit apart. The
// list is native diff's, the differing marks carry a ring of a colour no
// setting uses, and the difference saves as diff --format settings.
{
  await load("decdemo3.rbt");
  decset(["set", "decoders.ebp", "decdemo3.rbt", "-o", "other.rbt", "ROM_R2=true", "PORT_L1=10"]);
  const lines = fs.readFileSync(path.join(scratch, "other.rbt"), "latin1").split("\r\n");
  lines[100] = lines[100].slice(0, 59) + (lines[100][59] === "0" ? "1" : "0") + lines[100].slice(60);
  fs.writeFileSync(path.join(scratch, "other.rbt"), lines.join("\r\n"), "latin1");
  await pick("#compare-input", "other.rbt");
  const native = decset(["diff", "decoders.ebp", "decdemo3.rbt", "other.rbt"]);
  const state = await page.evaluate(() => ({
    list: document.querySelector("#compare").textContent, summary: document.querySelector("#compare-summary").textContent,
    rings: [...document.querySelectorAll("#map g.differs")].map((g) => g.querySelector(".mark").getAttribute("data-signal")).sort(),
    ring: getComputedStyle(document.querySelector("#map .differs-ring")).stroke,
    fills: [...document.querySelectorAll("#map .mark, #map .legend rect")].map((m) => getComputedStyle(m).fill) }));
  check(native.status === 2 && state.list === native.out, "Compare lists native diff's differences and terms",
        state.list + " vs " + native.out);
  check(state.rings.join() === "PORT_L1,ROM_R2" && !state.fills.includes(state.ring),
        `the two connections that differ are ringed in ${state.ring}, no setting's colour (${state.rings.join()})`);
  check(/2 connections' settings; other bits: 1 in the frames/.test(state.summary), `the summary counts them (${state.summary})`);
  await axeBoth("a comparison");
  const difference = await saved("#save-difference");
  check(difference.bytes.equals(Buffer.from(decset(["diff", "--format=settings", "decoders.ebp", "decdemo3.rbt", "other.rbt"]).out, "latin1")),
        `Save the difference as settings (${difference.name}) gives native diff --format settings' bytes`);
  // A second bitstream of another device, or no bitstream: decset's words
  // in its box.
  await pick("#compare-input", "decdemo5.rbt");
  const device = decset(["diff", "decoders.ebp", "decdemo3.rbt", "decdemo5.rbt"]).err;
  check((await page.textContent("#compare-message")) === device && (await page.textContent("#bits-message")) === "" &&
        (await page.locator("#map g.connection").count()) === connections.length,
        "a second bitstream of another device is refused in its box, the map stays", device);
  await pick("#compare-input", "damaged.mcs");
  check((await page.textContent("#compare-message")) === decset(["check", "damaged.mcs"]).err,
        "a damaged second bitstream gets check's words in its box");
  await page.click("#compare-close");
  check(await page.locator("#compare-pane").isHidden(), "Close ends the comparison");
}

// Finding a connection: the filter leaves the rows and the terms of the
// signals it names (as --signal does); a row's signal shows its mark, its
// control sets it; the map is one tab stop, the arrow keys go from mark
// to mark; a skip link leads to the map.
{
  await load("decdemo3.rbt");
  await page.fill("#signal-filter", "rom_r");
  await page.waitForFunction(() => document.querySelectorAll("#table tbody tr").length < 12);
  const only = ["--signal", "ROM_R1", "--signal", "ROM_R2", "--signal", "ROM_R3"];
  const rows = JSON.parse(decset(["show", "--format=json", "decoders.ebp", "decdemo3.rbt"].concat(only)).out).connections.length;
  check((await page.locator("#table tbody tr").count()) === rows &&
        (await page.textContent("#lines")) === decset(["lines", "decoders.ebp", "decdemo3.rbt"].concat(only)).out &&
        (await page.locator("#map g.filtered-out").count()) === connections.length - 3,
        `the filter "rom_r" leaves ${rows} rows and the terms of lines --signal ROM_R1 --signal ROM_R2 --signal ROM_R3`);
  await axeBoth("a filtered table");
  await page.fill("#signal-filter", "");
  await page.waitForFunction(() => document.querySelectorAll("#table tbody tr").length === 12);

  await page.click("#table button.locate >> text=PORT_L2");
  check(await page.evaluate(() => document.activeElement.querySelector(".mark")?.getAttribute("data-signal")) === "PORT_L2",
        "a row's signal focuses its mark");
  const done = await page.evaluate(() => window.decsetPage.redraws);
  await page.selectOption("#table select[aria-label='Setting of ROM_R3']", "dontcare");
  await page.waitForFunction((d) => window.decsetPage.redraws > d, done);
  const focused = await page.evaluate(() => document.activeElement.getAttribute("aria-label"));
  const got = await saved("#save");
  decset(["set", "decoders.ebp", "decdemo3.rbt", "-o", "row.rbt", "ROM_R3=dontcare"]);
  check(got.bytes.equals(fs.readFileSync(path.join(scratch, "row.rbt"))) && focused === "Setting of ROM_R3",
        "a row's setting control sets it as set does, and keeps the focus");

  const stops = await page.locator("#map [tabindex='0']").count();
  await page.locator("#map g.connection[tabindex]").first().focus();
  const walk = [];
  for (const key of ["ArrowRight", "ArrowDown", "ArrowLeft", "ArrowUp", "End", "Home"]) {
    await page.keyboard.press(key);
    walk.push(await page.evaluate(() => [...document.querySelectorAll("#map g.connection[tabindex]")].indexOf(document.activeElement)));
  }
  await page.keyboard.press("Tab");
  const left = await page.evaluate(() => document.activeElement.closest("#map") === null);
  check(stops === 1 && walk.every((i) => i >= 0) && new Set(walk).size > 2 && walk.at(-1) === 0 && walk.at(-2) === 11 && left,
        `the map is one tab stop (${stops}); the arrow keys, Home and End go from mark to mark (${walk.join()}); Tab leaves it`);

  await page.evaluate(() => {
    document.querySelector("h1").setAttribute("tabindex", "-1");
    document.querySelector("h1").focus();
  });
  await page.keyboard.press("Shift+Tab");
  const skip = await page.evaluate(() => document.activeElement.id +
    (document.querySelector("a[href], button, input, select, [tabindex='0']").id === "skip" ? "" : " (not the first)"));
  await page.keyboard.press("Enter");
  check(skip === "skip" && (await page.evaluate(() => document.activeElement.classList.contains("connection"))),
        `the skip link comes first (${skip}) and leads to a mark`);

  // Print: the map fitted with its legend, then the table; no buttons.
  await page.emulateMedia({ media: "print" });
  const printed = await page.evaluate(() => {
    const visible = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
    const svg = document.querySelector("#map svg").getBoundingClientRect();
    const cells = [...document.querySelectorAll("#table tbody tr")].map((r) => r.cells[0].innerText + "=" + r.cells[5].innerText.trim());
    return { controls: [...document.querySelectorAll("button:not(.locate), select, input, label.button")].filter(visible).length,
             rows: cells.every((c) => /^\S+=\S/.test(c)) ? cells.length : cells.join(" "),
             width: svg.width, page: document.documentElement.clientWidth,
             legend: document.querySelector("#map .legend") !== null,
             below: document.querySelector("#table table").getBoundingClientRect().top >= svg.bottom };
  });
  check(printed.controls === 0 && printed.width <= printed.page && printed.legend && printed.below && printed.rows === 12,
        `printed: no control, the map ${printed.width.toFixed(0)} px wide in ${printed.page}, its legend, the table below it, ` +
        `its ${printed.rows} rows with their signals and settings`);
  await page.emulateMedia({ media: "screen" });
}

// The largest table an XC4005 holds: 672 connections, every driver (IO1,
// IO2, LOG) of every place of every edge on each of its four decoder
// lines, made by talven from a control file and a design file of the
// test's own. The page's own marks time the open, a click and a row's
// control (logged; the goals are 200, 50 and 50 ms).
{
  const lca = ["Version 2", "Design FULL 4005PC84 -5", "Program xnfmerge"];
  const ctl = ["# every fast decoder connection of an XC4005"];
  for (const edge of "TRBL") {
    ctl.push(": EDGE" + edge);
    for (let line = 1; line <= 4; line++) {
      lca.push(`Addnet D${edge}${line} CLB_AA.X DEC.${edge}1.O${line} PAD5.O`);
      for (let at = 1; at <= 14; at++) {
        const clb = { T: `R1C${at}`, B: `R14C${at}`, R: `R${at}C14`, L: `R${at}C1` }[edge];
        for (const driver of ["IO1", "IO2", "LOG"]) {
          ctl.push(`S${edge}${line}${String(at).padStart(2, "0")}${driver} ${clb} ${driver} ${edge} D${edge}${line}`);
        }
      }
    }
  }
  lca.push("EndDesign");
  fs.writeFileSync(path.join(scratch, "full.lca"), lca.join("\r\n") + "\r\n");
  fs.writeFileSync(path.join(scratch, "full.ctl"), ctl.join("\r\n") + "\r\n");
  execFileSync(talvenExe, ["full.ctl", "full.lca", "-w"], { cwd: scratch, stdio: "ignore" });
  const full = JSON.parse(decset(["show", "--format=json", "full.ebp", "decdemo5.rbt"]).out).connections;
  check(full.length === 672 && full.every((c) => c.edge !== null), `talven's XC4005 table holds ${full.length} connections`);
  await page.setViewportSize({ width: 1280, height: 900 });
  await pick("#ebp-input", "full.ebp");
  await pick("#bits-input", "decdemo5.rbt");
  const measure = (name) => page.evaluate((n) => performance.getEntriesByName(n).at(-1).duration, name);
  const opened = await measure("decset-draw");
  await page.waitForFunction(() => performance.getEntriesByName("decset-painted").length > 0);
  const painted = await measure("decset-painted");
  const steps = await page.evaluate(() => window.decsetPage.steps);
  await page.waitForFunction(() => window.decsetPage.tableDone);
  check((await page.locator("#map g.connection").count()) === 672 && (await page.locator("#table tbody tr").count()) === 672 &&
        (await page.locator("#map [tabindex='0']").count()) === 1,
        "672 marks, 672 rows, and the map one tab stop");
  const clicks = [];
  for (const n of [0, 300, 671]) {
    await clickMark(n);
    clicks.push(await measure("decset-change"));
  }
  const done = await page.evaluate(() => window.decsetPage.redraws);
  const last = full[500].signal;
  await page.selectOption(`#table select[aria-label='Setting of ${last}']`, "01");
  await page.waitForFunction((d) => window.decsetPage.redraws > d, done);
  const control = await measure("decset-change");
  const clickPainted = await measure("decset-change-painted");
  console.log(`     672 connections: opened and drawn in ${opened.toFixed(1)} ms, painted in ${painted.toFixed(1)} ms (` +
              Object.entries(steps).map(([k, v]) => `${k} ${v.toFixed(1)}`).join(", ") + `); clicks redrawn in ` +
              clicks.map((t) => t.toFixed(1)).join(", ") + ` ms; a row's control in ${control.toFixed(1)} ms, painted in ${clickPainted.toFixed(1)} ms`);
  const args = Object.entries(await page.evaluate(() => window.decsetPage.changes)).map(([k, v]) => k + "=" + v);
  const got = await saved("#save");
  decset(["set", "full.ebp", "decdemo5.rbt", "-o", "full-set.rbt"].concat(args));
  await page.waitForTimeout(50);
  const terms = await page.evaluate(() => [...document.querySelectorAll("#map .decoder-line title")].map((t) => t.textContent));
  const map = decset(["map", "full.ebp", "full-set.rbt", "-o", "-"]).out;
  const want = [...map.matchAll(/data-line="[^"]*">\s*<title>([^<]*)<\/title>/g)].map((m) => m[1].replace(/&apos;/g, "'"));
  check(args.length === 4 && got.bytes.equals(fs.readFileSync(path.join(scratch, "full-set.rbt"))),
        `four changes at 672 connections: Save gives set's bytes (${args.join(" ")})`);
  check(terms.join("\n") === want.join("\n") && (await page.textContent("#lines")) ===
        decset(["lines", "full.ebp", "full-set.rbt"]).out.split("full-set.rbt").join("decdemo5.rbt"),
        "and the terms, on the map and below it, are those of decset's map and lines of set's copy");
  await axeBoth("a table of 672 connections");
  await pick("#ebp-input", "decoders.ebp");
  tableOpen = true;
}

// A large file: 64 MiB of rawbits (the example and a fill of 1s). Its
// progress shows while it is read, and the page holds (its module's
// memory and files) at most three times the file's size; open and click
// times are logged.
{
  const big = path.join(scratch, "large.rbt");
  const fill = Buffer.from("1".repeat(126) + "\r\n");
  const out = fs.openSync(big, "w");
  fs.writeSync(out, fs.readFileSync(path.join(scratch, "decdemo3.rbt")));
  for (let i = 0; i < (64 << 20) / fill.length; i++) fs.writeSync(out, fill);
  fs.closeSync(out);
  const size = fs.statSync(big).size;
  await page.evaluate(() => {
    window.progressSeen = false;
    new MutationObserver(() => {
      if (!document.querySelector("#bits-progress").hidden) window.progressSeen = true;
    }).observe(document.querySelector("#bits-progress"), { attributes: true });
  });
  const started = Date.now();
  await pick("#bits-input", "large.rbt");
  const opened = Date.now() - started;
  const own = await page.evaluate(() => window.decsetPage.timings.at(-1));
  const held = await page.evaluate(() => window.decsetPage.held());
  await clickMark(2);
  const click = await page.evaluate(() => window.decsetPage.timings.at(-1));
  const after = await page.evaluate(() => window.decsetPage.held());
  console.log(`     ${size} bytes of rawbits: opened in ${opened} ms with the transfer (${own.toFixed(0)} ms in the page), ` +
              `a click in ${click.toFixed(0)} ms; the page holds ${held} bytes open, ${after} after the click`);
  check(await page.evaluate(() => window.progressSeen), "the large file's progress is shown while it is read");
  check((await page.textContent("#check")) === decset(["check", "large.rbt"]).out && after <= 3 * size,
        `its check is decset's, and the page holds ${(after / size).toFixed(2)} times its size`);
  fs.rmSync(big);
  await load("decdemo3.rbt");
}

// The map at 1280 px: Fit uses the width beside the table; zoom in and
// out by the buttons and by Ctrl + wheel; the default makes targets of 24
// px and glyphs of 9 px.
await page.setViewportSize({ width: 1280, height: 900 });
await load("decdemo3.rbt");
await axeBoth("the loaded page");
const sizes = () => page.evaluate(() => {
  const svg = document.querySelector("#map svg");
  const view = svg.viewBox.baseVal.width;
  const scale = svg.getBoundingClientRect().width / view;
  const targets = [...svg.querySelectorAll(".target")].map((t) => t.getBoundingClientRect());
  const glyphs = [...svg.querySelectorAll(".connections .glyph")].map((g) => +g.getAttribute("font-size") * scale);
  return { width: svg.getBoundingClientRect().width, holder: document.querySelector("#map").clientWidth,
           pane: document.querySelector(".map-pane").getBoundingClientRect().width,
           table: document.querySelector(".table-pane").getBoundingClientRect().width,
           target: Math.min(...targets.map((r) => Math.min(r.width, r.height))), glyph: Math.min(...glyphs) };
});
const start = await sizes();
check(start.target >= 24 && start.glyph >= 9,
      `at the default zoom targets are ${start.target.toFixed(1)} px, glyphs ${start.glyph.toFixed(1)} px`);
await page.click("#zoom-fit");
const fit = await sizes();
check(Math.abs(fit.width - fit.holder) < 2 && fit.pane + fit.table > 1280 - 120,
      `Fit at 1280 px: the map ${fit.width.toFixed(0)} px in a pane of ${fit.pane.toFixed(0)} beside a table of ${fit.table.toFixed(0)}`);
await page.click("#zoom-in");
const bigger = await sizes();
check(Math.abs(bigger.width / fit.width - 1.25) < 0.02, `zoom in scales by 1.25 (${bigger.width.toFixed(0)})`);
await page.click("#zoom-out");
check(Math.abs((await sizes()).width - fit.width) < 2, "zoom out takes it back");
const box = await page.locator("#map").boundingBox();
await page.mouse.move(box.x + 50, box.y + 50);
await page.keyboard.down("Control");
await page.mouse.wheel(0, -300);
await page.keyboard.up("Control");
await page.waitForTimeout(100);
check((await sizes()).width > fit.width * 1.5, "Ctrl + wheel zooms in");
await page.click("#zoom-fit");

// Cues: the focus ring is outside the mark and differs from focused to
// not; a changed mark has a marker of a colour no setting uses; the
// table says "changed"; the check collapses to a line.
await clickMark(0);
const cues = await page.evaluate(() => {
  const group = document.activeElement;
  const target = group.querySelector(".target");
  const ring = getComputedStyle(target).stroke;
  const fills = [...document.querySelectorAll("#map .mark, #map .legend rect")]
    .map((m) => getComputedStyle(m).fill);
  const badge = document.querySelector("#map .changed-badge");
  document.querySelector("h1").setAttribute("tabindex", "-1");
  document.querySelector("h1").focus();
  return { ring, unfocused: getComputedStyle(target).stroke, badge: badge && getComputedStyle(badge).fill,
           fills, tag: document.querySelector("#table tr.changed")?.textContent || "",
           open: document.querySelector("details").open,
           summary: document.querySelector("#check-summary").textContent };
});
check(cues.ring !== "none" && cues.ring !== cues.unfocused, `a focused mark has a ring (${cues.ring}, ${cues.unfocused} unfocused)`);
check(cues.badge !== null && !cues.fills.includes(cues.badge) && cues.badge !== cues.ring,
      `the changed marker's colour ${cues.badge} is no setting's`);
check(/changed/.test(cues.tag), "the table's changed row says changed");
check(!cues.open && /ok/.test(cues.summary), `the check collapses to one line (${cues.summary})`);
await axeBoth("a changed page");

// The error states.
await pick("#ebp-input", "decdemo3.mcs");
await axeBoth("the table refused in the Table box");
await pick("#bits-input", "damaged.mcs");
await axeBoth("a damaged bitstream");
await pick("#bits-input", "decdemo5.rbt");
await axeBoth("a table of another device");
await page.setViewportSize({ width: 1200, height: 900 });

// The keyboard: Tab reaches a mark, Enter and Space toggle it.
await load("decdemo3.rbt");
let reached = false;
for (let i = 0; i < 40 && !reached; i++) {
  await page.keyboard.press("Tab");
  reached = await page.evaluate(() => document.activeElement?.classList?.contains("connection"));
}
check(reached, "Tab reaches a mark");
const label = await page.evaluate(() => document.activeElement.getAttribute("aria-label"));
check(/: .*(True|Complement|Don't care|undefined|[01][01])$/.test(label || ""), `the mark tells its name and setting (${label})`);
await page.keyboard.press("Enter");
await page.keyboard.press(" ");
const keyed = await page.evaluate(() => Object.values(window.decsetPage.changes));
check(keyed.length === 1, `Enter and Space toggle the focused mark (${keyed.join(" ")})`);

// Leaving the page: the browser's question with changes unsaved, none
// without.
{
  const other = await context.newPage();
  const asked = [];
  other.on("dialog", async (d) => { asked.push(d.type()); await d.dismiss(); });
  await other.goto("file://" + path.resolve(pagePath));
  await other.waitForSelector("body[data-ready=true]");
  await other.setInputFiles("#ebp-input", path.join(scratch, "decoders.ebp"));
  await other.setInputFiles("#bits-input", path.join(scratch, "decdemo3.rbt"));
  await other.waitForSelector("#map g.connection");
  await other.click("h1");
  await other.close({ runBeforeUnload: true });
  await page.waitForTimeout(300);
  check(asked.length === 0, `no question on leaving without changes (${asked.join()})`);
  const third = await context.newPage();
  third.on("dialog", async (d) => { asked.push(d.type()); await d.accept(); });
  await third.goto("file://" + path.resolve(pagePath));
  await third.waitForSelector("body[data-ready=true]");
  await third.setInputFiles("#ebp-input", path.join(scratch, "decoders.ebp"));
  await third.setInputFiles("#bits-input", path.join(scratch, "decdemo3.rbt"));
  await third.waitForSelector("#map g.connection");
  await third.locator("#map g.connection .mark").nth(0).click();
  await third.close({ runBeforeUnload: true });
  for (let i = 0; i < 20 && asked.length === 0; i++) await page.waitForTimeout(100);
  check(asked.join() === "beforeunload", `leaving with changes asks first (${asked.join()})`);
}

// An 800 px window at 200 % zoom is 400 CSS pixels wide: nothing but the
// blocks that scroll themselves may be wider.
for (const width of [800, 400, 390]) {
  await page.setViewportSize({ width: width, height: 900 });
  const wide = await page.evaluate(() => document.documentElement.scrollWidth);
  check(wide <= width, `the page fits a window ${width} px wide (${wide})`);
}
// The zoom's level follows the window.
check(/^\d+ %$/.test(await page.textContent("#zoom-level")), `the zoom level after a resize: ${await page.textContent("#zoom-level")}`);
// On a phone the Setting column and the buttons stand inside the screen.
const phone = await page.evaluate(() => Math.max(...[...document.querySelectorAll(
  "#table td[data-head=Setting], #table select, button, .button, #map")].map((e) => e.getBoundingClientRect().right)));
check(phone <= 390, `on a 390 px phone the settings, buttons and map end by ${phone.toFixed(0)} px`);

check(errors.length === 0, "no script error and no request off the machine", errors.join("\n"));
await browser.close();
console.log(failures === 0 ? "page tests passed" : `${failures} page tests failed`);
process.exit(failures === 0 ? 0 : 1);
