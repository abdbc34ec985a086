/*
 * Lets the revision colouring work on a Celvix grid through the GradeRevisao interface, without
 * knowing the control itself.
 */
#pragma once

#include "data/CorRevisao.h"

namespace CelvixLib {
class Celvix;
}

// A worksheet or results grid as the revision colouring reads it.
class GradeCelvix : public mod_Generic::GradeRevisao {
public:
    explicit GradeCelvix(CelvixLib::Celvix& grid) : grid_(grid) {}
    int Rows() const override;
    int Cols() const override;
    int FixedRows() const override;
    QString GetValue(int row, int col) const override;
    QString GetHideValue(int row, int col) const override;
    QString GetHideValue2(int row, int col) const override;
    bool VerifyMerge(int row) const override;
    QString GetCellBackColor(int row, int col) const override;
    void CellBackColor(int row, int col, const QString& cor) override;

private:
    // Held by reference, not owned: the grid must outlive this adapter, and a colour set here
    // shows on the grid itself.
    CelvixLib::Celvix& grid_;
};
