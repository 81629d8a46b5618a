#pragma once

namespace tallywick::ui {

// What the user sees while a command reads a file or counts a long text: the
// busy pointer over every window of the program, and windows drawn as they
// now are (a dialog just closed leaves no picture of itself behind).
class LongWork {
public:
    LongWork() = default;
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;
    ~LongWork() { End(); }

    // Shows the busy pointer and repaints the windows once, taking no user
    // input meanwhile. Begun twice, it ends once.
    void Begin();
    // The pointer of work that still takes a click: a Cancel button shows.
    void AllowClicks();
    // Gives the pointer back; before any message box and when the command ends.
    void End();

private:
    bool busy_ = false;
};

}  // namespace tallywick::ui
