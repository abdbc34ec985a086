// A sheet reached by the keyboard takes the keys where the user sees them. Every road that shows
// a sheet or changes its rows (opened by menu, tree or band, Excluir Item, undo and redo of an
// added row, another sector, another revision, another analysis; the items, results and both
// cost sheets) leaves the keyboard focus in the grid and a current cell on view, in a column the
// user types in, on the row that took a removed item's place (the last one when the last went).
// Down moves it, typing opens its editor, and a save stores what was typed there.
#include "tests/commands/FolhaNaFrente.h"

#include <tuple>

namespace {

using namespace zk;
using namespace zk::test;

using SheetReachedByKeys = FolhaNaFrente;

struct Estrada {
    const char* nome;
    Tela folha;
    bool revisao2;
    // Takes the road on the study open with no sheet; the row the current cell must be on.
    std::function<int()> segue;
    bool removeu = false; // a removal: the next one asks about that row
};

TEST_F(SheetReachedByKeys, EveryRoadLeavesTheFocusOnAShownEditableCellOfTheRightRow) {
    const auto menu = [this](int codigo) {
        gEstudo->SetPkeySetor(setor);
        Faz(codigo);
    };
    const auto abreItens = [this, menu] { menu(62); };
    const auto novo = [this](Tela f) {
        if (Custo(f))
            Banda("tBarCusto", "NOVO");
        else
            Banda("tbarItens", "NOVO");
    };
    const Estrada estradas[] = {
        {"Navegar › Dados do Estudo", Tela::Itens, false, [&] { return abreItens(), 1; }},
        {"the tree's Dados do Estudo node", Tela::Itens, false,
         [&] { return ClicaNo("DE" + setor), 1; }},
        {"Navegar › Resultados", Tela::Resultados, false, [&] { return menu(63), 1; }},
        {"the tree's Resultados node", Tela::Resultados, false,
         [&] { return ClicaNo("RS" + setor), 1; }},
        {"Excluir Item on the first item", Tela::Itens, false,
         [&] { return abreItens(), Remove(Tela::Itens, 1), 1; }, true},
        {"Excluir Item on the last item", Tela::Itens, false,
         [&] { return abreItens(), Remove(Tela::Itens, 2), 1; }, true},
        {"Excluir Item on a carried item, which stays as a deleted row", Tela::Itens, true,
         [&] { return abreItens(), Remove(Tela::Itens, 1), 2; }, true},
        {"Excluir Item on the last carried item", Tela::Itens, true,
         [&] { return abreItens(), Remove(Tela::Itens, 2), 1; }, true},
        {"Novo Item, then Voltar", Tela::Itens, false,
         [&] {
             abreItens();
             novo(Tela::Itens);
             Celvix* g = Grade(Tela::Itens);
             g->jvk_GoTo(1, 1);
             Banda("tbarRedoUndo", "UNDO");
             return 2;
         }},
        {"Novo Item, Voltar, then Avançar", Tela::Itens, false,
         [&] {
             abreItens();
             novo(Tela::Itens);
             Banda("tbarRedoUndo", "UNDO");
             Grade(Tela::Itens)->jvk_GoTo(1, 1);
             Banda("tbarRedoUndo", "REDO");
             return 3;
         }},
        {"another revision, then the tree", Tela::Itens, true,
         [&] {
             abreItens();
             w->cboRevisao->setCurrentIndex(w->cboRevisao->findData("101"));
             w->cboRevisao_Click();
             w->cboRevisao->setCurrentIndex(w->cboRevisao->findData("102"));
             w->cboRevisao_Click();
             ClicaNo("DE" + setor);
             return 1;
         }},
        {"back to the items sheet after the results were saved", Tela::Itens, false,
         [&] {
             abreItens();
             Grade(Tela::Itens)->jvk_GoTo(1, 1);
             menu(63);
             Celvix* g = Grade(Tela::Resultados);
             g->jvk_GoTo(2, g->jvk_oFlexGrid->Col());
             Digita("rr");
             Tecla(Qt::Key_Right);
             Faz(3);
             Janela(frmCadItens::Aberta());
             return 1;
         }},
        {"back to the results after the items sheet removed an item and was saved",
         Tela::Resultados, false,
         [&] {
             menu(63);
             Grade(Tela::Resultados)->jvk_GoTo(2, 1);
             abreItens();
             Remove(Tela::Itens, 1);
             Faz(3);
             Janela(frmResultados::Aberta());
             return 1;
         }},
        {"the tree's node of the unsaved sheet in front, asked and answered Não", Tela::Itens,
         false, [&] { return abreItens(), FicaNaFolha("DE" + setor), 1; }},
        {"the tree's node of the unsaved items sheet behind the results, answered Não", Tela::Itens,
         false,
         [&] {
             abreItens();
             menu(63);
             return FicaNaFolha("DE" + setor), 1;
         }},
        // An edit open on the sheet that goes behind commits as the keys leave it, and leaves
        // them with the sheet that came forward. Restored from maximized, the sheet going
        // behind drops the keys, and the edit commits with the keys nowhere.
        {"Janela › Resultados with a list edit open on the restored items sheet", Tela::Resultados,
         false,
         [&] {
             menu(63);
             abreItens();
             Restaura();
             Edita(Tela::Itens, CelvixLib::Control_ComboBox);
             Janela(frmResultados::Aberta());
             return 1;
         }},
        {"Janela › Dados do Estudo with a text edit open on the restored results", Tela::Itens,
         false,
         [&] {
             abreItens();
             menu(63);
             Restaura();
             Edita(Tela::Resultados, CelvixLib::Control_TextBox);
             Janela(frmCadItens::Aberta());
             return 1;
         }},
        {"back to the items sheet, whose view moved while it was behind", Tela::Itens, false,
         [&] {
             abreItens();
             Grade(Tela::Itens)->jvk_GoTo(1, 1);
             menu(63);
             // As rows grown behind the results by an edit committed there move it.
             QScrollBar* lado = Grade(Tela::Itens)->jvk_oFlexGrid->view()->horizontalScrollBar();
             lado->setValue(lado->maximum());
             Janela(frmCadItens::Aberta());
             return 1;
         }},
        {"another sector by Ir para o Setor, then Navegar › Dados do Estudo", Tela::Itens, false,
         [&] {
             // A second sector with two items, its sheet open.
             FolhaRosto::Setor s;
             s.descri = "Setor 2";
             s.data = QDateTime::currentDateTime();
             QString outro;
             EXPECT_EQ(FolhaRosto::CriaSetor(s, {}, outro), FolhaRosto::Resultado::Ok);
             w->MontaArvoreEstudo();
             ClicaNo("DE" + outro);
             frmCadItens* segundo = frmCadItens::Aberta();
             for (int i = 0; segundo && i < 2; ++i)
                 segundo->IncluiItem();
             Faz(3);
             ui.dialogScripts.push_back([](QDialog& dlg) {
                 auto& f = static_cast<frmSetor&>(dlg);
                 for (int i = 0; i < f.lvwSetores->topLevelItemCount(); ++i)
                     if (f.lvwSetores->topLevelItem(i)->text(0) == "Setor 1")
                         f.lvwSetores->setCurrentItem(f.lvwSetores->topLevelItem(i));
                 f.cmdOK->click();
                 return dlg.result();
             });
             Faz(60);
             Ativa();
             Faz(62);
             return 1;
         }},
        {"Análise de Custo, people", Tela::CustoPessoas, false,
         [&] { return AbreCusto(Tela::CustoPessoas), 1; }},
        {"Análise de Custo by the band, organisation", Tela::CustoOrganizacao, false,
         [&] { return AbreCusto(Tela::CustoOrganizacao, "0001", true), 1; }},
        {"another analysis on the open sheet", Tela::CustoPessoas, false,
         [&] {
             AbreCusto(Tela::CustoPessoas, "0002");
             AbreCusto(Tela::CustoPessoas, "0001");
             return 1;
         }},
        {"REMOVER on the first cost row", Tela::CustoPessoas, false,
         [&] { return AbreCusto(Tela::CustoPessoas), Remove(Tela::CustoPessoas, 1), 1; }, true},
        {"REMOVER on the last cost row", Tela::CustoOrganizacao, false,
         [&] { return AbreCusto(Tela::CustoOrganizacao), Remove(Tela::CustoOrganizacao, 2), 1; },
         true},
        {"NOVO on a cost sheet, then Voltar", Tela::CustoOrganizacao, false,
         [&] {
             AbreCusto(Tela::CustoOrganizacao);
             novo(Tela::CustoOrganizacao);
             Grade(Tela::CustoOrganizacao)->jvk_GoTo(1, 1);
             Banda("tbarRedoUndo", "UNDO");
             return 2;
         }},
        {"NOVO on a cost sheet, Voltar, then Avançar", Tela::CustoPessoas, false,
         [&] {
             AbreCusto(Tela::CustoPessoas);
             novo(Tela::CustoPessoas);
             Banda("tbarRedoUndo", "UNDO");
             Grade(Tela::CustoPessoas)->jvk_GoTo(1, 1);
             Banda("tbarRedoUndo", "REDO");
             return 3;
         }},
    };
    for (int tipo : {1, 4, 7}) {
        for (const Estrada& e : estradas) {
            // The cost sheets belong to no study: one methodology is enough for them.
            if (Custo(e.folha) && tipo != 1)
                continue;
            SCOPED_TRACE(std::string(e.nome) + ", methodology " + std::to_string(tipo));
            ASSERT_NO_FATAL_FAILURE(Analises());
            ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(tipo, e.revisao2));
            const int linha = e.segue();
            // A failed check ends that road alone: the next one starts afresh.
            Confere(e.folha, linha);
            if (e.removeu && conferida)
                PerguntaPor(e.folha, linha);
            DescartaCustos();
            DescartaPlanilhas();
            Fecha();
        }
    }
}

