// The page's behaviour: files in, clicks in, decset's own outputs shown.
// Every answer comes from decset run on the files in the module's file
// system (check, show, lines, map, set, convert, diff, table); this script
// only moves files and words between the page and the program, and redraws
// in part what a change of one setting changes.
"use strict";

const page = {
  module: null,
  ebp: null,       // the table: {name, fault}, name the user's
  bits: null,      // the bitstream: {name, fault, format}
  compare: null,   // the second bitstream, compared with the one shown: {name}
  difference: null, // decset diff's report of the two, as JSON
  settings: null,  // the settings file applied last: {name}
  stop: 0,         // the mark that is the map's one tab stop, by its index
  report: null,    // show's connections of the bitstream shown
  tableRun: 0,     // the table drawn last, whose rows come in steps
  tableDone: true, // every row of it drawn
  differing: new Set(), // the signals whose settings differ from the second bitstream
  legend: null,    // the map's legend: each setting's fill and glyph
  refresh: 0,      // the timer of the decoder lines' titles after a change
  changes: {},     // signal -> setting, as set takes them
  history: [],     // the changes before each click, for Undo
  future: [],      // the changes that Undo took back, for Redo
  original: null,  // signal -> the settings of its record blocks in the file
  map: "",         // the SVG text drawn last
  current: "",     // the bitstream shown: the input or set's copy
  drawn: false,    // the table and the bitstream drawn together
  check: null,     // decset's check of the bitstream loaded
  checked: false,  // its check made whole (the report as JSON read)
  timings: [],     // milliseconds of each redraw, for the tests' log
  steps: {},       // milliseconds of each step of the last redraw
  redraws: 0,      // redraws done
  saved: "{}",     // the changes as they were saved last
  readOnly: false, // the bitstream's error-check fields differ (a CRC)
  zoom: null,      // the map's scale: null for the default, "fit", or a number
  scale: 1,        // the map's scale as drawn
  inputSize: 0,    // the bitstream's bytes, which set's copy has too
};

// The default scale makes a mark's target (kSlot, 13 units, the distance
// between marks at one place) 25 CSS pixels and a LOG mark's glyph (5
// units) 9.6 pixels.
const TARGET = 13, DEFAULT_SCALE = 25 / TARGET, MIN_SCALE = 0.25, MAX_SCALE = 6;
window.decsetPage = page;

// decset's lists that the page offers: the formats Save as writes, those
// of the table for firmware (and their extensions), and the settings a
// click steps through (an I/O driver's words, a LOG driver's pairs). Each
// stands here once.
// The page's lists, from decset's own description of itself (decset
// --describe), read when the module is ready: the formats decset writes,
// the table's formats with their extensions, and an I/O driver's settings
// as set takes them and as show and map name them, in the same order.
let LISTS = null;
function listsOf(described) {
  const table = described.commands.find((c) => c.name === "table").options;
  const to = table.find((o) => o.name === "to").values;
  const extensions = table.find((o) => o.name === "output").extensions;
  return {
    formats: described.formats.filter((f) => f.written).map((f) => ({ name: f.name, extension: f.extensions[0] })),
    read: described.formats.filter((f) => f.read).map((f) => "." + f.extensions[0]),
    tables: Object.fromEntries(to.map((format, i) => [format, extensions[i]])),
    settings: { io: described.settings.map((s) => s.word), ioNames: described.settings.map((s) => s.name),
                log: described.pairs },
  };
}

const $ = (id) => document.getElementById(id);

// The module's folders: the files the user opened in /in, set's copy in
// /out, what Save as converts in /save. The files stand under names of the
// page's own, which no name of the user's can meet (a name "-" would be
// standard input to decset, ".." no file at all); decset's words are shown
// with the user's names in their place.
const IN = "/in", OUT = "/out", SAVE = "/save", PROBE = "/probe";
const FILES = { ebp: "@table", bits: "@bitstream", compare: "@compare", changes: "@changes",
                settings: "@settings" };

// decset with |args| in the current folder: {status, out (bytes), text
// (out as UTF-8), err}. The time of each command goes into page.steps, for
// the tests' log. Callers put every operand after "--", so that no name
// is taken for an option.
const utf8 = new TextDecoder();
function decset(args) {
  const start = performance.now();
  const result = page.module.run(JSON.stringify(args));
  result.text = utf8.decode(result.out);
  page.steps[args[0]] = performance.now() - start;
  return result;
}

// The page's names and the user's in their place: set's copy is named
// as Save offers it.
function names() {
  const pairs = [];
  if (page.bits !== null) pairs.push([OUT + "/" + FILES.bits, saveName()]);
  for (const which of ["ebp", "bits", "compare", "settings"]) {
    if (page[which]) pairs.push([FILES[which], page[which].name]);
  }
  return pairs;
}

// |text| of decset's with the user's names for the page's own.
function named(text, escape = (s) => s) {
  for (const [own, user] of names()) text = text.split(own).join(escape(user));
  return text;
}

// |bytes| that decset wrote, with the user's names (as UTF-8, as a file
// system gives them) for the page's own.
function namedBytes(bytes) {
  let text = latin1(bytes);
  for (const [own, user] of names()) text = text.split(own).join(latin1(new TextEncoder().encode(user)));
  return Uint8Array.from(text, (c) => c.charCodeAt(0));
}

// |bytes| as a string of one character a byte.
function latin1(bytes) {
  let text = "";
  for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
  return text;
}

// The box of the file a message of decset's is about: the one whose name
// it gives first.
function boxOf(err) {
  let box = "bits", first = Infinity;
  for (const which of ["ebp", "bits", "compare", "settings"]) {
    const at = err.indexOf(FILES[which]);
    if (at >= 0 && at < first) [box, first] = [which, at];
  }
  return box;
}

// The table's bytes of a name that decset wrote as UTF-8, reading the
// table as code page 437: what a settings file gives set.
let codePage = null;
function highHalf() {
  if (codePage === null) codePage = page.module.codePage().split("\n").slice(0, 128);
  return codePage;
}
function tableBytes(name) {
  return [...name].map((c) => (c.charCodeAt(0) < 0x80 ? c.charCodeAt(0) : 0x80 + highHalf().indexOf(c)));
}

// |bytes| read as code page 437.
function cp437(bytes) {
  let text = "";
  for (let i = 0; i < bytes.length; i += 8192) {
    const part = bytes.subarray(i, i + 8192);
    text += part.some((b) => b >= 0x80) ? [...part].map((b) => (b < 0x80 ? String.fromCharCode(b) : highHalf()[b - 0x80])).join("")
      : String.fromCharCode(...part);
  }
  return text;
}

function download(name, bytes, type) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type: type }));
  link.download = name;
  link.textContent = name;
  link.hidden = true;
  document.body.appendChild(link);
  link.click();
  // Chromium may start the download a while after the click.
  setTimeout(() => {
    link.remove();
    URL.revokeObjectURL(link.href);
  }, 60000);
}

