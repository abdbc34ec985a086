// A click on a node of the study tree opens what the node names, whatever sheet is in front and
// however quick the click. A touchpad's tap sends its press and release together: the release
// waits in the window system's queue while the press is handled, and the sheet in front losing
// the keys to the tree runs code of its own then. No turn of the event loop made there may take
// the release before the press is done, or the tree sees no whole click and the keys stay on
// the sheet of the sector left behind.
#include "tests/commands/FolhaNaFrente.h"
#include "tests/support/CliqueRapido.h"
#include "worksheet/forms/frmFolhaRosto.h"

#include <QToolBar>

namespace {

using namespace zk;
using namespace zk::test;

class TreeClick : public FolhaNaFrente {
protected:
    // The study of methodology iTipo with a second sector of two saved items, no sheet open.
    void DoisSetores(int iTipo) {
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(iTipo, false));
        FolhaRosto::Setor s;
        s.descri = QStringLiteral("Setor 2");
        s.data = QDateTime::currentDateTime();
        ASSERT_EQ(FolhaRosto::CriaSetor(s, {}, outro), FolhaRosto::Resultado::Ok);
        w->MontaArvoreEstudo();
        ClicaNo(QStringLiteral("DE") + outro);
        frmCadItens* segundo = frmCadItens::Aberta();
        ASSERT_NE(segundo, nullptr);
        for (int i = 0; i < 2; ++i)
            segundo->IncluiItem();
        Faz(3);
        DescartaPlanilhas();
        ASSERT_NO_FATAL_FAILURE(Ativa());
    }
    // The sheet f of the first sector in front, a cell of its first row clicked.
    void NaFrente(Tela f) {
        ASSERT_NO_FATAL_FAILURE(AbreFolha(f));
        Celvix* g = Grade(f);
        ASSERT_NE(g, nullptr);
        QTableView* v = g->jvk_oFlexGrid->view();
        g->jvk_oFlexGrid->flushView();
        const QRect celula = v->visualRect(v->model()->index(1, g->jvk_oFlexGrid->Col()));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, celula.center());
        QCoreApplication::processEvents();
        ASSERT_TRUE(g->isAncestorOf(QApplication::focusWidget()))
            << "the click left the keys on " << NomeDe(QApplication::focusWidget());
    }
    // The sheet of the second sector opened by the click is the one in front with the keys.
    void AbertaNaFrente(Tela f) {
        QWidget* folha = f == Tela::Itens ? static_cast<QWidget*>(frmCadItens::Aberta())
                                          : static_cast<QWidget*>(frmResultados::Aberta());
        ASSERT_NE(folha, nullptr) << "the click opened no sheet";
        const QString setorDaFolha = f == Tela::Itens ? frmCadItens::Aberta()->psPkeySetor
                                                      : frmResultados::Aberta()->psPkeySetor;
        EXPECT_EQ(setorDaFolha.toStdString(), outro.toStdString())
            << "the sheet of the sector left behind stayed";
        EXPECT_EQ(gEstudo->PkeySetor().toStdString(), outro.toStdString());
        EXPECT_EQ(w->TextoStatus(3).toStdString(), "Setor Atual: Setor 2");
        QMdiSubWindow* ativa = w->mdiArea->activeSubWindow();
        EXPECT_TRUE(ativa && ativa->widget() == folha) << "the sheet opened is not in front";
        Confere(f, 1);
    }

    // A click on the button chave of the band banda, as a mouse gives it.
    void ClicaBotao(const char* banda, const char* chave, bool rapido) {
        QAction* a = w->Botao(QString::fromLatin1(banda), QString::fromLatin1(chave));
        auto* barra = w->findChild<QToolBar*>(QString::fromLatin1(banda));
        QWidget* b = a && barra ? barra->widgetForAction(a) : nullptr;
        ASSERT_TRUE(b && b->isVisible()) << "no button " << chave;
        // Left of a drop-down button's arrow.
        const QPoint onde(b->width() / 3, b->height() / 2);
        if (rapido)
            CliqueRapido(b, onde);
        else
            CliqueSegurado(b, onde);
    }

    QString outro;
};

