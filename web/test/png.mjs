// Two PNG files hold the same picture: the same header and the same rows
// once their image data is inflated (the page's deflate and zlib's write
// different streams of the same bytes).
import zlib from 'zlib';

function decoded(png) {
  const bytes = Buffer.from(png);
  let header = null;
  const data = [];
  for (let at = 8; at + 8 <= bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') header = Buffer.from(body);
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  return header && { header: header, rows: zlib.inflateSync(Buffer.concat(data)) };
}

export function samePicture(a, b) {
  if (!a || !b) return false;
  const x = decoded(a);
  const y = decoded(b);
  return Boolean(x && y) && Buffer.compare(x.header, y.header) === 0 && Buffer.compare(x.rows, y.rows) === 0;
}