// A cost sheet grows by keys alone: Tab goes from its grid to the cost band's NOVO and REMOVER
// (and past the sheets behind it, never into them), Space presses them, and the keys come back
// to the grid on the row that changed, where typing goes on.
TEST_F(SheetReachedByKeys, ACostSheetGrowsAndShrinksByKeysAlone) {
    for (const Tela f : {Tela::CustoPessoas, Tela::CustoOrganizacao}) {
        SCOPED_TRACE(NomeCusto(f).toStdString());
        ASSERT_NO_FATAL_FAILURE(Analises());
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(1, false));
        // The items sheet stays open behind the cost sheet.
        gEstudo->SetPkeySetor(setor);
        Faz(62);
        ASSERT_NO_FATAL_FAILURE(AbreCusto(f));
        Celvix* g = Grade(f);
        ASSERT_NE(g, nullptr);
        QWidget* grade = g->jvk_oFlexGrid->view();
        ASSERT_EQ(QApplication::focusWidget(), grade);
        QStringList paradas;

        // Once round with Tab.
        QToolButton* novo = nullptr;
        QToolButton* remover = nullptr;
        for (int i = 0; i < 30; ++i) {
            ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Tab));
            QWidget* foco = QApplication::focusWidget();
            if (foco == grade)
                break;
            ASSERT_NE(foco, nullptr);
            paradas << QString::fromStdString(NomeDe(foco));
            ASSERT_FALSE(frmCadItens::Aberta()->isAncestorOf(foco))
                << "Tab went into a sheet behind: " << paradas.join(", ").toStdString();
            if (auto* b = qobject_cast<QToolButton*>(foco); b && b->defaultAction()) {
                if (b->defaultAction() == w->Botao("tBarCusto", "NOVO"))
                    novo = b;
                if (b->defaultAction() == w->Botao("tBarCusto", "REMOVER"))
                    remover = b;
            }
        }
        EXPECT_EQ(QApplication::focusWidget(), grade) << paradas.join(", ").toStdString();
        ASSERT_NE(novo, nullptr) << "Tab never reached NOVO: " << paradas.join(", ").toStdString();
        ASSERT_NE(remover, nullptr) << "Tab never reached REMOVER";

        // NOVO by Tab and Space: the new row takes the keys.
        while (QApplication::focusWidget() != novo)
            ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Tab));
        ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Space));
        ASSERT_EQ(UltimaLinha(f), 3);
        Confere(f, 3);

        // REMOVER by Shift+Tab from the grid, Space and Sim: the last row went.
        ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Up));
        ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Down));
        QStringList volta;
        for (int i = 0; i < 30 && QApplication::focusWidget() != remover; ++i) {
            ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Backtab));
            volta << QString::fromStdString(NomeDe(QApplication::focusWidget()));
        }
        ASSERT_EQ(QApplication::focusWidget(), remover) << volta.join(", ").toStdString();
        ui.clear();
        ui.messageAnswers.push_back(ui::vbYes);
        ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Space));
        EXPECT_TRUE(ui.lastPrompt().contains("3")) << ui.lastPrompt().toStdString();
        ASSERT_EQ(UltimaLinha(f), 2);
        Confere(f, 2);

        // An analysis with no row yet: its first row takes the keys in its first column.
        ASSERT_NO_FATAL_FAILURE(AbreCusto(f, "0002"));
        ASSERT_EQ(UltimaLinha(f), 0);
        EXPECT_EQ(QApplication::focusWidget(), g->jvk_oFlexGrid->view());
        // The user went to the end of the Sub-Total row first.
        ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_End));
        for (int i = 0; i < 30 && QApplication::focusWidget() != novo; ++i)
            ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Tab));
        ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Space));
        ASSERT_EQ(UltimaLinha(f), 1);
        EXPECT_EQ(g->jvk_oFlexGrid->Col(), 1);
        Confere(f, 1);

        frmCustoPlanilha::Aberta(NomeCusto(f))->Descarta();
        DescartaPlanilhas();
        Fecha();
    }
}

