#pragma once

// The main window over a study with its sheets, laid out and active as a window manager gives
// it: the items, results and both cost sheets brought to the front by the user's roads, and
// the checks that the keys reach the sheet in front where the user sees them.
#include "data/cls_Database.h"
#include "methodologies/fmea/mod_FMEA.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "shell/cls_Zuv.h"
#include "team_cost/PlanilhaCusto.h"
#include "team_cost/forms/JanelasCusto.h"
#include "team_cost/forms/frmCusto.h"
#include "team_cost/forms/frmCustoPlanilha.h"
#include "tests/commands/PlanilhaCompleta.h"
#include "tests/support/CliqueRapido.h"
#include "worksheet/FolhaRosto.h"
#include "worksheet/forms/frmSetor.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace zk::test {

using CelvixLib::Celvix;

enum class Tela { Itens, Resultados, CustoPessoas, CustoOrganizacao };

inline bool Custo(Tela f) {
    return f == Tela::CustoPessoas || f == Tela::CustoOrganizacao;
}

inline QString NomeCusto(Tela f) {
    return f == Tela::CustoPessoas ? QStringLiteral("frmCustoPessoas")
                                   : QStringLiteral("frmCustoOrganizacao");
}

inline std::string NomeDa(Tela f) {
    switch (f) {
    case Tela::Itens:
        return "items sheet";
    case Tela::Resultados:
        return "results sheet";
    case Tela::CustoPessoas:
        return "people cost sheet";
    default:
        return "organisation cost sheet";
    }
}

