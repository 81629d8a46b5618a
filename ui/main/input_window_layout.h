#pragma once

// The Resize handler of the main window: keeps the window from being made
// smaller than its limits and makes the text box and the progress bar follow
// its size. The label and the buttons never move.

namespace tallywick::ui {

// What the handler needs of the main window, in twips. Any of these may raise
// a Failure when the window refuses it.
class ResizableInputWindow {
public:
    virtual ~ResizableInputWindow() = default;

    virtual float ScaleWidth() = 0;
    virtual float ScaleHeight() = 0;
    virtual void SetOuterWidth(float twips) = 0;
    virtual void SetOuterHeight(float twips) = 0;
    virtual void SetTextWidth(float twips) = 0;
    virtual void SetTextHeight(float twips) = 0;
    virtual void SetProgressBarWidth(float twips) = 0;
    virtual void MoveProgressBar(float left, float top) = 0;
};

// Runs the six steps in order, each reading the client size afresh. A step
// the window refuses is skipped silently and the next one runs.
void LayOutInputWindow(ResizableInputWindow& window);

}  // namespace tallywick::ui
