#pragma once

namespace tallywick::ui {

// Lets assistive technology read and edit the text box's text: its
// accessible interface, installed once whatever the number of boxes.
void InstallTextBoxAccessibility();

}  // namespace tallywick::ui
