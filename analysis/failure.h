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

}  // namespace tallywick
