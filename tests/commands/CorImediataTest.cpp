// In a later revision, a cell's text changed otherwise than by typing it (an entry of its list,
// by each road that puts one there; a guide picker; a replace or a symbol on the results sheet)
// takes at once the colour a typed text would give it: light yellow, listed in "Modificações
// na Revisão" before anything is saved, white again when the previous revision's text comes
// back. The study opened again shows the same colours.
#include "commands/SeletorGuia.h"
#include "data/CorRevisao.h"
#include "gridcontrol/cls_CboValues.h"
#include "methodologies/cls_Metodologia.h"
#include "shell/frmFindReplace.h"
#include "tests/commands/PlanilhaCompleta.h"
#include "worksheet/forms/frmCadItensInformaAlteracoes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using CelvixLib::Celvix;

class ColourAtOnce : public zk::test::PlanilhaCompleta, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        PlanilhaCompleta::SetUp();
        frmFindReplace::SetTextFind({});
        frmFindReplace::SetTextReplace({});
        seletores = SeletoresGuia();
    }
    void TearDown() override {
        SeletoresGuia() = seletores;
        PlanilhaCompleta::TearDown();
    }

    // Item 1 holds each list's first entry, item 2 its second, so that either can be picked
    // back.
    QString TextoModelo(const char* nome, int c) const override {
        const QStringList lista = Lista(c);
        if (lista.size() >= 2)
            return lista[QByteArray(nome) == "Um" ? 0 : 1];
        return PlanilhaCompleta::TextoModelo(nome, c);
    }
    QStringList Lista(int c) const {
        if (flx->jvk_GetControl(qint16(c)) != CelvixLib::Control_ComboBox)
            return {};
        const CelvixLib::cls_CboValues* valores = flx->cboValues(qint16(c));
        return valores ? valores->values() : QStringList();
    }
    // The list columns the sheet shows.
    QList<int> ColunasLista() const {
        QList<int> colunas;
        for (int c = 1; c < flx->jvk_Cols(); ++c)
            if (flx->jvk_GetColWidth(qint16(c)) > 0 && Lista(c).size() >= 2)
                colunas << c;
        return colunas;
    }

    QComboBox* Lista() const { return flx->jvk_oComboBox; }
    void ClicaCelula(int row, int col) {
        QTableView* v = flx->jvk_oFlexGrid->view();
        flx->jvk_oFlexGrid->flushView();
        v->scrollTo(v->model()->index(row, col));
        const QRect celula = v->visualRect(v->model()->index(row, col)) & v->viewport()->rect();
        ASSERT_FALSE(celula.isEmpty());
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, celula.center());
    }
    // Enter on the cell opens its list on the cell's entry.
    void AbreLista(int row, int col) {
        flx->jvk_GoTo(qint16(row), qint16(col));
        QTest::keyClick(flx->jvk_oFlexGrid->view(), Qt::Key_Return);
        ASSERT_TRUE(Lista()->isVisible());
        ASSERT_EQ(Lista()->currentText(), flx->jvk_GetValue(qint16(row), qint16(col)));
    }
    // Down or Up in the open list until entrada is chosen.
    void Seta(const QString& entrada) {
        QComboBox* lista = Lista();
        const int alvo = lista->findText(entrada);
        ASSERT_GE(alvo, 0);
        for (int i = 0; i < lista->count() && lista->currentIndex() != alvo; ++i)
            QTest::keyClick(lista, lista->currentIndex() < alvo ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(lista->currentText(), entrada);
    }

    // The roads, each putting entrada into (row, col) and leaving the cell.
    void PeloMouse(int row, int col, const QString& entrada) {
        ASSERT_NO_FATAL_FAILURE(ClicaCelula(row, col));
        QComboBox* lista = Lista();
        ASSERT_TRUE(lista->isVisible());
        QTest::mouseClick(lista, Qt::LeftButton);
        QAbstractItemView* entradas = lista->view();
        ASSERT_TRUE(entradas->isVisible());
        const QPoint p =
            (entradas->visualRect(entradas->model()->index(lista->findText(entrada), 0)) &
             entradas->viewport()->rect())
                .center();
        // The pointer goes over the entry, then clicks it.
        QMouseEvent sobre(QEvent::MouseMove, p, entradas->viewport()->mapToGlobal(p), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(entradas->viewport(), &sobre);
        QTest::mouseClick(entradas->viewport(), Qt::LeftButton, {}, p);
        ASSERT_FALSE(entradas->isVisible());
        ASSERT_EQ(lista->currentText(), entrada);
        // On to a cell of the other item, whose editor is left unchanged.
        ASSERT_NO_FATAL_FAILURE(ClicaCelula(row == 1 ? 2 : 1, 1));
        for (QWidget* editor :
             {static_cast<QWidget*>(flx->jvk_oTextBox), static_cast<QWidget*>(Lista())})
            if (editor->isVisible())
                QTest::keyClick(editor, Qt::Key_Escape);
    }
    void PeloTeclado(int row, int col, const QString& entrada) {
        ASSERT_NO_FATAL_FAILURE(AbreLista(row, col));
        ASSERT_NO_FATAL_FAILURE(Seta(entrada));
        QTest::keyClick(Lista(), Qt::Key_Return);
    }
    // The entry typed on the cell: a key opens the list on the entry it names, a text that an
    // input method commits whole on the entry that text names.
    void Digitada(int row, int col, const QString& entrada) {
        flx->jvk_GoTo(qint16(row), qint16(col));
        QWidget* v = flx->jvk_oFlexGrid->view();
        if (entrada.size() == 1) {
            QTest::keyClicks(v, entrada);
        } else {
            QInputMethodEvent texto;
            texto.setCommitString(entrada);
            QCoreApplication::sendEvent(v, &texto);
        }
        ASSERT_TRUE(Lista()->isVisible());
        ASSERT_EQ(Lista()->currentText(), entrada);
        QTest::keyClick(Lista(), Qt::Key_Return);
    }
    // Voltar or Avançar clicked while the list is still open, with nothing to undo or redo (a
    // choice in a list is no step of the history): the list stays open with its choice, which
    // Enter then commits.
    void ComBotao(const char* chave, int row, int col, const QString& entrada) {
        ASSERT_NO_FATAL_FAILURE(AbreLista(row, col));
        ASSERT_NO_FATAL_FAILURE(Seta(entrada));
        auto* barra = w->findChild<QToolBar*>(QStringLiteral("tbarRedoUndo"));
        ASSERT_NE(barra, nullptr);
        QWidget* botao = barra->widgetForAction(w->Botao(QStringLiteral("tbarRedoUndo"), chave));
        ASSERT_NE(botao, nullptr);
        QTest::mouseClick(botao, Qt::LeftButton);
        ASSERT_TRUE(flx->IsEditing()) << "the button closed the list";
        ASSERT_EQ(Lista()->currentText(), entrada);
        QTest::keyClick(Lista(), Qt::Key_Return);
        ASSERT_FALSE(flx->IsEditing());
    }
    // "Substituir" from the cell on: the cell's text by por.
    void SubstituiCelula(Celvix& grade, int row, int col, const QString& por) {
        grade.jvk_GoTo(qint16(row), qint16(col));
        Substitui(grade.jvk_GetValue(qint16(row), qint16(col)), por, false);
        ASSERT_TRUE(ui.dialogScripts.empty());
    }
    // The other item, made to hold entrada, copied whole and pasted over the item.
    void Cola(int row, int col, const QString& entrada) {
        const int outra = row == 1 ? 2 : 1;
        if (flx->jvk_GetValue(qint16(outra), qint16(col)) != entrada)
            ASSERT_NO_FATAL_FAILURE(PeloTeclado(outra, col, entrada));
        flx->jvk_GoTo(qint16(outra), qint16(col));
        Faz(23);
        flx->jvk_GoTo(qint16(row), qint16(col));
        Faz(24);
    }

    struct Caminho {
        const char* nome;
        std::function<void(int row, int col, const QString& entrada)> poe;
    };
    std::vector<Caminho> Caminhos() {
        const auto por = [this](void (ColourAtOnce::*poe)(int, int, const QString&)) {
            return [this, poe](int row, int col, const QString& e) { (this->*poe)(row, col, e); };
        };
        const auto botao = [this](const char* chave) {
            return
                [this, chave](int row, int col, const QString& e) { ComBotao(chave, row, col, e); };
        };
        return {
            {"the list by mouse", por(&ColourAtOnce::PeloMouse)},
            {"the list by keyboard", por(&ColourAtOnce::PeloTeclado)},
            {"the entry typed on the cell", por(&ColourAtOnce::Digitada)},
            {"Voltar with the list open", botao("UNDO")},
            {"Avançar with the list open", botao("REDO")},
            {"Substituir",
             [this](int row, int col, const QString& e) { SubstituiCelula(*flx, row, col, e); }},
            {"Colar Todo o Item", por(&ColourAtOnce::Cola)},
        };
    }

    // The entries of "Modificações na Revisão" as the open sheet gives them.
    QStringList ListaAlteracoes() {
        QStringList entradas;
        AtivaJanela();
        ui.dialogScripts.push_back([&entradas](QDialog& d) {
            auto& f = static_cast<frmCadItensInformaAlteracoes&>(d);
            for (int i = 0; i < f.trvInfo->topLevelItemCount(); ++i)
                for (int j = 0; j < f.trvInfo->topLevelItem(i)->childCount(); ++j)
                    entradas << f.trvInfo->topLevelItem(i)->child(j)->text(0);
            return int(QDialog::Rejected);
        });
        Faz(108);
        EXPECT_TRUE(ui.dialogScripts.empty()) << "the change list did not open";
        return entradas;
    }
    // Cell (row, col) holds entrada, coloured as changed or not, and the change list says so.
    void Confere(int row, int col, const QString& entrada, bool alterada) {
        EXPECT_FALSE(flx->IsEditing());
        EXPECT_EQ(flx->jvk_GetValue(qint16(row), qint16(col)).toStdString(), entrada.toStdString());
        EXPECT_EQ(
            flx->jvk_GetCellBackColor(qint16(row), qint16(col)).toStdString(),
            (alterada ? mod_Generic::CorConteudoAlterado : mod_Generic::CorBranco).toStdString());
        const QString alteracao =
            QStringLiteral("Alterado Conteúdo do Item Número %1 no Campo %2.")
                .arg(flx->jvk_GetValue(qint16(row), 0), flx->jvk_GetValue(0, qint16(col)));
        EXPECT_EQ(ListaAlteracoes().contains(alteracao), alterada) << alteracao.toStdString();
    }
    // The main window is shown as large as a screen before the study opens (its panel takes its
    // width then), so that a click lands where it aims.
    void MostraJanela() {
        w->resize(1580, 980);
        w->show();
    }
    // The main window active with the items worksheet, as the commands want it. Offscreen, a
    // dialog closed hands the activation to no window: each step begins here again.
    void AtivaJanela() {
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        ASSERT_EQ(w->NomeJanelaAtiva(), "frmCadItens");
    }
    // The study of the methodology in its second revision, its items worksheet open.
    void Abre(int metodologia) {
        // The first opening makes the study Prepara copies, in a window shown as it likes.
        if (modelosFeitos.insert(metodologia).second)
            ASSERT_NO_FATAL_FAILURE(Prepara(metodologia, true));
        Fecha();
        MostraJanela();
        ASSERT_NO_FATAL_FAILURE(Prepara(metodologia, true));
        ASSERT_NO_FATAL_FAILURE(AtivaJanela());
    }
    void SalvaEReabre() {
        Faz(3);
        ASSERT_TRUE(itens->bItensSalvos());
        Fecha();
        MostraJanela();
        ComandoFixture::Abre(path);
        AbrePlanilha();
        ASSERT_NO_FATAL_FAILURE(AtivaJanela());
    }

    std::set<int> modelosFeitos;
    QHash<QString, SeletorGuia> seletores;
};

// Every list column of the methodology, by every road: another entry colours the cell light
// yellow at once and lists it as changed; the previous revision's entry put back makes it white
// and takes it off the list; each colour holds after a save and a new opening.
TEST_P(ColourAtOnce, AListEntryColoursTheCellAsATypedChangeWould) {
    ASSERT_NO_FATAL_FAILURE(Abre(GetParam()));
    const QList<int> colunas = ColunasLista();
    ASSERT_FALSE(colunas.isEmpty());
    for (int col : colunas) {
        for (const Caminho& caminho : Caminhos()) {
            SCOPED_TRACE(testing::Message() << caminho.nome << ", column " << col);
            ASSERT_NO_FATAL_FAILURE(Abre(GetParam()));
            const QStringList lista = Lista(col);
            ASSERT_EQ(flx->jvk_GetCellBackColor(1, qint16(col)), mod_Generic::CorBranco);
            const auto confere = [&](int indice, bool alterada) {
                {
                    SCOPED_TRACE("right after");
                    Confere(1, col, lista[indice], alterada);
                }
                ASSERT_NO_FATAL_FAILURE(SalvaEReabre());
                SCOPED_TRACE("saved and opened again");
                Confere(1, col, lista[indice], alterada);
            };
            {
                SCOPED_TRACE("another entry");
                ASSERT_NO_FATAL_FAILURE(caminho.poe(1, col, lista[1]));
                ASSERT_NO_FATAL_FAILURE(confere(1, true));
            }
            {
                SCOPED_TRACE("the previous revision's entry back");
                ASSERT_NO_FATAL_FAILURE(AtivaJanela());
                ASSERT_NO_FATAL_FAILURE(caminho.poe(1, col, lista[0]));
                ASSERT_NO_FATAL_FAILURE(confere(0, false));
            }
        }
    }
}

// The guide pickers of the methodology, each on its column: the text written is coloured at once
// as a typed one would be and listed as changed; the colour holds after a save and a new
// opening.
TEST_P(ColourAtOnce, APickersTextIsColouredAsTypingWould) {
    for (const char* nome : {"frmGuias", "frmGuiasPHA", "frmGuiasHACCP", "frmGuiasWHATIF",
                             "frmGuiasFMEA", "frmModosFalha", "frmCategoriasFalhas"})
        SeletoresGuia().insert(nome, [](int, const QString&, const QString& sTexto) {
            return std::optional<QString>(sTexto + QStringLiteral(" Escolhido"));
        });
    for (const GuiaComandoDef& guia : GuiasComando()) {
        // The deviation cell of a traditional HAZOP study takes the deviation wizard instead.
        if ((guia.estudos[0] != GetParam() && guia.estudos[1] != GetParam()) ||
            (guia.codigo == 99 && GetParam() == 2))
            continue;
        SCOPED_TRACE(testing::Message() << "command " << guia.codigo);
        ASSERT_NO_FATAL_FAILURE(Abre(GetParam()));
        const int col =
            itens->RetornaColunaCampo(MetodologiaAtual()->RetornaPkeyCampo(guia.campos[0]));
        if (col <= 0)
            continue; // the study shows another of the command's columns
        const QString texto = flx->jvk_GetValue(1, qint16(col)) + QStringLiteral(" Escolhido");
        flx->jvk_GoTo(1, qint16(col));
        Faz(guia.codigo);
        {
            SCOPED_TRACE("right after");
            Confere(1, col, texto, true);
        }
        ASSERT_NO_FATAL_FAILURE(SalvaEReabre());
        SCOPED_TRACE("saved and opened again");
        Confere(1, col, texto, true);
    }
}

// The results sheet shows no list, but code writes into its results too: a replace or a symbol
// colours the result at once as typing it would, white again when it gives back the previous
// revision's text; the colour holds after a save and a new opening.
TEST_P(ColourAtOnce, OnTheResultsSheetAWriteByCodeIsColouredAsTypingWould) {
    ASSERT_NO_FATAL_FAILURE(Abre(GetParam()));
    frmResultados* resultados = AbreResultados();
    Celvix* res = resultados->flxItem;
    int col = 1;
    while (col < res->jvk_Cols() && (res->jvk_GetControl(qint16(col)) == CelvixLib::Control_None ||
                                     res->jvk_GetColWidth(qint16(col)) == 0))
        ++col;
    ASSERT_LT(col, res->jvk_Cols());
    const auto cor = [&] { return res->jvk_GetCellBackColor(1, qint16(col)).toStdString(); };
    const std::string branco = mod_Generic::CorBranco.toStdString();
    const std::string alterado = mod_Generic::CorConteudoAlterado.toStdString();
    ASSERT_EQ(res->jvk_GetValue(1, qint16(col)), "");
    ASSERT_NO_FATAL_FAILURE(Digita(*res, 1, col, "Feito"));
    res->commitOpenEditor();
    ASSERT_EQ(cor(), alterado) << "typed";
    ASSERT_NO_FATAL_FAILURE(SubstituiCelula(*res, 1, col, ""));
    EXPECT_EQ(res->jvk_GetValue(1, qint16(col)), "");
    EXPECT_EQ(cor(), branco) << "replaced by the previous revision's text";
    res->jvk_GoTo(1, qint16(col));
    ASSERT_NO_FATAL_FAILURE(Simbolo(res->jvk_oFlexGrid->view()));
    EXPECT_EQ(res->jvk_GetValue(1, qint16(col)), "©");
    EXPECT_EQ(cor(), alterado) << "a symbol added";
    Faz(3);
    ASSERT_TRUE(resultados->bResultadosSalvos);
    Fecha();
    MostraJanela();
    ComandoFixture::Abre(path);
    res = AbreResultados()->flxItem;
    EXPECT_EQ(res->jvk_GetValue(1, qint16(col)), "©");
    EXPECT_EQ(cor(), alterado) << "saved and opened again";
}

std::string Nome(const testing::TestParamInfo<int>& info) {
    static const char* const nomes[] = {
        "", "HazopConhecimento", "HazopTradicional", "Pha", "Fmea", "Haccp", "WhatIf", "CheckList"};
    return nomes[info.param];
}

INSTANTIATE_TEST_SUITE_P(Methodologies, ColourAtOnce, testing::Range(1, 8), Nome);

} // namespace
