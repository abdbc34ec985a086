// The lists a user answers by keys alone: the arrows choose an entry, Enter on it does what its
// double click does, an entry the keys choose shows what its click shows, and Enter on a node of
// the study tree does what its click does.
#include "commands/SeletorGuia.h"
#include "data/cls_Database.h"
#include "methodologies/cls_Metodologia.h"
#include "methodologies/fmea/forms/JanelasFmea.h"
#include "methodologies/haccp/forms/JanelasHaccp.h"
#include "methodologies/hazop/forms/JanelasHazop.h"
#include "methodologies/pha/forms/JanelasPha.h"
#include "methodologies/whatif_checklist/forms/JanelasWhatIfCheckList.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelasExternas.h"
#include "shell/JanelasShell.h"
#include "shell/cls_Zuv.h"
#include "shell/frmSimbolos.h"
#include "team_cost/forms/JanelasCusto.h"
#include "team_cost/forms/frmListaMembrosConsulta.h"
#include "team_cost/mod_Membros.h"
#include "tests/commands/PlanilhaComando.h"
#include "worksheet/forms/JanelasPlanilha.h"
#include "worksheet/forms/frmCadItens.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace zk;

// The keys of the tables, by name.
std::pair<Qt::Key, Qt::KeyboardModifiers> Tecla(const QString& nome) {
    static const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> teclas{
        {"Down", {Qt::Key_Down, {}}},
        {"Up", {Qt::Key_Up, {}}},
        {"Home", {Qt::Key_Home, {}}},
        {"End", {Qt::Key_End, {}}},
        {"PgDown", {Qt::Key_PageDown, {}}},
        {"Right", {Qt::Key_Right, {}}},
        {"Space", {Qt::Key_Space, {}}},
        {"Tab", {Qt::Key_Tab, {}}},
        {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Enter", {Qt::Key_Return, {}}},
        {"KeypadEnter", {Qt::Key_Enter, Qt::KeypadModifier}},
        {"Esc", {Qt::Key_Escape, {}}},
        {"b", {Qt::Key_B, {}}},
    };
    return teclas.value(nome, {Qt::Key_unknown, {}});
}

// Types the keys, each into the control that has the focus then, while the window is shown.
void Digita(QWidget& janela, const QString& teclas) {
    for (const QString& t : teclas.split(u' ', Qt::SkipEmptyParts)) {
        if (!janela.isVisible())
            return;
        const auto [tecla, mods] = Tecla(t);
        ASSERT_NE(tecla, Qt::Key_unknown) << t.toStdString();
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr) << t.toStdString();
        QTest::keyClick(foco, tecla, mods);
    }
}