function baseName(name) {
  const dot = name.lastIndexOf(".");
  return dot > 0 ? name.slice(0, dot) : name;
}

function message(which, text) {
  $(which + "-message").textContent = text;
}

// Nothing of a result that did not come whole.
function clearResults() {
  $("check").textContent = "";
  $("check-summary").textContent = "nothing open yet";
  $("map").textContent = "";
  $("table").textContent = "";
  page.tableRun += 1;
  page.tableDone = true;
  $("lines").textContent = "";
  page.map = "";
  page.current = "";
  page.drawn = false;
  page.difference = null;
  page.differing = new Set();
  $("compare").textContent = "";
  $("compare-summary").textContent = "";
}

// The changes as a settings file, the names in the table's bytes.
function changesFile() {
  const bytes = [];
  for (const [signal, setting] of Object.entries(page.changes)) {
    bytes.push(...tableBytes(signal), ...[..."=" + setting + "\n"].map((c) => c.charCodeAt(0)));
  }
  return new Uint8Array(bytes);
}

function changeCount() {
  return Object.keys(page.changes).length;
}

// Changes that no Save or Save as has taken away yet.
function unsaved() {
  return changeCount() > 0 && JSON.stringify(page.changes) !== page.saved;
}

// What the user can do next, as the files stand.
function hint() {
  const table = page.ebp === null ? "none" : page.ebp.fault ? "refused" : "open";
  const bits = page.bits === null ? "none" : page.bits.fault ? "refused" : "open";
  if (table === "open" && bits === "open") {
    if (!page.drawn) return "Nothing is drawn: the table and the bitstream do not go together (see the message).";
    if (page.readOnly) return "Read-only: the settings of this bitstream cannot be changed here.";
    return "Click a mark to change its setting (or Tab to the map, choose a mark with the arrow keys " +
      "and press Enter), or choose a setting in the table.";
  }
  const needs = {
    none: { ebp: "the .ebp table that talven wrote", bits: "the bitstream it describes" },
    refused: { ebp: "another .ebp table (this one was refused)", bits: "another bitstream (this one was refused)" },
  };
  const wanted = [];
  if (table !== "open") wanted.push(needs[table].ebp);
  if (bits !== "open") wanted.push(needs[bits].bits.replace(" it describes", table === "open" ? " the table describes" : " it describes"));
  return (table === "none" && bits === "none" ? "Open " : "Now open ") + wanted.join(", then ") + ".";
}

function updateTools() {
  const shown = page.current !== "";
  const count = changeCount();
  $("next").textContent = hint();
  $("undo").disabled = page.history.length === 0;
  $("redo").disabled = page.future.length === 0;
  $("save").disabled = !shown;
  $("save-as").disabled = !shown;
  $("export-map").disabled = !page.drawn;
  $("save-settings").disabled = count === 0;
  $("save-all-settings").disabled = !page.drawn;
  $("export-table").disabled = page.ebp === null || page.ebp.fault !== "";
  $("compare-close").hidden = page.compare === null;
  $("compare-pane").hidden = page.difference === null;
  $("changes").textContent =
    count === 0 ? "" : count + (count === 1 ? " signal changed" : " signals changed");
}

// Runs everything again on the files and the changes; shows a result only
// when the run that makes it succeeded. page.redraws counts the redraws
// done, for the tests to wait on.
function redraw() {
  try {
    drawAll();
  } finally {
    page.redraws += 1;
  }
}

// A message of decset's, in the box of the file it is about.
function fault(err) {
  message(boxOf(err), named(err));
}

function drawAll() {
  const start = performance.now();
  page.steps = {};
  // The map's room and place, read while the page is laid out still.
  const holder = $("map");
  const room = holder.clientWidth, scroll = [holder.scrollLeft, holder.scrollTop];
  clearResults();
  message("ebp", page.ebp !== null && page.ebp.fault ? page.ebp.fault : "");
  message("bits", "");
  message("compare", "");
  const fs = page.module.FS;
  for (const folder of [OUT, SAVE]) {
    for (const name of fs.readdir(folder)) {
      if (name !== "." && name !== "..") fs.unlink(folder + "/" + name);
    }
  }
  if (page.bits === null) {
    updateTools();
    return;
  }
  const bits = FILES.bits;
  // The input's check, made once a file.
  if (!page.checked) {
    page.checked = true;
    if (page.check === null) page.check = decset(["check", "--", bits]);
    const report = decset(["check", "--format=json", "--", bits]);
    const json = report.status === 0 ? JSON.parse(report.text) : null;
    page.readOnly = json !== null && json.frames_with_other_check > 0;
    page.bits.format = json !== null ? json.format : "";
    page.bits.fault = page.check.status !== 0;
  }
  const check = page.check;
  $("bits-note").textContent = page.readOnly
    ? "Its frames carry different error-check fields (a CRC, see the check): " +
      "a changed setting would need the check bits recomputed, so the marks are read-only here."
    : "";
  const out = named(check.text);
  $("check").textContent = out;
  const said = out.trim().split("\n");
  $("check-summary").textContent = said.length > 1
    ? said[0] + ": " + said[said.length - 1].trim() : named(check.err).trim() || "not read";
  if (check.status !== 0) {
    fault(check.err);
    updateTools();
    return;
  }
  page.current = IN + "/" + bits;
  if (page.ebp !== null && !page.ebp.fault) {
    const ebp = FILES.ebp;
    if (changeCount() > 0) {
      fs.writeFile(OUT + "/" + FILES.changes, changesFile());
      const set = decset(["set", "-o", OUT + "/" + bits, "--settings=" + OUT + "/" + FILES.changes,
                          "--", ebp, bits]);
      if (set.status !== 0) {
        fault(set.err);
        page.current = "";
        updateTools();
        return;
      }
      // The copy is shown under the input's name, the table beside it.
      fs.symlink(IN + "/" + ebp, OUT + "/" + ebp);
      fs.chdir(OUT);
      page.current = OUT + "/" + bits;
    }
    // show's CSV: the same facts as its JSON, read three times as fast.
    const show = decset(["show", "--format=csv", "--", ebp, bits]);
    const report = show.status === 0 ? { connections: connectionsOf(show.out) } : null;
    if (report !== null && page.original === null) page.original = settingsOf(report);
    page.report = report;
    const lines = linesOf(ebp, bits);
    const map = mapOf(ebp, bits);
    fs.chdir(IN);
    const failed = [show, lines, map].find((r) => r.status !== 0);
    if (failed !== undefined) {
      fault(failed.err);
      page.current = "";
      updateTools();
      return;
    }
    const drawn = performance.now();
    drawTable(report);
    $("lines").textContent = named(lines.text);
    page.map = map.text;
    if (page.compare !== null) compare();
    drawMap(page.map, room);
    // A scroll position set is a layout: only where there is one to keep.
    if (scroll[0] !== 0 || scroll[1] !== 0) [holder.scrollLeft, holder.scrollTop] = scroll;
    page.drawn = true;
    page.steps.draw = performance.now() - drawn;
    performance.measure("decset-draw", { start: start });
    // And up to the frame that shows it, laid out and painted.
    requestAnimationFrame(() => setTimeout(() => performance.measure("decset-painted", { start: start }), 0));
  }
  updateTools();
  page.timings.push(performance.now() - start);
}

