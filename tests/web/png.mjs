// PNG images read and written without a library: what lsc-render writes
// (8-bit RGB or RGBA, not interlaced) and what the browser's screenshots
// are, as RGBA pixels, and a picture of where two images differ written
// back for a person to look at.
import { deflateSync, inflateSync } from 'node:zlib';

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a);
    const pb = Math.abs(p - b);
    const pc = Math.abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

// {width, height, data}: data holds 4 bytes a pixel, row by row.
export function decodePng(bytes) {
    if (!bytes.subarray(0, 8).equals(kSignature))
        throw new Error('not a PNG file');
    let offset = 8;
    let header;
    const compressed = [];
    while (offset < bytes.length) {
        const length = bytes.readUInt32BE(offset);
        const type = bytes.toString('latin1', offset + 4, offset + 8);
        const chunk = bytes.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR') {
            header = { width: chunk.readUInt32BE(0), height: chunk.readUInt32BE(4), depth: chunk[8],
                colourType: chunk[9], interlace: chunk[12] };
        } else if (type === 'IDAT') {
            compressed.push(chunk);
        } else if (type === 'IEND') {
            break;
        }
        offset += 12 + length;
    }
    const channels = { 2: 3, 6: 4 }[header.colourType];
    if (header.depth !== 8 || !channels || header.interlace !== 0)
        throw new Error(`a PNG of depth ${header.depth}, colour type ${header.colourType} is not read here`);
    const raw = inflateSync(Buffer.concat(compressed));
    const { width, height } = header;
    const stride = width * channels;
    const rows = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const left = x >= channels ? rows[y * stride + x - channels] : 0;
            const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
            const upLeft = y > 0 && x >= channels ? rows[(y - 1) * stride + x - channels] : 0;
            const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
            rows[y * stride + x] = (line[x] + predicted) & 0xff;
        }
    }
    const data = Buffer.alloc(width * height * 4);
    for (let i = 0; i < width * height; ++i) {
        data[4 * i] = rows[channels * i];
        data[4 * i + 1] = rows[channels * i + 1];
        data[4 * i + 2] = rows[channels * i + 2];
        data[4 * i + 3] = channels === 4 ? rows[channels * i + 3] : 255;
    }
    return { width, height, data };
}

const kCrcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k)
        c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});

function crc32(buffer) {
    let c = 0xffffffff;
    for (const byte of buffer)
        c = kCrcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, 'latin1');
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, crc]);
}

// An RGBA image as a PNG file.
export function encodePng({ width, height, data }) {
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header[8] = 8;
    header[9] = 6;
    const raw = Buffer.alloc((width * 4 + 1) * height);
    for (let y = 0; y < height; ++y)
        data.copy(raw, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
    return Buffer.concat([kSignature, chunk('IHDR', header), chunk('IDAT', deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}
