#pragma once

// Client and outer sizes of a top-level window, in twips. The client size
// excludes the frame; the outer size includes it, as the window system
// reports it.

class QWidget;

namespace tallywick::ui {

// A minimised window reports a client size of 0 by 0.
float ScaleWidth(const QWidget& window);
float ScaleHeight(const QWidget& window);

// Refused with failure 384 while the window is minimised or maximised.
void SetOuterWidth(QWidget& window, float twips);
void SetOuterHeight(QWidget& window, float twips);

// Sets the client size, as a window is created with.
void SetClientSize(QWidget& window, float width, float height);

}  // namespace tallywick::ui