page.redraw = redraw;

// The bitstream shown, as decset names it from the input folder.
function shown() {
  return page.current.startsWith(OUT) ? page.current : FILES.bits;
}

// The lines of the signals the filter leaves, as lines --signal gives
// them, of |ebp| and |bits| in the current folder.
function linesOf(ebp, bits) {
  const wanted = filtered();
  if (wanted !== null && wanted.size === 0) {
    return { status: 0, text: "No signal's name holds " + JSON.stringify($("signal-filter").value.trim()) + "." };
  }
  return decset(["lines"].concat([...(wanted || [])].map((n) => "--signal=" + n), ["--", ebp, bits]));
}

// The map's title, with the user's names.
function mapTitle() {
  const count = changeCount();
  return "Fast decoder connections of " + page.bits.name + (count === 0 ? "" : ", showing " +
    count + (count === 1 ? " changed setting" : " changed settings") + " not in the file");
}

// decset's map of |ebp| and |bits| in the current folder, the user's names
// in it.
function mapOf(ebp, bits) {
  const map = decset(["map", "-o", "-", "--title=" + mapTitle().split(page.bits.name).join(FILES.bits),
                      "--", ebp, bits]);
  map.text = named(map.text, escapeXml);
  return map;
}

// The fields of decset's CSV |bytes|, row by row: quoted fields may hold
// commas, quotes (doubled) and line ends.
function csvRows(text) {
  const rows = [];
  let row = [], field = "", quoted = false;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') field += c, i++;
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ",") row.push(field), field = "";
    else if (c === "\n") row.push(field), rows.push(row), row = [], field = "";
    else if (c !== "\r") field += c;
  }
  if (field !== "" || row.length > 0) row.push(field), rows.push(row);
  return rows;
}

// show's CSV as the connections of its JSON (the fields the page uses),
// the names' bytes read as code page 437 as JSON and SVG read them.
function connectionsOf(bytes) {
  const [head, ...rows] = csvRows(cp437(bytes));
  const at = Object.fromEntries(head.map((h, i) => [h, i]));
  const number = (v) => (v === "" ? null : Number(v));
  return rows.map((r) => ({
    signal: r[at.signal], label: r[at.label] || null, driver: r[at.driver], edge: r[at.edge] || null,
    decoder_line: number(r[at.decoder_line]), column: number(r[at.column]), row: number(r[at.row]),
    bit0: { value: Number(r[at.bit0_value]) }, bit1: { value: Number(r[at.bit1_value]) }, setting: r[at.setting],
  }));
}

// decset diff of the bitstream shown and the second one: the differences
// listed as diff lists them, counted, and the connections whose settings
// differ marked on the map (drawMap reads page.difference).
function compare() {
  const args = ["--", FILES.ebp, shown(), FILES.compare];
  const json = decset(["diff", "--format=json"].concat(args));
  if (json.status === 1) {
    message("compare", named(json.err));
    return;
  }
  const report = JSON.parse(json.text);
  page.difference = report;
  page.differing = new Set(report.differences.map((d) => d.signal).filter((s) => s !== null));
  $("compare").textContent = named(decset(["diff"].concat(args)).text) || "The two bitstreams are equal.";
  const signals = new Set(), regions = {};
  for (const d of report.differences) {
    if (d.signal !== null) signals.add(d.signal);
    else regions[d.region] = (regions[d.region] || 0) + 1;
  }
  const others = Object.entries(regions).map(([r, n]) => n + " in the " + (r === "frame" ? "frames" : r));
  if (report.rest !== null) others.push(report.rest.positions + " past the end of the shorter file");
  const n = report.differences.length;
  $("compare-summary").textContent = n === 0 && report.rest === null ? "No bit differs."
    : n + (n === 1 ? " bit differs" : " bits differ") + ": " + signals.size +
      (signals.size === 1 ? " connection's setting" : " connections' settings") +
      (others.length > 0 ? "; other bits: " + others.join(", ") : "; no other bit") + ".";
}

