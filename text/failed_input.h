#pragma once

// A failure met while an input was read, carrying the input's name, so that
// whoever tells it names the right input however deep it was raised.

#include <exception>
#include <string>
#include <utility>

namespace tallywick {

class FailedInput : public std::exception {
public:
    FailedInput(std::string name, std::exception_ptr failure)
        : name_(std::move(name)), failure_(std::move(failure)) {}

    const std::string& Name() const noexcept { return name_; }
    [[noreturn]] void RethrowFailure() const { std::rethrow_exception(failure_); }
    const char* what() const noexcept override { return "an input failed"; }

private:
    std::string name_;
    std::exception_ptr failure_;
};

// Runs work on the input of that name: any failure is raised as its own.
template <typename Work>
decltype(auto) OnInput(const std::string& name, Work&& work) {
    try {
        return work();
    } catch (const FailedInput&) {
        throw;
    } catch (...) {
        throw FailedInput(name, std::current_exception());
    }
}

}  // namespace tallywick
