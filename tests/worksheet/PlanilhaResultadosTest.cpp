#include "tests/worksheet/HazopSheet.h"

#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/CamposResultado.h"
#include "methodologies/cls_Metodologia.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/EstudoCompleto.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/TecladoAbnt2.h"
#include "tests/worksheet/FolhasDoSetor.h"
#include "wizard/CamposAssistente.h"
#include "wizard/cls_CadCampos.h"
#include "worksheet/FolhaRosto.h"
#include "worksheet/PlanilhaMetodologia.h"
#include "worksheet/forms/SalvaTelaAtiva.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QHash>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using CelvixLib::Celvix;

const int kMetodologias[] = {1, 2, 3, 4, 5, 6, 7};

// A study of each methodology (the HAZOP fixture lends its sheet helpers) with every field of its
// list ticked (Check-List using its results sheet), open in revision "101" on one sector made
// through the cover sheet.
class ResultsSheetOfEachMethodology : public zk::test::HazopSheet {
protected:
    void TearDown() override {
        resultados.reset();
        itens.reset();
        HazopSheet::TearDown();
    }
    // Each case of the full definition gets a copy of the study made once per methodology for
    // the test, opened as the making left it.
    void CriaDaMetodologia(int tipo) {
        if (!modelos.contains(tipo)) {
            ASSERT_NO_FATAL_FAILURE(CriaDaMetodologia(tipo, zk::test::DefinicaoCompleta));
            modelos.insert(tipo, {folder.file(QStringLiteral("modelo%1.zuv").arg(tipo)), setor});
            Solta();
            ASSERT_TRUE(QFile::rename(path, modelos.value(tipo).first));
            path.clear();
        }
        Solta();
        path = folder.file(QStringLiteral("resultados%1.zuv").arg(tipo));
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(modelos.value(tipo).first, path));
        ASSERT_TRUE(gEstudo->AbreArquivoDados(path));
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, tipo));
        gEstudo->SetEstudoAtual(tipo);
        gEstudo->SetPkeyRevisao("101");
        setor = modelos.value(tipo).second;
        gEstudo->SetPkeySetor(setor);
        ui.clear();
    }
    void CriaDaMetodologia(int tipo,
                           const std::function<DefinicaoEstudo(cls_Metodologia&)>& definicao) {
        Solta();
        path = folder.file(QStringLiteral("resultados%1.zuv").arg(tipo));
        ASSERT_NO_FATAL_FAILURE(zk::test::CriaEstudoCompleto(path, tipo, setor, definicao));
        ui.clear();
    }
    // Closes the case before, its sheets unsaved.
    void Solta() {
        resultados.reset();
        itens.reset();
        if (!path.isEmpty())
            gEstudo->FecharEstudo();
    }
    void AbreItens() { itens = zk::test::AbreItensDoSetor(setor); }
    void AbreResultados() { resultados = zk::test::AbreResultadosDoSetor(setor); }
    // A study of the methodology with one saved item, open on both sheets.
    void AbreAsDuasComUmItem(int tipo) {
        CriaDaMetodologia(tipo);
        AbreItens();
        qint16 row = 0;
        ASSERT_TRUE(itens->NovoItem(row, true));
        ASSERT_TRUE(itens->SalvaItens());
        AbreResultados();
    }
    QVariant Largura(const QString& sChaveColuna, const char* planilha) {
        return Db().GetField("esct_width_value", "EstudoColunaTamanhos",
                             "esct_esco_fkey = ? and esct_tipo_fkey = ?",
                             {sChaveColuna, QString::fromLatin1(planilha)});
    }

    // Types sTexto into every editable cell of a row of the results sheet.
    void DigitaResultados(qint16 row, const QString& sTexto) {
        Celvix& res = *resultados->flxItem;
        for (qint16 c = 1; c < res.jvk_Cols(); ++c)
            if (res.jvk_GetControl(c) != CelvixLib::Control_None)
                Digita(res, row, c, sTexto);
    }
    // The current cell of a grid.
    static std::pair<int, int> Atual(const Celvix& flx) {
        qint16 r = 0, c = 0;
        flx.jvk_ReturnPosition(r, c);
        return {r, c};
    }
    QString Armazenado(const QString& sPkeyItem, const QString& sChaveColuna) {
        return Db().GetField("itco_descri", "ItemConteudo",
                             "itco_item_fkey = ? and itco_esco_fkey = ?",
                             {sPkeyItem, sChaveColuna});
    }

    // The first text column of the worksheet that is not a results-only one.
    qint16 ColunaVisivel(int tipo) const {
        const Celvix& flx = *itens->flxItem;
        for (qint16 c = 1; c < flx.jvk_Cols(); ++c)
            if (!TipoSomenteResultado(tipo, flx.jvk_GetHideValue2(0, c)) &&
                flx.jvk_GetControl(c) == CelvixLib::Control_TextBox)
                return c;
        return 0;
    }
    // The keys of the results sheet's editable columns.
    QStringList ColunasResultado() const {
        QStringList chaves;
        const Celvix& res = *resultados->flxItem;
        for (qint16 c = 1; c < res.jvk_Cols(); ++c)
            if (res.jvk_GetControl(c) != CelvixLib::Control_None)
                chaves << res.jvk_GetHideValue(0, c);
        return chaves;
    }
    // The stored live items of the sector in the current revision, in position order, each as
    // its text in sChaveVisivel and
    // its results ("A=Ação A/Ação A"), joined by "|".
    std::string ItensGuardados(const QString& sChaveVisivel, const QStringList& resultados) {
        QStringList out;
        Recordset rst;
        if (!Db().OpenRst(rst,
                          "select item_pkey from item where item_seto_fkey = ? and "
                          "item_revi_fkey = ? and item_excluido = false order by item_posicao",
                          {setor, gEstudo->PkeyRevisao()}))
            return "(no items)";
        for (; !rst->eof(); rst->moveNext()) {
            const QString item = rst->value(0).toString();
            QStringList textos;
            for (const QString& chave : resultados)
                textos << Armazenado(item, chave);
            out << Armazenado(item, sChaveVisivel) + '=' + textos.join('/');
        }
        return out.join('|').toStdString();
    }
    // A results grid's rows as "item key=results" (or the results alone), joined by "|".
    static std::string Linhas(const Celvix& res, bool bComChave = true) {
        QStringList out;
        for (qint16 r = 1; r < res.jvk_Rows(); ++r) {
            QStringList textos;
            for (qint16 c = 1; c < res.jvk_Cols(); ++c)
                if (res.jvk_GetControl(c) != CelvixLib::Control_None)
                    textos << res.jvk_GetValue(r, c);
            out << (bComChave ? res.jvk_GetHideValue(r, 0) + '=' : QString()) + textos.join('/');
        }
        return out.join('|').toStdString();
    }

    std::unique_ptr<frmCadItens> itens;
    std::unique_ptr<frmResultados> resultados;
    QHash<int, std::pair<QString, QString>> modelos; // the made study's file and sector
};

