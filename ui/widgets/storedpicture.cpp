#include "widgets/storedpicture.h"

#include <QtEndian>

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kMagic = "LSCP";
constexpr qsizetype kHeaderSize = 12;

} // namespace

namespace StoredPicture {

QByteArray encode(const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    QByteArray stored(kHeaderSize + 4 * qsizetype(pixels.width()) * pixels.height(), Qt::Uninitialized);
    char *out = stored.data();
    std::copy(kMagic.begin(), kMagic.end(), out);
    qToLittleEndian<quint32>(quint32(pixels.width()), out + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), out + 8);
    out += kHeaderSize;
    for (int y = 0; y < pixels.height(); ++y, out += 4 * pixels.width())
        qToLittleEndian<quint32>(pixels.constScanLine(y), pixels.width(), out);
    return stored;
}

QImage decode(QByteArray stored)
{
    if (stored.size() < kHeaderSize || !stored.startsWith(QByteArrayView(kMagic.data(), qsizetype(kMagic.size()))))
        return {};
    const quint32 width = qFromLittleEndian<quint32>(stored.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(stored.constData() + 8);
    if (width == 0 || height == 0 || width > 32768 || height > 32768
        || stored.size() != kHeaderSize + 4 * qsizetype(width) * height)
        return {};
    // The pixels turned into the machine's order where they stand (nothing
    // to do on a little-endian one), and the image made on them: the
    // buffer lives as long as the image does.
    auto *buffer = new QByteArray(std::move(stored));
    uchar *pixels = reinterpret_cast<uchar *>(buffer->data()) + kHeaderSize;
    qFromLittleEndian<quint32>(pixels, qsizetype(width) * height, pixels);
    return QImage(pixels, int(width), int(height), int(4 * width), QImage::Format_RGB32,
                  [](void *held) { delete static_cast<QByteArray *>(held); }, buffer);
}

} // namespace StoredPicture
