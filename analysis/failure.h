#pragma once

#include <stdexcept>
#include <string>

namespace tallywick {

// A run-time failure as the user is told of it: a number and a description.
// The toolkit layer, the import and the analysis all raise this one type, so
// every handler meets failures the same way whichever layer refused.
class Failure : public std::runtime_error {
public:
    Failure(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}

    int Number() const noexcept { return number_; }
    std::string Description() const { return what(); }

private:
    int number_;
};

// Any exception as the failure a user is told of: a Failure as it is, a lack
// of memory as 7 "Out of memory", anything else as 51 "Internal error".
Failure AsFailure(const std::exception& exception);

// The title of a failure's message box: "Error 7 occured", "Error-7 occured".
std::string FailureTitle(const Failure& failure);

}  // namespace tallywick
