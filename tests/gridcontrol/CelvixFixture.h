#pragma once

#include "gridcontrol/Celvix.h"
#include "gridcontrol/CelvixError.h"
#include "gridcontrol/FlexGrid.h"

#include <QTableView>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A form in an offscreen window hosting one control.
class CelvixFixture : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<QWidget>();
        form->resize(800, 600);
        grid = new CelvixLib::Celvix(form.get());
        grid->resize(780, 580);
        form->show();
    }

    CelvixLib::FlexGrid& flex() { return *grid->jvk_oFlexGrid; }

    // Columns with captions "C0".."Cn-1" and rows 1..rows with texts "r<row>c<col>" and hidden
    // values "h<row>c<col>" and "k<row>c<col>".
    void fill(int cols, int rows) {
        for (int c = 0; c < cols; ++c) {
            grid->jvk_AddCol(QStringLiteral("C%1").arg(c));
        }
        for (int r = 1; r <= rows; ++r) {
            qint16 row = 0;
            ASSERT_TRUE(grid->jvk_AddRow(row));
            ASSERT_EQ(row, r);
            for (int c = 0; c < cols; ++c) {
                grid->jvk_SetValue(row, c, text(r, c), hidden(r, c));
                grid->jvk_SetHideValue2(row, c, hidden2(r, c));
            }
        }
    }

    static QString text(int r, int c) { return QStringLiteral("r%1c%2").arg(r).arg(c); }
    static QString hidden(int r, int c) { return QStringLiteral("h%1c%2").arg(r).arg(c); }
    static QString hidden2(int r, int c) { return QStringLiteral("k%1c%2").arg(r).arg(c); }

    // The row's text, first and second hidden value of column c agree with original row orig.
    void expectRowIs(int row, int orig, int cols) {
        for (int c = 0; c < cols; ++c) {
            EXPECT_EQ(grid->jvk_GetValue(row, c), text(orig, c)) << "row " << row << " col " << c;
            EXPECT_EQ(grid->jvk_GetHideValue(row, c), hidden(orig, c)) << "row " << row;
            EXPECT_EQ(grid->jvk_GetHideValue2(row, c), hidden2(orig, c)) << "row " << row;
        }
    }

    std::unique_ptr<QWidget> form;
    CelvixLib::Celvix* grid = nullptr;
};

// The automation error number a call raises, or 0 when it raises none.
inline int errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const CelvixLib::CelvixError& e) {
        return e.number();
    }
    return 0;
}