// A new study of each kind made with its methodology's built-in field template's fixed fields
// and its two results-only fields: its results sheet takes text typed into both of them, and the
// save stores it.
TEST_F(ResultsSheetOfEachMethodology, TheBuiltInFieldTemplateGivesTwoResultsColumnsToTypeIn) {
    const QString textos[] = {QStringLiteral("Ana Luíza (manutenção)"),
                              QStringLiteral("Concluída")};
    for (int tipo : kMetodologias) {
        SCOPED_TRACE(tipo);
        ASSERT_NO_FATAL_FAILURE(CriaDaMetodologia(tipo, [tipo](cls_Metodologia& metodologia) {
            DefinicaoEstudo def = zk::test::DefinicaoCompleta(metodologia);
            def.campos.clear();
            const QString modelo = cls_CadCampos::ChaveMetodologia(tipo) + "00";
            for (const auto& c : mod_CamposAssistente::CamposDoTemplate(modelo))
                def.campos.append(
                    {c.descricao, c.tipo, c.fixo || TipoSomenteResultado(tipo, c.tipo)});
            return def;
        }));
        AbreItens();
        qint16 row = 0;
        ASSERT_TRUE(itens->NovoItem(row, true));
        ASSERT_TRUE(itens->SalvaItens());
        AbreResultados();
        resultados->show();
        Celvix& res = *resultados->flxItem;
        QList<qint16> colunas;
        QStringList tipos;
        for (qint16 c = 1; c < res.jvk_Cols(); ++c) {
            if (res.jvk_GetControl(c) == CelvixLib::Control_TextBox) {
                colunas << c;
                tipos << res.jvk_GetHideValue2(0, c);
            }
        }
        const CamposResultadoDef* def = CamposResultado(tipo);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(tipos, QStringList({def->tipos[0], def->tipos[1]}));
        if (colunas.size() != 2)
            continue;
        for (int i = 0; i < 2; ++i) {
            res.jvk_GoTo(1, colunas[i]);
            QTest::keyClick(res.jvk_oFlexGrid->view(), Qt::Key_Return);
            ASSERT_TRUE(res.IsEditing());
            for (QChar ch : textos[i])
                for (const zk::test::Tecla& t : TeclasAbnt2(ch, zk::test::Composicao::Teclas))
                    zk::test::DigitaAbnt2(res.jvk_oTextBox, t);
            QTest::keyClick(res.jvk_oTextBox, Qt::Key_Right);
            ASSERT_FALSE(res.IsEditing());
        }
        ASSERT_TRUE(resultados->SalvaDadosResultado());
        const QString item = res.jvk_GetHideValue(1, 0);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Armazenado(item, res.jvk_GetHideValue(0, colunas[i])), textos[i]);
        zk::test::KeepOutput(path);
    }
}

TEST_F(ResultsSheetOfEachMethodology, ASavedResultLeavesTheWorksheetsResultsOnlyColumnsHidden) {
    const QString texto = QStringLiteral("Responsável: equipe de manutenção da unidade");
    for (int tipo : kMetodologias) {
        SCOPED_TRACE(tipo);
        ASSERT_NO_FATAL_FAILURE(AbreAsDuasComUmItem(tipo));
        ASSERT_EQ(resultados->flxItem->jvk_Rows(), 2);
        DigitaResultados(1, texto);
        ASSERT_TRUE(resultados->SalvaDadosResultado());

        // The worksheet holds the saved texts in its hidden columns, still hidden.
        Celvix& flx = *itens->flxItem;
        QStringList ocultas;
        for (qint16 c = 1; c < flx.jvk_Cols(); ++c) {
            if (!TipoSomenteResultado(tipo, flx.jvk_GetHideValue2(0, c)))
                continue;
            SCOPED_TRACE(flx.jvk_GetHideValue2(0, c).toStdString());
            ocultas << flx.jvk_GetHideValue(0, c);
            EXPECT_EQ(flx.jvk_GetValue(1, c), texto);
            EXPECT_EQ(flx.jvk_GetColWidth(c), 0);
        }
        EXPECT_EQ(ocultas.size(), 2);
        // Its next save stores them hidden.
        ASSERT_TRUE(itens->SalvaItens());
        for (const QString& chave : ocultas)
            EXPECT_EQ(Largura(chave, "plan0001").toInt(), 0) << chave.toStdString();
        zk::test::KeepOutput(path);
    }
}

