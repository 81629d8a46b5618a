#include "ui/letters/substitution_text_accessible.h"

#include <QAccessibleWidget>

#include "ui/letters/substitution_text_view.h"
#include "ui/toolkit/accessible_factory.h"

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

}  // namespace

void InstallSubstitutionTextAccessibility() {
    InstallAccessibleInterface<SubstitutionTextView, AccessibleSubstitutionText>();
}

}  // namespace tallywick::ui