class ListasPorTeclas : public zk::test::PlanilhaComando {
protected:
    void SetUp() override {
        PlanilhaComando::SetUp();
        InstalaJanelasPlanilha();
        InstalaJanelasShell();
        InstalaJanelasHazop();
        InstalaJanelasPha();
        InstalaJanelasFmea();
        InstalaJanelasHaccp();
        InstalaJanelasWhatIfCheckList();
        InstalaJanelasCusto();
    }
    void TearDown() override {
        // The HAZOP picker is the dispatcher's own; the others came with their methodologies.
        for (const char* s : {"frmGuiasPHA", "frmGuiasFMEA", "frmModosFalha", "frmCategoriasFalhas",
                              "frmGuiasHACCP", "frmGuiasWHATIF"})
            SeletoresGuia().remove(s);
        DefinePCCHACCP() = nullptr;
        PlanilhaComando::TearDown();
    }
    // Shows the main window active, as the user has it.
    void MostraPrincipal() {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // The sheets a command or a node opens, recorded instead of built: "planilha Bombas" ...
    void RegistraPlanilhas() {
        auto descricao = [](const QString& s) {
            return gEstudo->Database->GetField("seto_Descri", "setor", "seto_pkey = ?", {s});
        };
        Janelas().PlanilhaItens = [this, descricao](const QString& s,
                                                    const QString& d) -> QWidget* {
            abertas << "planilha " + descricao(s) + (d == descricao(s) ? "" : " as " + d);
            return nullptr;
        };
        Janelas().Resultados = [this, descricao](const QString& s) -> QWidget* {
            abertas << "resultados " + descricao(s);
            return nullptr;
        };
        Janelas().FolhaRosto = [this, descricao](const QString& s) {
            abertas << "folha de rosto " + descricao(s);
        };
        abertas.clear();
    }

    // The next modal window, active, is worked by acao; whatever acao leaves open is cancelled.
    void Responde(const std::function<void(QDialog&)>& acao) {
        ui.dialogScripts.push_back([acao](QDialog& d) {
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            acao(d);
            if (d.isVisible())
                d.reject();
            return d.result();
        });
    }

    // A worksheet of methodology estudo whose column 1 is the study column "coluna1" of field
    // number campo, its cell in row 1 empty, and the guide banks "coluna11" to "coluna14" of that
    // column each with the entries "Alfa n" and "Beta n".
    void PlanilhaComGuias(int estudo, int campo) {
        Planilha(estudo, {"a"}, 1);
        const QString tipo = MetodologiaAtual()->RetornaPkeyTipoCampo(campo);
        ASSERT_TRUE(gEstudo->Database->sqlExec("insert or ignore into Tipo (tipo_Pkey) values (?)",
                                               {tipo}));
        ASSERT_TRUE(gEstudo->Database->sqlExec(
            "insert into EstudoColuna (esco_pkey, esco_tipo_fkey) values ('coluna1', ?)", {tipo}));
        flx->jvk_SetHideValue(0, 1, "coluna1");
        flx->jvk_SetValue(1, 1, QString(), QString());
        for (int n = 1; n <= 4; ++n) {
            const QString guia = QStringLiteral("coluna1%1").arg(n);
            ASSERT_TRUE(gEstudo->Database->sqlExec(
                "insert into Guia (guia_Pkey, guia_esco_fkey) values (?, 'coluna1')", {guia}));
            for (const char* e : {"Beta", "Alfa"})
                ASSERT_TRUE(gEstudo->Database->sqlExec(
                    "insert into GuiaItem (guit_Pkey, guit_guia_fkey, guit_Descri) values (?, ?, "
                    "?)",
                    {guia + e, guia, QStringLiteral("%1 %2").arg(e).arg(n)}));
        }
        ui.clear();
    }
    // The study's failure-mode library: "Bomba" with two modes, "Válvula" with one.
    void ModosFalha() {
        for (const char* sql :
             {"insert into ModosFalha_Template (mote_Pkey, mote_Desc) values ('00', 'Padrão')",
              "insert into ModosFalha_Equipamento (moeq_Pkey, moeq_mote_Fkey, moeq_Desc) values "
              "('00001', '00', 'Válvula'), ('00002', '00', 'Bomba')",
              "insert into ModosFalha (mofa_Pkey, mofa_moeq_fkey, mofa_Sequen, mofa_Desc) "
              "values ('00001001', '00001', '001', 'Emperrada'), "
              "('00002001', '00002', '001', 'Vazamento'), "
              "('00002002', '00002', '002', 'Travamento')"})
            ASSERT_TRUE(gEstudo->Database->sqlExec(QString::fromUtf8(sql)));
    }

    QString Setor(const QString& descricao) {
        return gEstudo->Database->GetField("seto_pkey", "setor", "seto_Descri = ?", {descricao});
    }

    QStringList abertas;
};

// Navegar › Ir para o Setor (F2) answered by keys, then Navegar › Dados do Estudo: the sheet of
// the sector the keys chose opens. A list of one sector is answered by its arrows as well.
TEST_F(ListasPorTeclas, F2TakesTheSectorTheArrowsChooseAndDadosDoEstudoOpensIt) {
    const QStringList tres{"Bombas", "Caldeira", "Tanques"};
    struct Caso {
        QStringList setores;
        const char* teclas;
        const char* esperado; // the sheet opened, or the refusal
    };
    const Caso casos[] = {
        {{"Bombas"}, "Down Enter", "planilha Bombas"},
        {{"Bombas"}, "Up Enter", "planilha Bombas"},
        {{"Bombas"}, "Home KeypadEnter", "planilha Bombas"},
        {{"Bombas"}, "Space Enter", "planilha Bombas"},
        {tres, "Down Enter", "planilha Bombas"},
        {tres, "Down Down Enter", "planilha Caldeira"},
        {tres, "End Enter", "planilha Tanques"},
        {tres, "PgDown Enter", "planilha Tanques"},
        {tres, "End Up Enter", "planilha Caldeira"},
        {tres, "Down Tab Space", "planilha Bombas"},
        // Nothing chosen: Enter moves on to Ok and Cancelar, and nothing is taken.
        {tres, "Enter Enter", "Não há nenhum setor selecionado."},
        {tres, "Down Esc", "Não há nenhum setor selecionado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.setores.size() << " sectors: " << c.teclas);
        Recomeca();
        Abre(CreateStudy(QStringLiteral("setores%1.zuv").arg(++estudos), 1, c.setores));
        RegistraPlanilhas();
        QString foco;
        Responde([&](QDialog& d) {
            foco = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
            Digita(d, c.teclas);
        });
        Faz(60);
        EXPECT_EQ(ui.dialogs, QList<QString>{"frmSetor"});
        EXPECT_EQ(foco, "lvwSetores");
        ui.clear();
        Faz(62);
        EXPECT_EQ((abertas.isEmpty() ? ui.lastPrompt() : abertas.join(", ")).toStdString(),
                  c.esperado);
    }
}

// Enter on a node of the study tree reached by the arrows does what a click on it does; the
// arrows on their way open nothing.
TEST_F(ListasPorTeclas, EnterOnATreeNodeDoesWhatItsClickDoes) {
    struct Caso {
        const char* no; // the node's key, followed by Caldeira's key but for PP
        const char* enter;
        const char* esperado; // what opened, "" for nothing
        bool setorAtual;      // Caldeira became the current sector
    };
    const Caso casos[] = {
        {"DE", "Enter", "planilha Caldeira", true},
        {"DE", "KeypadEnter", "planilha Caldeira", true},
        {"RS", "Enter", "resultados Caldeira", true},
        {"FR", "Enter", "folha de rosto Caldeira", false},
        {"SS", "Enter", "", false},
        {"PP", "Enter", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.no << " " << c.enter);
        Recomeca();
        Abre(CreateStudy(QStringLiteral("arvore%1.zuv").arg(++estudos), 1, {"Bombas", "Caldeira"}));
        MostraPrincipal();
        RegistraPlanilhas();
        gEstudo->SetPkeySetor(QString());
        const QString alvo =
            QString::fromLatin1(c.no) + (QString(c.no) == "PP" ? QString() : Setor("Caldeira"));
        QTreeWidget* arvore = w->trvEstudo;
        arvore->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), arvore);
        // Down the tree, opening each closed branch on the way, to the node.
        QTest::keyClick(arvore, Qt::Key_Home);
        for (int i = 0; i < 40; ++i) {
            const QTreeWidgetItem* atual = arvore->currentItem();
            ASSERT_NE(atual, nullptr);
            if (atual->data(0, Qt::UserRole).toString() == alvo)
                break;
            QTest::keyClick(arvore, atual->childCount() > 0 && !atual->isExpanded() ? Qt::Key_Right
                                                                                    : Qt::Key_Down);
        }
        ASSERT_EQ(arvore->currentItem()->data(0, Qt::UserRole).toString(), alvo);
        EXPECT_TRUE(abertas.isEmpty()) << abertas.join(", ").toStdString();
        EXPECT_TRUE(gEstudo->PkeySetor().isEmpty());
        const auto [tecla, mods] = Tecla(c.enter);
        QTest::keyClick(arvore, tecla, mods);
        EXPECT_EQ(abertas.join(", ").toStdString(), c.esperado);
        EXPECT_EQ(gEstudo->PkeySetor(), c.setorAtual ? Setor("Caldeira") : QString());
    }
}

