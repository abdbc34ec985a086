#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

namespace CelvixLib {

struct FlexCell {
    QString text;
    qint32 backColor = 0; // BGR; 0 = never coloured
    qint8 alignment = -1; // -1 = the column's alignment
    qint8 bold = -1;      // -1 = the grid font's
    float fontSize = 0;   // 0 = the grid font's
};

struct FlexRow {
    std::vector<FlexCell> cells;
    qint32 height = -1; // twips; -1 = the default height
    bool merge = false;
};

struct FlexColumn {
    qint32 width = -1; // twips; -1 = the default width
    qint8 alignment = 9;
    bool merge = false;
};

// The inner grid's storage, shown by a table view. Every change goes through the members below,
// which tell the view only what changed, so a fill never repaints per cell.
class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit FlexGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Rows stored; rowCount() gives the rows the views know of, which catch up at each flush.
    int rows() const { return static_cast<int>(rows_.size()); }
    int cols() const { return static_cast<int>(columns_.size()); }
    void setRows(int n);
    void setCols(int n);
    void removeRowAt(int row);
    void moveRow(int from, int to);

    const FlexCell& cell(int row, int col) const { return rows_[row].cells[col]; }
    FlexCell& cellForWrite(int row, int col) { return rows_[row].cells[col]; }
    void cellChanged(int row, int col);
    // Tells the views now of the rows added and the cells changed since they last heard.
    void flushChanges();
    FlexRow& row(int r) { return rows_[r]; }
    const FlexRow& row(int r) const { return rows_[r]; }
    FlexColumn& column(int c) { return columns_[c]; }
    const FlexColumn& column(int c) const { return columns_[c]; }

    void setFixed(int fixedRows, int fixedCols);
    void setGridFont(const QFont& font);
    void setFixedBackColor(qint32 bgr) { fixedBackColor_ = bgr; }

    static QColor colorFromBgr(qint32 bgr);

private:
    std::vector<FlexRow> rows_;
    std::vector<FlexColumn> columns_;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    QFont font_;
    qint32 fixedBackColor_ = 0xC0C0C0;
    void scheduleFlush();

    QRect dirty_; // columns across, rows down
    // The rows the views know of: rows added since the last flush are stored but not yet shown.
    int shownRows_ = 0;
    bool announcing_ = false;
    bool flushScheduled_ = false;
};

} // namespace CelvixLib