inline std::string Medida(QSize s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

inline std::string Retangulo(QRect r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + Medida(r.size());
}

// The first column of g shown and edited by an editor of the kind tipo; g's column count when
// none is.
inline int PrimeiraColunaDo(const Celvix& g, CelvixLib::eControl tipo) {
    int c = g.jvk_FixedCols();
    while (c < g.jvk_Cols() &&
           (g.jvk_GetControl(qint16(c)) != tipo || !g.jvk_oFlexGrid->ColShown(c)))
        ++c;
    return c;
}

inline std::string NomeDe(const QWidget* w) {
    if (!w)
        return "(nothing)";
    const QString nome = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
    return nome.toStdString();
}

class FolhaNaFrente : public PlanilhaCompleta {
protected:
    void SetUp() override {
        PlanilhaCompleta::SetUp();
        InstalaJanelasCusto();
    }
    // Two analyses; the first has two rows on each cost sheet. The models database outlives
    // the studies: each road starts from these rows again.
    void Analises() {
        for (const char* sql :
             {"DELETE FROM Custos",
              "INSERT INTO Custos VALUES ('0001','A','x',''), ('0002','B','y','')",
              "INSERT INTO custos_pessoas (cupe_pkey, cupe_cuto_fkey, cupe_sequen, cupe_desc) "
              "VALUES ('000101', '0001', '01', 'Um'), ('000102', '0001', '02', 'Dois')",
              "INSERT INTO custos_organizacao (cuor_pkey, cuor_cuto_fkey, cuor_sequen, cuor_desc) "
              "VALUES ('000101', '0001', '01', 'Um'), ('000102', '0001', '02', 'Dois')"})
            ASSERT_TRUE(gZuv->Database.sqlExec(QString::fromLatin1(sql))) << sql;
    }
    void TearDown() override {
        DescartaCustos();
        frmCustoPlanilha::SetMostra(nullptr);
        PlanilhaCompleta::TearDown();
    }
    // Closes the open cost sheets without a question.
    static void DescartaCustos() {
        for (const char* nome : {"frmCustoPessoas", "frmCustoOrganizacao"})
            if (frmCustoPlanilha* p = frmCustoPlanilha::Aberta(QString::fromLatin1(nome)))
                p->Descarta();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The program's failure categories "C1" to "C<n>", each named nome and its number: more than
    // the grid of Ferramentas › FMEA › Categorias de Falha shows at once.
    static void Categorias(int n, const QString& nome) {
        QList<mod_FMEA::CategoriaFalha> categorias;
        for (int i = 1; i <= n; ++i)
            categorias.append({QStringLiteral("C%1").arg(i), nome + QStringLiteral(" %1").arg(i)});
        ASSERT_TRUE(mod_FMEA::SalvaCategoriasFalhaDefault(categorias));
    }
    // A window shown in front and active, as a window manager gives it.
    static void NaFrente(QWidget& janela) {
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        janela.activateWindow();
        QApplication::setActiveWindow(&janela);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }

    // The main window as a window manager gives it back: in front, active, laid out.
    void Ativa() {
        w->resize(1600, 1000);
        // The study tree beside a work area the sheets fill.
        if (auto* divisao = w->findChild<QSplitter*>("picSplitter"))
            divisao->setSizes({200, 1400});
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QCoreApplication::processEvents();
    }
    // The study of methodology iTipo open in the main window, no sheet shown.
    void EstudoSemPlanilha(int iTipo, bool revisao2) {
        ASSERT_NO_FATAL_FAILURE(Prepara(iTipo, revisao2));
        itens->SetItensSalvos(true);
        ASSERT_TRUE(w->FechaFilha(QStringLiteral("frmCadItens")));
        itens = nullptr;
        flx = nullptr;
        ASSERT_NO_FATAL_FAILURE(Ativa());
    }

    Celvix* Grade(Tela f) const {
        switch (f) {
        case Tela::Itens:
            return frmCadItens::Aberta() ? frmCadItens::Aberta()->flxItem : nullptr;
        case Tela::Resultados:
            return frmResultados::Aberta() ? frmResultados::Aberta()->flxItem : nullptr;
        default: {
            frmCustoPlanilha* p = frmCustoPlanilha::Aberta(NomeCusto(f));
            return p ? p->flxItem : nullptr;
        }
        }
    }
    // The last row that holds an item.
    int UltimaLinha(Tela f) const {
        if (Custo(f))
            return frmCustoPlanilha::Aberta(NomeCusto(f))->Planilha().Linhas();
        return Grade(f)->jvk_Rows() - 1;
    }
    // The key a user presses, to whatever has the focus.
    static void Tecla(Qt::Key tecla) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr) << "no focus at all";
        QTest::keyClick(foco, tecla);
    }
    static void Digita(const QString& texto) {
        for (const QChar ch : texto) {
            QWidget* foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr) << "no focus at all";
            QTest::keyClick(foco, ch.toLatin1());
        }
    }

    // The frame around w in the main window's work area.
    static QMdiSubWindow* Moldura(QWidget* w) {
        for (QWidget* p = w; p; p = p->parentWidget())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(p))
                return sub;
        return nullptr;
    }
    // Brings the open sheet folha to the front, as the Janela menu does.
    void Janela(QWidget* folha) {
        for (QMdiSubWindow* sub : w->mdiArea->subWindowList())
            if (sub->widget() == folha)
                w->mdiArea->setActiveSubWindow(sub);
        QCoreApplication::processEvents();
    }
    // Janela chosen by its keys, Alt+J, then the sheet's number, each waiting in the queue.
    void JanelaPelasTeclas(QWidget* folha) {
        const int n = int(w->mdiArea->subWindowList().indexOf(Moldura(folha))) + 1;
        ASSERT_GT(n, 0);
        TeclaNaFila(w.get(), Qt::Key_J, Qt::AltModifier, QStringLiteral("j"));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "Alt+J opened no menu";
        TeclaNaFila(menu, Qt::Key(Qt::Key_0 + n), Qt::NoModifier, QString::number(n));
        QCoreApplication::processEvents();
    }
    // A click on the tree node chave through the tree's viewport, as a mouse gives it: quick
    // (press and release together) or held.
    void ClicaNaArvore(const QString& chave, bool rapido = true) {
        QTreeWidgetItem* no = nullptr;
        for (QTreeWidgetItemIterator it(w->trvEstudo); *it && !no; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == chave)
                no = *it;
        ASSERT_NE(no, nullptr) << "no tree node " << chave.toStdString();
        for (QTreeWidgetItem* pai = no->parent(); pai; pai = pai->parent())
            pai->setExpanded(true);
        w->trvEstudo->scrollToItem(no);
        const QRect r = w->trvEstudo->visualItemRect(no);
        ASSERT_FALSE(r.isEmpty());
        if (rapido)
            CliqueRapido(w->trvEstudo->viewport(), r.center());
        else
            CliqueSegurado(w->trvEstudo->viewport(), r.center());
    }
    // The sheet opened by Ferramentas › Análise de Custo do Estudo (or the band's button that
    // carries its code): the analysis chosen, the sheet, "Configurar Custo"; the main window
    // then comes back to the front as the chooser closes.
    void AbreCusto(Tela f, const char* analise = "0001", bool banda = false) {
        if (banda)
            Banda("tbarRedoUndo", "ANALISECUSTO");
        else
            Faz(167);
        frmCusto* escolha = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == "frmCusto" && t->isVisible())
                escolha = qobject_cast<frmCusto*>(t);
        ASSERT_NE(escolha, nullptr);
        escolha->cboAnalises->setCurrentIndex(
            escolha->cboAnalises->findData(QString::fromLatin1(analise)));
        (f == Tela::CustoPessoas ? escolha->optCustoPessoas : escolha->optCustoOrganizacao)
            ->setChecked(true);
        QTest::mouseClick(escolha->cmdConfigurar, Qt::LeftButton);
        ASSERT_NO_FATAL_FAILURE(Ativa());
    }

    // The sheet f of the study's sector, shown by its road: Navegar's entry, or the analysis.
    void AbreFolha(Tela f) {
        gEstudo->SetPkeySetor(setor);
        if (Custo(f))
            ASSERT_NO_FATAL_FAILURE(AbreCusto(f));
        else
            Faz(f == Tela::Itens ? 62 : 63);
    }

    // A study of methodology iTipo with its sheet f shown by its road, the study panel beside it
    // (for a cost sheet, the analyses first).
    void FolhaComPainel(int iTipo, Tela f) {
        if (Custo(f))
            ASSERT_NO_FATAL_FAILURE(Analises());
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(iTipo, false));
        ASSERT_NO_FATAL_FAILURE(AbreFolha(f));
        w->MostraPainel(true);
        QCoreApplication::processEvents();
    }

    // What the stored file or models database holds in the cell (r, c) of the sheet.
    QString Guardado(Tela f, int r, int c) {
        Celvix* g = Grade(f);
        Recordset rst;
        if (Custo(f)) {
            const DefinicaoPlanilhaCusto& def =
                frmCustoPlanilha::Aberta(NomeCusto(f))->Planilha().Definicao();
            const QString tabela = QString::fromLatin1(def.tabela);
            const QString prefixo = QString::fromLatin1(def.prefixo);
            EXPECT_TRUE(gZuv->Database.OpenRst(
                rst,
                QStringLiteral("select %1 from %2 where %3_pkey = ?")
                    .arg(QString::fromLatin1(def.colunas[c].campo), tabela, prefixo),
                QVariantList{frmCustoPlanilha::Aberta(NomeCusto(f))->psPkeyCusto +
                             QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'))}));
        } else {
            EXPECT_TRUE(gEstudo->Database->OpenRst(
                rst,
                QStringLiteral("select itco_descri from ItemConteudo where itco_item_fkey = ? "
                               "and itco_esco_fkey = ?"),
                {g->jvk_GetHideValue(r, 0), g->jvk_GetHideValue(0, c)}));
        }
        return rst && !rst->eof() ? rst->value(0).toString() : QStringLiteral("(none)");
    }

    // Whether the last Confere ran to its end.
    bool conferida = false;

    // The keyboard focus in the grid, a current cell on view in a column the user types in on
    // row linha; an arrow key moves it, typing edits it and a save stores the text.
    void Confere(Tela f, int linha) {
        conferida = false;
        Celvix* g = Grade(f);
        ASSERT_NE(g, nullptr) << "no sheet";
        CelvixLib::FlexGrid* grade = g->jvk_oFlexGrid;
        QTableView* v = grade->view();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), v)
            << "the keys go to " << NomeDe(QApplication::focusWidget());
        const int r = grade->Row();
        const int c = grade->Col();
        EXPECT_EQ(r, linha) << "current row";
        ASSERT_TRUE(r >= grade->FixedRows() && r < grade->Rows()) << "row " << r;
        ASSERT_TRUE(c >= 0 && c < grade->Cols()) << "column " << c;
        EXPECT_GE(c, grade->FixedCols()) << "the current cell is in a fixed column";
        EXPECT_TRUE(grade->ColShown(c)) << "the current cell is in a hidden column " << c;
        EXPECT_NE(g->jvk_GetControl(c), CelvixLib::Control_None) << "read-only column " << c;
        EXPECT_FALSE(g->jvk_VerifyMerge(r)) << "a deleted item's row";
        grade->flushView();
        const QRect celula = v->visualRect(v->model()->index(r, c));
        EXPECT_TRUE(celula.intersects(v->viewport()->rect()))
            << "the current cell is out of sight: " << celula.x() << "," << celula.y() << " "
            << celula.width() << "x" << celula.height() << " in " << v->viewport()->width() << "x"
            << v->viewport()->height();

        // An arrow reaches it: Down, or Up from the last item, and back.
        if (UltimaLinha(f) > 1) {
            const bool ultima = r >= UltimaLinha(f);
            ASSERT_NO_FATAL_FAILURE(Tecla(ultima ? Qt::Key_Up : Qt::Key_Down));
            EXPECT_EQ(grade->Row(), ultima ? r - 1 : r + 1) << "the arrow moved nothing";
            ASSERT_NO_FATAL_FAILURE(Tecla(ultima ? Qt::Key_Down : Qt::Key_Up));
            EXPECT_EQ(grade->Row(), r);
        }
        ASSERT_EQ(grade->Row(), r);
        ASSERT_EQ(grade->Col(), c);

        // Typing opens the current cell's editor.
        const bool lista = g->jvk_GetControl(c) == CelvixLib::Control_ComboBox;
        const QString texto = Custo(f) ? QStringLiteral("7") : QStringLiteral("zz");
        ASSERT_NO_FATAL_FAILURE(Digita(texto));
        ASSERT_TRUE(g->IsEditing()) << "typing opened no editor";
        qint16 er = 0, ec = 0;
        ASSERT_TRUE(g->openEditorCell(er, ec));
        EXPECT_EQ(er, r);
        EXPECT_EQ(ec, c);
        if (lista) {
            ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Escape));
            conferida = true;
            return;
        }
        EXPECT_EQ(QApplication::focusWidget(), g->jvk_oTextBox);
        // Right at the end of the text commits it.
        ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Right));
        EXPECT_FALSE(g->IsEditing());
        EXPECT_EQ(g->jvk_GetValue(r, c), texto);
        // The main window's Save stores it.
        Faz(3);
        const QString guardado = Guardado(f, r, c);
        if (Custo(f))
            EXPECT_EQ(guardado.toDouble(), texto.toDouble()) << guardado.toStdString();
        else
            EXPECT_EQ(guardado, texto);
        conferida = true;
    }

    // A click on tree node chave while the open items sheet holds unsaved edits: its question
    // answered Não, the user stays on it.
    // Its view moved first, as an edit committed by the question grows a row.
    void FicaNaFolha(const QString& chave) {
        frmCadItens::Aberta()->SetItensSalvos(false);
        QScrollBar* lado =
            frmCadItens::Aberta()->flxItem->jvk_oFlexGrid->view()->horizontalScrollBar();
        lado->setValue(lado->maximum());
        w->trvEstudo->setFocus(Qt::MouseFocusReason);
        ui.clear();
        ui.messageAnswers.push_back(ui::vbNo);
        ClicaNo(chave);
        EXPECT_FALSE(ui.messages.isEmpty()) << "nothing was asked";
        frmCadItens::Aberta()->SetItensSalvos(true);
    }

    // The sheets' windows restored from maximized, each still showing some rows.
    void Restaura() {
        for (QMdiSubWindow* sub : w->mdiArea->subWindowList()) {
            sub->showNormal();
            sub->resize(900, 500);
        }
    }
    // Typing on the first item's first column of kind tipo opens its editor, the keys in it.
    void Edita(Tela f, CelvixLib::eControl tipo) {
        Celvix* g = Grade(f);
        ASSERT_NE(g, nullptr) << "no sheet";
        int c = g->jvk_FixedCols();
        while (c < g->jvk_Cols() &&
               (g->jvk_GetControl(c) != tipo || !g->jvk_oFlexGrid->ColShown(c)))
            ++c;
        ASSERT_LT(c, g->jvk_Cols()) << "no column of that kind";
        g->jvk_GoTo(1, c);
        ASSERT_NO_FATAL_FAILURE(Digita("a"));
        ASSERT_TRUE(g->IsEditing()) << "typing opened no editor";
        ASSERT_TRUE(g->isAncestorOf(QApplication::focusWidget())) << "the editor has no keys";
    }

    // Excluir Item on the items sheet, or the cost band's REMOVER, answered resposta.
    void PedeRemocao(Tela f, int resposta) {
        ui.clear();
        ui.messageAnswers.push_back(resposta);
        if (Custo(f))
            Banda("tBarCusto", "REMOVER");
        else
            Faz(98);
        ASSERT_FALSE(ui.messages.isEmpty()) << "nothing was asked";
    }
    // The removal of row r, answered Sim; the question asked names the item of row r.
    void Remove(Tela f, int r) {
        Celvix* g = Grade(f);
        const QString numero = g->jvk_GetValue(r, 0);
        g->jvk_GoTo(r, 1);
        ASSERT_NO_FATAL_FAILURE(PedeRemocao(f, ui::vbYes));
        EXPECT_TRUE(ui.lastPrompt().contains(numero)) << ui.lastPrompt().toStdString();
    }
    // The next removal asks about the item of row linha.
    void PerguntaPor(Tela f, int linha) {
        ASSERT_NO_FATAL_FAILURE(PedeRemocao(f, ui::vbNo));
        const QString numero = Grade(f)->jvk_GetValue(linha, 0).trimmed();
        EXPECT_TRUE(ui.lastPrompt().contains(QStringLiteral(" ") + numero + QStringLiteral(" ")) ||
                    ui.lastPrompt().contains(QLatin1Char('\'') + numero + QLatin1Char('\'')))
            << ui.lastPrompt().toStdString() << " / row " << linha;
    }
};

} // namespace zk::test
