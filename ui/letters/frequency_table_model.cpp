/*
 * Serves the rows a subclass hands to SetRows to any Qt view: display text, right-aligned numbers,
 * and under kSortRole the raw values a sorting proxy compares. Rows and header are replaced
 * together inside one model reset. The reference column exists only while the header names one, so
 * there are three or four columns. Cell tool tips are the one cell role left to the subclass,
 * through ToolTip.
 */
#include "ui/letters/frequency_table_model.h"

#include "ui/toolkit/number_strings.h"

namespace tallywick::ui {

void FrequencyTableModel::SetRows(std::vector<Row> rows, Header header) {
    // A reset rather than row signals, because the row count and the column count may both change
    // at once; any index a view or proxy held is void afterwards.
    beginResetModel();
    rows_ = std::move(rows);
    header_ = std::move(header);
    endResetModel();
}

int FrequencyTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FrequencyTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    // ReferenceShare is the fourth column's number, 3, so without a reference only the first three
    // columns exist.
    return header_.reference.isEmpty() ? ReferenceShare : ReferenceShare + 1;
}

QVariant FrequencyTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    // The index is valid, so its row lies within rows_; RowAt itself checks nothing.
    const Row& row = RowAt(index.row());
    const auto column = static_cast<Column>(index.column());
    switch (role) {
        case Qt::DisplayRole:
            switch (column) {
                case Counted:
                    return row.counted;
                case Count:
                    return DigitsOf(row.count);
                case Share:
                    return TwoDecimals(row.share);
                case ReferenceShare:
                    // An en dash rather than 0.00 where the reference gives no share.
                    return row.reference ? TwoDecimals(*row.reference) : QStringLiteral("\u2013");
            }
            break;
        case Qt::ToolTipRole:
            return ToolTip(row, column);
        case Qt::TextAlignmentRole:
            // Letters are centred and numbers right-aligned so their digits line up; the flags go
            // back as an int.
            return ((column == Counted ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter)
                .toInt();
        case kSortRole:
            switch (column) {
                case Counted:
                    // The row's own place, so sorting this column ascending gives back the order
                    // SetRows was given.
                    return index.row();
                case Count:
                    // As a 64-bit integer, so counts past the range of int still compare in order.
                    return QVariant::fromValue<qint64>(row.count);
                case Share:
                    return row.share;
                case ReferenceShare:
                    // What a reference does not list is rarer than anything it does.
                    return row.reference.value_or(-1.0);
            }
            break;
        default:
            break;
    }
    return {};
}

QVariant FrequencyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers keep the base class's answer.
    if (orientation != Qt::Horizontal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const auto column = static_cast<Column>(section);
    switch (role) {
        case Qt::DisplayRole:
            switch (column) {
                case Counted:
                    return header_.counted;
                case Count:
                    return QStringLiteral("Count");
                case Share:
                    return QStringLiteral("Share %");
                case ReferenceShare:
                    return header_.reference;
            }
            break;
        case Qt::ToolTipRole:
            switch (column) {
                case Counted:
                    return QStringLiteral("Sort A to Z, or Z to A");
                case Count:
                    return QStringLiteral("Sort by count, the most frequent first");
                case Share:
                    return header_.shareToolTip;
                case ReferenceShare:
                    return header_.referenceToolTip;
            }
            break;
        case Qt::InitialSortOrderRole:
            // Frequencies are read from the most frequent down.
            return column == Counted ? Qt::AscendingOrder : Qt::DescendingOrder;
        default:
            break;
    }
    return {};
}

}  // namespace tallywick::ui