TEST_F(TreeClick, AQuickOrHeldClickOnANodeOpensWhatItNamesWhateverSheetIsInFront) {
    struct Caso {
        int tipo;
        Tela frente;
        const char* no;
    };
    QList<Caso> casos;
    for (const Tela frente :
         {Tela::Itens, Tela::Resultados, Tela::CustoPessoas, Tela::CustoOrganizacao})
        for (const char* no : {"DE", "RS", "FR"})
            casos.append({1, frente, no});
    // The sheets of every kind lose the keys to the tree by one road; each kind once.
    for (int tipo = 2; tipo <= 7; ++tipo)
        casos.append({tipo, Tela::Itens, tipo % 2 ? "RS" : "DE"});

    for (const Caso& caso : casos)
        for (const bool rapido : {true, false}) {
            const QString no = QString::fromLatin1(caso.no);
            SCOPED_TRACE(no.toStdString() + " node, methodology " + std::to_string(caso.tipo) +
                         ", sheet in front " + std::to_string(int(caso.frente)) +
                         (rapido ? ", quick click" : ", held click"));
            ASSERT_NO_FATAL_FAILURE(Analises());
            ASSERT_NO_FATAL_FAILURE(DoisSetores(caso.tipo));
            ASSERT_NO_FATAL_FAILURE(NaFrente(caso.frente));
            QString rosto;
            ui.clear();
            ui.dialogScripts.push_back([&rosto](QDialog& d) {
                if (auto* f = qobject_cast<frmFolhaRosto*>(&d))
                    rosto = f->psPkeySetor;
                return int(QDialog::Rejected);
            });
            ASSERT_NO_FATAL_FAILURE(ClicaNaArvore(no + outro, rapido));
            if (no == u"FR") {
                EXPECT_EQ(rosto.toStdString(), outro.toStdString())
                    << "the click opened no cover sheet of its sector";
                EXPECT_EQ(w->TextoStatus(3).toStdString(), "Setor Atual: Setor 2");
            } else {
                AbertaNaFrente(no == u"DE" ? Tela::Itens : Tela::Resultados);
            }
            ui.dialogScripts.clear();
            DescartaCustos();
            DescartaPlanilhas();
            Fecha();
        }
}

// The same holds for every other click that takes the keys from a cell being typed in: a band's
// button, the cost band's, a cell of another sheet beside it.
TEST_F(TreeClick, AQuickClickLeavingAnOpenEditActsAsAHeldOne) {
    for (const bool rapido : {true, false}) {
        SCOPED_TRACE(rapido ? "quick click" : "held click");
        ASSERT_NO_FATAL_FAILURE(Analises());
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(1, false));
        gEstudo->SetPkeySetor(setor);

        // The items band's NOVO: the edit stored, a new item's row with the keys. The band lays
        // its buttons out as the event loop turns.
        Faz(62);
        QCoreApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(Edita(Tela::Itens, CelvixLib::Control_TextBox));
        Celvix* itensGrade = Grade(Tela::Itens);
        const int linhas = itensGrade->jvk_Rows();
        ASSERT_NO_FATAL_FAILURE(ClicaBotao("tbarItens", "NOVO", rapido));
        EXPECT_EQ(itensGrade->jvk_Rows(), linhas + 1) << "NOVO added no item";
        EXPECT_FALSE(itensGrade->IsEditing());

        // A cell of the results sheet beside the items sheet: it comes to the front with the
        // cell clicked current, the edit on the items sheet stored.
        Faz(63);
        Restaura();
        Janela(frmCadItens::Aberta());
        Celvix* res = Grade(Tela::Resultados);
        w->mdiArea->tileSubWindows();
        QCoreApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(Edita(Tela::Itens, CelvixLib::Control_TextBox));
        QTableView* v = res->jvk_oFlexGrid->view();
        res->jvk_oFlexGrid->flushView();
        int c = res->jvk_FixedCols();
        while (c < res->jvk_Cols() && (res->jvk_GetControl(c) == CelvixLib::Control_None ||
                                       !res->jvk_oFlexGrid->ColShown(c)))
            ++c;
        ASSERT_LT(c, res->jvk_Cols());
        v->scrollTo(v->model()->index(2, c));
        const QRect celula = v->visualRect(v->model()->index(2, c)) & v->viewport()->rect();
        ASSERT_FALSE(celula.isEmpty());
        if (rapido)
            CliqueRapido(v->viewport(), celula.center());
        else
            CliqueSegurado(v->viewport(), celula.center());
        QMdiSubWindow* ativa = w->mdiArea->activeSubWindow();
        EXPECT_TRUE(ativa && ativa->widget() == frmResultados::Aberta())
            << "the results sheet did not come to the front";
        EXPECT_EQ(res->jvk_oFlexGrid->Row(), 2);
        EXPECT_EQ(res->jvk_oFlexGrid->Col(), c);
        EXPECT_FALSE(Grade(Tela::Itens)->IsEditing()) << "the items sheet's edit stayed open";
        EXPECT_EQ(Grade(Tela::Itens)
                      ->jvk_GetValue(1, Grade(Tela::Itens)->jvk_oFlexGrid->Col())
                      .right(1)
                      .toStdString(),
                  "a");
        DescartaPlanilhas();

        // The cost band's NOVO.
        ASSERT_NO_FATAL_FAILURE(AbreCusto(Tela::CustoPessoas));
        QCoreApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(Edita(Tela::CustoPessoas, CelvixLib::Control_TextBox));
        const int custos = UltimaLinha(Tela::CustoPessoas);
        ASSERT_NO_FATAL_FAILURE(ClicaBotao("tBarCusto", "NOVO", rapido));
        EXPECT_EQ(UltimaLinha(Tela::CustoPessoas), custos + 1) << "NOVO added no cost row";

        DescartaCustos();
        DescartaPlanilhas();
        Fecha();
    }
}

} // namespace
