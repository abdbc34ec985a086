#include "data/forms/GradeCelvix.h"

#include "gridcontrol/Celvix.h"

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
    return grid_.jvk_GetCellBackColor(static_cast<qint16>(row), static_cast<qint16>(col));
}

void GradeCelvix::CellBackColor(int row, int col, const QString& cor) {
    grid_.jvk_CellBackColor(static_cast<qint16>(row), static_cast<qint16>(col), cor);
}
