// A static server for the built site that sends the .br or .gz copy
// scripts/build-web.sh wrote beside a file when the browser takes that
// encoding, as a production server set up for it would (README: serving the
// site). For the benchmarks; it binds 127.0.0.1 only.
//
//   node bench/lighthouse/serve.mjs SITE_DIR PORT
import { createServer } from 'node:http';
import { stat, readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const [root, port] = process.argv.slice(2);
if (!root || !port) {
  console.error('usage: node serve.mjs SITE_DIR PORT');
  process.exit(2);
}

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
};

async function isFile(path) {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}

createServer(async (request, response) => {
  const url = new URL(request.url, 'http://localhost');
  let path = decodeURIComponent(url.pathname);
  if (path.endsWith('/')) path += 'index.html';
  const file = normalize(join(root, path));
  if (!file.startsWith(normalize(root) + sep) || !(await isFile(file))) {
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    response.end('not found');
    return;
  }
  const accepted = String(request.headers['accept-encoding'] || '');
  let body = file;
  let encoding = null;
  for (const [name, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (accepted.includes(name) && (await isFile(file + suffix))) {
      body = file + suffix;
      encoding = name;
      break;
    }
  }
  const headers = {
    'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
    'Cache-Control': path.startsWith('/art/') || path.startsWith('/icons/') ? 'public, max-age=86400' : 'no-cache',
    Vary: 'Accept-Encoding',
  };
  if (encoding) headers['Content-Encoding'] = encoding;
  const data = await readFile(body);
  headers['Content-Length'] = String(data.length);
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : data);
}).listen(Number(port), '127.0.0.1', () => console.log(`Serving ${root} on http://127.0.0.1:${port}/`));