// Voltar and Avançar live on the tool band alone, which the keyboard never reaches: Ctrl+Z
// and Ctrl+Y (or Ctrl+Shift+Z) take the sheet in front back and forth, the band shown or not.
// In an open cell editor they are the editor's own and leave the sheet's history alone.
TEST_F(SheetReachedByKeys, UndoAndRedoTakeTheirKeysOnEverySheet) {
    const auto ctrl = [](Qt::Key tecla, Qt::KeyboardModifiers mais = Qt::NoModifier) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr) << "no focus at all";
        QTest::keyClick(foco, tecla, Qt::ControlModifier | mais);
    };
    for (const Tela f : {Tela::Itens, Tela::Resultados, Tela::CustoPessoas, Tela::CustoOrganizacao})
        for (const bool bandaOculta : {false, true}) {
            SCOPED_TRACE(std::to_string(int(f)) + (bandaOculta ? ", band hidden" : ""));
            ASSERT_NO_FATAL_FAILURE(Analises());
            ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(1, false));
            w->Banda(QStringLiteral("tbarRedoUndo"))->setVisible(!bandaOculta);
            ASSERT_NO_FATAL_FAILURE(AbreFolha(f));
            Celvix* g = Grade(f);
            ASSERT_NE(g, nullptr);
            ASSERT_EQ(QApplication::focusWidget(), g->jvk_oFlexGrid->view());
            const int r = g->jvk_oFlexGrid->Row();
            const int c = g->jvk_oFlexGrid->Col();
            const QString antes = g->jvk_GetValue(r, c);
            const QString texto = Custo(f) ? QStringLiteral("7") : QStringLiteral("ab");
            ASSERT_NO_FATAL_FAILURE(Digita(texto));
            ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Right));
            ASSERT_EQ(g->jvk_GetValue(r, c), texto);

            ASSERT_NO_FATAL_FAILURE(ctrl(Qt::Key_Z));
            EXPECT_EQ(g->jvk_GetValue(r, c), antes) << "Ctrl+Z undid nothing";
            ASSERT_NO_FATAL_FAILURE(ctrl(Qt::Key_Y));
            EXPECT_EQ(g->jvk_GetValue(r, c), texto) << "Ctrl+Y redid nothing";
            ASSERT_NO_FATAL_FAILURE(ctrl(Qt::Key_Z));
            ASSERT_NO_FATAL_FAILURE(ctrl(Qt::Key_Z, Qt::ShiftModifier));
            EXPECT_EQ(g->jvk_GetValue(r, c), texto) << "Ctrl+Shift+Z redid nothing";

            // An open editor keeps Ctrl+Z: the committed text stays.
            g->jvk_GoTo(r, c);
            ASSERT_NO_FATAL_FAILURE(Digita(Custo(f) ? QStringLiteral("9") : QStringLiteral("x")));
            ASSERT_TRUE(g->IsEditing());
            ASSERT_NO_FATAL_FAILURE(ctrl(Qt::Key_Z));
            EXPECT_TRUE(g->IsEditing()) << "Ctrl+Z closed the editor";
            // And Ctrl+Y, Ctrl+Shift+Z: the editor's own redo.
            ASSERT_NO_FATAL_FAILURE(ctrl(Qt::Key_Y));
            EXPECT_TRUE(g->IsEditing()) << "Ctrl+Y closed the editor";
            ASSERT_NO_FATAL_FAILURE(ctrl(Qt::Key_Z, Qt::ShiftModifier));
            EXPECT_TRUE(g->IsEditing()) << "Ctrl+Shift+Z closed the editor";
            ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Escape));
            EXPECT_EQ(g->jvk_GetValue(r, c), texto)
                << "undo or redo in an editor acted on the sheet";

            w->Banda(QStringLiteral("tbarRedoUndo"))->setVisible(true);
            DescartaCustos();
            DescartaPlanilhas();
            Fecha();
        }
}

