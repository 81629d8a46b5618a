#include "ui/letters/view_choices.h"

#include <QSettings>

namespace tallywick::ui {

namespace {

const QString kMode = QStringLiteral("letterFrequencies/letters");
const QString kReference = QStringLiteral("letterFrequencies/reference");
const QString kSortColumn = QStringLiteral("letterFrequencies/sortColumn");
const QString kSortOrder = QStringLiteral("letterFrequencies/sortDescending");
const QString kGeometry = QStringLiteral("letterFrequencies/geometry");

}  // namespace

ViewChoices LoadViewChoices() {
    const QSettings settings;
    ViewChoices choices;
    choices.mode =
        LetterModeNamed(settings.value(kMode).toString().toStdString()).value_or(LetterMode::AToZ);
    choices.reference = settings.value(kReference).toString();
    choices.sortColumn = std::max(0, settings.value(kSortColumn).toInt());
    choices.sortOrder =
        settings.value(kSortOrder).toBool() ? Qt::DescendingOrder : Qt::AscendingOrder;
    return choices;
}

void SaveViewChoices(const ViewChoices& choices) {
    QSettings settings;
    settings.setValue(kMode, QString::fromUtf8(LetterModeName(choices.mode)));
    settings.setValue(kReference, choices.reference);
    settings.setValue(kSortColumn, choices.sortColumn);
    settings.setValue(kSortOrder, choices.sortOrder == Qt::DescendingOrder);
}

QByteArray LoadViewGeometry() { return QSettings().value(kGeometry).toByteArray(); }

void SaveViewGeometry(const QByteArray& geometry) { QSettings().setValue(kGeometry, geometry); }

}  // namespace tallywick::ui
