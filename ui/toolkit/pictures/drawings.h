#pragma once

// Our pictures, each drawn at every size it is shown at, smallest first. Qt
// reads them without a running application, so build tools use them too.

#include <array>

#include "ui/toolkit/pictures/open_folder_16.xpm"
#include "ui/toolkit/pictures/open_folder_32.xpm"
#include "ui/toolkit/pictures/open_folder_64.xpm"
#include "ui/toolkit/pictures/pen_16.xpm"
#include "ui/toolkit/pictures/pen_32.xpm"
#include "ui/toolkit/pictures/pen_48.xpm"
#include "ui/toolkit/pictures/pen_64.xpm"

namespace tallywick::pictures {

using Drawing = const char* const*;

// The program's icon: a blue pen.
constexpr std::array<Drawing, 4> kPen = {pen_16_xpm, pen_32_xpm, pen_48_xpm, pen_64_xpm};
// The picture of the import button: an open yellow folder.
constexpr std::array<Drawing, 3> kOpenFolder = {open_folder_16_xpm, open_folder_32_xpm,
                                                open_folder_64_xpm};

}  // namespace tallywick::pictures
