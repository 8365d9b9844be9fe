// Reads the files the program wrote with other programs' readers and prints what each saw,
// as JSON on one line, for the tests to compare with what was exported.
//   node read_back.js MANIFEST   MANIFEST: [{"type": "ipuz-crossword"|"ipuz-wordsearch"|"puz"|"puz-answers",
//                                            "file": PATH}]
//   node read_back.js --write-puz SPEC OUT   writes a .puz with @confuzzle/writepuz from SPEC (JSON)
'use strict';
const fs = require('fs');
const path = require('path');
// puzjs reports its steps on the console; the answer alone goes to standard output.
console.log = () => {};

// The crossword library ships as an ES module, which NODE_PATH does not reach: it is
// imported by its path in the readers' folder.
let xword = null;
async function loadXword() {
  const {pathToFileURL} = require('url');
  const folders = (process.env.NODE_PATH || '').split(path.delimiter).filter(Boolean);
  for (const folder of folders) {
    const file = path.join(folder, '@xwordly', 'xword-parser', 'dist', 'index.mjs');
    if (fs.existsSync(file)) {
      xword = await import(pathToFileURL(file).href);
      return;
    }
  }
  throw new Error('@xwordly/xword-parser not found');
}

function schema(name) {
  const Ajv = require('ajv');
  const ajv = new Ajv({allErrors: true, strict: false});
  return ajv.compile(JSON.parse(fs.readFileSync(path.join(__dirname, name), 'utf8')));
}

function ipuzCrossword(file) {
  const text = fs.readFileSync(file, 'utf8');
  const validate = schema('ipuz-crossword.schema.json');
  const json = JSON.parse(text);
  const valid = validate(json);
  const {parseIpuz} = xword;
  const p = parseIpuz(text);
  const cells = p.puzzle.map(row => row.map(c => ({type: c.type, number: c.number === undefined ? 0 : Number(c.number),
                                                   solution: c.solution === undefined ? null : c.solution})));
  const clues = {};
  for (const dir of Object.keys(p.clues))
    clues[dir] = p.clues[dir].map(c => [Number(c.number), c.text]);
  // The parser keeps no enumeration: each clue's is read from the file itself.
  const enumerations = {};
  for (const dir of Object.keys(json.clues || {}))
    enumerations[dir] = json.clues[dir].map(c => (c && !Array.isArray(c) && c.enumeration) || '');
  return {valid, errors: validate.errors || [], width: p.dimensions.width, height: p.dimensions.height, cells, clues,
          enumerations, showenumerations: json.showenumerations === true,
          title: p.title || '', intro: p.intro || '', uniqueid: p.uniqueId || ''};
}

// A .puz another program wrote, as the crossword library reads it: each square's answer (a
// rebus square's whole answer) and the clues by number. The library finds the header wherever
// it stands.
function puzAnswers(file) {
  const {parsePuz} = xword;
  const p = parsePuz(fs.readFileSync(file));
  const answer = c => c.isBlack ? '.' : (c.hasRebus ? p.rebusTable.get(c.rebusKey) : c.solution);
  return {cells: p.grid.map(row => row.map(answer)), across: p.across.map(c => [c.number, c.text]),
          down: p.down.map(c => [c.number, c.text])};
}

function ipuzWordSearch(file) {
  const text = fs.readFileSync(file, 'utf8');
  const validate = schema('ipuz-wordsearch.schema.json');
  const json = JSON.parse(text);
  const valid = validate(json);
  // Each word read off the letter grid along its cells ([column, row] from 1).
  const found = {};
  for (const [word, spec] of Object.entries(json.solution || {}))
    found[word] = spec.cells.map(([x, y]) => (json.puzzle[y - 1] || [])[x - 1]).join('');
  return {valid, errors: validate.errors || [], width: json.dimensions.width, height: json.dimensions.height, found,
          title: json.title || ''};
}

function puz(file) {
  const bytes = fs.readFileSync(file);
  const {parsePuz} = xword;
  const p = parsePuz(bytes);
  // puzjs numbers the grid and deals the clues out by the format's own order.
  const Puz = require('puzjs');
  const q = Puz.decode(bytes);
  const byNumber = list => list.map((c, n) => c === undefined ? null : [n, c]).filter(Boolean);
  // Written again by another program's writer from what its reader saw: every checksum that
  // writer computes must come out as the file has it.
  const {readpuz} = require('@confuzzle/readpuz');
  const {writepuz} = require('@confuzzle/writepuz');
  const r = readpuz(bytes);
  const again = Buffer.from(writepuz({title: r.title, author: r.author, copyright: r.copyright, width: r.width,
                                      height: r.height, solution: r.solution, state: r.state, clues: r.clues,
                                      note: r.note}));
  const same = (from, to) => bytes.subarray(from, to).equals(again.subarray(from, to));
  return {
    width: p.width, height: p.height,
    solution: p.grid.map(row => row.map(c => c.isBlack ? '.' : c.solution)),
    title: p.metadata.title || '', author: p.metadata.author || '', notes: p.metadata.notes || '',
    across: byNumber(q.clues.across), down: byNumber(q.clues.down),
    version: bytes.subarray(0x18, 0x1b).toString('latin1'),
    headerChecksumAgrees: same(0x0e, 0x10),
    solutionChecksumsAgree: bytes[0x11] === again[0x11] && bytes[0x15] === again[0x15],
    gridChecksumsAgree: bytes[0x12] === again[0x12] && bytes[0x16] === again[0x16],
    // The other writer counts a NUL for an empty title, author or copyright where the
    // published description counts nothing; with all three set it must agree byte for byte.
    allStringsSet: !!(r.title && r.author && r.copyright),
    fileChecksumAgrees: same(0, 2), stringsChecksumsAgree: bytes[0x13] === again[0x13] && bytes[0x17] === again[0x17],
    sameBytes: bytes.equals(again)
  };
}

async function main() {
  const args = process.argv.slice(2);
  if (args[0] === '--write-puz') {
    const spec = JSON.parse(fs.readFileSync(args[1], 'utf8'));
    const {writepuz} = require('@confuzzle/writepuz');
    fs.writeFileSync(args[2], Buffer.from(writepuz(spec)));
    return;
  }
  await loadXword();
  const manifest = JSON.parse(fs.readFileSync(args[0], 'utf8'));
  const out = manifest.map(entry => {
    try {
      if (entry.type === 'ipuz-crossword') return ipuzCrossword(entry.file);
      if (entry.type === 'ipuz-wordsearch') return ipuzWordSearch(entry.file);
      if (entry.type === 'puz-answers') return puzAnswers(entry.file);
      return puz(entry.file);
    } catch (e) {
      return {failed: String(e && e.message || e)};
    }
  });
  process.stdout.write(JSON.stringify(out));
}

main().catch(e => { process.stderr.write(String(e && e.stack || e)); process.exit(1); });
