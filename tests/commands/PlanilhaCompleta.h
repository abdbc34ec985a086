#pragma once

#include "commands/SeletorGuia.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/CamposResultado.h"
#include "methodologies/fmea/PlanilhaFMEA.h"
#include "methodologies/haccp/PlanilhaHACCP.h"
#include "methodologies/hazop/mod_HazopPalavraGuiaPlanilha.h"
#include "platform/db/Recordset.h"
#include "shell/frmFindReplace.h"
#include "shell/frmSimbolos.h"
#include "tests/commands/ComandoFixture.h"
#include "tests/support/EstudoCompleto.h"
#include "tests/support/OutputFiles.h"
#include "worksheet/forms/JanelasPlanilha.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"

#include <QAction>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace zk::test {

// A study of a methodology with every field, and its items worksheet open in the main window
// with two saved items: item 1 "Um <column>" and item 2 "Dois <column>" in every column the
// sheet shows. In "HAZOP tradicional" their deviations come through the wizard: item 1
// "Pressão Mais", item 2 "Nível Menos".
class PlanilhaCompleta : public ComandoFixture {
protected:
    // The field type of the "HAZOP tradicional" deviation cell.
    static inline const QString kDesvio = QStringLiteral("esco0003");

    void SetUp() override {
        ComandoFixture::SetUp();
        InstalaJanelasPlanilha(); // the save command saves the sheet
        seletores = SeletoresGuia();
    }
    void TearDown() override {
        // No study object when the set-up failed before making it.
        if (gEstudo)
            Fecha();
        mod_HazopPalavraGuia::InstalaAssistenteDesvio({});
        SeletoresGuia() = seletores;
        DefinePCCHACCP() = nullptr;
        PlanilhaFMEA::AbreCategoriasFalha() = nullptr;
        PlanilhaHACCP::DefinePCCNaCelula() = nullptr;
        ComandoFixture::TearDown();
    }
    // What a picker adds to the text of its cell.
    static std::optional<QString> Acrescenta(const QString& sTexto) {
        return sTexto + QStringLiteral(" Escolhido");
    }
    // The HAZOP picker and the windows a click on a cell opens, answered as a user would: the
    // picker and the failure-category checklist add to what the cell holds, the critical
    // control point revises its measures, the wizard gives "Temperatura Alta".
    void DialogosDoClique() {
        SeletoresGuia().insert("frmGuias",
                               [](int, const QString&, const QString& t) { return Acrescenta(t); });
        PlanilhaFMEA::AbreCategoriasFalha() = &Acrescenta;
        // As the HACCP windows install it: a click on a PCC cell runs the command.
        PlanilhaHACCP::DefinePCCNaCelula() = [this] {
            Faz(116);
            return false;
        };
        DefinePCCHACCP() = [](const QString& sMedidas) -> std::optional<DecisaoPCC> {
            return DecisaoPCC{sMedidas + QStringLiteral(" revistas"), true};
        };
        mod_HazopPalavraGuia::InstalaAssistenteDesvio(
            [](CelvixLib::Celvix&, mod_HazopPalavraGuia::DadosDesvio& d) {
                d.psParametro = QStringLiteral("Temperatura");
                d.psPalavraGuia = QStringLiteral("Alta");
                d.psDesvioPerigoDesc = QStringLiteral("Temperatura Alta");
                d.pbEfetuouOperacao = true;
            });
    }
    // With revisao2 the study's revision "101" is closed and the sheet opened in the next one,
    // whose items link each cell to the cell of the item they continue. Each case of a test
    // gets its own copy of the study made for its methodology and revision.
    void Prepara(int iTipo, bool revisao2) {
        tipo = iTipo;
        const std::pair<int, bool> modelo{iTipo, revisao2};
        if (!modelos.contains(modelo)) {
            ASSERT_NO_FATAL_FAILURE(CriaModelo(iTipo, revisao2));
            modelos.insert(modelo, path);
        }
        path = folder.file(QStringLiteral("colar%1.zuv").arg(++estudos));
        ASSERT_TRUE(QFile::copy(modelos.value(modelo), path));
        ComandoFixture::Abre(path);
        ASSERT_EQ(gEstudo->PkeyRevisao(), revisao2 ? "102" : "101");
        AbrePlanilha();
        ASSERT_EQ(flx->jvk_Rows(), 3);
    }
    void AbrePlanilha() {
        itens = AbrePlanilhaItens(setor);
        flx = itens->flxItem;
        w->show();
        ui.clear();
    }
    // Closes the main window with the sheet, unsaved changes dropped, and the study; opens the
    // window again empty.
    void Fecha() {
        if (itens)
            itens->SetItensSalvos(true);
        itens = nullptr;
        flx = nullptr;
        w.reset();
        if (gEstudo->EstudoAtual() != 0)
            gEstudo->FecharEstudo();
        w = std::make_unique<mdiPrincipal>();
        w->Carrega();
        KeepOutput(path);
    }
    // Gives row a deviation through the wizard, as a click on its Desvio cell does.
    void Desvio(int row, const QString& parametro, const QString& palavra) {
        mod_HazopPalavraGuia::InstalaAssistenteDesvio(
            [parametro, palavra](CelvixLib::Celvix&, mod_HazopPalavraGuia::DadosDesvio& d) {
                d.psParametro = parametro;
                d.psPalavraGuia = palavra;
                d.psDesvioPerigoDesc = parametro + ' ' + palavra;
                d.pbEfetuouOperacao = true;
            });
        const int col = Coluna(kDesvio);
        ASSERT_GT(col, 0);
        ASSERT_TRUE(mod_HazopPalavraGuia::EditaDesvioPerigo(*flx, row, col,
                                                            flx->jvk_GetValue(row, col), 3));
    }
    // The text item nome ("Um", "Dois") is given in column c of the study Prepara copies.
    virtual QString TextoModelo(const char* nome, int c) const {
        return QStringLiteral("%1 %2").arg(nome).arg(c);
    }
    bool SomenteResultado(int c) const {
        return TipoSomenteResultado(tipo, flx->jvk_GetHideValue2(0, c));
    }
    int Coluna(const QString& sTipo) const {
        for (int c = 1; c < flx->jvk_Cols(); ++c)
            if (flx->jvk_GetHideValue2(0, c) == sTipo)
                return c;
        return -1;
    }
    // A text column the user types in, past column 1 so that a move to it shows.
    int ColunaDeTexto() const {
        for (int c = 2; c < flx->jvk_Cols(); ++c)
            if (!SomenteResultado(c) && flx->jvk_GetControl(c) == CelvixLib::Control_TextBox &&
                flx->jvk_GetColWidth(c) > 0)
                return c;
        return -1;
    }
    // Types sTexto into (row, col) of grade (the items worksheet's unless given) and leaves the
    // editor open.
    static void Digita(CelvixLib::Celvix& grade, int row, int col, const QString& sTexto) {
        grade.jvk_GoTo(row, col);
        QTest::keyClick(grade.jvk_oFlexGrid->view(), Qt::Key_Return);
        ASSERT_TRUE(grade.IsEditing());
        QTest::keyClicks(grade.jvk_oTextBox, sTexto);
    }
    void Digita(int row, int col, const QString& sTexto) { Digita(*flx, row, col, sTexto); }
    // Every cell's text of grade (the items worksheet's unless given), row by row.
    static std::string Folha(const CelvixLib::Celvix& grade) {
        QStringList linhas;
        for (int r = 1; r < grade.jvk_Rows(); ++r) {
            QStringList celulas;
            for (int c = 0; c < grade.jvk_Cols(); ++c)
                celulas << grade.jvk_GetValue(r, c);
            linhas << celulas.join('/');
        }
        return linhas.join('|').toStdString();
    }
    std::string Folha() const { return Folha(*flx); }
    // After an operation, four undos and four redos: each state one of houve, the states the
    // sheet had (the state the operation left included); no undo takes the operation back
    // unless desfazivel; at the end the sheet is as the operation left it, and the study saves
    // what it shows.
    void DesfazRefaz(std::set<std::string>& houve, bool desfazivel) {
        const std::string feita = Folha();
        houve.insert(feita);
        for (int i = 1; i <= 4; ++i) {
            itens->OperacaoVoltar();
            EXPECT_TRUE(houve.count(Folha())) << "undo " << i << ": " << Folha();
        }
        if (desfazivel)
            EXPECT_NE(Folha(), feita);
        else
            EXPECT_EQ(Folha(), feita);
        for (int i = 1; i <= 4; ++i) {
            itens->operacaoAvancar();
            EXPECT_TRUE(houve.count(Folha())) << "redo " << i << ": " << Folha();
        }
        EXPECT_EQ(Folha(), feita);
        EXPECT_FALSE(itens->bItensSalvos());
        gMenu->FazOperacao(3);
        ASSERT_TRUE(itens->bItensSalvos());
        Fecha();
        ComandoFixture::Abre(path);
        AbrePlanilha();
        EXPECT_EQ(Folha(), feita);
    }
    // The sector's results sheet, loaded and shown in the main window as the active sheet.
    frmResultados* AbreResultados() {
        auto* resultados = new frmResultados;
        resultados->psPkeySetor = setor;
        resultados->Carrega();
        w->MostraFilha(resultados);
        gEstudo->SetTelaAtiva("frmResultados");
        return resultados;
    }
    // "Substituir" of Editar on the active sheet: replaces sDe by sPor from the current cell
    // on, or in the whole document.
    void Substitui(const QString& sDe, const QString& sPor, bool bTodo) {
        ui.dialogScripts.push_back([=](QDialog& d) {
            auto& f = static_cast<frmFindReplace&>(d);
            f.txtTextoProcurar->setText(sDe);
            f.txtTextoSubstituir->setText(sPor);
            (bTodo ? f.optTodoDocSubst : f.optPontoSubst)->click();
            QTest::mouseClick(f.cmdSubstituir, Qt::LeftButton);
            return int(QDialog::Rejected);
        });
        Faz(26);
    }
    // "Inserir Símbolo" of Editar on the grid that has the focus: picks "©".
    void Simbolo(QWidget* grade) {
        grade->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(grade->window()));
        grade->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([grade] { return grade->hasFocus(); }));
        ui.dialogScripts.push_back([](QDialog& d) {
            auto& f = static_cast<frmSimbolos&>(d);
            f.lvwSimbolos->setCurrentRow(169 - 123);
            QTest::mouseClick(f.cmdOK, Qt::LeftButton);
            return f.result();
        });
        Faz(27);
    }

    // The saved cells of item number n, by field type: text, whether the cell links to the cell
    // of the same column of the item it continues, and its key.
    struct Celula {
        QString texto;
        bool ligada = false;
        QString chave;
    };
    QHash<QString, Celula> Salvas(int n) {
        QHash<QString, Celula> celulas;
        Recordset rst;
        EXPECT_TRUE(gEstudo->Database->OpenRst(
            rst,
            "select e.esco_tipo_fkey, c.itco_descri, c.itco_pkey, "
            "c.itco_revi_itco_fkey = i.item_revi_item_fkey || c.itco_esco_fkey "
            "from Item i join ItemConteudo c on c.itco_item_fkey = i.item_pkey "
            "join EstudoColuna e on e.esco_pkey = c.itco_esco_fkey "
            "where i.item_revi_fkey = ? and i.item_descri = ?",
            {gEstudo->PkeyRevisao(), QString::number(n)}));
        for (; rst && !rst->eof(); rst->moveNext())
            celulas.insert(
                rst->value(0).toString(),
                {rst->value(1).toString(), rst->value(3).toInt() == 1, rst->value(2).toString()});
        return celulas;
    }
    // The parameter and guide word stored for a deviation cell, as "parâmetro|palavra".
    QString Guia(const QString& chaveCelula) {
        Recordset rst;
        EXPECT_TRUE(gEstudo->Database->OpenRst(
            rst,
            "select ifnull(gudp_guia_parametro, '') || '|' || ifnull(gudp_guia_PalavraGuia, '') "
            "from GuiaDesvioPerigo where gudp_itco_fkey = ?",
            {chaveCelula}));
        return rst && !rst->eof() ? rst->value(0).toString() : QStringLiteral("(none)");
    }

    int tipo = 0;
    int estudos = 0;
    QString path;
    QString setor;
    frmCadItens* itens = nullptr;
    CelvixLib::Celvix* flx = nullptr;