function escapeXml(text) {
  return text.replace(/[&<>"']/g, (c) => "&#" + c.charCodeAt(0) + ";");
}

// A connection's setting as set takes it: an I/O driver's word, else its
// two bits.
function settingWord(c) {
  const at = LISTS.settings.ioNames.indexOf(c.setting);
  return at >= 0 ? LISTS.settings.io[at] : String(c.bit1.value) + c.bit0.value;
}

// signal -> the settings of its record blocks, as set takes them.
function settingsOf(report) {
  const settings = {};
  for (const c of report.connections) (settings[c.signal] = settings[c.signal] || []).push(settingWord(c));
  return settings;
}

// A click's change: |setting| for |signal|, no change where every record
// block of the signal has it in the file.
function change(signal, setting) {
  page.history.push(Object.assign({}, page.changes));
  page.future = [];
  const file = page.original[signal] || [];
  if (file.length > 0 && file.every((s) => s === setting)) delete page.changes[signal];
  else page.changes[signal] = setting;
}

// The table of connections, as show reports them: a row a record block
// (a card on a phone), its signal a button that shows its mark, its
// setting a control that sets it. The filter leaves the rows of the
// signals it names. Made as one text: a table of hundreds of rows is
// drawn at once.
const HEADS = ["Signal", "Driver", "Label", "Connection", "Bit1 Bit0", "Setting"];
const FIRST_ROWS = 25, MORE_ROWS = 150;
function drawTable(report) {
  const wanted = filtered();
  const order = report.connections.map((c, i) => i).filter((i) => wanted === null || wanted.has(report.connections[i].signal));
  $("table").innerHTML = "<table><thead><tr>" + HEADS.map((h) => `<th>${h}</th>`).join("") +
    "</tr></thead><tbody></tbody></table>";
  const body = $("table").querySelector("tbody");
  // The rows that fill a screen at once, the others in steps behind it,
  // each made from the connections as they stand by then.
  const run = ++page.tableRun;
  let next = 0;
  const more = (n) => {
    if (run !== page.tableRun) return;
    body.insertAdjacentHTML("beforeend", order.slice(next, next + n).map((i) => rowHtml(page.report.connections[i], i)).join(""));
    next += n;
    page.tableDone = next >= order.length;
    if (!page.tableDone) setTimeout(() => more(MORE_ROWS), 0);
  };
  more(FIRST_ROWS);
}

function rowHtml(c, index) {
  const cell = (i, html) => `<td data-head="${HEADS[i]}">${html}</td>`;
  const where = c.edge === null ? "not a decoder bit pair"
    : c.edge + c.decoder_line + (c.column !== null ? " column " + c.column : " row " + c.row);
  const name = escapeXml(c.signal);
  const changed = c.signal in page.changes;
  return `<tr data-index="${index}"${changed ? ' class="changed"' : ""}>` +
    cell(0, c.edge === null ? name
      : `<button type="button" class="locate" aria-label="${name}: show on the map">${name}</button>`) +
    cell(1, c.driver) + cell(2, escapeXml(c.label || "")) + cell(3, where) +
    cell(4, c.bit1.value + " " + c.bit0.value) + cell(5, settingHtml(c) + CHANGED_TAG) + "</tr>";
}

// A row's setting: a choice of the driver's settings, or its words alone
// where the bitstream is read-only or the entry no decoder bit pair.
function settingHtml(c) {
  const word = settingWord(c);
  if (page.readOnly || c.edge === null) return escapeXml(c.setting);
  const words = c.driver === "LOG" ? LISTS.settings.log : LISTS.settings.io;
  const shown = (w) => (c.driver === "LOG" ? w : escapeXml(LISTS.settings.ioNames[words.indexOf(w)]));
  const options = words.map((w) => `<option value="${w}"${w === word ? " selected" : ""}>${shown(w)}</option>`);
  if (!words.includes(word)) options.unshift(`<option value="${word}" selected disabled>undefined (${word})</option>`);
  // The setting's words stand beside the choice for print, where no
  // control is.
  return `<select aria-label="Setting of ${escapeXml(c.signal)}">${options.join("")}</select>` +
    `<span class="printed" aria-hidden="true">${escapeXml(c.setting)}</span>`;
}

// A row's cue of a change: its class, which shows its "changed" tag. The
// tag keeps its room in every row, so that a change lays out no column
// anew.
const CHANGED_TAG = ' <span class="changed-tag">\u25c6 changed</span>';
function markRow(row, c) {
  row.classList.toggle("changed", c.signal in page.changes);
}

function setUpTable() {
  const table = $("table");
  table.addEventListener("click", (e) => {
    const button = e.target.closest("button.locate");
    if (button !== null) showMark(page.report, +button.closest("tr").dataset.index);
  });
  table.addEventListener("change", (e) => {
    const select = e.target.closest("select");
    if (select === null) return;
    const index = select.closest("tr").dataset.index;
    setOne(page.report.connections[+index].signal, select.value);
    const again = table.querySelector(`tr[data-index="${index}"] select`);
    if (again !== null) again.focus();
  });
}

// The mark of connection |index| of |report| in sight, focused where it
// takes the focus: the signal's k-th mark for its k-th record block.
function showMark(report, index) {
  const signal = report.connections[index].signal;
  const k = report.connections.slice(0, index).filter((c) => c.signal === signal && c.edge !== null).length;
  const group = [...$("map").querySelectorAll("g.connection")]
    .filter((g) => g.querySelector(".mark").getAttribute("data-signal") === signal)[k];
  if (group === undefined) return;
  const at = marks().indexOf(group);
  if (at >= 0) focusMark(at);
  else group.scrollIntoView({ block: "nearest", inline: "nearest" });
}

// The signals the filter names (a part of a name, any case), or null for
// every signal.
function filtered() {
  const text = $("signal-filter").value.trim().toLowerCase();
  if (text === "" || page.original === null) return null;
  return new Set(Object.keys(page.original).filter((s) => s.toLowerCase().includes(text)));
}

// The setting a click gives: the next of the driver's settings in turn
// (an undefined pair goes to the first).
function nextSetting(driver, setting) {
  const list = driver === "LOG" ? LISTS.settings.log : LISTS.settings.io;
  const word = driver === "LOG" ? setting.replace(/^bits /, "")
    : LISTS.settings.io[LISTS.settings.ioNames.indexOf(setting)];
  return list[(list.indexOf(word) + 1) % list.length];
}

const SVG_NS = "http://www.w3.org/2000/svg";

// decset's map into the page: each mark gets a target of the slot's size
// around it, where the focus ring is drawn outside the mark on every
// fill, and the page's cues (decorate).
function drawMap(svg, width) {
  const holder = $("map");
  holder.innerHTML = svg;
  applyZoom(width);
  const groups = [...holder.querySelectorAll("g.connection")].filter((g) => g.querySelector(".mark") !== null);
  page.legend = legendOf(holder);
  const wanted = filtered();
  groups.forEach((group) => {
    const [cx, cy] = middleOf(group.querySelector(".mark"));
    group.dataset.cx = cx;
    group.dataset.cy = cy;
    const target = document.createElementNS(SVG_NS, "rect");
    for (const [k, v] of [["class", "target"], ["x", cx - TARGET / 2], ["y", cy - TARGET / 2],
                          ["width", TARGET], ["height", TARGET], ["rx", 2]]) {
      target.setAttribute(k, v);
    }
    group.insertBefore(target, group.querySelector(".mark"));
    group.setAttribute("role", page.readOnly ? "img" : "button");
    if (!page.readOnly) group.setAttribute("tabindex", "-1");
    decorate(group, wanted);
  });
  // The map is one tab stop: the mark focused last, or the first; the
  // arrow keys go from mark to mark. Read-only, or without marks, the
  // holder itself takes the focus, so that its scrolling is at hand.
  const stops = holder.querySelectorAll("g.connection[tabindex]");
  if (stops.length > 0) {
    page.stop = Math.min(page.stop, stops.length - 1);
    stops[page.stop].setAttribute("tabindex", "0");
    holder.removeAttribute("tabindex");
  } else {
    holder.setAttribute("tabindex", "0");
  }
}

// The page's cues on a mark: a yellow diamond at its corner where it is
// changed, a dashed ring where it differs from the second bitstream
// (colours and shapes no setting uses), dimmed where the filter leaves it
// out; and its name, which starts with what the mark shows (a LOG mark's
// two bits), then its tooltip.
function decorate(group, wanted = filtered()) {
  const mark = group.querySelector(".mark");
  const signal = mark.getAttribute("data-signal");
  const cx = +group.dataset.cx, cy = +group.dataset.cy;
  for (const old of group.querySelectorAll(".changed-badge, .differs-ring")) old.remove();
  const changed = signal in page.changes;
  if (changed) {
    const badge = document.createElementNS(SVG_NS, "path");
    const bx = cx + 5.5, by = cy - 5.5;
    badge.setAttribute("class", "changed-badge");
    badge.setAttribute("d", `M${bx} ${by - 3.2}L${bx + 3.2} ${by}L${bx} ${by + 3.2}L${bx - 3.2} ${by}Z`);
    group.appendChild(badge);
  }
  const differs = page.differing.has(signal);
  if (differs) {
    const ring = document.createElementNS(SVG_NS, "circle");
    for (const [k, v] of [["class", "differs-ring"], ["cx", cx], ["cy", cy], ["r", TARGET / 2 + 1.5]]) {
      ring.setAttribute(k, v);
    }
    group.appendChild(ring);
  }
  group.classList.toggle("changed", changed);
  group.classList.toggle("differs", differs);
  group.classList.toggle("filtered-out", wanted !== null && !wanted.has(signal));
  const title = group.querySelector("title");
  const glyph = group.querySelector(".glyph");
  const shows = glyph !== null && /^[01]{2}$/.test(glyph.textContent) ? glyph.textContent + " " : "";
  group.setAttribute("aria-label", shows + (title !== null ? title.textContent : signal) +
                     (changed ? " (changed)" : "") + (differs ? " (differs in " + page.compare.name + ")" : ""));
}

// The middle of a mark's box, from its own attributes (a layout for each
// of hundreds of marks would take longer than the rest of the drawing).
function middleOf(mark) {
  const n = (a) => +mark.getAttribute(a);
  if (mark.tagName === "circle") return [n("cx"), n("cy")];
  if (mark.tagName === "rect") return [n("x") + n("width") / 2, n("y") + n("height") / 2];
  if (mark.tagName === "polygon") {
    const p = mark.getAttribute("points").trim().split(/[ ,]+/).map(Number);
    const xs = p.filter((v, i) => i % 2 === 0), ys = p.filter((v, i) => i % 2 === 1);
    return [(Math.min(...xs) + Math.max(...xs)) / 2, (Math.min(...ys) + Math.max(...ys)) / 2];
  }
  const box = mark.getBBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

// The map's legend: for each setting as a mark names it ("True", "bits
// 01"), the fill and the glyph decset draws for it, and where the glyph
// stands from the middle of its box.
function legendOf(holder) {
  const legend = {};
  for (const label of holder.querySelectorAll(".legend text:not(.glyph)")) {
    const glyph = label.previousElementSibling;
    const box = glyph !== null ? glyph.previousElementSibling : null;
    if (box === null || !glyph.classList.contains("glyph")) continue;
    const middle = +box.getAttribute("y") + +box.getAttribute("height") / 2;
    legend[label.textContent.replace(/^LOG /, "")] = {
      fill: box.getAttribute("fill"), text: glyph.textContent, colour: glyph.getAttribute("fill"),
      size: glyph.getAttribute("font-size"), dy: +glyph.getAttribute("y") - middle };
  }
  return legend;
}

// A mark drawn as decset draws one of setting |word| (as the mark's
// data-setting names it): the legend's fill and glyph. False where the
// legend has no such entry.
function restyle(group, word) {
  const mark = group.querySelector(".mark");
  const now = page.legend[word], was = page.legend[mark.getAttribute("data-setting")];
  const glyph = group.querySelector(".glyph");
  if (now === undefined || was === undefined || glyph === null) return false;
  mark.setAttribute("fill", now.fill);
  mark.setAttribute("data-setting", word);
  glyph.textContent = now.text;
  glyph.setAttribute("fill", now.colour);
  glyph.setAttribute("font-size", now.size);
  glyph.setAttribute("y", (+glyph.getAttribute("y") + now.dy - was.dy).toFixed(2));
  const title = group.querySelector("title");
  if (title !== null) title.textContent = title.textContent.replace(/: [^:]*$/, ": " + word);
  return true;
}

// A change of one signal's setting, by a click or a row's control, drawn
// where it shows: set's copy made anew, the signal's record blocks read
// back (show --signal), their marks and rows redrawn, and the terms
// (lines); the map's decoder lines follow at once after. Anything more
// (a comparison, a name set can only take from a settings file) redraws
// whole.
function setOne(signal, setting) {
  change(signal, setting);
  if (page.compare !== null || !page.drawn || !/^[\x20-\x7e]*$/.test(signal)) {
    redraw();
    return;
  }
  const start = performance.now();
  page.steps = {};
  try {
    if (!quickDraw(signal)) drawAll();
  } finally {
    page.redraws += 1;
  }
  page.timings.push(performance.now() - start);
  performance.measure("decset-change", { start: start });
  requestAnimationFrame(() => setTimeout(() => performance.measure("decset-change-painted", { start: start }), 0));
}

function quickDraw(signal) {
  const fs = page.module.FS;
  const ebp = FILES.ebp, bits = FILES.bits;
  let folder = IN;
  if (changeCount() > 0) {
    fs.writeFile(OUT + "/" + FILES.changes, changesFile());
    const set = decset(["set", "-o", OUT + "/" + bits, "--settings=" + OUT + "/" + FILES.changes, "--", ebp, bits]);
    if (set.status !== 0) return false;
    if (!fs.analyzePath(OUT + "/" + ebp).exists) fs.symlink(IN + "/" + ebp, OUT + "/" + ebp);
    folder = OUT;
  }
  page.current = folder + "/" + bits;
  fs.chdir(folder);
  const show = decset(["show", "--format=csv", "--signal=" + signal, "--", ebp, bits]);
  const lines = linesOf(ebp, bits);
  fs.chdir(IN);
  if (show.status !== 0 || lines.status !== 0) return false;
  const drawn = performance.now();
  const now = connectionsOf(show.out);
  const all = page.report.connections;
  const indices = all.map((c, i) => (c.signal === signal ? i : -1)).filter((i) => i >= 0);
  if (now.length !== indices.length) return false;
  indices.forEach((i, k) => { all[i] = now[k]; });
  // The marks of the signal, in the table's order of its record blocks.
  const groups = [...$("map").querySelectorAll("g.connection")]
    .filter((g) => g.querySelector(".mark")?.getAttribute("data-signal") === signal);
  const decoded = indices.filter((i) => all[i].edge !== null);
  if (groups.length !== decoded.length) return false;
  for (const [k, group] of groups.entries()) {
    const c = all[decoded[k]];
    const word = c.driver === "LOG" ? "bits " + settingWord(c) : c.setting;
    if (!restyle(group, word)) return false;
    decorate(group);
  }
  for (const i of indices) {
    const row = $("table").querySelector(`tr[data-index="${i}"]`);
    if (row === null) continue;
    const c = all[i];
    row.cells[4].textContent = c.bit1.value + " " + c.bit0.value;
    // The choice keeps its place (and the focus) where it shows the setting.
    const select = row.cells[5].querySelector("select");
    const word = settingWord(c);
    if (select !== null && select.options[0].disabled === false && [...select.options].some((o) => o.value === word)) {
      select.value = word;
      row.cells[5].querySelector(".printed").textContent = c.setting;
    } else {
      row.cells[5].innerHTML = settingHtml(c) + CHANGED_TAG;
    }
    markRow(row, c);
  }
  $("lines").textContent = named(lines.text);
  const title = $("map").querySelector("svg .title");
  if (title !== null) title.textContent = mapTitle();
  updateTools();
  page.steps.draw = performance.now() - drawn;
  // After the frame that shows the change.
  clearTimeout(page.refresh);
  requestAnimationFrame(() => {
    clearTimeout(page.refresh);
    page.refresh = setTimeout(refreshLines, 0);
  });
  return true;
}

// The titles of the map's decoder lines (their terms) from decset's map
// of the bitstream shown, after a change drawn in part.
function refreshLines() {
  if (!page.drawn) return;
  const fs = page.module.FS;
  fs.chdir(shown().startsWith(OUT) ? OUT : IN);
  const map = mapOf(FILES.ebp, FILES.bits);
  fs.chdir(IN);
  if (map.status !== 0) return;
  const terms = new Map([...map.text.matchAll(/data-line="([^"]*)">\s*<title>([^<]*)<\/title>/g)]
    .map((m) => [m[1], m[2]]));
  for (const line of $("map").querySelectorAll(".decoder-line[data-line]")) {
    const title = line.querySelector("title");
    const term = terms.get(line.getAttribute("data-line"));
    if (title !== null && term !== undefined) title.innerHTML = term;
  }
}

// The marks the map offers to the keyboard, in their order.
function marks() {
  return [...$("map").querySelectorAll("g.connection[tabindex]")];
}

// Focuses mark |index|, the map's tab stop from now on, in sight.
function focusMark(index) {
  const all = marks();
  if (all.length === 0) return;
  page.stop = index;
  for (const [i, g] of all.entries()) g.setAttribute("tabindex", i === index ? "0" : "-1");
  all[index].focus({ preventScroll: true });
  all[index].scrollIntoView({ block: "nearest", inline: "nearest" });
}

// The mark nearest |from| in the direction of |key| (an arrow key).
function markToward(all, from, key) {
  const centre = (g) => {
    const r = g.getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2];
  };
  const [x, y] = centre(all[from]);
  const [ax, ay] = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] }[key];
  let best = from, score = Infinity;
  all.forEach((g, i) => {
    const [gx, gy] = centre(g);
    const along = (gx - x) * ax + (gy - y) * ay;
    const across = Math.abs((gx - x) * ay) + Math.abs((gy - y) * ax);
    if (i !== from && along > 0.5 && along + 2 * across < score) [best, score] = [i, along + 2 * across];
  });
  return best;
}

