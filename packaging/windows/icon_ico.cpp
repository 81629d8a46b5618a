// Writes the program's icon for Windows: one .ico file holding the pen at
// every size Windows asks for, from the small list view to the large tiles.
// Each image is stored as a PNG, which Windows reads in icons since Vista.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "packaging/pen_icon.h"

namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

void AppendLittleEndian(QByteArray& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: icon_ico FILE\n", stderr);
        return 2;
    }
    std::vector<QByteArray> images;
    for (const int size : kSizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!tallywick::packaging::PenIcon(size).save(&buffer, "PNG")) {
            std::fprintf(stderr, "icon_ico: the %d-pixel pen cannot be drawn\n", size);
            return 1;
        }
        images.push_back(png);
    }

    QByteArray icon;
    const auto count = static_cast<std::uint32_t>(images.size());
    AppendLittleEndian(icon, 0, 2);  // reserved
    AppendLittleEndian(icon, 1, 2);  // an icon, not a cursor
    AppendLittleEndian(icon, count, 2);
    std::uint32_t offset = 6 + 16 * count;
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A size of 256 is written as 0: the field is one byte.
        const auto side = static_cast<std::uint32_t>(kSizes[i] % 256);
        AppendLittleEndian(icon, side, 1);
        AppendLittleEndian(icon, side, 1);
        AppendLittleEndian(icon, 0, 1);   // no palette
        AppendLittleEndian(icon, 0, 1);   // reserved
        AppendLittleEndian(icon, 1, 2);   // colour planes
        AppendLittleEndian(icon, 32, 2);  // bits per pixel
        AppendLittleEndian(icon, static_cast<std::uint32_t>(images[i].size()), 4);
        AppendLittleEndian(icon, offset, 4);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const QByteArray& image : images) {
        icon.append(image);
    }

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(icon) != icon.size() || !file.flush()) {
        std::fprintf(stderr, "icon_ico: %s: cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