using Cell = std::pair<int, int>;

// A sheet moved about by the keys keeps the current cell where the user sees it: each key that
// moves it (leaving an open editor by Right at the end of its text, Left and Up at its start,
// Down at its end, or the grid's own arrows) brings it wholly into sight, and the editor that
// typing opens lies over it in sight, never over the item's number.
class CurrentCellInSight : public FolhaNaFrente {
protected:
    // What is wrong with where g's current cell lies; empty when it is wholly in sight (a cell
    // larger than the view from its start).
    static std::string ForaDaVista(Celvix& g) {
        CelvixLib::FlexGrid* grade = g.jvk_oFlexGrid;
        QTableView* v = grade->view();
        grade->flushView();
        const QRect vista = v->viewport()->rect();
        const QRect celula = v->visualRect(v->model()->index(grade->Row(), grade->Col()));
        const QRect inicio(celula.topLeft(),
                           celula.size().boundedTo(vista.size()).expandedTo(QSize(1, 1)));
        if (vista.contains(inicio))
            return {};
        return QStringLiteral("the current cell (%1,%2) \"%3\" lies at %4,%5 %6x%7 in a view "
                              "%8x%9")
            .arg(grade->Row())
            .arg(grade->Col())
            .arg(g.jvk_GetValue(0, grade->Col()))
            .arg(celula.x())
            .arg(celula.y())
            .arg(celula.width())
            .arg(celula.height())
            .arg(vista.width())
            .arg(vista.height())
            .toStdString();
    }
    // What is wrong with where g's open text editor lies; empty when it is over the cells in
    // sight and clear of the fixed number column.
    static std::string EditorForaDaVista(Celvix& g) {
        QWidget* editor = g.jvk_oTextBox;
        if (editor->isHidden())
            return "no editor open";
        const QWidget* celulas = g.jvk_oFlexGrid->view()->viewport();
        const QWidget* numeros = g.jvk_oFlexGrid->fixedColsView();
        const QRect vista(celulas->mapTo(&g, QPoint()), celulas->size());
        const QRect fixa(numeros->mapTo(&g, QPoint()), numeros->size());
        const QRect e = editor->geometry();
        const QString onde = QStringLiteral("the editor at %1,%2 %3x%4")
                                 .arg(e.x())
                                 .arg(e.y())
                                 .arg(e.width())
                                 .arg(e.height());
        if (e.left() < vista.left() || e.right() > vista.right() || e.top() < vista.top())
            return (onde + QStringLiteral(", the cells' view at %1,%2 %3x%4")
                               .arg(vista.x())
                               .arg(vista.y())
                               .arg(vista.width())
                               .arg(vista.height()))
                .toStdString();
        if (numeros->isVisible() && e.intersects(fixa))
            return (onde + QStringLiteral(" covers the item's number")).toStdString();
        return {};
    }
    // One step of a road on g: "goto r c" (as a host shows a cell), "click r c", "key <Right,
    // Left, Up, Down, Home>", "type <text>", "scroll c": the view's bar moved so that column c
    // is the first shown, the current cell left where it is; or "narrow c": the sheet's window
    // made so narrow that the view ends halfway across column c.
    void Passo(Celvix& g, const QString& passo) {
        const QString verbo = passo.section(QLatin1Char(' '), 0, 0);
        const QString resto = passo.section(QLatin1Char(' '), 1);
        QTableView* v = g.jvk_oFlexGrid->view();
        if (verbo == u"goto") {
            g.jvk_GoTo(qint16(resto.section(' ', 0, 0).toInt()),
                       qint16(resto.section(' ', 1, 1).toInt()));
        } else if (verbo == u"click") {
            g.jvk_oFlexGrid->flushView();
            const QModelIndex i = v->model()->index(resto.section(' ', 0, 0).toInt(),
                                                    resto.section(' ', 1, 1).toInt());
            const QRect celula = v->visualRect(i) & v->viewport()->rect();
            ASSERT_FALSE(celula.isEmpty()) << "the cell clicked is out of sight";
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, celula.center());
        } else if (verbo == u"key") {
            static const QHash<QString, Qt::Key> teclas = {{"Right", Qt::Key_Right},
                                                           {"Left", Qt::Key_Left},
                                                           {"Up", Qt::Key_Up},
                                                           {"Down", Qt::Key_Down},
                                                           {"Home", Qt::Key_Home}};
            ASSERT_TRUE(teclas.contains(resto)) << resto.toStdString();
            ASSERT_NO_FATAL_FAILURE(Tecla(teclas.value(resto)));
        } else if (verbo == u"type") {
            ASSERT_NO_FATAL_FAILURE(Digita(resto));
        } else if (verbo == u"narrow") {
            QMdiSubWindow* sub = w->mdiArea->activeSubWindow();
            ASSERT_NE(sub, nullptr);
            v->horizontalScrollBar()->setValue(0);
            const QRect coluna = v->visualRect(v->model()->index(1, resto.toInt()));
            sub->resize(sub->width() - v->viewport()->width() + coluna.center().x(), sub->height());
        } else if (verbo == u"scroll") {
            QScrollBar* lado = v->horizontalScrollBar();
            lado->setValue(lado->maximum());
            v->scrollTo(v->model()->index(g.jvk_oFlexGrid->Row(), resto.toInt()));
        } else {
            FAIL() << "no such step: " << passo.toStdString();
        }
        QCoreApplication::processEvents();
    }
    // Passo, then where the current cell and an editor typing opened lie.
    void Segue(Celvix& g, const QString& passo) {
        SCOPED_TRACE(passo.toStdString());
        ASSERT_NO_FATAL_FAILURE(Passo(g, passo));
        if (passo.startsWith(u"scroll") || passo.startsWith(u"narrow"))
            return;
        EXPECT_EQ(ForaDaVista(g), "");
        if (passo.startsWith(u"type") &&
            g.jvk_GetControl(g.jvk_oFlexGrid->Col()) == CelvixLib::Control_TextBox)
            EXPECT_EQ(EditorForaDaVista(g), "");
    }
    // The main window's sheet maximised, as it opens, or restored to a window smaller than the
    // sheet's columns and rows.
    void Mostra(bool maximizada) {
        if (!maximizada)
            Restaura();
        QCoreApplication::processEvents();
    }
};

