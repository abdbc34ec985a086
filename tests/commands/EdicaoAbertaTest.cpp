// A cell edit still open when an operation of its sheet runs, on the results sheet of each
// methodology, its items worksheet and the two cost sheets, through the main window's bands and
// menus: the edit is committed first, as the change before the operation's, so undo takes it
// back before anything older and redo gives both back; a save stores it and leaves the sheet
// saved; the close question counts it. Undo then redo leaves a cell as it was, blanks included.
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/PlanilhaEditavel.h"
#include "shell/cls_Zuv.h"
#include "team_cost/PlanilhaCusto.h"
#include "team_cost/forms/frmCusto.h"
#include "team_cost/forms/frmCustoPlanilha.h"
#include "tests/commands/ComandoFixture.h"
#include "tests/data/LocaleGuard.h"
#include "tests/support/EstudoCompleto.h"
#include "tests/support/OutputFiles.h"
#include "worksheet/forms/JanelasPlanilha.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmFolhaRosto.h"
#include "worksheet/forms/frmResultados.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <functional>
#include <map>
#include <optional>

#include <gtest/gtest.h>

namespace {

using CelvixLib::Celvix;
using namespace zk;

const int kSeteMetodologias[] = {1, 2, 3, 4, 5, 6, 7};

// The kinds of sheet an edit can be left open on.
enum class FolhaAberta { Itens, Resultados, CustoPessoas, CustoOrganizacao };

const char* NomeDaFolha(FolhaAberta f) {
    switch (f) {
    case FolhaAberta::Itens:
        return "items worksheet";
    case FolhaAberta::Resultados:
        return "results sheet";
    case FolhaAberta::CustoPessoas:
        return "people cost sheet";
    case FolhaAberta::CustoOrganizacao:
        return "organisation cost sheet";
    }
    return "";
}

bool DeCusto(FolhaAberta f) {
    return f == FolhaAberta::CustoPessoas || f == FolhaAberta::CustoOrganizacao;
}

// Types texto into an open cell editor as a keyboard does: ASCII by keys, a line break by Enter,
// an accented letter through the input method's commit.
void EscreveNoEditor(QWidget* caixa, const QString& texto) {
    for (const QChar ch : texto) {
        if (ch == QLatin1Char('\n')) {
            QTest::keyClick(caixa, Qt::Key_Return);
        } else if (ch.unicode() < 128) {
            QTest::keyClick(caixa, char(ch.unicode()));
        } else {
            QInputMethodEvent e;
            e.setCommitString(QString(ch));
            QApplication::sendEvent(caixa, &e);
        }
    }
}

// A study of each methodology with every field ticked and one saved item, open in the main
// window with the sheets' windows installed; the cost sheets over one cost analysis.
class OpenEdit : public test::ComandoFixture {
protected:
    void SetUp() override {
        ComandoFixture::SetUp();
        InstalaJanelasPlanilha();
        brasil.emplace(LocaleGuard::Brasil());
        ASSERT_TRUE(gZuv->Database.sqlExec("INSERT INTO Custos VALUES ('0001','A','x','')"));
        w->show();
        QApplication::setActiveWindow(w.get());
    }
    void TearDown() override {
        Descarta();
        frmCustoPlanilha::SetMostra(nullptr);
        frmFolhaRosto::CadastroMembro = nullptr;
        frmFolhaRosto::ConsultaMembro = nullptr;
        frmFolhaRosto::InsereListaMembros = nullptr;
        frmFolhaRosto::SetorCriado = nullptr;
        brasil.reset();
        ComandoFixture::TearDown();
    }

    // Closes every sheet without a question; the study as it stands is kept.
    void Descarta() {
        if (!path.isEmpty())
            test::KeepOutput(path);
        DescartaPlanilhas();
    }

    // Opens a fresh copy of the methodology's study; the study is made once per methodology.
    void AbreEstudo(int tipo) {
        Descarta();
        if (!modelos.contains(tipo)) {
            const QString modelo =
                folder.file(QStringLiteral("edicao-aberta-modelo%1.zuv").arg(tipo));
            if (gEstudo->EstudoAtual() != 0)
                gEstudo->FecharEstudo();
            ASSERT_NO_FATAL_FAILURE(test::CriaEstudoCompleto(modelo, tipo, setor));
            {
                frmCadItens itens;
                itens.psPkeySetor = setor;
                itens.psSetorDesc = QStringLiteral("Setor 1");
                itens.Carrega();
                qint16 row = 0;
                ASSERT_TRUE(itens.NovoItem(row, true));
                ASSERT_TRUE(itens.SalvaItens());
            }
            gEstudo->FecharEstudo();
            modelos[tipo] = modelo;
        }
        // Each case's cost analysis starts empty.
        for (const char* tabela : {"custos_pessoas", "custos_organizacao"})
            ASSERT_TRUE(gZuv->Database.sqlExec(QStringLiteral("delete from ") + tabela));
        path = folder.file(QStringLiteral("edicao-aberta-%1.zuv").arg(++estudos));
        ASSERT_TRUE(QFile::copy(modelos[tipo], path));
        ComandoFixture::Abre(path);
    }

