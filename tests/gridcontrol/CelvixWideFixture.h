#pragma once

#include "CelvixInputFixture.h"

#include <QScrollBar>

// The input fixture's grid grown to sixteen columns of uneven widths and sixty rows, far more than
// its 610 x 330 px show: every road has room to scroll both ways. Columns 5 to 15 take the text
// editor.
class CelvixWideFixture : public CelvixInputFixture {
protected:
    void SetUp() override {
        CelvixInputFixture::SetUp();
        for (int c = 5; c < 16; ++c) {
            grid->jvk_AddCol(QStringLiteral("C%1").arg(c));
            grid->jvk_SetControl(static_cast<qint16>(c), CelvixLib::Control_TextBox);
        }
        for (int c = 1; c < 16; ++c) {
            grid->jvk_ColWidth(static_cast<qint16>(c), 1100 + 370 * (c % 4));
        }
        for (int r = 4; r <= 60; ++r) {
            qint16 row = 0;
            ASSERT_TRUE(grid->jvk_AddRow(row));
        }
        grid->resize(610, 330);
        QCoreApplication::processEvents();
        flex().flushView();
    }

    static inline const QStringList kEntradas{QStringLiteral("Alta"), QStringLiteral("Baixa"),
                                              QStringLiteral("Média")};
    // Lists of kEntradas in the even columns from 6 on, text left in the odd ones.
    void listasNasColunasPares() {
        for (qint16 c = 6; c < 16; c += 2) {
            grid->jvk_SetControl(c, CelvixLib::Control_ComboBox);
            grid->jvk_SetCboValues(c, kEntradas);
        }
    }

    QTableView* cells() { return flex().view(); }
    QTableView* canto() { return flex().findChild<QTableView*>(QStringLiteral("grdDadosCorner")); }

    // Both scroll bars at the given fraction of their range: 0, a half or the end.
    void scrollTo(double fracao) {
        for (QScrollBar* bar : {cells()->horizontalScrollBar(), cells()->verticalScrollBar()}) {
            bar->setValue(int(bar->maximum() * fracao + 0.5));
        }
        QCoreApplication::processEvents();
    }

    std::pair<int, int> position() {
        return {cells()->horizontalScrollBar()->value(), cells()->verticalScrollBar()->value()};
    }
};