// A click, Enter or Space on a mark steps its setting on.
function toggleMark(group) {
  const mark = group.querySelector(".mark");
  page.stop = marks().indexOf(group);
  setOne(mark.getAttribute("data-signal"),
         nextSetting(mark.getAttribute("data-driver"), mark.getAttribute("data-setting")));
  focusMark(page.stop);
}

function setUpMap() {
  const holder = $("map");
  holder.addEventListener("click", (e) => {
    const group = e.target.closest("g.connection[tabindex]");
    if (group !== null) toggleMark(group);
  });
  holder.addEventListener("keydown", (e) => {
    const group = e.target.closest("g.connection[tabindex]");
    if (group === null) return;
    const all = marks(), at = all.indexOf(group);
    let to = -1;
    if (e.key === "Enter" || e.key === " ") {
      e.preventDefault();
      toggleMark(group);
    } else if (e.key.startsWith("Arrow")) {
      to = markToward(all, at, e.key);
    } else if (e.key === "Home") {
      to = 0;
    } else if (e.key === "End") {
      to = all.length - 1;
    }
    if (to >= 0) {
      e.preventDefault();
      focusMark(to);
    }
  });
  $("skip").addEventListener("click", (e) => {
    e.preventDefault();
    if (marks().length > 0) focusMark(page.stop);
    else holder.focus();
  });
}