// Each methodology's picker of a worksheet cell, worked by keys alone from its first list: the
// arrows choose an entry, Enter puts it into the text, and an item the arrows choose in the
// failure-mode bank lists its modes. Inserir, reached by Tab, writes the text into the cell.
TEST_F(ListasPorTeclas, EveryPickerInsertsTheEntriesTheKeysChoose) {
    struct Caso {
        const char* seletor;
        int estudo, campo, codigo;
        const char* inicio; // the control the user tabbed to
        const char* teclas;
        const char* celula; // ⏎ for CR LF
    };
    const char* const inserir = " Tab Space";
    const Caso casos[] = {
        {"frmGuias causes", 1, 4, 100, "lvwGuia1", "Down Enter", "Alfa 1 ⏎⏎"},
        {"frmGuias causes", 1, 4, 100, "lvwGuia1", "End Enter Backtab Home Enter",
         "Beta 1 ⏎⏎Alfa 1 ⏎⏎"},
        {"frmGuias deviation", 1, 3, 99, "lvwGuia1", "Down Down Enter Backtab Down Enter",
         "Beta 1 Alfa 2 "},
        {"frmGuiasPHA", 3, 3, 103, "lvwGuia1", "Down Enter", "Alfa 1⏎⏎"},
        {"frmGuiasPHA", 3, 3, 103, "lvwGuia1", "b KeypadEnter", "Beta 1⏎⏎"},
        {"frmGuiasFMEA", 4, 8, 126, "lvwGuia1", "End Enter", "Beta 1⏎⏎"},
        {"frmGuiasHACCP", 5, 3, 118, "lvwPerigosBiologicos", "Down Enter", "Alfa 1⏎⏎"},
        {"frmGuiasWHATIF", 6, 5, 120, "lvwGuia1", "Up Enter", "Alfa 1⏎⏎"},
        // Space chooses; Enter with nothing chosen moves on and inserts nothing.
        {"frmGuiasWHATIF", 6, 5, 120, "lvwGuia1", "Space Enter", "Alfa 1⏎⏎"},
        {"frmGuiasWHATIF", 6, 5, 120, "lvwGuia1", "Enter", ""},
        {"frmModosFalha", 4, 5, 112, "lvwEquipamentos", "Down Tab Down Enter", "Travamento "},
        {"frmModosFalha", 4, 5, 112, "lvwEquipamentos", "End Tab End Enter", "Emperrada "},
        {"frmModosFalha", 4, 5, 112, "lvwEquipamentos",
         "Down Tab Down Enter Backtab Backtab Down Tab End Enter", "Travamento ⏎⏎Emperrada "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.seletor << ": " << c.teclas);
        Recomeca();
        PlanilhaComGuias(c.estudo, c.campo);
        if (c.codigo == 112)
            ModosFalha();
        flx->jvk_GoTo(1, 1);
        QString seletor;
        Responde([&](QDialog& d) {
            seletor = d.objectName();
            auto* lista = d.findChild<QWidget*>(c.inicio);
            ASSERT_NE(lista, nullptr);
            lista->setFocus(Qt::TabFocusReason);
            Digita(d, QString(c.teclas) + inserir);
        });
        Faz(c.codigo);
        EXPECT_EQ(seletor.toStdString(), QString(c.seletor).section(u' ', 0, 0).toStdString());
        EXPECT_EQ(flx->jvk_GetValue(1, 1),
                  QString::fromUtf8(c.celula).replace(QStringLiteral("⏎"), "\r\n"));
        itens->SetItensSalvos(true);
    }
}

