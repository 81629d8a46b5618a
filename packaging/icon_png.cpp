// Writes the program's icon at one size as a PNG for the desktop's icon theme:
// the pen drawn at that size, or else the largest drawing whose size divides
// it, enlarged by whole pixels so it stays as crisp as it was drawn.

#include <QImage>
#include <QString>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "ui/pictures/drawings.h"

int main(int argc, char* argv[]) {
    int size = 0;
    const std::string_view sizeText = argc == 3 ? argv[1] : "";
    const auto [end, error] =
        std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (argc != 3 || error != std::errc() || end != sizeText.data() + sizeText.size() ||
        size <= 0) {
        std::fputs("usage: icon_png SIZE FILE\n", stderr);
        return 2;
    }
    QImage drawing;
    for (const tallywick::pictures::Drawing candidate : tallywick::pictures::kPen) {
        const QImage image(candidate);
        if (size % image.width() == 0) {
            drawing = image;
        }
    }
    if (drawing.isNull()) {
        std::fprintf(stderr, "icon_png: no drawing of the pen fits %d pixels\n", size);
        return 1;
    }
    const QImage icon = drawing.convertToFormat(QImage::Format_ARGB32)
                            .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "icon_png: %s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
