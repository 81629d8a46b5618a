#pragma once

#include <QAccessible>
#include <QString>

namespace tallywick::ui {

// Gives assistive technology `Interface` for every widget of class `Widget`:
// the toolkit's factory installed once for the class, before any interface
// of one is asked for (a name set in its constructor asks for one).
template <typename Widget, typename Interface>
void InstallAccessibleInterface() {
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& className, QObject* object) -> QAccessibleInterface* {
                if (className == QLatin1String(Widget::staticMetaObject.className()) &&
                    object->isWidgetType()) {
                    return new Interface(static_cast<Widget*>(object));
                }
                return nullptr;
            });
        return true;
    }();
    (void)installed;
}

}  // namespace tallywick::ui