// The program's other lists that want a chosen entry: the arrows choose it, Enter does what the
// double click does, and an entry the keys choose shows what its click shows.
TEST_F(ListasPorTeclas, EveryOtherListIsAnsweredByItsKeys) {
    struct Caso {
        const char* janela;
        std::function<void()> prepara; // the study and what the window lists
        std::function<void()> abre;    // shows the window modally
        const char* inicio;            // the control the user tabbed to
        const char* teclas;
        std::function<QString(QDialog&)> resultado; // read before the window is cancelled
        const char* esperado;
    };
    auto texto = [](const char* rotulo) {
        return [rotulo](QDialog& d) { return d.findChild<QLabel*>(rotulo)->text(); };
    };
    auto pergunta = [](QDialog&) { return QString(); };
    auto janelas = [this](QDialog&) { return QStringList(ui.dialogs).join(", "); };
    auto setores = [this] { Abre(CreateStudy("exclui.zuv", 1, {"Bombas", "Caldeira"})); };
    auto excluiSetor = [this] {
        ui.messageAnswers.push_back(ui::vbNo);
        Faz(115);
    };
    auto guias = [this] { PlanilhaComGuias(1, 4); };
    auto modos = [this] {
        PlanilhaComGuias(4, 5);
        ModosFalha();
    };
    auto simbolos = [] {
        frmSimbolos dlg;
        zk::ui::ShowModal(dlg);
    };
    auto membros = [] {
        for (const char* nome : {"Ana", "Bruno"})
            ASSERT_TRUE(mod_Membros::InsereListaMembros(gZuv->Database, {nome, "Engenheira"}));
    };
    QString escolhido;
    auto consultaMembros = [&escolhido] {
        frmListaMembrosConsulta dlg;
        zk::ui::ShowModal(dlg);
        escolhido = dlg.pbEfetuouOperacao ? dlg.psNome : QString();
    };
    const Caso casos[] = {
        {"frmExcluirSetor", setores, excluiSetor, "lvwSetores", "Down Enter", pergunta,
         "Todas as informações e dados do estudo do setor Bombas serão apagadas.\n\n"
         "Deseja continuar?"},
        {"frmEstudoGuias", guias, [this] { Faz(89); }, "lvwGuia", "Down", texto("panDesc"),
         "Alfa 1"},
        {"frmEstudoGuias", guias, [this] { Faz(89); }, "lvwGuia", "End", texto("panDesc"),
         "Beta 1"},
        {"frmEstudoModosFalha", modos, [this] { Faz(110); }, "lvwEquipamentos", "Down Tab Down",
         texto("panDesc"), "Vazamento"},
        {"frmSimbolos", [] {}, simbolos, "lvwSimbolos", "Right Tab Space",
         [](QDialog& d) { return static_cast<frmSimbolos&>(d).psSimbolo; }, "{"},
        {"frmListaMembrosConsulta", membros, consultaMembros, "lvwMembros", "Down Enter", pergunta,
         "Ana"},
        {"frmListaMembros", membros, [this] { Faz(152); }, "lvwMembros", "Down Enter", janelas,
         "frmListaMembros, frmListaMembrosCadastro"},
        // The template chosen first, by its box's arrows.
        {"frmCadGuiasWhatIf", setores, [this] { Faz(171); }, "cboTemplates",
         "Down Tab Tab Tab Tab Down Enter", janelas, "frmCadGuiasWhatIf, frmCadEstudoNovoCampo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.janela << ": " << c.teclas);
        Recomeca();
        c.prepara();
        ui.clear();
        escolhido.clear();
        QString janela, resultado;
        Responde([&](QDialog& d) {
            janela = d.objectName();
            auto* inicio = d.findChild<QWidget*>(c.inicio);
            ASSERT_NE(inicio, nullptr);
            inicio->setFocus(Qt::TabFocusReason);
            Digita(d, c.teclas);
            resultado = c.resultado(d);
        });
        c.abre();
        EXPECT_EQ(janela.toStdString(), c.janela);
        const QString visto = !escolhido.isEmpty()  ? escolhido
                              : resultado.isEmpty() ? ui.lastPrompt()
                                                    : resultado;
        EXPECT_EQ(visto.toStdString(), c.esperado);
    }
}

} // namespace
