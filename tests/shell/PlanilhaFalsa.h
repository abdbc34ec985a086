#pragma once

#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "shell/PlanilhaEditavel.h"

#include <QStringList>
#include <QWidget>

#include <set>
#include <vector>

// A sheet window as the find, replace, go-to and symbol windows meet it: a widget named like the
// form, holding the grid "flxItem", counting the times it was marked not saved and keeping the
// rows it was told were written without an undo step.
class PlanilhaFalsa : public QWidget, public PlanilhaEditavel {
public:
    explicit PlanilhaFalsa(const QString& nome) {
        setObjectName(nome);
        resize(800, 600);
        flxItem = new CelvixLib::Celvix(this);
        flxItem->setObjectName(QStringLiteral("flxItem"));
        flxItem->resize(780, 580);
        show();
    }

    void MarcaNaoSalva() override { ++marcas; }
    void EscritaNaoRegistrada(int r) override { escritas.insert(r); }

    // Column 0 holds the item number; each row of linhas gives the texts of columns 1 on.
    void Preenche(int colunas, const std::vector<QStringList>& linhas) {
        for (int c = 0; c < colunas; ++c)
            flxItem->jvk_AddCol(QStringLiteral("C%1").arg(c));
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            qint16 r = 0;
            flxItem->jvk_AddRow(r);
            flxItem->jvk_SetValue(r, 0, QString::number(i + 1));
            for (int c = 1; c < colunas && c - 1 < linhas[i].size(); ++c)
                flxItem->jvk_SetValue(r, c, linhas[i][c - 1]);
        }
    }

    // Makes a cell the grid's current one, as a click would.
    void Posiciona(int r, int c) {
        flxItem->jvk_oFlexGrid->setCol(c);
        flxItem->jvk_oFlexGrid->setRow(r);
    }

    QStringList Linha(int r) const {
        QStringList textos;
        for (int c = 1; c < flxItem->jvk_Cols(); ++c)
            textos << flxItem->jvk_GetValue(r, c);
        return textos;
    }

    CelvixLib::Celvix* flxItem = nullptr;
    int marcas = 0;
    std::set<int> escritas;
};
