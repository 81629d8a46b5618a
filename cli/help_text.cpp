#include "cli/help_text.h"

#include "cli/version.h"

namespace tallywick::cli {

std::string UsageText() {
    return "Usage: tallywick [FILE...]\n"
           "       tallywick --report [--format text|json] [FILE...]\n"
           "       tallywick --help | --version\n";
}

std::string HelpText() {
    return UsageText() +
           "\n"
           "Counts how often each letter A-Z occurs in a text.\n"
           "\n"
           "Without --report, opens the main window and imports each FILE in order,\n"
           "as the folder button would.\n"
           "\n"
           "  --report         count the characters of the FILEs taken together, in\n"
           "                   order, and write the report to standard output; no\n"
           "                   window is opened and no display is needed. Without a\n"
           "                   FILE, or for a FILE named -, standard input is read.\n"
           "  --format FORMAT  text (the default): the report that Analyse puts on the\n"
           "                   clipboard, each line ending in a line feed;\n"
           "                   json: the same figures for programs, as one object with\n"
           "                   \"characters\" (the length), \"letters\" (the letter total),\n"
           "                   \"counts\" (\"A\" to \"Z\" and \"misc\"), and \"reportShares\"\n"
           "                   and \"tableShares\" (\"A\" to \"Z\", in percent).\n"
           "  --help           show this help and exit.\n"
           "  --version        show the version and exit.\n"
           "\n"
           "Files are read as UTF-16 after a byte-order mark, and otherwise as UTF-8,\n"
           "each byte that is not part of valid UTF-8 being a Windows-1252 character.\n"
           "The window toolkit's options, such as -platform offscreen, are accepted too.\n"
           "\n"
           "Exit status: 0 done; 1 no display can be used, the windows are not built\n"
           "in, or the report cannot be written; 2 a wrong option or a FILE that\n"
           "cannot be read (then no report is written).\n";
}

std::string VersionText() { return std::string("tallywick ") + kVersion + "\n"; }

}  // namespace tallywick::cli
