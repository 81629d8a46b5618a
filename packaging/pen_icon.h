#pragma once

// The program's icon at one size: the pen drawn at that size, or else the
// largest drawing whose size divides it, enlarged by whole pixels so it
// stays as crisp as it was drawn. Null when no drawing fits.

#include <QImage>

#include "ui/toolkit/pictures/drawings.h"

namespace tallywick::packaging {

inline QImage PenIcon(int size) {
    QImage drawing;
    for (const pictures::Drawing candidate : pictures::kPen) {
        const QImage image(candidate);
        if (size % image.width() == 0) {
            drawing = image;
        }
    }
    if (drawing.isNull()) {
        return drawing;
    }
    return drawing.convertToFormat(QImage::Format_ARGB32)
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace tallywick::packaging