    // Opens the sheet in the main window and names the two cells the cases type into: two
    // result cells, two text cells of the item, or the descriptions of two new cost rows.
    Celvix* AbreFolha(FolhaAberta f) {
        celulas.clear();
        if (DeCusto(f)) {
            const bool pessoas = f == FolhaAberta::CustoPessoas;
            frmCusto* janela = frmCusto::Mostra(pessoas);
            janela->cboAnalises->setCurrentIndex(0);
            QTest::mouseClick(janela->cmdConfigurar, Qt::LeftButton);
            frmCustoPlanilha* folha =
                frmCustoPlanilha::Aberta(pessoas ? QStringLiteral("frmCustoPessoas")
                                                 : QStringLiteral("frmCustoOrganizacao"));
            if (!folha)
                return nullptr;
            Banda("tBarCusto", "NOVO");
            Banda("tBarCusto", "NOVO");
            // The rows are the sheet the cases start from, not steps of theirs.
            folha->ApagaRedoUndo();
            celulas = {{1, 1}, {2, 1}};
            return folha->flxItem;
        }
        ClicaNo((f == FolhaAberta::Itens ? QStringLiteral("DE") : QStringLiteral("RS")) + setor);
        QWidget* janela = f == FolhaAberta::Itens ? static_cast<QWidget*>(frmCadItens::Aberta())
                                                  : static_cast<QWidget*>(frmResultados::Aberta());
        Celvix* flx = janela ? mod_Planilha::GradeDe(janela) : nullptr;
        if (!flx)
            return nullptr;
        for (qint16 c = 1; c < flx->jvk_Cols() && celulas.size() < 2; ++c)
            if (flx->jvk_GetControl(c) == CelvixLib::Control_TextBox && flx->jvk_GetColWidth(c) > 0)
                celulas.append({1, c});
        return flx;
    }