// Every road that writes the worksheet's hidden results (the results save, the redo of a new
// item, the sheet's loading) leaves them hidden: their columns stay 0 wide, the current cell stays
// off them and their long texts make no row taller than a one-line row. A key typed afterwards
// reaches a cell the user sees, and the next save keeps the results and the hidden widths.
TEST_F(ResultsSheetOfEachMethodology, HiddenResultsStayHiddenOffTheCurrentCellAndOutOfRowHeights) {
    enum class Caminho { SalvaResultados, DesfazRefaz, Recarrega };
    const struct {
        const char* nome;
        Caminho caminho;
    } casos[] = {
        {"results save", Caminho::SalvaResultados},
        {"undo and redo of the new item", Caminho::DesfazRefaz},
        {"the sheet loaded again", Caminho::Recarrega},
    };
    const QString texto = QStringLiteral("João da Manutenção Elétrica");
    for (int tipo : kMetodologias) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::to_string(tipo) + " " + caso.nome);
            CriaDaMetodologia(tipo);
            AbreItens();
            Celvix* flx = itens->flxItem;
            // Two one-line items; the second gets long results.
            qint16 row = 0;
            ASSERT_TRUE(itens->NovoItem(row, true));
            ASSERT_TRUE(itens->NovoItem(row, true));
            ASSERT_EQ(row, 2);
            ASSERT_TRUE(itens->SalvaItens());
            QList<qint16> ocultas;
            int visivel = 0;
            for (qint16 c = 1; c < flx->jvk_Cols(); ++c) {
                if (TipoSomenteResultado(tipo, flx->jvk_GetHideValue2(0, c)))
                    ocultas << c;
                else if (visivel == 0 && flx->jvk_GetControl(c) == CelvixLib::Control_TextBox)
                    visivel = c;
            }
            ASSERT_EQ(ocultas.size(), 2);
            ASSERT_GT(visivel, 0);
            AbreResultados();
            ASSERT_EQ(resultados->flxItem->jvk_Rows(), 3);
            DigitaResultados(2, texto);

            // The user is on the first item's first visible text cell.
            itens->show();
            itens->activateWindow();
            QApplication::setActiveWindow(itens.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(itens.get()));
            flx->jvk_GoTo(1, qint16(visivel));
            const std::pair<int, int> onde = Atual(*flx);
            ASSERT_TRUE(resultados->SalvaDadosResultado());
            if (caso.caminho == Caminho::DesfazRefaz) {
                itens->OperacaoVoltar();
                ASSERT_EQ(flx->jvk_Rows(), 2);
                itens->operacaoAvancar();
            } else if (caso.caminho == Caminho::Recarrega) {
                itens.reset();
                AbreItens();
                flx = itens->flxItem;
                itens->show();
                itens->activateWindow();
                QApplication::setActiveWindow(itens.get());
                ASSERT_TRUE(QTest::qWaitForWindowActive(itens.get()));
            }
            ASSERT_EQ(flx->jvk_Rows(), 3);
            QApplication::processEvents();

            for (qint16 c : ocultas) {
                EXPECT_EQ(flx->jvk_GetValue(2, c), texto);
                EXPECT_EQ(flx->jvk_GetColWidth(c), 0);
            }
            const std::pair<int, int> atual = Atual(*flx);
            if (caso.caminho == Caminho::SalvaResultados)
                EXPECT_EQ(atual, onde);
            EXPECT_FALSE(ocultas.contains(atual.second)) << atual.second;
            EXPECT_EQ(flx->jvk_oFlexGrid->RowHeight(2), flx->jvk_oFlexGrid->RowHeight(1));

            // A key typed on the sheet, committed and saved.
            flx->jvk_oFlexGrid->view()->setFocus();
            QTest::keyClicks(flx->jvk_oFlexGrid->view(), QStringLiteral("k"));
            flx->commitOpenEditor();
            ASSERT_TRUE(itens->SalvaItens());
            for (qint16 c : ocultas) {
                const QString chave = flx->jvk_GetHideValue(0, c);
                EXPECT_EQ(Largura(chave, "plan0001").toInt(), 0);
                EXPECT_EQ(Armazenado(flx->jvk_GetHideValue(2, 0), chave), texto);
            }
            if (caso.caminho == Caminho::SalvaResultados)
                EXPECT_EQ(flx->jvk_GetValue(1, visivel), "k");
            zk::test::KeepOutput(path);
        }
    }
}