TEST_F(CurrentCellInSight, TheRoadsThatLeftItOutOfSight) {
    const struct {
        const char* nome;
        int tipo;
        bool maximizada;
        std::vector<const char*> passos;
        Cell fim; // where "zz", typed last, goes
    } estradas[] = {
        {"FMEA: a click on a cell near the view's right edge, Right, typing, Right",
         4,
         true,
         {"click 2 12", "key Right", "type a 12,5 d'Oeste", "key Right", "type zz"},
         {2, 14}},
        {"HAZOP tradicional, restored: Right on the grid, then out of the editor to a cell half "
         "in sight, and on to one out of sight",
         2,
         false,
         {"narrow 5", "goto 1 1", "key Right", "key Right", "key Right", "type a", "key Right",
          "type b", "key Right", "type zz"},
         {1, 6}},
        {"PHA, restored: Causas scrolled just out of sight on the left, typing, Left, Left",
         3,
         false,
         {"goto 1 2", "scroll 3", "type l", "key Left", "key Left", "type zz"},
         {1, 1}},
    };
    for (const auto& e : estradas) {
        SCOPED_TRACE(e.nome);
        ASSERT_NO_FATAL_FAILURE(Analises());
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(e.tipo, false));
        ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Itens));
        Mostra(e.maximizada);
        Celvix* g = Grade(Tela::Itens);
        ASSERT_NE(g, nullptr);
        for (const char* passo : e.passos)
            ASSERT_NO_FATAL_FAILURE(Segue(*g, QString::fromUtf8(passo)));
        qint16 r = 0, c = 0;
        ASSERT_TRUE(g->openEditorCell(r, c)) << "typing opened no editor";
        EXPECT_EQ(Cell(r, c), e.fim);
        EXPECT_EQ(g->jvk_GetValue(r, c), QStringLiteral("zz"));
        DescartaPlanilhas();
        Fecha();
    }
}

