#pragma once

#include <string>
#include <vector>

class QMimeData;

namespace tallywick::ui {

// What a drop on the main window carries, and so what becomes of it.
struct Drop {
    enum class Kind {
        Files,    // local files: each is imported as if chosen in the dialog
        Text,     // plain text: the text box inserts it where it is dropped
        Refused,  // anything else, also a link to a file that is not local
    };
    Kind kind = Kind::Refused;
    std::vector<std::string> files;  // UTF-8 paths, in the order dropped
};

Drop WhatIsDropped(const QMimeData& data);

}  // namespace tallywick::ui
