#include "substitution/quadgram_tables.h"

namespace tallywick {

namespace english {
#include "substitution/tables/english.inc"
}
namespace french {
#include "substitution/tables/french.inc"
}
namespace german {
#include "substitution/tables/german.inc"
}
namespace italian {
#include "substitution/tables/italian.inc"
}
namespace portuguese {
#include "substitution/tables/portuguese.inc"
}
namespace spanish {
#include "substitution/tables/spanish.inc"
}

namespace {

#define TALLYWICK_QUADGRAM_TABLE(language)                                                  \
    QuadgramTable {                                                                         \
        language::kLanguage, language::kSource, language::kLicence, language::kLetters,     \
            language::kWordQuadgrams, language::kWordQuadgramTotal,                         \
            language::kLetterQuadgrams, language::kLetterQuadgramTotal                      \
    }

}  // namespace

const std::vector<QuadgramTable>& QuadgramTables() {
    static const std::vector<QuadgramTable> tables{
        TALLYWICK_QUADGRAM_TABLE(english), TALLYWICK_QUADGRAM_TABLE(french),
        TALLYWICK_QUADGRAM_TABLE(german),  TALLYWICK_QUADGRAM_TABLE(italian),
        TALLYWICK_QUADGRAM_TABLE(portuguese), TALLYWICK_QUADGRAM_TABLE(spanish)};
    return tables;
}

}  // namespace tallywick