    // Opens the editor of the i-th cell with Enter and types texto, leaving the editor open.
    void Digita(Celvix& flx, int i, const QString& texto) {
        const auto [r, c] = celulas.at(i);
        flx.jvk_GoTo(r, c);
        QTest::keyClick(flx.jvk_oFlexGrid->view(), Qt::Key_Return);
        ASSERT_TRUE(flx.IsEditing());
        EscreveNoEditor(flx.jvk_oTextBox, texto);
    }
    // Leaves the open editor as a user does, with the right arrow at the end of its text.
    static void Sai(Celvix& flx) {
        ASSERT_TRUE(flx.IsEditing());
        QTest::keyClick(flx.jvk_oTextBox, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(flx.jvk_oTextBox, Qt::Key_Right);
        ASSERT_FALSE(flx.IsEditing());
    }
    // The two cells' texts, "|" between them.
    std::string Celulas(const Celvix& flx) const {
        QStringList textos;
        for (const auto& [r, c] : celulas)
            textos << (r < flx.jvk_Rows() ? flx.jvk_GetValue(r, c) : QStringLiteral("-"));
        return textos.join('|').toStdString();
    }
    // What the file or the models database holds for the two cells.
    std::string Guardado(FolhaAberta f, const Celvix& flx) const {
        QStringList textos;
        if (DeCusto(f)) {
            const bool pessoas = f == FolhaAberta::CustoPessoas;
            Recordset rst;
            gZuv->Database.OpenRst(rst,
                                   QStringLiteral("select %1_desc from %2 order by %1_pkey")
                                       .arg(pessoas ? "cupe" : "cuor",
                                            pessoas ? "custos_pessoas" : "custos_organizacao"));
            for (; rst && !rst->eof(); rst->moveNext())
                textos << rst->value(0).toString();
            return textos.join('|').toStdString();
        }
        for (const auto& [r, c] : celulas)
            textos << gEstudo->Database->GetField(
                "itco_descri", "ItemConteudo", "itco_item_fkey = ? and itco_esco_fkey = ?",
                {flx.jvk_GetHideValue(r, 0), flx.jvk_GetHideValue(0, c)});
        return textos.join('|').toStdString();
    }
    std::optional<LocaleGuard> brasil;
    std::map<int, QString> modelos;
    int estudos = 0;
    QString path;
    QString setor;
    QList<std::pair<qint16, qint16>> celulas;
};

// "Um" typed and left with the right arrow, "Dois" typed in the next cell and left open: each
// operation commits "Dois" first, so the undos and redos that follow take back "Dois", then
// "Um", and give both back. A save stores both. A redo has nothing to redo over "Dois", a change
// of its own: it leaves the edit open, and the undo that follows takes "Dois" back as the others.
TEST_F(OpenEdit, AnEditStillOpenIsTheStepBeforeEachOperationOfTheSheet) {
    struct Caso {
        const char* nome;
        std::function<void()> faz;
        // The sheet after the operation, then after undo, undo, redo, redo from the band.
        std::vector<std::string> estados;
        bool salva = false;
        bool custo = false;  // only the cost sheets have it
        bool aberta = false; // the edit stays open
    };
    const std::vector<std::string> depoisDeDois = {"Um|Dois", "Um|", "|", "Um|", "Um|Dois"};
    const Caso casos[] = {
        {"undo", [&] { Banda("tbarRedoUndo", "UNDO"); }, {"Um|", "|", "|", "Um|", "Um|Dois"}},
        {"redo", [&] { Banda("tbarRedoUndo", "REDO"); }, depoisDeDois, false, false, true},
        {"the tool bar's save", [&] { Banda("tBarFile", "Save"); }, depoisDeDois, true},
        {"the menu's save", [&] { w->Menu(QStringLiteral("mnuArquivoSalvar1"))->trigger(); },
         depoisDeDois, true},
        // A new row is the step after "Dois": undo takes it back first.
        {"a new cost row",
         [&] { Banda("tBarCusto", "NOVO"); },
         {"Um|Dois", "Um|Dois", "Um|", "Um|Dois", "Um|Dois"},
         false,
         true},
    };
    auto corre = [&](FolhaAberta folha, int tipo) {
        for (const Caso& caso : casos) {
            if (caso.custo && !DeCusto(folha))
                continue;
            SCOPED_TRACE(testing::Message()
                         << caso.nome << " on the " << NomeDaFolha(folha) << " of " << tipo);
            ASSERT_NO_FATAL_FAILURE(AbreEstudo(tipo));
            Celvix* flx = AbreFolha(folha);
            ASSERT_NE(flx, nullptr);
            ASSERT_EQ(celulas.size(), 2);
            ASSERT_NO_FATAL_FAILURE(Digita(*flx, 0, "Um"));
            ASSERT_NO_FATAL_FAILURE(Sai(*flx));
            ASSERT_NO_FATAL_FAILURE(Digita(*flx, 1, "Dois"));
            const int linhas = flx->jvk_Rows();
            caso.faz();
            EXPECT_EQ(flx->IsEditing(), caso.aberta);
            EXPECT_EQ(Celulas(*flx), caso.estados[0]);
            if (caso.salva)
                EXPECT_EQ(Guardado(folha, *flx), "Um|Dois");
            const char* passos[] = {"UNDO", "UNDO", "REDO", "REDO"};
            for (size_t i = 1; i < caso.estados.size(); ++i) {
                Banda("tbarRedoUndo", passos[i - 1]);
                EXPECT_EQ(Celulas(*flx), caso.estados[i]) << passos[i - 1] << " " << i;
            }
            if (caso.custo)
                EXPECT_EQ(flx->jvk_Rows(), linhas + 1) << "the redo gives the new row back";
            ui.clear();
        }
    };
    for (int tipo : kSeteMetodologias)
        corre(FolhaAberta::Resultados, tipo);
    for (FolhaAberta folha : {FolhaAberta::CustoPessoas, FolhaAberta::CustoOrganizacao})
        corre(folha, 1);
}

// The close question counts what is not stored, whatever committed it: a save stores an edit
// still open and leaves the sheet saved, so leaving the cell afterwards changes nothing and the
// study closes without a question; an edit still open when the study closes is asked about,
// never dropped without a word.
TEST_F(OpenEdit, TheCloseQuestionCountsAnOpenEditAndNothingASaveStored) {
    struct Caminho {
        const char* nome;
        std::function<void()> salva; // null: the study closes with the edit open
    };
    const Caminho caminhos[] = {
        {"saved by the tool bar", [&] { Banda("tBarFile", "Save"); }},
        {"saved by the menu", [&] { w->Menu(QStringLiteral("mnuArquivoSalvar1"))->trigger(); }},
        {"closed unsaved", nullptr},
    };
    const QString texto = QStringLiteral("Cortina de água");
    const std::string esperado = (texto + "|").toStdString();
    auto corre = [&](FolhaAberta folha, int tipo) {
        for (const Caminho& caminho : caminhos) {
            SCOPED_TRACE(testing::Message()
                         << caminho.nome << ", the " << NomeDaFolha(folha) << " of " << tipo);
            ASSERT_NO_FATAL_FAILURE(AbreEstudo(tipo));
            Celvix* flx = AbreFolha(folha);
            ASSERT_NE(flx, nullptr);
            ASSERT_EQ(celulas.size(), 2);
            // The sheet starts saved.
            Banda("tBarFile", "Save");
            ASSERT_NO_FATAL_FAILURE(Digita(*flx, 0, texto));
            if (caminho.salva) {
                caminho.salva();
                EXPECT_EQ(Guardado(folha, *flx), esperado);
                // Whatever leaves the cell now leaves what was saved.
                if (flx->IsEditing())
                    Sai(*flx);
            }
            ui.clear();
            ui.messageAnswers = {ui::vbNo};
            Faz(5); // Arquivo › Fechar Estudo
            if (caminho.salva) {
                EXPECT_TRUE(ui.messages.isEmpty()) << ui.lastPrompt().toStdString();
                EXPECT_EQ(gEstudo->EstudoAtual(), 0);
                continue;
            }
            ASSERT_EQ(ui.messages.size(), 1);
            // A cost sheet names its analysis and itself.
            EXPECT_EQ(ui.lastPrompt(),
                      folha == FolhaAberta::Resultados
                          ? QStringLiteral("Atenção, os dados de Resultados não foram salvos. "
                                           "Deseja sair mesmo assim ?")
                      : folha == FolhaAberta::CustoPessoas
                          ? QStringLiteral("Atenção, os dados de 'Custo das pessoas que "
                                           "participam do estudo' da Análise de Custo '0001 - A "
                                           "- x' não foram salvos. Deseja sair mesmo assim ?")
                      : folha == FolhaAberta::CustoOrganizacao
                          ? QStringLiteral("Atenção, os dados de 'Custo da organização do "
                                           "estudo' da Análise de Custo '0001 - A - x' não foram "
                                           "salvos. Deseja sair mesmo assim ?")
                          : QStringLiteral("Atenção, os Dados do Estudo não foram salvos. Deseja "
                                           "sair mesmo assim ?"));
            EXPECT_NE(gEstudo->EstudoAtual(), 0) << "No keeps the study open";
            EXPECT_EQ(Celulas(*flx), esperado);
        }
    };
    for (int tipo : kSeteMetodologias)
        for (FolhaAberta folha : {FolhaAberta::Itens, FolhaAberta::Resultados})
            corre(folha, tipo);
    for (FolhaAberta folha : {FolhaAberta::CustoPessoas, FolhaAberta::CustoOrganizacao})
        corre(folha, 1);
}

// A line break typed at the end of a text is a change of blanks alone, no step of its own: the
// undo of the text before it takes the cell back to what it was, and the redo gives the cell
// back whole, line break included, as the save then stores it.
TEST_F(OpenEdit, UndoThenRedoLeavesACellAsItWasBlanksIncluded) {
    auto corre = [&](FolhaAberta folha, int tipo) {
        SCOPED_TRACE(testing::Message() << "the " << NomeDaFolha(folha) << " of " << tipo);
        ASSERT_NO_FATAL_FAILURE(AbreEstudo(tipo));
        Celvix* flx = AbreFolha(folha);
        ASSERT_NE(flx, nullptr);
        ASSERT_FALSE(celulas.isEmpty());
        ASSERT_NO_FATAL_FAILURE(Digita(*flx, 0, QStringLiteral("Pressão Ôx")));
        ASSERT_NO_FATAL_FAILURE(Sai(*flx));
        ASSERT_NO_FATAL_FAILURE(Digita(*flx, 0, QStringLiteral("\n")));
        ASSERT_NO_FATAL_FAILURE(Sai(*flx));
        const std::string digitado = Celulas(*flx);
        ASSERT_EQ(digitado, "Pressão Ôx\r\n|");
        Banda("tbarRedoUndo", "UNDO");
        EXPECT_EQ(Celulas(*flx), "|");
        Banda("tbarRedoUndo", "REDO");
        EXPECT_EQ(Celulas(*flx), digitado);
        Banda("tBarFile", "Save");
        EXPECT_EQ(Guardado(folha, *flx), digitado);
    };
    for (int tipo : kSeteMetodologias)
        for (FolhaAberta folha : {FolhaAberta::Itens, FolhaAberta::Resultados})
            corre(folha, tipo);
    for (FolhaAberta folha : {FolhaAberta::CustoPessoas, FolhaAberta::CustoOrganizacao})
        corre(folha, 1);
}

} // namespace
