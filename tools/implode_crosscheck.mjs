// Cross-checks the program's implode codec against an independent
// implementation of the public format (the npm package node-pkware, which
// compresses and decompresses both literal modes) and, for binary streams,
// against the Debian program dynamite when it is installed.
//
//   npm install --prefix /tmp/pkw node-pkware@5.1.0
//   node tools/implode_crosscheck.mjs /tmp/pkw/node_modules/node-pkware \
//        build/release/tools/implode_stream tests/data/platform/implode
//
// It (re)writes, under the data folder:
//   originals/<name>          the inputs, made here from fixed recipes
//   reference/<name>.<mode>.<dict>.imp   streams node-pkware compressed
//   ours/<name>.<mode>.<dict>.imp        streams implode_stream compressed
// and fails unless every stream of ours decompresses to its original with
// node-pkware (and dynamite) and every reference stream decompresses to its
// original with implode_stream. The tests read the committed files only.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [pkwareDir, tool, dataDir] = process.argv.slice(2);
if (!pkwareDir || !tool || !dataDir) {
    console.error('usage: node implode_crosscheck.mjs <node-pkware folder> <implode_stream> <data folder>');
    process.exit(2);
}
const pkware = await import(pathToFileURL(path.join(pkwareDir, 'dist/simple/index.js')).href);

// ---- The originals -------------------------------------------------------------

// A small linear congruential generator, so the inputs are the same on every run.
function* numbers(seed) {
    let x = seed >>> 0;
    for (;;) {
        x = (Math.imul(x, 1103515245) + 12345) >>> 0;
        yield x >>> 16;
    }
}

function text() {
    // Swedish prose in Windows-1252, with the repeats text has.
    const words = ['bokslut', 'årsredovisning', 'räkenskapsår', 'balansräkning', 'resultaträkning',
        'förvaltningsberättelse', 'styrelsen', 'aktiebolag', 'eget kapital', 'skulder', 'tillgångar',
        'avskrivningar', 'periodiseringsfond', 'överavskrivningar', 'kassa och bank', 'Örebro', 'Ängelholm',
        'Åre', 'noter', 'revisionsberättelse', 'fastställelseintyg', 'kr', '%', '§ 3', '"citat"', '(inom parentes)'];
    const rnd = numbers(2025);
    let out = '';
    for (let line = 0; line < 90; ++line) {
        const n = 4 + (rnd.next().value % 9);
        const parts = [];
        for (let i = 0; i < n; ++i)
            parts.push(words[rnd.next().value % words.length]);
        out += parts.join(' ') + (line % 7 === 6 ? '.\r\n\r\n' : ', ' + (rnd.next().value % 100000) + ' kr.\r\n');
    }
    return Buffer.from(out, 'latin1'); // å ä ö Å Ä Ö § are the same bytes in Windows-1252
}

function allBytes() {
    // Every byte value: in order, backwards, in a shuffled order, as pairs,
    // and in runs of every length up to a few hundred.
    const bytes = [];
    for (let b = 0; b < 256; ++b) bytes.push(b);
    for (let b = 255; b >= 0; --b) bytes.push(b);
    const shuffled = [...Array(256).keys()];
    const rnd = numbers(7);
    for (let i = 255; i > 0; --i) {
        const j = rnd.next().value % (i + 1);
        [shuffled[i], shuffled[j]] = [shuffled[j], shuffled[i]];
    }
    bytes.push(...shuffled);
    for (let b = 0; b < 256; ++b) bytes.push(b, (b * 37) & 255);
    for (let len = 1; len <= 520; len += 13)
        for (let i = 0; i < len; ++i) bytes.push((len * 11) & 255);
    return Buffer.from(bytes);
}

function longMatches() {
    // Blocks repeated at distances up to the largest dictionary and past it,
    // and matches of the longest length.
    const rnd = numbers(99);
    const block = Buffer.from(Array.from({ length: 700 }, () => rnd.next().value & 255));
    const noise = (n) => Buffer.from(Array.from({ length: n }, () => rnd.next().value & 255));
    return Buffer.concat([block, noise(300), block, noise(900), block.subarray(0, 516), noise(2000),
        block, noise(3300), block.subarray(100, 400), noise(5000), block, Buffer.alloc(1500, 0x41), noise(64)]);
}

const originals = { 'text.txt': text(), 'all_bytes.bin': allBytes(), 'long_matches.bin': longMatches() };
const dictionaries = { 1024: 'small', 2048: 'medium', 4096: 'large' };
const modes = ['binary', 'ascii'];

// ---- Writing and checking ------------------------------------------------------

for (const sub of ['originals', 'reference', 'ours'])
    fs.mkdirSync(path.join(dataDir, sub), { recursive: true });

let dynamite = null;
try {
    execFileSync('which', ['dynamite'], { stdio: 'ignore' });
    dynamite = 'dynamite';
} catch {
    console.log('dynamite not installed: binary streams are checked with node-pkware only');
}

const failures = [];
const scratch = fs.mkdtempSync('/tmp/implode-crosscheck-');
for (const [name, original] of Object.entries(originals)) {
    const originalPath = path.join(dataDir, 'originals', name);
    fs.writeFileSync(originalPath, original);
    for (const mode of modes) {
        for (const [dict, size] of Object.entries(dictionaries)) {
            const stream = `${name}.${mode}.${dict}.imp`;
            // The reference stream, kept when node-pkware reads it back
            // itself, and our decoder on it.
            const reference = Buffer.from(pkware.implode(new Uint8Array(original).buffer, mode, size));
            const referencePath = path.join(dataDir, 'reference', stream);
            let selfConsistent = false;
            try {
                selfConsistent = Buffer.from(pkware.explode(new Uint8Array(reference).buffer)).equals(original);
            } catch {
                selfConsistent = false;
            }
            if (!selfConsistent) {
                console.log(`${stream}: node-pkware cannot read back its own stream; no reference kept`);
                fs.rmSync(referencePath, { force: true });
            } else {
                fs.writeFileSync(referencePath, reference);
                const decodedByUs = path.join(scratch, stream + '.ours.out');
                try {
                    execFileSync(tool, ['explode', referencePath, decodedByUs], { stdio: 'inherit' });
                    if (!fs.readFileSync(decodedByUs).equals(original))
                        failures.push(`implode_stream explode of reference/${stream}: other bytes`);
                } catch {
                    failures.push(`implode_stream explode of reference/${stream}: refused`);
                }
            }
            // Our stream, and the independent decoders on it.
            const oursPath = path.join(dataDir, 'ours', stream);
            execFileSync(tool, ['implode', mode, dict, originalPath, oursPath]);
            const ours = fs.readFileSync(oursPath);
            try {
                const decoded = Buffer.from(pkware.explode(new Uint8Array(ours).buffer));
                if (!decoded.equals(original))
                    failures.push(`node-pkware explode of ours/${stream}: other bytes`);
            } catch (error) {
                failures.push(`node-pkware explode of ours/${stream}: ${error}`);
            }
            if (dynamite && mode === 'binary') {
                const out = path.join(scratch, stream + '.dynamite.out');
                execFileSync(dynamite, [oursPath, out]);
                if (!fs.readFileSync(out).equals(original))
                    failures.push(`dynamite of ours/${stream}`);
            }
            console.log(`${stream}: ${original.length} bytes, reference ${selfConsistent ? reference.length : '-'}, ours ${ours.length}`);
        }
    }
}
fs.rmSync(scratch, { recursive: true, force: true });
if (failures.length) {
    console.error('FAILED:\n  ' + failures.join('\n  '));
    process.exit(1);
}
console.log('every stream decompresses to its original');
