#pragma once

#include <QByteArray>
#include <QImage>

// A bitmap stored as its pixels, for a picture that must show the moment
// the program starts: reading it is a copy, where a PNG of it takes a
// millisecond to decode. The resource compiler packs it (zstd), which
// makes it smaller than the PNG and unpacks it twenty times faster.
//
// The layout, version 1: the bytes "LSCP", the width and the height as
// 32-bit little-endian numbers, then the rows from the top, each pixel a
// 32-bit little-endian 0xffRRGGBB (QImage::Format_RGB32).
namespace StoredPicture {

// An opaque image's pixels in that layout.
QByteArray encode(const QImage &image);

// The image held in `stored`, sharing its memory; a null image where
// `stored` is not a picture in that layout.
QImage decode(QByteArray stored);

} // namespace StoredPicture
