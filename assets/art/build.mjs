// Draws every picture of the game: node build.mjs OUT_DIR [NAME_FILTER]
//
// Each module in pictures/ default-exports an array of { file, width, height, draw }, where draw()
// returns the markup inside the <svg> element. A picture may also set `oversample`, the factor by
// which it is drawn larger and then reduced; small pictures default to 2 and large ones to 1.
// The marks of every picture (see kit/layout.mjs) go to marks.tsv, a box a line:
// picture, name, left, right, bottom, top.

import { cp, mkdir, readdir, writeFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import sharp from 'sharp';
import { svgDocument } from './kit/svg.mjs';

const ROOT = path.dirname(fileURLToPath(import.meta.url));
const SMALL_AREA = 300 * 300;

async function loadPictures() {
  const folder = path.join(ROOT, 'pictures');
  const modules = (await readdir(folder)).filter((name) => name.endsWith('.mjs')).sort();
  const pictures = new Map();
  for (const name of modules) {
    const module = await import(pathToFileURL(path.join(folder, name)));
    for (const picture of module.default) {
      if (pictures.has(picture.file)) throw new Error(`${name}: ${picture.file} is drawn twice`);
      pictures.set(picture.file, picture);
    }
  }
  return [...pictures.values()];
}

async function render({ file, width, height, draw, oversample }, outDir) {
  const scale = oversample ?? (width * height <= SMALL_AREA ? 2 : 1);
  const svg = Buffer.from(svgDocument(width, height, draw(), scale));
  let image = sharp(svg);
  if (scale !== 1) {
    // Through raw pixels, or sharp would simply draw the SVG at the smaller size.
    const { data, info } = await image.raw().toBuffer({ resolveWithObject: true });
    const raw = { width: info.width, height: info.height, channels: info.channels };
    image = sharp(data, { raw }).resize(width, height, { kernel: 'cubic' });
  }
  const target = path.join(outDir, file);
  await mkdir(path.dirname(target), { recursive: true });
  if (file.endsWith('.jpg')) image.jpeg({ quality: 93, chromaSubsampling: '4:4:4' });
  else image.ensureAlpha().png();
  await image.toFile(target);
}

async function writeMarks(pictures, outDir) {
  const lines = pictures.flatMap(({ file, marks = {} }) =>
    Object.entries(marks).flatMap(([name, boxes]) =>
      boxes.map((edges) => [file, name, ...edges].join('\t'))));
  await writeFile(path.join(outDir, 'marks.tsv'), lines.map((line) => `${line}\n`).join(''));
}

async function renderAll(pictures, outDir) {
  const area = (picture) => picture.width * picture.height;
  const queue = [...pictures].sort((a, b) => area(b) - area(a));
  async function work() {
    while (queue.length > 0) {
      const picture = queue.shift();
      await render(picture, outDir).catch((error) => {
        throw new Error(`${picture.file}: ${error.message}`, { cause: error });
      });
    }
  }
  await Promise.all(Array.from({ length: availableParallelism() }, work));
}

const [outDir, nameFilter = ''] = process.argv.slice(2);
if (!outDir) {
  console.error('usage: node build.mjs OUT_DIR [NAME_FILTER]   (a regular expression)');
  process.exit(2);
}

sharp.concurrency(1);
const wanted = new RegExp(nameFilter);
const everyPicture = await loadPictures();
const pictures = everyPicture.filter(({ file }) => wanted.test(file));
await mkdir(outDir, { recursive: true });
await writeMarks(everyPicture, outDir);
await renderAll(pictures, outDir);
const particles = path.join(ROOT, 'particles');
if (existsSync(particles)) await cp(particles, outDir, { recursive: true });
console.log(`Drew ${pictures.length} pictures into ${outDir}`);
