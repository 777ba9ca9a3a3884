// The page's behaviour: files in, clicks in, decset's own outputs shown.
// Every answer comes from decset run on the files in the module's file
// system (check, show, lines, map, set, convert); this script only moves
// files and words between the page and the program.
"use strict";

const page = {
  module: null,
  ebp: null,       // {name, bytes}
  bits: null,      // {name, bytes}
  changes: {},     // signal -> setting, as set takes them
  history: [],     // the changes before each click, for Undo
  map: "",         // the SVG text drawn last
  current: "",     // the bitstream shown: the input or set's copy
  check: null,     // decset's check of the bitstream loaded
  timings: [],     // milliseconds of each redraw, for the tests' log
  steps: {},       // milliseconds of each step of the last redraw
  redraws: 0,      // redraws done
};
window.decsetPage = page;

const $ = (id) => document.getElementById(id);

// The module's folders: the user's files under their own names in /in,
// set's copy (and the table beside it) in /out, what Save as converts in
// /save. A user's name never meets a name of the page's own.
const IN = "/in", OUT = "/out", SAVE = "/save";

// decset with |args| in the input folder: {status, out, err}. The time of
// each command goes into page.steps, for the tests' log. Callers put every
// operand after "--", so that a name beginning with "-" stays a name.
function decset(args) {
  const start = performance.now();
  const result = JSON.parse(page.module.run(JSON.stringify(args)));
  page.steps[args[0]] = performance.now() - start;
  return result;
}

// A name that stands as one word in the module's folder.
function plainName(name) {
  return name.replace(/[\/\\]/g, "_") || "file";
}

function download(name, bytes, type) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type: type }));
  link.download = name;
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
  $("map").textContent = "";
  $("table").textContent = "";
  $("lines").textContent = "";
  page.map = "";
  page.current = "";
}

function assignments() {
  return Object.keys(page.changes).map((s) => s + "=" + page.changes[s]);
}

