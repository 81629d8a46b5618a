#include "text/failure.h"

#include <charconv>
#include <new>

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
    // The number as NumberText writes it, a blank before 0 or more; written
    // here so that the failure table needs nothing above it.
    const int number = failure.Number();
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    return std::string("Error") + (number < 0 ? "" : " ") + std::string(digits, written.ptr) +
           " occured";
}

}  // namespace tallywick
