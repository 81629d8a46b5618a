#include "ui/letters/substitution_text_accessible.h"

#include <QAccessibleWidget>

#include "ui/letters/substitution_text_view.h"

namespace tallywick::ui {

namespace {

class AccessibleSubstitutionText final : public QAccessibleWidget {
public:
    explicit AccessibleSubstitutionText(SubstitutionTextView* view)
        : QAccessibleWidget(view, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return static_cast<const SubstitutionTextView*>(widget())->RowsInSight();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* SubstitutionTextInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(SubstitutionTextView::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new AccessibleSubstitutionText(static_cast<SubstitutionTextView*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallSubstitutionTextAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(SubstitutionTextInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace tallywick::ui