// Across the sheet and back in every kind, maximised and restored; restored, also down past its
// last row (each Down there adds an item) and up again: a text cell takes a letter and is left by
// the arrow (Right and Down at the end of the text, Left and Up at its start), any other by the
// grid's.
TEST_F(CurrentCellInSight, EveryArrowAcrossAndDownEverySheet) {
    for (int tipo = 1; tipo <= 7; ++tipo) {
        for (const bool maximizada : {true, false}) {
            SCOPED_TRACE("methodology " + std::to_string(tipo) +
                         (maximizada ? ", maximised" : ", restored"));
            ASSERT_NO_FATAL_FAILURE(Analises());
            ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(tipo, false));
            ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Itens));
            Mostra(maximizada);
            Celvix* g = Grade(Tela::Itens);
            ASSERT_NE(g, nullptr);
            CelvixLib::FlexGrid* grade = g->jvk_oFlexGrid;
            int primeira = grade->FixedCols();
            while (!g->typingColumn(qint16(primeira)))
                ++primeira;
            ASSERT_NO_FATAL_FAILURE(Segue(*g, QStringLiteral("goto 1 %1").arg(primeira)));
            // One key of the arrow's direction, out of an editor where the cell takes typing.
            const auto seta = [&](const char* tecla, bool volta) {
                if (g->jvk_GetControl(grade->Col()) == CelvixLib::Control_TextBox) {
                    Segue(*g, volta ? QStringLiteral("type b") : QStringLiteral("type a"));
                    if (volta)
                        Passo(*g, QStringLiteral("key Home"));
                }
                Segue(*g, QStringLiteral("key ") + QLatin1String(tecla));
            };
            for (const auto& [tecla, volta, cols] :
                 {std::tuple{"Right", false, true}, std::tuple{"Left", true, true},
                  std::tuple{"Down", false, false}, std::tuple{"Up", true, false}}) {
                SCOPED_TRACE(tecla);
                if (!cols && maximizada)
                    continue; // the maximised sheet shows every row
                // Across: to the last column and back to the first. Down: 16 rows, the sheet's
                // two and 14 it adds; up to the first again.
                for (int i = 0; i < (cols ? 40 : 15); ++i) {
                    const Cell antes(grade->Row(), grade->Col());
                    ASSERT_NO_FATAL_FAILURE(seta(tecla, volta));
                    // Told once; the keys after it would only repeat it.
                    if (!ForaDaVista(*g).empty())
                        break;
                    if (cols && Cell(grade->Row(), grade->Col()) == antes)
                        break;
                }
            }
            EXPECT_EQ(Cell(grade->Row(), grade->Col()), Cell(1, primeira));
            if (!maximizada)
                EXPECT_GE(g->jvk_Rows(), 17);
            DescartaPlanilhas();
            Fecha();
        }
    }
}

} // namespace
