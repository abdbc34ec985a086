#pragma once

// FMEA's sheets with more items and columns than a 700 x 500 main window shows: the items and
// results sheets over 22 items, both cost sheets of the first analysis over 25 rows, each shown
// maximised with both scroll bars, and the first, a middle and the last scroll position.
#include "tests/commands/FolhaNaFrente.h"
#include "tests/support/EstradasDeRolagem.h"

#include <QScrollBar>
#include <QTableView>

#include <string>

namespace zk::test {

class FolhasRolaveis : public FolhaNaFrente {
protected:
    // FMEA, with more items than the sheets show at once and more rows on the first analysis's
    // cost sheets.
    void Prepara() {
        ASSERT_NO_FATAL_FAILURE(Analises());
        for (int i = 3; i <= 25; ++i)
            for (const char* sql : {"INSERT INTO custos_pessoas (cupe_pkey, cupe_cuto_fkey, "
                                    "cupe_sequen, cupe_desc) VALUES ('0001%1', '0001', '%1', "
                                    "'Pessoa %1')",
                                    "INSERT INTO custos_organizacao (cuor_pkey, cuor_cuto_fkey, "
                                    "cuor_sequen, cuor_desc) VALUES ('0001%1', '0001', '%1', "
                                    "'Gasto %1')"})
                ASSERT_TRUE(gZuv->Database.sqlExec(
                    QString::fromLatin1(sql).arg(i, 2, 10, QLatin1Char('0'))));
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(4, false));
        ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Itens));
        for (int i = 0; i < 22; ++i)
            Banda("tbarItens", "NOVO");
        Faz(3);
        ASSERT_TRUE(frmCadItens::Aberta()->bItensSalvos());
        DescartaPlanilhas();
    }
    // The sheet f shown by its road, maximised, in a main window of 700 x 500 that shows part of
    // it.
    void Mostra(Tela f) {
        DescartaCustos();
        DescartaPlanilhas();
        ASSERT_NO_FATAL_FAILURE(AbreFolha(f));
        w->resize(700, 500);
        QCoreApplication::processEvents();
        Celvix* g = Grade(f);
        ASSERT_NE(g, nullptr) << "no sheet";
        ASSERT_TRUE(Moldura(g) && Moldura(g)->isMaximized());
        QTableView* v = g->jvk_oFlexGrid->view();
        ASSERT_TRUE(v->horizontalScrollBar()->isVisible() && v->verticalScrollBar()->isVisible())
            << "the sheet shows whole: nothing to scroll";
        v->setFocus();
    }
    // Whether the user edits column c of sheet f with the editor of the kind.
    bool Editavel(Tela f, int c, bool lista) const {
        Celvix* g = Grade(f);
        return g->jvk_oFlexGrid->ColShown(c) &&
               g->jvk_GetControl(c) ==
                   (lista ? CelvixLib::Control_ComboBox : CelvixLib::Control_TextBox);
    }
    // A cost sheet's column of amounts, where the user types digits.
    bool Valor(Tela f, int c) const {
        return Custo(f) &&
               frmCustoPlanilha::Aberta(NomeCusto(f))->Planilha().Definicao().colunas[c].tipo !=
                   TipoColunaCusto::Descricao;
    }
};

// A test's name for the sheet it runs on.
inline std::string NomeDoTeste(const testing::TestParamInfo<Tela>& info) {
    switch (info.param) {
    case Tela::Itens:
        return "ItemsSheet";
    case Tela::Resultados:
        return "ResultsSheet";
    case Tela::CustoPessoas:
        return "PeopleCostSheet";
    default:
        return "OrganisationCostSheet";
    }
}

} // namespace zk::test