// A saved result stays as saved whatever keys the user presses on the items sheet: from the
// column beside the hidden results, clicked and left with Esc, the sideways keys pass over them,
// a letter typed then lands on a column the user sees, and the next save stores the results and
// their hidden widths as they were.
TEST_F(ResultsSheetOfEachMethodology,
       SidewaysKeysPassOverTheHiddenResultsAndTypingLeavesThemAsSaved) {
    enum class Lado { Antes, Depois };
    const struct {
        const char* nome;
        Lado lado; // the column clicked first: the one before the results or the one after
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        int vezes;
    } casos[] = {
        {"Right, Right", Lado::Antes, Qt::Key_Right, {}, 2},
        {"End", Lado::Antes, Qt::Key_End, {}, 1},
        {"Ctrl+Right", Lado::Antes, Qt::Key_Right, Qt::ControlModifier, 2},
        {"Shift+Right", Lado::Antes, Qt::Key_Right, Qt::ShiftModifier, 2},
        {"Left, Left from the column after", Lado::Depois, Qt::Key_Left, {}, 2},
        {"Ctrl+Left from the column after", Lado::Depois, Qt::Key_Left, Qt::ControlModifier, 2},
    };
    const QString resultado = QStringLiteral("Concluída");
    for (int tipo : kMetodologias) {
        SCOPED_TRACE(tipo);
        ASSERT_NO_FATAL_FAILURE(AbreAsDuasComUmItem(tipo));
        DigitaResultados(1, resultado);
        ASSERT_TRUE(resultados->SalvaDadosResultado());
        Celvix& flx = *itens->flxItem;
        QList<qint16> ocultas;
        for (qint16 c = 1; c < flx.jvk_Cols(); ++c)
            if (TipoSomenteResultado(tipo, flx.jvk_GetHideValue2(0, c)))
                ocultas << c;
        ASSERT_EQ(ocultas.size(), 2);
        const auto editavel = [&](int c) {
            return flx.jvk_GetColWidth(c) > 0 &&
                   flx.jvk_GetControl(c) == CelvixLib::Control_TextBox;
        };
        int antes = ocultas.first() - 1;
        while (antes > 0 && !editavel(antes))
            --antes;
        int depois = ocultas.last() + 1;
        while (depois < flx.jvk_Cols() && !editavel(depois))
            ++depois;
        ASSERT_GT(antes, 0);
        const QString chaveItem = flx.jvk_GetHideValue(1, 0);

        itens->resize(1400, 600);
        itens->show();
        itens->activateWindow();
        QApplication::setActiveWindow(itens.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(itens.get()));
        QTableView* vista = flx.jvk_oFlexGrid->view();
        const auto clica = [&](int c) {
            flx.jvk_oFlexGrid->flushView();
            const QRect celula = vista->visualRect(vista->model()->index(1, c));
            ASSERT_TRUE(celula.isValid());
            QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, celula.center());
            ASSERT_TRUE(flx.IsEditing());
            QTest::keyClick(flx.jvk_oTextBox, Qt::Key_Escape);
            ASSERT_FALSE(flx.IsEditing());
        };
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.nome);
            const int inicio = caso.lado == Lado::Antes ? antes : depois;
            if (inicio >= flx.jvk_Cols())
                continue; // the results are the last columns
            ASSERT_NO_FATAL_FAILURE(clica(inicio));
            for (int i = 0; i < caso.vezes; ++i)
                QTest::keyClick(vista, caso.tecla, caso.mods);
            EXPECT_FALSE(ocultas.contains(Atual(flx).second)) << Atual(flx).second;
            QTest::keyClicks(vista, QStringLiteral("k"));
            ASSERT_NO_FATAL_FAILURE(clica(antes)); // elsewhere: commits the letter
            ASSERT_TRUE(itens->SalvaItens());
            for (qint16 c : ocultas) {
                const QString chave = flx.jvk_GetHideValue(0, c);
                EXPECT_EQ(flx.jvk_GetValue(1, c), resultado);
                EXPECT_EQ(flx.jvk_GetColWidth(c), 0);
                EXPECT_EQ(Armazenado(chaveItem, chave), resultado);
                EXPECT_EQ(Largura(chave, "plan0001").toInt(), 0);
            }
        }
        zk::test::KeepOutput(path);
    }
}

TEST_F(ResultsSheetOfEachMethodology, ItemNumberColumnTakesItsStoredWidthButOnAPHASheet) {
    for (int tipo : kMetodologias) {
        SCOPED_TRACE(tipo);
        CriaDaMetodologia(tipo);
        const QString numero = MetodologiaDoCodigo(tipo)->RetornaPkeyCampo(1);
        ASSERT_FALSE(numero.isEmpty());
        ASSERT_TRUE(gEstudo->Database->sqlExec(
            "update EstudoColunaTamanhos set esct_width_value = 900 where esct_esco_fkey = ? "
            "and esct_tipo_fkey = 'plan0002'",
            {numero}));
        ASSERT_EQ(Largura(numero, "plan0002").toInt(), 900);
        AbreResultados();
        EXPECT_EQ(resultados->flxItem->jvk_GetColWidth(0), tipo == 3 ? 400 : 900);
    }
}