// The map at the scale page.zoom asks for: the SVG's own size times the
// scale; the holder scrolls (and pans) what does not fit.
function applyZoom(room = $("map").clientWidth) {
  const svg = $("map").querySelector("svg");
  if (svg === null) return;
  const [, , width, height] = svg.getAttribute("viewBox").split(/[ ,]+/).map(Number);
  const fit = room / width;
  const scale = page.zoom === "fit" ? fit : page.zoom === null ? DEFAULT_SCALE : page.zoom;
  page.scale = scale;
  svg.setAttribute("width", (width * scale).toFixed(1));
  svg.setAttribute("height", (height * scale).toFixed(1));
  $("zoom-level").textContent = Math.round(scale * 100) + " %";
}

// Zooms by |factor| about the point (x, y) of the holder, which stays put.
function zoomBy(factor, x, y) {
  const holder = $("map");
  if (x === undefined) [x, y] = [holder.clientWidth / 2, holder.clientHeight / 2];
  const old = page.scale;
  page.zoom = Math.min(MAX_SCALE, Math.max(MIN_SCALE, old * factor));
  applyZoom();
  const k = page.scale / old;
  holder.scrollLeft = (holder.scrollLeft + x) * k - x;
  holder.scrollTop = (holder.scrollTop + y) * k - y;
}

function setUpZoom() {
  const holder = $("map");
  $("zoom-in").addEventListener("click", () => zoomBy(1.25));
  $("zoom-out").addEventListener("click", () => zoomBy(0.8));
  $("zoom-fit").addEventListener("click", () => {
    page.zoom = "fit";
    applyZoom();
  });
  // Ctrl + wheel, and a touchpad's pinch, which comes as one.
  holder.addEventListener("wheel", (e) => {
    if (!e.ctrlKey) return;
    e.preventDefault();
    const r = holder.getBoundingClientRect();
    zoomBy(Math.exp(-e.deltaY / 300), e.clientX - r.left, e.clientY - r.top);
  }, { passive: false });
  // Dragging the background pans; two fingers pinch.
  const pointers = new Map();
  let spread = 0;
  holder.addEventListener("pointerdown", (e) => {
    if (e.target.closest("g.connection") !== null) return;
    pointers.set(e.pointerId, [e.clientX, e.clientY]);
    holder.setPointerCapture(e.pointerId);
  });
  holder.addEventListener("pointermove", (e) => {
    const last = pointers.get(e.pointerId);
    if (last === undefined) return;
    pointers.set(e.pointerId, [e.clientX, e.clientY]);
    if (pointers.size === 2) {
      const [a, b] = [...pointers.values()];
      const now = Math.hypot(a[0] - b[0], a[1] - b[1]);
      if (spread > 0) zoomBy(now / spread);
      spread = now;
    } else {
      holder.scrollLeft -= e.clientX - last[0];
      holder.scrollTop -= e.clientY - last[1];
    }
  });
  const lift = (e) => {
    pointers.delete(e.pointerId);
    spread = 0;
  };
  holder.addEventListener("pointerup", lift);
  holder.addEventListener("pointercancel", lift);
  window.addEventListener("resize", () => applyZoom());
}

// The bytes of |file|, read in parts into one buffer (the file once in
// memory, which the module's file system then takes as it is), the
// progress shown in the box |which| while the page stays responsive.
async function readWhole(file, which) {
  const bytes = new Uint8Array(file.size);
  const bar = $(which + "-progress");
  let at = 0, shown = 0;
  const reader = file.stream().getReader();
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    bytes.set(value.subarray(0, Math.max(0, Math.min(value.length, bytes.length - at))), at);
    at += value.length;
    if (bar !== null && file.size > 1 << 20 && performance.now() - shown > 50) {
      shown = performance.now();
      bar.hidden = false;
      bar.value = at / file.size;
      bar.textContent = Math.round((100 * at) / file.size) + " %";
    }
  }
  if (bar !== null) bar.hidden = true;
  return at === bytes.length ? bytes : bytes.subarray(0, at);
}

