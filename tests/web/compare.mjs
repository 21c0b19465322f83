// Two pictures of a window compared pixel by pixel, as a person would
// compare them: a pixel matches where the other picture has a pixel of
// nearly its colour at the same place or one pixel beside it, so that text
// laid out by another rasterizer, whose glyphs' edges shade differently and
// may stand a pixel apart, still matches, while a control, a line or a
// letter missing, misplaced or of another colour does not.
import { encodePng } from './png.mjs';

// How far two colours may be apart, in the largest of their channels, to
// count as the same.
export const kColourTolerance = 64;
// How far a pixel's match may stand, in pixels, across or down.
export const kReach = 1;

function near(a, i, b, j) {
    return Math.abs(a[i] - b[j]) <= kColourTolerance && Math.abs(a[i + 1] - b[j + 1]) <= kColourTolerance &&
        Math.abs(a[i + 2] - b[j + 2]) <= kColourTolerance;
}

function matchedIn(from, x, y, to) {
    const i = 4 * (y * from.width + x);
    for (let dy = -kReach; dy <= kReach; ++dy) {
        for (let dx = -kReach; dx <= kReach; ++dx) {
            const tx = x + dx;
            const ty = y + dy;
            if (tx < 0 || ty < 0 || tx >= to.width || ty >= to.height)
                continue;
            if (near(from.data, i, to.data, 4 * (ty * to.width + tx)))
                return true;
        }
    }
    return false;
}

// {sameSize, unmatched, fraction, diff}: the pixels of either picture
// that have no match in the other, their share of the picture, and a
// picture of them in red over the first one greyed.
export function comparePictures(a, b) {
    if (a.width !== b.width || a.height !== b.height)
        return { sameSize: false, unmatched: a.width * a.height, fraction: 1, diff: null };
    const diff = { width: a.width, height: a.height, data: Buffer.alloc(a.data.length) };
    let unmatched = 0;
    for (let y = 0; y < a.height; ++y) {
        for (let x = 0; x < a.width; ++x) {
            const i = 4 * (y * a.width + x);
            const bad = !matchedIn(a, x, y, b) || !matchedIn(b, x, y, a);
            const grey = (a.data[i] + a.data[i + 1] + a.data[i + 2]) / 6 + 128;
            diff.data[i] = bad ? 255 : grey;
            diff.data[i + 1] = bad ? 0 : grey;
            diff.data[i + 2] = bad ? 0 : grey;
            diff.data[i + 3] = 255;
            if (bad)
                ++unmatched;
        }
    }
    return { sameSize: true, unmatched, fraction: unmatched / (a.width * a.height), diff: encodePng(diff) };
}