// A study without the worksheet text its results sheet repeats (an FMEA study without
// Recomendações, ...) gets no column for it: every column of its results sheet has a heading and
// a study column behind it, and an item's text still lands under its own heading.
TEST_F(ResultsSheetOfEachMethodology,
       LeavesOutTheRepeatedTextTheStudyLacksInsteadOfAHeadlessColumn) {
    const struct {
        int tipo;
        const char* semTipo; // the text the results sheet repeats, left out of the study
    } casos[] = {{1, "esco0007"}, {2, "esco0007"}, {3, "esco0105"}, {4, "esco0213"},
                 {5, "esco0307"}, {6, "esco0408"}, {7, "esco0505"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        ASSERT_NO_FATAL_FAILURE(CriaDaMetodologia(caso.tipo, [&caso](cls_Metodologia& m) {
            DefinicaoEstudo def = zk::test::DefinicaoCompleta(m);
            def.campos.removeIf([&caso](const DefinicaoEstudo::Campo& c) {
                return c.tipo.right(8) == QLatin1String(caso.semTipo);
            });
            return def;
        }));
        AbreItens();
        qint16 row = 0;
        ASSERT_TRUE(itens->NovoItem(row, true));
        // Each cell of the item holds its own column's key.
        Celvix& flx = *itens->flxItem;
        for (qint16 c = 1; c < flx.jvk_Cols(); ++c)
            flx.jvk_SetValue(row, c, "texto " + flx.jvk_GetHideValue(0, c));
        ASSERT_TRUE(itens->SalvaItens());
        AbreResultados();
        const Celvix& res = *resultados->flxItem;
        ASSERT_GE(res.jvk_Cols(), 3);
        for (qint16 c = 0; c < res.jvk_Cols(); ++c) {
            SCOPED_TRACE(c);
            const QString chave = res.jvk_GetHideValue(0, c);
            EXPECT_FALSE(res.jvk_GetValue(0, c).trimmed().isEmpty());
            EXPECT_FALSE(chave.trimmed().isEmpty());
            EXPECT_NE(res.jvk_GetHideValue2(0, c), QLatin1String(caso.semTipo));
            if (c > 0)
                EXPECT_EQ(res.jvk_GetValue(1, c), "texto " + chave);
        }
        EXPECT_EQ(ColunasResultado().size(), 2);
    }
}

TEST_F(ResultsSheetOfEachMethodology, BothSheetsDrawInArialAndTheResultsGridIsFlatAndBorderless) {
    for (int tipo : kMetodologias) {
        SCOPED_TRACE(tipo);
        ASSERT_NO_FATAL_FAILURE(AbreAsDuasComUmItem(tipo));
        const std::pair<const char*, Celvix*> folhas[] = {{"itens", itens->flxItem},
                                                          {"resultados", resultados->flxItem}};
        for (const auto& [nome, flx] : folhas) {
            SCOPED_TRACE(nome);
            CelvixLib::FlexGrid& grade = *flx->jvk_oFlexGrid;
            EXPECT_EQ(grade.Font()->Name(), QStringLiteral("Arial"));
            // Drawn and measured in Arial's metric twin, not in the desktop's face.
            EXPECT_EQ(QFontInfo(grade.view()->font()).family(), QStringLiteral("Liberation Sans"));
        }
        CelvixLib::FlexGrid& grade = *resultados->flxItem->jvk_oFlexGrid;
        EXPECT_EQ(grade.Appearance(), 0);
        EXPECT_EQ(grade.BorderStyle(), 0);
        EXPECT_EQ(grade.view()->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(grade.view()->frameWidth(), 0);
        // A reload builds a new grid, which loads the same way.
        resultados->Recarrega();
        EXPECT_EQ(resultados->flxItem->jvk_oFlexGrid->Font()->Name(), QStringLiteral("Arial"));
        EXPECT_EQ(resultados->flxItem->jvk_oFlexGrid->BorderStyle(), 0);
    }
}

// Each result typed and left with an arrow key is one undo step: two undos take back two.
TEST_F(ResultsSheetOfEachMethodology, ResultsLeftWithAnArrowKeyAreTakenBackOneUndoEach) {
    ASSERT_NO_FATAL_FAILURE(AbreAsDuasComUmItem(1));
    resultados->show();
    Celvix& res = *resultados->flxItem;
    QList<qint16> colunas;
    for (qint16 c = 1; c < res.jvk_Cols(); ++c)
        if (res.jvk_GetControl(c) == CelvixLib::Control_TextBox)
            colunas << c;
    ASSERT_GE(colunas.size(), 2);
    const QString textos[] = {QStringLiteral("Um"), QStringLiteral("Dois")};
    for (int i = 0; i < 2; ++i) {
        res.jvk_GoTo(1, colunas[i]);
        QTest::keyClick(res.jvk_oFlexGrid->view(), Qt::Key_Return);
        ASSERT_TRUE(res.IsEditing());
        QTest::keyClicks(res.jvk_oTextBox, textos[i]);
        QTest::keyClick(res.jvk_oTextBox, Qt::Key_Right);
        ASSERT_FALSE(res.IsEditing());
    }
    EXPECT_EQ(res.jvk_GetValue(1, colunas[1]), "Dois");
    resultados->OperacaoVoltar();
    EXPECT_EQ(res.jvk_GetValue(1, colunas[1]), "");
    EXPECT_EQ(res.jvk_GetValue(1, colunas[0]), "Um");
    resultados->OperacaoVoltar();
    EXPECT_EQ(res.jvk_GetValue(1, colunas[0]), "");
}

// A result typed on the results sheet while the items sheet removes an item, takes back an
// item's creation or renumbers the items stays with its own item, whichever sheet saves first: a
// gone item's results go with it, and the results sheet keeps saving.
TEST_F(ResultsSheetOfEachMethodology, AResultTypedWhileItemsGoOrMoveStaysWithItsOwnItem) {
    struct Estrada {
        const char* nome;
        std::function<void()> faz; // on the items sheet
        // The items left, in order: a name stands for its typed results, "" for a new item.
        QStringList ficam;
        // In revision "102", A to C carried over and D new there.
        bool bRevisaoSeguinte = false;
    };
    qint16 visivel = 0;
    auto remove = [this](qint16 row) {
        itens->flxItem->jvk_GoTo(row, 1);
        ui.messageAnswers.push_back(zk::ui::vbYes);
        itens->RemoverItem();
    };
    auto novo = [this] {
        qint16 row = 0;
        EXPECT_TRUE(itens->NovoItem(row, true));
        return row;
    };
    const Estrada estradas[] = {
        {"removal of item 2", [&] { remove(2); }, {"A", "C"}},
        {"removal of item 1", [&] { remove(1); }, {"B", "C"}},
        {"undo of item 3's creation", [&] { itens->OperacaoVoltar(); }, {"A", "B"}},
        // Item 3's key is the one item B takes.
        {"undo of item 3's creation, a new item put first",
         [&] {
             itens->OperacaoVoltar();
             novo();
             ASSERT_TRUE(itens->RemanejaOrdemItem(3, 1, true));
         },
         {"", "A", "B"}},
        // The results sheet rebuilt by the first save lists item E; its result is typed after.
        {"new items saved, the last taken back, new ones and one put second",
         [&] {
             ASSERT_TRUE(resultados->SalvaDadosResultado());
             itens->flxItem->jvk_SetValue(novo(), visivel, "D");
             itens->flxItem->jvk_SetValue(novo(), visivel, "E");
             ASSERT_TRUE(itens->SalvaItens());
             ASSERT_EQ(resultados->flxItem->jvk_Rows(), 6);
             DigitaResultados(5, QStringLiteral("Ação E"));
             itens->OperacaoVoltar();
             novo();
             novo();
             ASSERT_TRUE(itens->RemanejaOrdemItem(itens->flxItem->jvk_GetValue(novo(), 0).toInt(),
                                                  2, true));
         },
         {"A", "", "B", "C", "D=/", "", ""}},
        // B becomes a deleted-item row; D's creation is taken back.
        {"a later revision's new item taken back and a carried item removed",
         [&] {
             DigitaResultados(4, QStringLiteral("Ação D"));
             itens->OperacaoVoltar();
             remove(2);
         },
         {"A", "C"},
         true},
    };
    enum class Ordem { ItensPrimeiro, ResultadosPrimeiro, AntesDeFecharRevisao };
    const std::pair<const char*, Ordem> ordens[] = {
        {"items saved first", Ordem::ItensPrimeiro},
        {"results saved first", Ordem::ResultadosPrimeiro},
        {"both saved to close the revision", Ordem::AntesDeFecharRevisao},
    };
    for (int tipo : kMetodologias) {
        for (const Estrada& estrada : estradas) {
            for (const auto& [ordem, qual] : ordens) {
                SCOPED_TRACE(std::to_string(tipo) + ", " + estrada.nome + ", " + ordem);
                CriaDaMetodologia(tipo);
                AbreItens();
                Celvix& flx = *itens->flxItem;
                visivel = ColunaVisivel(tipo);
                ASSERT_GT(visivel, 0);
                const QString chaveVisivel = flx.jvk_GetHideValue(0, visivel);
                for (const char* nome : {"A", "B", "C"})
                    flx.jvk_SetValue(novo(), visivel, QString::fromLatin1(nome));
                ASSERT_TRUE(itens->SalvaItens());
                if (estrada.bRevisaoSeguinte) {
                    itens.reset();
                    ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "Rev 0"));
                    ASSERT_TRUE(gEstudo->AbrirRevisao());
                    gEstudo->SetPkeyRevisao("102");
                    AbreItens();
                    itens->flxItem->jvk_SetValue(novo(), visivel, "D");
                    ASSERT_TRUE(itens->SalvaItens());
                }
                AbreResultados();
                const QStringList colunas = ColunasResultado();
                ASSERT_EQ(colunas.size(), 2);
                // Typed, not saved.
                for (qint16 r = 1; r <= 3; ++r)
                    DigitaResultados(r, QStringLiteral("Ação ") + QChar('A' + r - 1));
                ASSERT_FALSE(resultados->bResultadosSalvos);

                ASSERT_NO_FATAL_FAILURE(estrada.faz());
                QStringList erros;
                zk::test::RecordErrorWindows(ui, erros);
                switch (qual) {
                case Ordem::ItensPrimeiro:
                    EXPECT_TRUE(itens->SalvaItens());
                    EXPECT_TRUE(resultados->SalvaDadosResultado());
                    break;
                case Ordem::ResultadosPrimeiro:
                    EXPECT_TRUE(resultados->SalvaDadosResultado());
                    EXPECT_TRUE(itens->SalvaItens());
                    break;
                case Ordem::AntesDeFecharRevisao:
                    EXPECT_TRUE(SalvaPlanilhasAntesDeFecharRevisao());
                    break;
                }
                EXPECT_EQ(erros.join(" | ").toStdString(), "");
                EXPECT_TRUE(itens->bItensSalvos());
                EXPECT_TRUE(resultados->bResultadosSalvos);

                QStringList esperados;
                for (const QString& nome : estrada.ficam)
                    esperados << (nome.isEmpty()       ? QStringLiteral("=/")
                                  : nome.contains('=') ? nome
                                                       : nome + "=Ação " + nome + "/Ação " + nome);
                EXPECT_EQ(ItensGuardados(chaveVisivel, colunas), esperados.join('|').toStdString());
                // The sheet shows what the study holds, as it would loaded again.
                Celvix carregada;
                PlanilhaDaMetodologia(tipo)->MontaPlanilhaResultados(carregada, setor);
                EXPECT_EQ(Linhas(*resultados->flxItem), Linhas(carregada));

                // Both sheets keep saving, and the items' next save keeps every result.
                DigitaResultados(1, QStringLiteral("Revisto"));
                EXPECT_TRUE(resultados->SalvaDadosResultado());
                EXPECT_TRUE(itens->SalvaItens());
                esperados[0] = estrada.ficam[0] + "=Revisto/Revisto";
                EXPECT_EQ(ItensGuardados(chaveVisivel, colunas), esperados.join('|').toStdString());
                EXPECT_EQ(erros.join(" | ").toStdString(), "");
                if (qual == Ordem::AntesDeFecharRevisao)
                    EXPECT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "Rev 0"));
                zk::test::KeepOutput(path);
            }
        }
    }
}