// The bytes the page holds: the module's memory and every file of its
// file system (as allocated), for the tests' log.
page.held = () => {
  const fs = page.module.FS;
  let bytes = page.module.HEAP8.buffer.byteLength;
  const walk = (path) => {
    for (const name of fs.readdir(path)) {
      if (name === "." || name === "..") continue;
      const node = fs.lookupPath(path + "/" + name, { follow: false }).node;
      if (fs.isDir(node.mode)) walk(path + "/" + name);
      else if (fs.isFile(node.mode) && node.contents) bytes += node.contents.byteLength;
    }
  };
  for (const folder of [IN, OUT, SAVE, PROBE]) walk(folder);
  return bytes;
};

// What a file is to decset: {bitstream: its check passes, table: the
// table command reads it (null where it is a bitstream), with the
// refusal's words}. The file stays in the probe folder as PROBE_FILE.
const PROBE_FILE = "@file";
function probe(bytes, name) {
  const fs = page.module.FS;
  fs.writeFile(PROBE + "/" + PROBE_FILE, bytes, { canOwn: true });
  fs.chdir(PROBE);
  const check = decset(["check", "--", PROBE_FILE]);
  const found = { bitstream: check.status === 0, table: null, check: check.err, run: check };
  if (!found.bitstream) {
    const table = decset(["table", "--to=csv", "-o", PROBE + "/table.csv", "--", PROBE_FILE]);
    found.table = { ok: table.status === 0, err: table.err.split(PROBE_FILE).join(name) };
    if (table.status === 0) fs.unlink(PROBE + "/table.csv");
  }
  fs.chdir(IN);
  return found;
}

// |file| into the box |which| ("ebp" or "bits"; null for a dropped file,
// which goes where its content belongs). Opening a file throws away
// unsaved changes only once the user agrees.
async function takeFile(file, which) {
  const box = which === null ? "bits" : which;
  const bytes = await readWhole(file, box);
  if (bytes.length > 1 << 22) {
    // decset reads a large file for a while: the box says so first.
    message(box, "Read; decset checks and draws it now…");
    await new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
  }
  const name = file.name;
  const fs = page.module.FS;
  const found = probe(bytes, name);
  const drop = () => fs.unlink(PROBE + "/" + PROBE_FILE);
  // A dropped file that is neither a bitstream nor a table, while both are
  // drawn, is a settings file to apply (one named .ebp is the table).
  if (which === null) {
    which = found.bitstream ? "bits" : found.table.ok || !page.drawn || /\.ebp$/i.test(name) ? "ebp" : "settings";
  }
  if (which === "settings") {
    drop();
    applySettings(name, bytes);
    return;
  }
  if (which === "compare") {
    const path = IN + "/" + FILES.compare;
    if (found.bitstream) {
      if (fs.analyzePath(path).exists) fs.unlink(path);
      fs.rename(PROBE + "/" + PROBE_FILE, path);
      page.compare = { name: name };
      $("compare-name").textContent = name;
    } else {
      drop();
    }
    redraw();
    if (!found.bitstream) {
      message("compare", found.table.ok ? name + " is an .ebp table, not a bitstream: open it under Table."
        : found.check.split(PROBE_FILE).join(name));
    }
    return;
  }
  if (unsaved() && !window.confirm("Open " + name + " and throw away the changes not saved?")) {
    drop();
    page.redraws += 1;
    return;
  }
  let refusal = "";
  if (which === "ebp" && found.bitstream) {
    refusal = name + " is a bitstream, not an .ebp table: open it under Bitstream.";
  } else if (which === "bits" && found.table !== null && found.table.ok) {
    refusal = name + " is an .ebp table, not a bitstream: open it under Table.";
  }
  if (refusal !== "") {
    drop();
  } else {
    const path = IN + "/" + FILES[which];
    if (fs.analyzePath(path).exists) fs.unlink(path);
    fs.rename(PROBE + "/" + PROBE_FILE, path);
    if (which === "bits") page.inputSize = bytes.length;
    page[which] = which === "ebp" ? { name: name, fault: found.table.ok ? "" : found.table.err }
      : { name: name, fault: false, format: "" };
    $(which + "-name").textContent = name;
    page.changes = {};
    page.history = [];
    page.future = [];
    page.original = null;
    page.saved = "{}";
    // The probe's check is the bitstream's: not read again for it.
    if (which === "bits") {
      const run = found.run;
      page.check = { status: run.status, text: run.text.split(PROBE_FILE).join(FILES.bits),
                     err: run.err.split(PROBE_FILE).join(FILES.bits) };
      page.checked = false;
    }
  }
  redraw();
  if (refusal !== "") message(which, refusal);
}

async function takeFiles(files, which) {
  for (const file of files) await takeFile(file, which);
}