function updateTools() {
  const shown = page.current !== "";
  const count = Object.keys(page.changes).length;
  $("undo").disabled = page.history.length === 0;
  $("save").disabled = !shown;
  $("save-as").disabled = !shown;
  $("export-map").disabled = page.map === "";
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

function drawAll() {
  const start = performance.now();
  page.steps = {};
  clearResults();
  message("ebp", "");
  message("bits", "");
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
  const bits = page.bits.name;
  // The input's check, made once a file.
  if (page.check === null) page.check = decset(["check", "--", bits]);
  const check = page.check;
  $("check").textContent = check.out;
  if (check.status !== 0) {
    message("bits", check.err);
    updateTools();
    return;
  }
  page.current = IN + "/" + bits;
  if (page.ebp !== null) {
    const ebp = page.ebp.name;
    if (assignments().length > 0) {
      const set = decset(["set", "-o", OUT + "/" + bits, "--", ebp, bits].concat(assignments()));
      if (set.status !== 0) {
        message("ebp", set.err);
        page.current = "";
        updateTools();
        return;
      }
      // The copy is shown under the input's name, the table beside it.
      fs.writeFile(OUT + "/" + ebp, page.ebp.bytes);
      fs.chdir(OUT);
      page.current = OUT + "/" + bits;
    }
    const show = decset(["show", "--format=json", "--", ebp, bits]);
    const lines = decset(["lines", "--", ebp, bits]);
    const map = decset(["map", "-o", "-", "--title=Fast decoder connections of " + bits,
                        "--", ebp, bits]);
    fs.chdir(IN);
    const failed = [show, lines, map].find((r) => r.status !== 0);
    if (failed !== undefined) {
      message(failed.err.startsWith("decset: " + ebp + ":") ? "ebp" : "bits", failed.err);
      page.current = "";
      updateTools();
      return;
    }
    const drawn = performance.now();
    drawTable(JSON.parse(show.out));
    $("lines").textContent = lines.out;
    page.map = map.out;
    drawMap(map.out);
    page.steps.draw = performance.now() - drawn;
  }
  updateTools();
  page.timings.push(performance.now() - start);
}

page.redraw = redraw;

function drawTable(report) {
  const table = document.createElement("table");
  const head = table.createTHead().insertRow();
  for (const text of ["Signal", "Driver", "Label", "Connection", "Bit1 Bit0", "Setting"]) {
    const th = document.createElement("th");
    th.textContent = text;
    head.appendChild(th);
  }
  const body = table.createTBody();
  for (const c of report.connections) {
    const row = body.insertRow();
    if (c.signal in page.changes) row.className = "changed";
    const where = c.edge === null ? "not a decoder bit pair"
      : c.edge + c.decoder_line + (c.column !== null ? " column " + c.column : " row " + c.row);
    const setting = c.setting === null ? String(c.bit1.value) + c.bit0.value : c.setting;
    for (const text of [c.signal, c.driver, c.label || "", where,
                        c.bit1.value + " " + c.bit0.value, setting]) {
      row.insertCell().textContent = text;
    }
  }
  $("table").appendChild(table);
}

// The setting a click gives: True, Complement, Don't care in turn for an
// I/O driver, the four pairs in turn for LOG.
function nextSetting(driver, setting) {
  if (driver === "LOG") {
    const pairs = ["00", "01", "10", "11"];
    return pairs[(pairs.indexOf(setting.replace(/^bits /, "")) + 1) % 4];
  }
  const order = ["True", "Complement", "Don't care"];
  const words = ["true", "complement", "dontcare"];
  const at = order.indexOf(setting);
  return words[at < 0 ? 0 : (at + 1) % 3];
}

function drawMap(svg) {
  const holder = $("map");
  holder.innerHTML = svg;
  for (const group of holder.querySelectorAll("g.connection")) {
    const mark = group.querySelector(".mark");
    if (mark === null) continue;
    const signal = mark.getAttribute("data-signal");
    const title = group.querySelector("title");
    group.setAttribute("tabindex", "0");
    group.setAttribute("role", "button");
    group.setAttribute("aria-label", title !== null ? title.textContent : signal);
    if (signal in page.changes) group.classList.add("changed");
    const toggle = () => {
      page.history.push(Object.assign({}, page.changes));
      page.changes[signal] = nextSetting(mark.getAttribute("data-driver"),
                                         mark.getAttribute("data-setting"));
      redraw();
      // The mark of the same signal keeps the focus.
      const again = [...$("map").querySelectorAll("g.connection")].find(
        (g) => g.querySelector(".mark").getAttribute("data-signal") === signal);
      if (again !== undefined) again.focus();
    };
    group.addEventListener("click", toggle);
    group.addEventListener("keydown", (event) => {
      if (event.key === "Enter" || event.key === " ") {
        event.preventDefault();
        toggle();
      }
    });
  }
}

async function takeFile(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const name = plainName(file.name);
  const which = /\.ebp$/i.test(name) ? "ebp" : "bits";
  const old = page[which];
  if (old !== null && old.name !== name) page.module.FS.unlink(IN + "/" + old.name);
  page.module.FS.writeFile(IN + "/" + name, bytes);
  page[which] = { name: name, bytes: bytes };
  $(which + "-name").textContent = "open: " + name;
  page.changes = {};
  page.history = [];
  page.check = null;
  redraw();
}

async function takeFiles(files) {
  for (const file of files) await takeFile(file);
}

function setUp() {
  $("ebp-input").addEventListener("change", (e) => takeFiles(e.target.files));
  $("bits-input").addEventListener("change", (e) => takeFiles(e.target.files));
  document.addEventListener("dragover", (e) => {
    e.preventDefault();
    document.body.classList.add("dragging");
  });
  document.addEventListener("dragleave", () => document.body.classList.remove("dragging"));
  document.addEventListener("drop", (e) => {
    e.preventDefault();
    document.body.classList.remove("dragging");
    takeFiles(e.dataTransfer.files);
  });
  $("undo").addEventListener("click", () => {
    page.changes = page.history.pop() || {};
    redraw();
  });
  $("save").addEventListener("click", () => {
    const bytes = page.module.FS.readFile(page.current);
    download(page.bits.name, bytes, "application/octet-stream");
  });
  $("save-as").addEventListener("click", () => {
    // convert of the copy named as the input, in its folder, to a file of
    // the input's base name: the names inside the output (a C array's, a
    // .bit's design, an .exo's header, an .rbt's source line) are the user's.
    const format = $("save-as-format").value;
    const name = baseName(page.bits.name) + "." + format;
    const fs = page.module.FS;
    fs.chdir(page.current.slice(0, page.current.lastIndexOf("/")));
    const run = decset(["convert", "-o", SAVE + "/" + name, "--", page.bits.name]);
    fs.chdir(IN);
    if (run.status !== 0) {
      message("bits", run.err);
      return;
    }
    download(name, fs.readFile(SAVE + "/" + name), "application/octet-stream");
    fs.unlink(SAVE + "/" + name);
  });
  $("export-map").addEventListener("click", () => {
    download(baseName(page.bits.name) + ".svg", page.map, "image/svg+xml");
  });
}

DecsetModule().then((module) => {
  page.module = module;
  for (const folder of [IN, OUT, SAVE]) module.FS.mkdir(folder);
  module.FS.chdir(IN);
  setUp();
  document.body.setAttribute("data-ready", "true");
});