// The results sheet's undo steps name rows: an items save that leaves each row on its item keeps
// them, one that moves its rows drops them, so no undo writes onto another item.
TEST_F(ResultsSheetOfEachMethodology, AnItemsSaveKeepsTheResultsUndoOnlyWhileRowsKeepTheirItems) {
    const struct {
        const char* nome;
        bool remove;        // item 1, else a new item at the end
        const char* depois; // the results after the save, then after one undo
        const char* desfeito;
    } casos[] = {
        {"a new item at the end", false, "Ação A/Ação A|Ação B/Ação B|Ação C/Ação C|/",
         "Ação A/Ação A|Ação B/|Ação C/Ação C|/"},
        {"item 1 removed", true, "Ação B/Ação B|Ação C/Ação C", "Ação B/Ação B|Ação C/Ação C"},
    };
    for (int tipo : kMetodologias) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::to_string(tipo) + ", " + caso.nome);
            CriaDaMetodologia(tipo);
            AbreItens();
            qint16 row = 0;
            for (int i = 0; i < 3; ++i)
                ASSERT_TRUE(itens->NovoItem(row, true));
            ASSERT_TRUE(itens->SalvaItens());
            AbreResultados();
            DigitaResultados(3, QStringLiteral("Ação C"));
            ASSERT_TRUE(resultados->SalvaDadosResultado());
            // Four undo steps, on rows 1 and 2.
            DigitaResultados(1, QStringLiteral("Ação A"));
            DigitaResultados(2, QStringLiteral("Ação B"));
            if (caso.remove) {
                itens->flxItem->jvk_GoTo(1, 1);
                ui.messageAnswers.push_back(zk::ui::vbYes);
                itens->RemoverItem();
            } else {
                ASSERT_TRUE(itens->NovoItem(row, true));
            }
            ASSERT_TRUE(itens->SalvaItens());
            EXPECT_EQ(Linhas(*resultados->flxItem, false), caso.depois);
            EXPECT_FALSE(resultados->bResultadosSalvos);
            resultados->OperacaoVoltar();
            EXPECT_EQ(Linhas(*resultados->flxItem, false), caso.desfeito);
        }
    }
}