private:
    // The study Prepara copies, made at path and closed.
    void CriaModelo(int iTipo, bool revisao2) {
        path = folder.file(QStringLiteral("modelo%1%2.zuv").arg(iTipo).arg(revisao2 ? "b" : ""));
        ASSERT_NO_FATAL_FAILURE(CriaEstudoCompleto(path, tipo, setor));
        gEstudo->FecharEstudo();
        ComandoFixture::Abre(path);
        AbrePlanilha();
        for (const char* nome : {"Um", "Dois"}) {
            qint16 row = 0;
            ASSERT_TRUE(itens->NovoItem(row, false));
            for (qint16 c = 1; c < flx->jvk_Cols(); ++c)
                if (!SomenteResultado(c))
                    flx->jvk_SetValue(row, c, TextoModelo(nome, c));
        }
        if (tipo == 2) {
            Desvio(1, "Pressão", "Mais");
            Desvio(2, "Nível", "Menos");
        }
        ASSERT_TRUE(itens->SalvaItens());
        if (revisao2) {
            ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "fim"));
            ASSERT_TRUE(gEstudo->AbrirRevisao());
        }
        Fecha();
    }

    QHash<std::pair<int, bool>, QString> modelos;
    QHash<QString, SeletorGuia> seletores;
};

} // namespace zk::test
