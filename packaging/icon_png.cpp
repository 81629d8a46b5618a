// Writes the program's icon at one size as a PNG for the desktop's icon theme.

#include <QString>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "packaging/pen_icon.h"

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
    const QImage icon = tallywick::packaging::PenIcon(size);
    if (icon.isNull()) {
        std::fprintf(stderr, "icon_png: no drawing of the pen fits %d pixels\n", size);
        return 1;
    }
    if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "icon_png: %s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