// New items are numbered as the save numbers them, whatever emptied the sheet: the undo of
// the first item's creation, its removal, or a sector stored before another one.
TEST_F(ResultsSheetOfEachMethodology, ItemNumbersRunAsTheSaveWritesThemWhenTheSheetWasEmptied) {
    auto novo = [this] {
        qint16 row = 0;
        ASSERT_TRUE(itens->NovoItem(row, true));
    };
    auto outroSetor = [this] {
        FolhaRosto::Setor s;
        s.descri = "Setor 2";
        s.data = QDateTime::currentDateTime();
        QString chave;
        EXPECT_EQ(FolhaRosto::CriaSetor(s, {}, chave), FolhaRosto::Resultado::Ok);
        return chave;
    };
    auto abreSetor = [this](const QString& chave) {
        itens.reset();
        setor = chave;
        AbreItens();
    };
    const struct {
        const char* nome;
        std::function<void()> faz; // on the open sheet of a new study
        const char* numeros;       // on the sheet afterwards, and as saved
    } casos[] = {
        {"redo of the first item's creation",
         [&] {
             novo();
             ASSERT_TRUE(itens->SalvaItens());
             itens->OperacaoVoltar();
             ASSERT_EQ(itens->flxItem->jvk_Rows(), 1);
             itens->operacaoAvancar();
         },
         "1"},
        {"new items after the first one's creation was taken back",
         [&] {
             novo();
             ASSERT_TRUE(itens->SalvaItens());
             itens->OperacaoVoltar();
             novo();
             novo();
         },
         "1|2"},
        {"new items after the only one was removed",
         [&] {
             novo();
             ASSERT_TRUE(itens->SalvaItens());
             itens->flxItem->jvk_GoTo(1, 1);
             ui.messageAnswers.push_back(zk::ui::vbYes);
             itens->RemoverItem();
             novo();
             novo();
         },
         "1|2"},
        {"a sector after one with two items",
         [&] {
             novo();
             novo();
             ASSERT_TRUE(itens->SalvaItens());
             abreSetor(outroSetor());
             novo();
             ASSERT_TRUE(itens->SalvaItens());
             itens->OperacaoVoltar();
             novo();
         },
         "3"},
        {"a sector before one with two items",
         [&] {
             const QString primeiro = setor;
             abreSetor(outroSetor());
             novo();
             novo();
             ASSERT_TRUE(itens->SalvaItens());
             abreSetor(primeiro);
             novo();
         },
         "1"},
    };
    auto naTela = [this] {
        QStringList out;
        const Celvix& flx = *itens->flxItem;
        for (qint16 r = 1; r < flx.jvk_Rows(); ++r)
            out << flx.jvk_GetValue(r, 0);
        return out.join('|').toStdString();
    };
    auto guardados = [this] {
        QStringList out;
        Recordset rst;
        if (Db().OpenRst(rst,
                         "select item_descri from item where item_seto_fkey = ? and "
                         "item_excluido = false order by item_posicao",
                         {setor}))
            for (; !rst->eof(); rst->moveNext())
                out << rst->value(0).toString();
        return out.join('|').toStdString();
    };
    for (int tipo : kMetodologias) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::to_string(tipo) + ", " + caso.nome);
            CriaDaMetodologia(tipo);
            AbreItens();
            ASSERT_NO_FATAL_FAILURE(caso.faz());
            EXPECT_EQ(naTela(), caso.numeros);
            ASSERT_TRUE(itens->SalvaItens());
            EXPECT_EQ(guardados(), caso.numeros);
            EXPECT_EQ(naTela(), caso.numeros);
        }
    }
}

