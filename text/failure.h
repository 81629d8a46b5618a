#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tallywick {

// One kind of failure as users know it: a number and its description.
struct FailureKind {
    int number;
    std::string_view description;
};

// Every failure the program itself raises, in one table.
namespace failures {
inline constexpr FailureKind kOverflow{6, "Overflow"};
inline constexpr FailureKind kOutOfMemory{7, "Out of memory"};
inline constexpr FailureKind kInternalError{51, "Internal error"};
inline constexpr FailureKind kFileNotFound{53, "File not found"};
inline constexpr FailureKind kDeviceIoError{57, "Device I/O error"};
inline constexpr FailureKind kPermissionDenied{70, "Permission denied"};
inline constexpr FailureKind kPathFileAccessError{75, "Path/File access error"};
inline constexpr FailureKind kPathNotFound{76, "Path not found"};
inline constexpr FailureKind kInvalidPropertyValue{380, "Invalid property value"};
inline constexpr FailureKind kCantSizeMinimizedForm{
    384, "A form can't be moved or sized while minimized or maximized"};
inline constexpr FailureKind kCancelWasSelected{32755, "Cancel was selected"};
}  // namespace failures

// A run-time failure as the user is told of it: a number and a description.
// The toolkit layer, the import and the analysis all raise this one type, so
// every handler meets failures the same way whichever layer refused.
class Failure : public std::runtime_error {
public:
    Failure(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    explicit Failure(FailureKind kind) : Failure(kind.number, std::string(kind.description)) {}

    int Number() const noexcept { return number_; }
    std::string Description() const { return what(); }
    bool Is(FailureKind kind) const noexcept { return number_ == kind.number; }

private:
    int number_;
};

// Any exception as the failure a user is told of: a Failure as it is, a lack
// of memory as 7 "Out of memory", anything else as 51 "Internal error".
Failure AsFailure(const std::exception& exception);

// The title of a failure's message box: "Error 7 occured", "Error-7 occured".
std::string FailureTitle(const Failure& failure);

}  // namespace tallywick
