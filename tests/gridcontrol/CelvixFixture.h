#pragma once

#include "gridcontrol/Celvix.h"
#include "gridcontrol/CelvixError.h"
#include "gridcontrol/FlexGrid.h"

#include <QTableView>
#include <QWidget>

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <memory>

// A form in an offscreen window hosting one control.
class CelvixFixture : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<QWidget>();
        form->resize(800, 600);
        grid = newControl(form.get());
        grid->resize(780, 580);
        form->show();
    }

    // The control the form hosts: a test may give it one of a kind of its own.
    virtual CelvixLib::Celvix* newControl(QWidget* parent) { return new CelvixLib::Celvix(parent); }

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

// Records every event a host receives, one line each ("KeyPress 1 2 65"), and lets a test answer
// the confirm flags and change the by-reference arguments as a host would.
class EventRecorder {
public:
    explicit EventRecorder(CelvixLib::Celvix* grid) {
        using C = CelvixLib::Celvix;
        auto four = [this](const char* name,
                           std::function<void(qint16&, qint16&, QString&, bool&)>* hook) {
            return [this, name, hook](qint16& r, qint16& c, QString& v, bool& confirm) {
                log << QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(name)).arg(r).arg(c).arg(v);
                if (*hook) {
                    (*hook)(r, c, v, confirm);
                }
            };
        };
        QObject::connect(grid, &C::jvkValidateTextBox, grid,
                         four("ValidateTextBox", &onValidateText), Qt::DirectConnection);
        QObject::connect(grid, &C::jvkBeforeEditTextBox, grid,
                         four("BeforeEditTextBox", &onBeforeEditText), Qt::DirectConnection);
        QObject::connect(grid, &C::jvkEditingTextBox, grid, four("EditingTextBox", &onEditingText),
                         Qt::DirectConnection);
        QObject::connect(grid, &C::jvkValidateComboBox, grid,
                         four("ValidateComboBox", &onValidateCombo), Qt::DirectConnection);
        QObject::connect(grid, &C::jvkBeforeEditComboBox, grid,
                         four("BeforeEditComboBox", &onBeforeEditCombo), Qt::DirectConnection);
        QObject::connect(
            grid, &C::jvkClickFlx, grid,
            [this](qint16& r, qint16& c, QString& v) {
                log << QStringLiteral("ClickFlx %1 %2 %3").arg(r).arg(c).arg(v);
            },
            Qt::DirectConnection);
        QObject::connect(
            grid, &C::jvkLastRow, grid,
            [this](qint16& r, qint16& c, bool& cont) {
                log << QStringLiteral("LastRow %1 %2").arg(r).arg(c);
                if (onLastRow) {
                    onLastRow(r, c, cont);
                }
            },
            Qt::DirectConnection);
        QObject::connect(
            grid, &C::jvkRowColChange, grid,
            [this](qint16& r, qint16& c, QString&) {
                if (recordRowColChange) {
                    log << QStringLiteral("RowColChange %1 %2").arg(r).arg(c);
                }
            },
            Qt::DirectConnection);
        QObject::connect(
            grid, &C::jvkKeyPress, grid,
            [this](qint16& r, qint16& c, qint16& key) {
                log << QStringLiteral("KeyPress %1 %2 %3").arg(r).arg(c).arg(key);
                if (onKeyPress) {
                    onKeyPress(r, c, key);
                }
            },
            Qt::DirectConnection);
    }

    // The recorded events whose line starts with prefix.
    QStringList only(const QString& prefix) const {
        return log.filter(QRegularExpression(QLatin1Char('^') + prefix));
    }

    QStringList log;
    bool recordRowColChange = true;
    std::function<void(qint16&, qint16&, QString&, bool&)> onValidateText, onBeforeEditText,
        onEditingText, onValidateCombo, onBeforeEditCombo;
    std::function<void(qint16&, qint16&, bool&)> onLastRow;
    std::function<void(qint16&, qint16&, qint16&)> onKeyPress;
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
