#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <optional>
#include <vector>

namespace tallywick::ui {

// What the letters table and the pairs table have in common: a row for each
// thing counted (a letter, a pair), with its count, its share of all
// counted and, where a reference is shown, the share the reference gives
// it. A proxy sorts by kSortRole, so that numbers sort as numbers; the
// first column sorts in the model's own order.
class FrequencyTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Counted, Count, Share, ReferenceShare };
    static constexpr int kSortRole = Qt::UserRole;

    struct Row {
        QString counted;
        std::int64_t count = 0;
        // In percent, worked out once: a text may have thousands of rows,
        // and a sort asks for each many times.
        double share = 0.0;
        // None where the reference does not list it, or there is none.
        std::optional<double> reference;
    };

    // What the headers say where the tables differ.
    struct Header {
        QString counted;
        QString shareToolTip;
        // Empty where there is no reference column.
        QString reference{};
        QString referenceToolTip{};
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    void SetRows(std::vector<Row> rows, Header header);
    const Row& RowAt(int row) const { return rows_[static_cast<std::size_t>(row)]; }

private:
    // A cell's tool tip, where the table gives one.
    virtual QVariant ToolTip(const Row& row, Column column) const = 0;

    std::vector<Row> rows_;
    Header header_;
};

}  // namespace tallywick::ui
