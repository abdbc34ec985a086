#include "data/forms/GradeCelvix.h"

#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"

int GradeCelvix::Rows() const {
    return grid_.jvk_Rows();
}

int GradeCelvix::Cols() const {
    return grid_.jvk_Cols();
}

int GradeCelvix::FixedRows() const {
    return grid_.jvk_FixedRows();
}

QString GradeCelvix::GetValue(int row, int col) const {
    return grid_.jvk_GetValue(static_cast<qint16>(row), static_cast<qint16>(col));
}

QString GradeCelvix::GetHideValue(int row, int col) const {
    return grid_.jvk_GetHideValue(static_cast<qint16>(row), static_cast<qint16>(col));
}

QString GradeCelvix::GetHideValue2(int row, int col) const {
    return grid_.jvk_GetHideValue2(static_cast<qint16>(row), static_cast<qint16>(col));
}

bool GradeCelvix::VerifyMerge(int row) const {
    return grid_.jvk_VerifyMerge(static_cast<qint16>(row));
}

QString GradeCelvix::GetCellBackColor(int row, int col) const {
    // Read from the inner grid: the control's own call moves the current cell, and reading the
    // colours must leave the user's cell where it is.
    return QString::number(grid_.jvk_oFlexGrid->CellBackColorAt(row, col));
}

void GradeCelvix::CellBackColor(int row, int col, const QString& cor) {
    grid_.jvk_CellBackColor(static_cast<qint16>(row), static_cast<qint16>(col), cor);
}
