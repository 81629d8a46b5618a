#pragma once

#include <functional>
#include <utility>

namespace tallywick::ui {

// Where a test answers a window that would wait for the user: while an
// answer is set, the window asks it instead of showing itself, so tests and
// benchmarks run without anyone at the screen. Clear() restores the window.
template <typename Signature>
class TestAnswer {
public:
    void Set(std::function<Signature> answer) { answer_ = std::move(answer); }
    void Clear() { answer_ = nullptr; }
    explicit operator bool() const { return static_cast<bool>(answer_); }

    template <typename... Arguments>
    decltype(auto) operator()(Arguments&&... arguments) const {
        return answer_(std::forward<Arguments>(arguments)...);
    }

private:
    std::function<Signature> answer_;
};

}  // namespace tallywick::ui
