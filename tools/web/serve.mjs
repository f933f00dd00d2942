// A static file server for the web build on 127.0.0.1, as a plain static host serves
// it: the right types (application/wasm streams), gzip when the browser asks, and
// revalidation on every load so a rebuilt site is never taken from a stale cache.
//   node tools/web/serve.mjs SITE [PORT]
// Tests mount further folders under a prefix (startServer's `mounts`), e.g. the
// repository's tests/ under /tests/, so driver scripts come from the same origin.
import { createServer } from 'node:http';
import { createReadStream, promises as fs } from 'node:fs';
import { createGzip } from 'node:zlib';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.script': 'text/plain; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
};

// Inside `root` only: a request path never reaches outside the folder it names.
function resolveInside(root, urlPath) {
  const rel = path.normalize(decodeURIComponent(urlPath)).replace(/^([/\\])+/, '');
  const full = path.resolve(root, rel);
  if (full !== root && !full.startsWith(root + path.sep)) return null;
  return full;
}

function send(res, status, text) {
  res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-store' });
  res.end(text);
}

export function startServer({ root, port = 0, mounts = {}, gzip = true, log = false }) {
  const base = path.resolve(root);
  const prefixes = Object.entries(mounts).map(([prefix, dir]) => [prefix.replace(/\/?$/, '/'), path.resolve(dir)]);
  const server = createServer(async (req, res) => {
    let urlPath;
    try {
      urlPath = new URL(req.url, 'http://localhost').pathname;
    } catch (e) {
      return send(res, 400, 'bad request');
    }
    if (req.method !== 'GET' && req.method !== 'HEAD') return send(res, 405, 'method not allowed');
    let dir = base;
    let rest = urlPath;
    for (const [prefix, mounted] of prefixes) {
      if (urlPath.startsWith(prefix)) {
        dir = mounted;
        rest = urlPath.slice(prefix.length - 1);
        break;
      }
    }
    if (rest.endsWith('/')) rest += 'index.html';
    let file;
    try {
      file = resolveInside(dir, rest);
    } catch (e) {
      file = null;
    }
    if (!file) return send(res, 404, 'not found');
    let stat;
    try {
      stat = await fs.stat(file);
    } catch (e) {
      stat = null;
    }
    if (!stat || !stat.isFile()) {
      if (log) console.log(`404 ${urlPath}`);
      return send(res, 404, 'not found');
    }
    const type = TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream';
    const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache', ETag: etag, Vary: 'Accept-Encoding' };
    if (req.headers['if-none-match'] === etag) {
      res.writeHead(304, headers);
      return res.end();
    }
    const compress = gzip && /\bgzip\b/.test(req.headers['accept-encoding'] || '') && stat.size > 1024;
    if (compress) headers['Content-Encoding'] = 'gzip';
    else headers['Content-Length'] = stat.size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') return res.end();
    const stream = createReadStream(file);
    stream.on('error', () => res.destroy());
    if (compress) stream.pipe(createGzip({ level: 6 })).pipe(res);
    else stream.pipe(res);
    if (log) console.log(`200 ${urlPath}`);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const { port: bound } = server.address();
      resolve({ server, url: `http://127.0.0.1:${bound}/`, close: () => new Promise((r) => server.close(r)) });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, portText] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node tools/web/serve.mjs SITE [PORT]');
    process.exit(2);
  }
  const port = portText === undefined ? 8080 : Number(portText);
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error(`serve: '${portText}' is not a port number`);
    process.exit(2);
  }
  startServer({ root: site, port, log: true })
    .then(({ url }) => console.log(`Serving ${path.resolve(site)} on ${url} (Ctrl+C stops)`))
    .catch((e) => {
      console.error(`serve: ${e.message}`);
      process.exit(1);
    });
}
