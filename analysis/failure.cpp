#include "analysis/failure.h"

#include <new>

#include "analysis/number_text.h"

namespace tallywick {

Failure AsFailure(const std::exception& exception) {
    if (const auto* failure = dynamic_cast<const Failure*>(&exception)) {
        return *failure;
    }
    if (dynamic_cast<const std::bad_alloc*>(&exception) != nullptr) {
        return Failure(failures::kOutOfMemory);
    }
    return Failure(failures::kInternalError);
}

std::string FailureTitle(const Failure& failure) {
    return "Error" + NumberText(std::int64_t{failure.Number()}) + " occured";
}

}  // namespace tallywick