function setUp() {
  // The picker's value is emptied once read, so that picking the same file
  // again (talven wrote it anew) reads it again.
  for (const which of ["ebp", "bits", "compare"]) {
    $(which + "-input").addEventListener("change", async (e) => {
      const files = [...e.target.files];
      e.target.value = "";
      await takeFiles(files, which);
    });
  }
  window.addEventListener("beforeunload", (e) => {
    if (unsaved()) {
      e.preventDefault();
      e.returnValue = "";
    }
  });
  // Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y redo.
  document.addEventListener("keydown", (e) => {
    if (!(e.ctrlKey || e.metaKey) || e.altKey) return;
    const key = e.key.toLowerCase();
    const button = key === "z" ? (e.shiftKey ? "redo" : "undo") : key === "y" && !e.shiftKey ? "redo" : "";
    if (button === "") return;
    e.preventDefault();
    if (!$(button).disabled) $(button).click();
  });
  document.addEventListener("dragover", (e) => {
    e.preventDefault();
    document.body.classList.add("dragging");
  });
  document.addEventListener("dragleave", () => document.body.classList.remove("dragging"));
  document.addEventListener("drop", (e) => {
    e.preventDefault();
    document.body.classList.remove("dragging");
    takeFiles([...e.dataTransfer.files], null);
  });
  $("undo").addEventListener("click", () => {
    page.future.push(page.changes);
    page.changes = page.history.pop() || {};
    redraw();
  });
  $("redo").addEventListener("click", () => {
    page.history.push(page.changes);
    page.changes = page.future.pop() || {};
    redraw();
  });
  $("save").addEventListener("click", save);
  $("save-as").addEventListener("click", () => {
    const format = $("save-as-format").value;
    // In the input's own format: what Save writes, under Save's name.
    if (format === page.bits.format) {
      save();
      return;
    }
    // convert of the copy under the input's name to a file of the input's
    // base name: the names inside the output (a C array's, a .bit's
    // design, an .exo's header, an .rbt's source line) are the user's.
    const user = page.bits.name;
    const fs = page.module.FS;
    const into = SAVE + "/" + fileName(baseName(user)) + "." + format;
    const run = underUserName("bits", (input) => ["convert", "-o", into, "--", input]);
    if (run.status !== 0) {
      fault(run.err);
      return;
    }
    download(baseName(user) + (changeCount() > 0 ? "-set." : ".") + format, fs.readFile(into),
             "application/octet-stream");
    page.saved = JSON.stringify(page.changes);
    fs.unlink(into);
  });
  $("save-settings").addEventListener("click", () => {
    const run = decset(["diff", "--format=settings", "--", FILES.ebp, FILES.bits, shown()]);
    if (downloadSettings(run, baseName(page.bits.name) + "-changes.txt")) page.saved = JSON.stringify(page.changes);
  });
  $("save-all-settings").addEventListener("click", () => {
    downloadSettings(decset(["show", "--format=settings", "--", FILES.ebp, shown()]),
                     baseName(page.bits.name) + "-settings.txt");
  });
  $("settings-input").addEventListener("change", async (e) => {
    const file = e.target.files[0];
    e.target.value = "";
    if (file !== undefined) applySettings(file.name, await readWhole(file, "settings"));
  });
  $("export-table").addEventListener("click", () => {
    const format = $("table-format").value;
    const user = page.ebp.name;
    const into = SAVE + "/" + fileName(baseName(user)) + "." + LISTS.tables[format];
    const run = underUserName("ebp", (table) => ["table", "--to=" + format, "-o", into, "--", table]);
    if (run.status !== 0) {
      fault(run.err);
      return;
    }
    download(baseName(user) + "." + LISTS.tables[format], page.module.FS.readFile(into), "text/plain");
    page.module.FS.unlink(into);
  });
  $("compare-close").addEventListener("click", () => {
    page.module.FS.unlink(IN + "/" + FILES.compare);
    page.compare = null;
    $("compare-name").textContent = "";
    redraw();
  });
  $("save-difference").addEventListener("click", () => {
    downloadSettings(decset(["diff", "--format=settings", "--", FILES.ebp, shown(), FILES.compare]),
                     baseName(page.bits.name) + "-to-" + baseName(page.compare.name) + ".txt");
  });
  $("export-map").addEventListener("click", () => {
    // Drawn afresh: a click redraws only what it changed.
    const fs = page.module.FS;
    fs.chdir(shown().startsWith(OUT) ? OUT : IN);
    const map = mapOf(FILES.ebp, FILES.bits);
    fs.chdir(IN);
    download(baseName(page.bits.name) + ".svg", map.text, "image/svg+xml");
  });
}

// The name Save offers: the input's with "-set" before its extension.
function saveName() {
  const user = page.bits.name;
  return baseName(user) + "-set" + user.slice(baseName(user).length);
}

// Save: set's copy in the input's format, beside the input's name.
function save() {
  download(saveName(), page.module.FS.readFile(page.current), "application/octet-stream");
  page.saved = JSON.stringify(page.changes);
}

// A name that stands as one file in the module's folder.
function fileName(name) {
  return /^(|\.|\.\.)$/.test(name) ? "file" : name.replace(/\//g, "_");
}

// decset with the arguments that |make| gives for the file of |which|
// ("bits": the one shown), linked under the user's name in a folder of its
// own: for outputs that hold the name. A name decset would read as
// standard input stands as "./-".
function underUserName(which, make) {
  const fs = page.module.FS;
  const link = fileName(page[which].name);
  const folder = SAVE + "/in";
  fs.mkdir(folder);
  fs.symlink(which === "bits" ? page.current : IN + "/" + FILES[which], folder + "/" + link);
  fs.chdir(folder);
  const run = decset(make(link === "-" ? "./-" : link));
  fs.chdir(IN);
  fs.unlink(folder + "/" + link);
  fs.rmdir(folder);
  return run;
}

// A settings file's bytes downloaded as |name|, decset's run |run| (diff,
// 2 when the files differ, or show), with the user's names in it.
function downloadSettings(run, name) {
  if (run.status === 1) {
    fault(run.err);
    return false;
  }
  download(name, namedBytes(run.out), "text/plain");
  return true;
}

// A settings file applied as set --settings applies it, on top of the
// changes: its refusals in decset's words. The changes are then the
// connections whose settings differ from the file's.
function applySettings(name, bytes) {
  const fs = page.module.FS;
  page.settings = { name: name };
  message("settings", "");
  if (!page.drawn || page.readOnly) {
    message("settings", name + ": settings apply to a table and a bitstream drawn together, not read-only.");
    page.redraws += 1;
    return;
  }
  fs.writeFile(IN + "/" + FILES.settings, bytes);
  const applied = PROBE + "/applied";
  const set = decset(["set", "-o", applied, "--settings=" + FILES.settings, "--", FILES.ebp, shown()]);
  const said = named(set.err);
  let report = null;
  if (set.status === 0) {
    const show = decset(["show", "--format=csv", "--", FILES.ebp, applied]);
    fs.unlink(applied);
    if (show.status === 0) report = { connections: connectionsOf(show.out) };
  }
  fs.unlink(IN + "/" + FILES.settings);
  if (report !== null) {
    page.history.push(Object.assign({}, page.changes));
    page.future = [];
    const now = settingsOf(report);
    page.changes = {};
    for (const signal of Object.keys(now)) {
      const file = page.original[signal] || [];
      const differs = now[signal].findIndex((v, i) => v !== file[i]);
      if (differs >= 0) page.changes[signal] = now[signal][differs];
    }
  }
  redraw();
  message("settings", said);
}

// The module's standard input is at its end: decset never waits on it.
DecsetModule({ stdin: () => null }).then((module) => {
  page.module = module;
  LISTS = listsOf(JSON.parse(decset(["--describe"]).text));
  for (const format of LISTS.formats) $("save-as-format").add(new Option("." + format.extension, format.name));
  // The intro names the formats decset reads: " (.rbt, .bit, ...)".
  const read = $("read-formats");
  read.append(" (");
  LISTS.read.forEach((extension, i) => {
    if (i > 0) read.append(", ");
    read.appendChild(document.createElement("code")).textContent = extension;
  });
  read.append(")");
  for (const [format, ext] of Object.entries(LISTS.tables)) {
    $("table-format").add(new Option(format === "c" ? "C header (.h)" : format.toUpperCase() + " (." + ext + ")", format));
  }
  for (const folder of [IN, OUT, SAVE, PROBE]) module.FS.mkdir(folder);
  // set's copy is as long as the input: its file in /out takes the room
  // at once, rather than growing by an eighth at a time, each step a copy
  // of all written so far.
  const memfs = module.FS.filesystems.MEMFS, grow = memfs.expandFileStorage;
  memfs.expandFileStorage = (node, capacity) => grow(node, node.parent !== undefined && node.parent.name === OUT.slice(1)
    ? Math.max(capacity, page.inputSize) : capacity);
  module.FS.chdir(IN);
  setUp();
  setUpZoom();
  setUpMap();
  setUpTable();
  $("signal-filter").addEventListener("input", redraw);
  updateTools();
  performance.mark("decset-ready");
  document.body.setAttribute("data-ready", "true");
});