// A save between an insertion's undo and its redo: the row the redo would bring back holds the
// key and results its item had before the save, so the redo brings back nothing, and no item
// is stored without the results saved for it, nor a result on another item.
TEST_F(ResultsSheetOfEachMethodology, ARedoAfterASaveNeverBringsBackAnOldKeyOrOldResults) {
    qint16 visivel = 0;
    auto novo = [this](const QString& nome, qint16 col) {
        qint16 row = 0;
        EXPECT_TRUE(itens->NovoItem(row, true));
        itens->flxItem->jvk_SetValue(row, col, nome);
        return row;
    };
    const struct {
        const char* nome;
        std::function<void()> faz; // on both sheets of A, B, C saved
        const char* guardados;     // the stored items and their results, both sheets saved
    } casos[] = {
        {"a new item saved, taken back, its result saved, then redone",
         [&] {
             novo("D", visivel);
             ASSERT_TRUE(itens->SalvaItens());
             itens->OperacaoVoltar();
             ASSERT_EQ(itens->flxItem->jvk_Rows(), 4);
             ASSERT_EQ(resultados->flxItem->jvk_Rows(), 5);
             DigitaResultados(4, QStringLiteral("Ação D"));
             ASSERT_TRUE(resultados->SalvaDadosResultado());
             itens->operacaoAvancar();
         },
         "A=/|B=/|C=/"},
        {"a new item put first and saved, taken back, saved, then redone",
         [&] {
             const qint16 row = novo("N", visivel);
             ASSERT_TRUE(
                 itens->RemanejaOrdemItem(itens->flxItem->jvk_GetValue(row, 0).toInt(), 1, true));
             ASSERT_TRUE(itens->SalvaItens());
             itens->OperacaoVoltar();
             itens->OperacaoVoltar();
             ASSERT_EQ(itens->flxItem->jvk_Rows(), 4);
             ASSERT_TRUE(itens->SalvaItens());
             itens->operacaoAvancar();
             DigitaResultados(1, QStringLiteral("Ação A"));
             ASSERT_TRUE(resultados->SalvaDadosResultado());
         },
         "A=Ação A/Ação A|B=/|C=/"},
        {"a new item taken back and redone with no save between",
         [&] {
             novo("D", visivel);
             itens->OperacaoVoltar();
             itens->operacaoAvancar();
             ASSERT_EQ(itens->flxItem->jvk_Rows(), 5);
             itens->flxItem->jvk_SetValue(4, visivel, "D");
         },
         "A=/|B=/|C=/|D=/"},
    };
    for (int tipo : kMetodologias) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::to_string(tipo) + ", " + caso.nome);
            CriaDaMetodologia(tipo);
            AbreItens();
            visivel = ColunaVisivel(tipo);
            ASSERT_GT(visivel, 0);
            const QString chaveVisivel = itens->flxItem->jvk_GetHideValue(0, visivel);
            for (const char* nome : {"A", "B", "C"})
                novo(QString::fromLatin1(nome), visivel);
            ASSERT_TRUE(itens->SalvaItens());
            AbreResultados();
            const QStringList colunas = ColunasResultado();
            ASSERT_NO_FATAL_FAILURE(caso.faz());
            ASSERT_TRUE(itens->SalvaItens());
            ASSERT_TRUE(resultados->SalvaDadosResultado());
            EXPECT_EQ(ItensGuardados(chaveVisivel, colunas), caso.guardados);
            // Each row of the worksheet names its own stored item.
            QStringList chaves;
            for (qint16 r = 1; r < itens->flxItem->jvk_Rows(); ++r)
                chaves << itens->flxItem->jvk_GetHideValue(r, 0);
            EXPECT_EQ(chaves.removeDuplicates(), 0) << chaves.join(' ').toStdString();
            Celvix carregada;
            PlanilhaDaMetodologia(tipo)->MontaPlanilhaResultados(carregada, setor);
            EXPECT_EQ(Linhas(*resultados->flxItem), Linhas(carregada));
            zk::test::KeepOutput(path);
        }
    }
}

// Item numbers run on across sectors: an items save of one sector renumbers the items of the
// sectors after it, and the open results sheet of another sector shows the numbers the file
// holds, its unsaved results kept.
TEST_F(ResultsSheetOfEachMethodology, AnItemsSaveRenumbersAnotherSectorsResultsSheet) {
    auto novos = [this](int n) {
        for (int i = 0; i < n; ++i) {
            qint16 row = 0;
            ASSERT_TRUE(itens->NovoItem(row, true));
        }
        ASSERT_TRUE(itens->SalvaItens());
    };
    auto numeros = [](const Celvix& flx) {
        QStringList out;
        for (qint16 r = 1; r < flx.jvk_Rows(); ++r)
            out << flx.jvk_GetValue(r, 0);
        return out.join('|').toStdString();
    };
    for (int tipo : kMetodologias) {
        SCOPED_TRACE(std::to_string(tipo));
        CriaDaMetodologia(tipo);
        const QString primeiro = setor;
        AbreItens();
        ASSERT_NO_FATAL_FAILURE(novos(2));
        FolhaRosto::Setor s;
        s.descri = "Setor 2";
        s.data = QDateTime::currentDateTime();
        QString segundo;
        ASSERT_EQ(FolhaRosto::CriaSetor(s, {}, segundo), FolhaRosto::Resultado::Ok);
        itens.reset();
        setor = segundo;
        AbreItens();
        ASSERT_NO_FATAL_FAILURE(novos(2));
        itens.reset();
        AbreResultados();
        ASSERT_EQ(numeros(*resultados->flxItem), "3|4");
        DigitaResultados(1, QStringLiteral("Ação"));
        const std::string digitados = Linhas(*resultados->flxItem);
        setor = primeiro;
        AbreItens();
        ASSERT_NO_FATAL_FAILURE(novos(1));
        EXPECT_EQ(numeros(*resultados->flxItem), "4|5");
        EXPECT_EQ(Linhas(*resultados->flxItem), digitados);
        EXPECT_FALSE(resultados->bResultadosSalvos);
        ASSERT_TRUE(resultados->SalvaDadosResultado());
        Celvix carregada;
        PlanilhaDaMetodologia(tipo)->MontaPlanilhaResultados(carregada, segundo);
        EXPECT_EQ(numeros(carregada), "4|5");
        EXPECT_EQ(Linhas(carregada), digitados);
    }
}

} // namespace
