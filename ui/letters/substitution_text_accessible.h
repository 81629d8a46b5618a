#pragma once

namespace tallywick::ui {

// Lets assistive technology read the substitution view's painted text: the
// rows in sight, each with its plain text, as the view's value. Installed
// once whatever the number of views.
void InstallSubstitutionTextAccessibility();

}  // namespace tallywick::ui
