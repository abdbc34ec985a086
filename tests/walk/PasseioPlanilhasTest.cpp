// A walk of the items worksheet and the results sheet of each methodology, every results column
// ticked: from a fixed seed, a few hundred steps a user could take, drawn at random (typing with
// accents, moves by keys and clicks, the clipboard's keys, the item operations of the band and
// the menus, find and replace, undo and redo, saves and reloads), with the sheets' rules checked
// after every step. A failure names the seed and the steps that led there.
//
// ZUVKEL_WALK_SEED (first seed, 1 by default), ZUVKEL_WALK_SEEDS (seeds per methodology, 2) and
// ZUVKEL_WALK_STEPS (steps per walk, 300) make a longer search or replay one case;
// ZUVKEL_WALK_LOG prints each step with the sheet it left.
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/CamposResultado.h"
#include "methodologies/hazop/mod_HazopPalavraGuiaPlanilha.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelasExternas.h"
#include "shell/frmFindReplace.h"
#include "tests/commands/ComandoFixture.h"
#include "tests/data/LocaleGuard.h"
#include "tests/support/EstudoCompleto.h"
#include "tests/support/OutputFiles.h"
#include "worksheet/forms/JanelasPlanilha.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmCadItensInserir.h"
#include "worksheet/forms/frmResultados.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>

namespace {

using CelvixLib::Celvix;
using namespace zk;

// An unset variable, a text that is not a whole number, zero and a negative number all give
// padrao, so ZUVKEL_WALK_STEPS=0 still walks the default 300 steps.
int Ambiente(const char* nome, int padrao) {
    bool ok = false;
    const int valor = qEnvironmentVariableIntValue(nome, &ok);
    return ok && valor > 0 ? valor : padrao;
}

// The steps taken so far, written out if the program dies on the way.
std::string gPassos;

// Runs as a signal handler, so it builds no text: it passes the bytes of gPassos, made ready
// before the step began, straight to write(). The default action is then restored and the signal
// raised again. That signal stays blocked until the handler returns, and then ends the process as
// it would have without the handler, so the test run still sees a crash.
void EscrevePassos(int sinal) {
    const char titulo[] = "\nThe walk died on a signal after these steps:\n";
    [[maybe_unused]] ssize_t n = write(STDERR_FILENO, titulo, sizeof titulo - 1);
    n = write(STDERR_FILENO, gPassos.data(), gPassos.size());
    std::signal(sinal, SIG_DFL);
    std::raise(sinal);
}

enum class Folha { Itens, Resultados };

// A cell's text, or the text of an editor still open on it: what a save would store. Line
// breaks as the editor gives them; the cell keeps them as CR LF.
QString TextoCelula(const Celvix& g, int r, int c) {
    if (g.IsEditing()) {
        qint16 row = 0, col = 0;
        // The position comes back through the two references. The cast is there because g is const
        // here and the call goes through a non-const reference; the cell is read, not moved.
        const_cast<Celvix&>(g).jvk_ReturnPosition(row, col);
        if (row == r && col == c) {
            // One cell can be edited through a text box or a list, and the visible one tells which
            // is in use. Text in an editor on another cell says nothing about (r, c), hence the
            // position test before this.
            if (g.jvk_oTextBox->isVisible())
                return g.jvk_oTextBox->toPlainText();
            // A list left with no entry chosen changes nothing.
            if (g.jvk_oComboBox->isVisible() && g.jvk_oComboBox->currentIndex() >= 0)
                return g.jvk_oComboBox->currentText();
        }
    }
    // Reached with no editor open, with the editor on another cell, and with a list that has no
    // entry chosen. Turning CR LF into LF lets a stored text compare equal to the same text still
    // in the text box.
    return g.jvk_GetValue(qint16(r), qint16(c))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Each row's texts, the open edit included; aparado leaves out the blanks at each text's ends,
// which the sheets do not count as a change.
QString Conteudo(const Celvix& g, bool aparado = false) {
    // Row 0 holds the headers and is left out; column 0, the item number, is kept, so a changed
    // numbering shows as a difference too. Cells are joined by '/' and rows by '|': two rows of
    // two cells read "1/Mais|2/Menos". The undo and reload checks compare sheets through this one
    // string.
    QStringList linhas;
    for (int r = 1; r < g.jvk_Rows(); ++r) {
        QStringList celulas;
        for (int c = 0; c < g.jvk_Cols(); ++c)
            celulas << (aparado ? TextoCelula(g, r, c).trimmed() : TextoCelula(g, r, c));
        linhas << celulas.join(QLatin1Char('/'));
    }
    return linhas.join(QLatin1Char('|'));
}

using Resultados = QHash<QString, QHash<QString, QString>>; // item key -> column key -> text

// The fixture keeps its own model of what the file must hold, in salvos and itensSalvos. Salva
// moves that model forward, and Regras compares the open sheets with it after a step. The
// parameter is the methodology, 1 to 7. Each random choice comes from the one rng, so a seed
// replays a walk as long as the number and order of the draws stay the same: adding a draw or
// changing a weight in Passo sends old seeds down other roads.
class SheetWalk : public test::ComandoFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ComandoFixture::SetUp();
        InstalaJanelasPlanilha();
        brasil.emplace(LocaleGuard::Brasil());
        w->resize(1400, 900);
        w->show();
        QApplication::setActiveWindow(w.get());
        // Stands in for the deviation assistant, which would otherwise wait for a user. It draws
        // from the same rng as the steps, so its answers belong to the replayed walk, and it
        // reports the operation as done three times in four, leaving the fourth as a cancelled
        // assistant.
        mod_HazopPalavraGuia::InstalaAssistenteDesvio(
            [this](Celvix&, mod_HazopPalavraGuia::DadosDesvio& d) {
                static const char* const parametros[] = {"Pressão", "Nível", "Vazão"};
                static const char* const palavras[] = {"Mais", "Menos", "Não"};
                d.psParametro = QString::fromUtf8(parametros[Sorteia(3)]);
                d.psPalavraGuia = QString::fromUtf8(palavras[Sorteia(3)]);
                d.psDesvioPerigoDesc = d.psParametro + ' ' + d.psPalavraGuia;
                d.pbEfetuouOperacao = Sorteia(4) != 0;
            });
        // The zeroed structure leaves the signal mask empty and sets no flags, so the signal being
        // handled is itself blocked while EscrevePassos runs.
        struct sigaction acao = {};
        acao.sa_handler = EscrevePassos;
        for (int sinal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
            sigaction(sinal, &acao, nullptr);
    }
    // The default signal actions come back first, so a crash while closing down is not reported as
    // a step of the walk. The assistant's function captures this and must be taken out before the
    // fixture is destroyed. The sheets go before the locale they were opened under and before the
    // base fixture's own clean-up.
    void TearDown() override {
        for (int sinal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
            std::signal(sinal, SIG_DFL);
        DescartaPlanilhas();
        mod_HazopPalavraGuia::InstalaAssistenteDesvio({});
        brasil.reset();
        ComandoFixture::TearDown();
    }

    // Gives a number from 0 to n - 1, so n must be at least 1; callers with a count that can be
    // zero test it or raise it first. The standard leaves the distribution's method to the
    // library, so a seed may walk differently under another standard library.
    int Sorteia(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // ---- the sheets ----

    frmCadItens* Itens() const { return frmCadItens::Aberta(); }
    frmResultados* Res() const { return frmResultados::Aberta(); }
    // Null while that sheet is closed. The rules test for it; the code that runs after AbreFolha
    // or within a walk relies on the sheet being open.
    Celvix* Grade(Folha f) const {
        if (f == Folha::Itens)
            return Itens() ? Itens()->flxItem : nullptr;
        return Res() ? Res()->flxItem : nullptr;
    }
    // Empty both when no window is active and when the active one is neither sheet, and the steps
    // that need a sheet then do nothing.
    std::optional<Folha> Ativa() const {
        QMdiSubWindow* sub = w->mdiArea->activeSubWindow();
        if (!sub)
            return std::nullopt;
        if (sub->widget() == Itens())
            return Folha::Itens;
        if (Res() && sub->widget() == Res())
            return Folha::Resultados;
        return std::nullopt;
    }
    // Brings the sheet forward, as a click on its window does; opens it from its node of the
    // study tree when it is not open.
    void AbreFolha(Folha f) {
        // The two forms are different classes, so both are cast to QWidget to give the conditional
        // one type.
        QWidget* aberta =
            f == Folha::Itens ? static_cast<QWidget*>(Itens()) : static_cast<QWidget*>(Res());
        // An open form sits inside its MDI subwindow, which is what can be activated. With no such
        // parent, the tree node is clicked instead; its key is DE or RS followed by setor, so
        // setor must be filled before the first call.
        if (auto* sub = aberta ? qobject_cast<QMdiSubWindow*>(aberta->parentWidget()) : nullptr)
            w->mdiArea->setActiveSubWindow(sub);
        else
            ClicaNo((f == Folha::Itens ? QStringLiteral("DE") : QStringLiteral("RS")) + setor);
        if (Celvix* g = Grade(f)) {
            // Focus goes to the grid's view so that Foco finds it and the next keys reach this
            // sheet.
            g->jvk_oFlexGrid->view()->setFocus();
            // Learnt once per study, the first time the items sheet opens, from the type and key
            // kept in the hidden values of the header row. The readers of results and the hidden
            // column rule filter by this list, so the items sheet has to be opened before any of
            // them is used; Prepara does so.
            if (f == Folha::Itens && colunasResultado.isEmpty())
                for (int c = 1; c < g->jvk_Cols(); ++c)
                    if (TipoSomenteResultado(GetParam(), g->jvk_GetHideValue2(0, c)))
                        colunasResultado << g->jvk_GetHideValue(0, c);
            if (f == Folha::Resultados) {
                // Taken afresh at each call for the results sheet: the columns of width 0 at that
                // moment are the ones Regras expects to stay hidden until the next call.
                ocultasResultados.clear();
                for (int c = 0; c < g->jvk_Cols(); ++c)
                    if (g->jvk_GetColWidth(c) == 0)
                        ocultasResultados << g->jvk_GetHideValue(0, c).toUpper();
            }
        }
    }

    // ---- the study file ----

    // The results the file holds, by item key.
    Resultados ResultadosGuardados() const {
        // Brings the file's texts to the same form as ResultadosDaFolha gives the sheet's: keys in
        // upper case, LF line breaks, no blanks at the ends, empty texts left out. Salva can then
        // compare the two maps directly. If one side changes its form, the other must follow.
        Resultados r;
        Recordset rst;
        gEstudo->Database->OpenRst(
            rst,
            "select i.item_pkey, c.itco_esco_fkey, c.itco_descri from Item i "
            "join ItemConteudo c on c.itco_item_fkey = i.item_pkey where i.item_revi_fkey = ?",
            {gEstudo->PkeyRevisao()});
        for (; rst && !rst->eof(); rst->moveNext()) {
            const QString coluna = rst->value(1).toString().toUpper();
            // Item contents of the other columns come back from the same query and are dropped
            // here. The comparison ignores case because colunasResultado keeps the keys as the
            // sheet writes them.
            if (colunasResultado.contains(coluna, Qt::CaseInsensitive) &&
                !rst->value(2).toString().trimmed().isEmpty())
                r[rst->value(0).toString().toUpper()][coluna] =
                    rst->value(2)
                        .toString()
                        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                        .trimmed();
        }
        return r;
    }
    // Upper case, as the sheets' keys are read, and in key order, because Regras sorts the results
    // sheet's keys before comparing the two lists.
    QStringList ItensGuardados() const {
        QStringList itens;
        Recordset rst;
        gEstudo->Database->OpenRst(rst,
                                   "select item_pkey from Item where item_revi_fkey = ? "
                                   "order by item_pkey",
                                   {gEstudo->PkeyRevisao()});
        for (; rst && !rst->eof(); rst->moveNext())
            itens << rst->value(0).toString().toUpper();
        return itens;
    }
    // The results a row of a sheet shows (an open edit included), empty texts left out.
    QHash<QString, QString> ResultadosDaLinha(const Celvix& g, int r) const {
        QHash<QString, QString> linha;
        // Column 0 carries the item's number and key, not a content, so the columns start at 1.
        for (int c = 1; c < g.jvk_Cols(); ++c) {
            const QString coluna = g.jvk_GetHideValue(0, c).toUpper();
            if (colunasResultado.contains(coluna, Qt::CaseInsensitive)) {
                // Blanks at the ends are no change to the sheets.
                const QString texto = TextoCelula(g, r, c).trimmed();
                if (!texto.isEmpty())
                    linha[coluna] = texto;
            }
        }
        return linha;
    }
    // By item; vazias keeps the items with no result, so that a result taken back shows.
    Resultados ResultadosDaFolha(const Celvix& g, bool vazias = false) const {
        Resultados r;
        // Merged rows are not items: the numbering rule passes over them, and so does this. The
        // item's key is the hidden value of column 0. With vazias an item whose results were all
        // cleared stays in the map with an empty entry, unlike an item the sheet does not list at
        // all.
        for (int row = 1; row < g.jvk_Rows(); ++row)
            if (!g.jvk_VerifyMerge(qint16(row))) {
                const auto linha = ResultadosDaLinha(g, row);
                if (vazias || !linha.isEmpty())
                    r[g.jvk_GetHideValue(qint16(row), 0).toUpper()] = linha;
            }
        return r;
    }
    static QString Descreve(const Resultados& r) {
        // A QHash has no fixed order, so items and columns are sorted to keep failure messages
        // readable and alike between runs. An item with no results adds nothing to the text.
        QStringList itens = r.keys();
        itens.sort();
        QStringList out;
        for (const QString& item : itens) {
            QStringList colunas = r[item].keys();
            colunas.sort();
            for (const QString& c : colunas)
                out << item + ':' + c + '=' + r[item][c];
        }
        return out.join(QStringLiteral(", "));
    }

    // ---- the rules ----

    // What breaks a rule now, or nothing.
    QString Regras() {
        // Messages are cleared before each step, so an error found here was shown during the step
        // just taken. The checks run in order and the first broken rule is returned, which keeps
        // the report to one cause.
        for (const ui::MessageRequest& m : ui.messages)
            if (m.prompt.contains(QStringLiteral("ERRO")))
                return QStringLiteral("message \"%1\"").arg(m.prompt);
        for (Folha f : {Folha::Itens, Folha::Resultados}) {
            Celvix* g = Grade(f);
            if (!g)
                continue;
            const QString nome = f == Folha::Itens ? "items sheet" : "results sheet";
            qint16 row = 0, col = 0;
            g->jvk_ReturnPosition(row, col);
            // A sheet with the header row alone has no current cell to judge, and the column is
            // tested against the range before its width is read.
            if (g->jvk_Rows() > 1 && col >= 0 && col < g->jvk_Cols() &&
                g->jvk_GetColWidth(col) == 0)
                return nome + QStringLiteral(": the current cell is in hidden column %1").arg(col);
            // Item rows count up from 1 with no gap, and merged rows take no number: rows of item,
            // merged, item must show 1 and 2 in column 0, on sheet rows 1 and 3.
            int numero = 0;
            for (int r = 1; r < g->jvk_Rows(); ++r) {
                if (g->jvk_VerifyMerge(qint16(r)))
                    continue;
                if (g->jvk_GetValue(qint16(r), 0) != QString::number(++numero))
                    return nome + QStringLiteral(": row %1 is numbered \"%2\"")
                                      .arg(r)
                                      .arg(g->jvk_GetValue(qint16(r), 0));
            }
            for (int c = 0; c < g->jvk_Cols(); ++c) {
                const QString coluna = g->jvk_GetHideValue(0, qint16(c)).toUpper();
                // What must be hidden differs by sheet: on the items sheet the result columns, on
                // the results sheet whatever was hidden when AbreFolha last brought it forward.
                const bool oculta = f == Folha::Itens
                                        ? colunasResultado.contains(coluna, Qt::CaseInsensitive)
                                        : ocultasResultados.contains(coluna);
                if (oculta && g->jvk_GetColWidth(c) != 0)
                    return nome + QStringLiteral(": hidden column %1 is %2 wide")
                                      .arg(c)
                                      .arg(g->jvk_GetColWidth(c));
            }
        }
        // On the items sheet a result is as saved: only the results sheet changes it.
        if (Celvix* g = Grade(Folha::Itens))
            for (int r = 1; r < g->jvk_Rows(); ++r) {
                if (g->jvk_VerifyMerge(qint16(r)))
                    continue;
                const QString item = g->jvk_GetHideValue(qint16(r), 0).toUpper();
                // An item that has no saved results, a new one included, is missing from salvos,
                // and value() then gives an empty map: its row must show no result. That catches a
                // duplicate or a paste that brings results along on the items sheet.
                const auto linha = ResultadosDaLinha(*g, r);
                if (linha != salvos.value(item))
                    return QStringLiteral("items sheet: item %1 holds results {%2}, saved {%3}")
                        .arg(g->jvk_GetValue(qint16(r), 0), Descreve({{item, linha}}),
                             Descreve({{item, salvos.value(item)}}));
            }
        // The results sheet lists the saved items.
        if (Celvix* g = Grade(Folha::Resultados)) {
            // Items added or removed on the items sheet must not show here until they are saved,
            // since itensSalvos changes in Salva alone. Both lists are sorted, so the order of the
            // rows is not part of this rule.
            QStringList linhas;
            for (int r = 1; r < g->jvk_Rows(); ++r)
                if (!g->jvk_VerifyMerge(qint16(r)))
                    linhas << g->jvk_GetHideValue(qint16(r), 0).toUpper();
            linhas.sort();
            if (linhas != itensSalvos)
                return QStringLiteral("results sheet lists %1, the file %2")
                    .arg(linhas.join(','), itensSalvos.join(','));
        }
        return {};
    }

    // ---- saves ----

    // Saves the sheet through the main window's Salvar; what the rules expect of it follows.
    QString Salva(Folha f) {
        // The sheet is brought forward first because the main window's command acts on the active
        // one.
        AbreFolha(f);
        if (f == Folha::Itens) {
            const Celvix* antes = Grade(Folha::Itens);
            // Keys by row, taken before the save, because an item may have another key afterwards.
            // The two are matched by position: sheet row r is entry r - 1. This holds as long as
            // the save neither reorders nor drops rows.
            QStringList antigas;
            for (int r = 1; r < antes->jvk_Rows(); ++r)
                antigas << antes->jvk_GetHideValue(qint16(r), 0).toUpper();
            // Results typed on an open results sheet but not saved yet. The items save must leave
            // them there, under the items' new keys. Empty entries are kept, so that a result the
            // user cleared is not mistaken for an item the results sheet does not list.
            std::optional<Resultados> digitados;
            if (Celvix* res = Grade(Folha::Resultados))
                digitados = ResultadosDaFolha(*res, true);
            Faz(3);
            if (!Itens()->bItensSalvos())
                return QStringLiteral("the items save failed");
            const Celvix& g = *Grade(Folha::Itens);
            Resultados novos;
            std::optional<Resultados> esperados;
            if (digitados)
                esperados.emplace();
            for (int r = 1; r < g.jvk_Rows(); ++r) {
                const QString nova = g.jvk_GetHideValue(qint16(r), 0).toUpper();
                const QString antiga = antigas.value(r - 1);
                // Saved results follow their item to its new key. Items no longer on the sheet are
                // not copied, so their results leave the model together with them.
                if (salvos.contains(antiga))
                    novos[nova] = salvos.value(antiga);
                // Three cases for the results sheet. If it listed the item with texts, those texts
                // are expected, even over different saved ones. If it listed the item with
                // nothing, nothing is expected, although salvos may still hold a result. If it did
                // not list the item, the saved results are expected.
                if (digitados && digitados->contains(antiga)) {
                    if (!digitados->value(antiga).isEmpty())
                        (*esperados)[nova] = digitados->value(antiga);
                } else if (esperados && salvos.contains(antiga))
                    (*esperados)[nova] = salvos.value(antiga);
            }
            salvos = novos;
            // Read back from the file rather than worked out from the sheet, because the save
            // settles the keys. The count below ties this list to the sheet: row 0 is the header,
            // so four rows must mean three saved items.
            itensSalvos = ItensGuardados();
            if (itensSalvos.size() != g.jvk_Rows() - 1)
                return QStringLiteral("the file holds %1 items, the sheet %2")
                    .arg(itensSalvos.size())
                    .arg(g.jvk_Rows() - 1);
            // Without the reload of rows losing anything, the results sheet now shows exactly what
            // was typed before the items were saved. The sheet may also be closed, and then there
            // is nothing to compare.
            if (Celvix* res = Grade(Folha::Resultados))
                if (esperados && ResultadosDaFolha(*res) != *esperados)
                    return QStringLiteral("after the items save the results sheet shows {%1}, "
                                          "typed {%2}")
                        .arg(Descreve(ResultadosDaFolha(*res)), Descreve(*esperados));
            // The result columns are hidden on the items sheet, so a missing record, a null or 0
            // is accepted as their stored width, and anything else is a broken rule.
            for (const QString& coluna : colunasResultado) {
                const QVariant largura = gEstudo->Database->GetField(
                    "esct_width_value", "EstudoColunaTamanhos",
                    "esct_esco_fkey = ? and esct_tipo_fkey = 'plan0001'", {coluna});
                if (largura.isValid() && !largura.isNull() && largura.toInt() != 0)
                    return QStringLiteral("result column %1 stored %2 wide on the items sheet")
                        .arg(coluna)
                        .arg(largura.toInt());
            }
        } else {
            // Read before the save and with any open editor included, so the save is expected to
            // store a text still being typed as well.
            const Resultados digitados = ResultadosDaFolha(*Grade(Folha::Resultados));
            Faz(3);
            if (!Res()->bResultadosSalvos)
                return QStringLiteral("the results save failed");
            salvos = digitados;
        }
        // Both branches end here: whichever sheet was saved, the file must hold the model exactly,
        // with no result lost, left over or filed under an old key.
        if (ResultadosGuardados() != salvos)
            return QStringLiteral("the file holds results {%1}, expected {%2}")
                .arg(Descreve(ResultadosGuardados()), Descreve(salvos));
        return {};
    }

    // Saves both sheets in either order, closes the study and opens it again: each sheet shows
    // what it showed.
    QString Recarrega(bool resultadosPrimeiro) {
        // The order matters to what is tested: with the items first, unsaved results have to
        // survive the items save before they are saved themselves. Salva opens a closed sheet, so
        // both are open when the loop ends.
        for (Folha f : resultadosPrimeiro
                           ? std::initializer_list<Folha>{Folha::Resultados, Folha::Itens}
                           : std::initializer_list<Folha>{Folha::Itens, Folha::Resultados}) {
            const QString erro = Salva(f);
            if (!erro.isEmpty())
                return erro;
        }
        // Trimmed, since blanks at the ends need not survive the trip through the file.
        const QString itens = Conteudo(*Grade(Folha::Itens), true);
        const QString res = Conteudo(*Grade(Folha::Resultados), true);
        // The sheets go before the study they belong to is closed. Conteudo was taken as plain
        // strings above, so nothing here refers to the old grids.
        DescartaPlanilhas();
        gEstudo->FecharEstudo();
        test::KeepOutput(path);
        ComandoFixture::Abre(path);
        // Opened anew, because Grade would be null otherwise. The items sheet comes last and is
        // left active for the next steps.
        for (Folha f : {Folha::Resultados, Folha::Itens})
            AbreFolha(f);
        if (Conteudo(*Grade(Folha::Itens), true) != itens)
            return QStringLiteral("reloaded items sheet:\n  %1\nbefore:\n  %2")
                .arg(Conteudo(*Grade(Folha::Itens), true), itens);
        if (Conteudo(*Grade(Folha::Resultados), true) != res)
            return QStringLiteral("reloaded results sheet:\n  %1\nbefore:\n  %2")
                .arg(Conteudo(*Grade(Folha::Resultados), true), res);
        return {};
    }

    // ---- the steps ----

    QWidget* Foco() {
        // An editor holding the focus gets the keys ahead of the grid. A focused widget that is
        // hidden or in another window is passed over for the active sheet's view, and null means
        // there is nowhere to type.
        QWidget* f = QApplication::focusWidget();
        if (f && f->isVisible() && f->window() == w.get())
            return f;
        const std::optional<Folha> ativa = Ativa();
        return ativa ? Grade(*ativa)->jvk_oFlexGrid->view() : nullptr;
    }
    void Tecla(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        if (QWidget* f = Foco())
            QTest::keyClick(f, k, mods);
    }
    // Types texto into whatever has the focus, one key at a time; an accented letter through
    // the input method, as a keyboard with dead keys gives it.
    void Escreve(const QString& texto) {
        for (const QChar ch : texto) {
            // Looked up again for each character, because the first key can open an editor that
            // takes the focus, and the rest of the word must go to it.
            QWidget* f = Foco();
            if (!f)
                return;
            // ASCII letters go as key presses and the others as committed text: "água" is one
            // input method event followed by three keys.
            if (ch.unicode() < 128) {
                QTest::keyClick(f, char(ch.unicode()));
            } else {
                QInputMethodEvent e;
                e.setCommitString(QString(ch));
                QApplication::sendEvent(f, &e);
            }
        }
    }
    // Clicks a shown cell of the active sheet, scrolled into view first as a user would.
    QString ClicaCelula() {
        const std::optional<Folha> ativa = Ativa();
        if (!ativa)
            return QStringLiteral("click: no sheet");
        Celvix& g = *Grade(*ativa);
        // Row 0 is the header, so a sheet with fewer than two rows has nothing to click, and
        // Sorteia would be asked for a number out of none.
        if (g.jvk_Rows() < 2)
            return QStringLiteral("click: no rows");
        const int r = 1 + Sorteia(g.jvk_Rows() - 1);
        // Hidden columns are left out, as a user cannot click them, and so is column 0.
        QList<int> colunas;
        for (int c = 1; c < g.jvk_Cols(); ++c)
            if (g.jvk_GetColWidth(c) > 0)
                colunas << c;
        const int c = colunas.at(Sorteia(int(colunas.size())));
        QTableView* v = g.jvk_oFlexGrid->view();
        g.jvk_oFlexGrid->flushView();
        v->scrollTo(v->model()->index(r, c));
        // Cut down to the part inside the viewport, so the click lands on something visible: a
        // cell 600 wide with 200 showing is clicked in the middle of those 200. An empty rectangle
        // means the cell could not be scrolled into view, and the step is skipped.
        const QRect celula = v->visualRect(v->model()->index(r, c)) & v->viewport()->rect();
        if (celula.isEmpty())
            return QStringLiteral("click (%1,%2): not in view").arg(r).arg(c);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, celula.center());
        return QStringLiteral("click (%1,%2)").arg(r).arg(c);
    }
    // Gives one to three words. The list mixes accents in both cases, an apostrophe, quotation
    // marks and a decimal comma, which a text has to carry unharmed through editors, clipboard and
    // file. The 16 drawn from below is the length of this list and must change with it.
    QString Palavras() {
        static const char* const palavras[] = {
            "Pressão", "água",  "Ôx",    "d'Oeste", "válvula", "nível", "ção",   "Mais",
            "12,5",    "\"x\"", "Menos", "ÁÉÍÓÚ",   "ü",       "a",     "Causa", "k"};
        QStringList out;
        for (int i = 0, n = 1 + Sorteia(3); i < n; ++i)
            out << QString::fromUtf8(palavras[Sorteia(16)]);
        return out.join(QLatin1Char(' '));
    }

    // Takes one step drawn at random and says what it was.
    QString Passo() {
        const std::optional<Folha> ativa = Ativa();
        const bool itens = ativa == Folha::Itens;
        // The items sheet is read whichever sheet is active, so it has to stay open for the whole
        // walk.
        const int linhas = Grade(Folha::Itens)->jvk_Rows() - 1;
        struct Atalho {
            Qt::Key k;
            Qt::KeyboardModifiers m;
            const char* nome;
        };
        static const Atalho teclas[] = {
            {Qt::Key_Left, {}, "Left"},
            {Qt::Key_Right, {}, "Right"},
            {Qt::Key_Up, {}, "Up"},
            {Qt::Key_Down, {}, "Down"},
            {Qt::Key_Home, {}, "Home"},
            {Qt::Key_End, {}, "End"},
            {Qt::Key_PageUp, {}, "PgUp"},
            {Qt::Key_PageDown, {}, "PgDn"},
            {Qt::Key_Return, {}, "Enter"},
            {Qt::Key_Escape, {}, "Esc"},
            {Qt::Key_Tab, {}, "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Left, Qt::ControlModifier, "Ctrl+Left"},
            {Qt::Key_Right, Qt::ControlModifier, "Ctrl+Right"},
            {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
            {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home"},
            {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
            {Qt::Key_Delete, {}, "Del"},
            {Qt::Key_Backspace, {}, "Backspace"},
        };
        // One draw from 0 to 99 picks the kind of step: each test takes its weight off, and the
        // first to go below zero wins. A draw of 45 becomes 23, then 5, then -9, which is a click.
        // The weights before the item operations add up to 88, leaving them 12 in 100. A new kind
        // of step takes its share from those 12 unless another weight is lowered.
        int sorte = Sorteia(100);
        if ((sorte -= 22) < 0) {
            const Atalho& t = teclas[Sorteia(int(std::size(teclas)))];
            Tecla(t.k, t.m);
            return QString::fromLatin1(t.nome);
        }
        if ((sorte -= 18) < 0) {
            const QString texto = Palavras();
            Escreve(texto);
            return QStringLiteral("type \"%1\"").arg(texto);
        }
        if ((sorte -= 14) < 0)
            return ClicaCelula();
        if ((sorte -= 7) < 0) {
            // Draws 3 and 4 both fall to the default, so a plain paste comes twice as often as
            // each of the others. What it pastes is whatever earlier steps left on the clipboard.
            switch (Sorteia(5)) {
            case 0:
                Tecla(Qt::Key_C, Qt::ControlModifier);
                return QStringLiteral("Ctrl+C");
            case 1:
                Tecla(Qt::Key_X, Qt::ControlModifier);
                return QStringLiteral("Ctrl+X");
            case 2:
                QGuiApplication::clipboard()->clear();
                Tecla(Qt::Key_V, Qt::ControlModifier);
                return QStringLiteral("clipboard emptied, Ctrl+V");
            default:
                Tecla(Qt::Key_V, Qt::ControlModifier);
                return QStringLiteral("Ctrl+V");
            }
        }
        if ((sorte -= 6) < 0) {
            const Folha f = Sorteia(2) ? Folha::Itens : Folha::Resultados;
            AbreFolha(f);
            return f == Folha::Itens ? QStringLiteral("to the items sheet")
                                     : QStringLiteral("to the results sheet");
        }
        if ((sorte -= 6) < 0) {
            Banda("tbarRedoUndo", "UNDO");
            return QStringLiteral("undo");
        }
        if ((sorte -= 4) < 0) {
            Banda("tbarRedoUndo", "REDO");
            return QStringLiteral("redo");
        }
        if ((sorte -= 4) < 0) {
            // Each redo gives back the sheet as it was before the undo it answers, an open edit
            // included; the undos stop where the history does.
            if (!ativa)
                return QStringLiteral("undo and redo: no sheet");
            // The first entry is the sheet before any undo, and each undo that changes something
            // adds one. An undo that leaves the text as it was ends the loop unrecorded, so the
            // redos below answer just the undos that counted.
            QStringList estados{Conteudo(*Grade(*ativa))};
            const int n = 1 + Sorteia(3);
            for (int i = 0; i < n; ++i) {
                Banda("tbarRedoUndo", "UNDO");
                const QString estado = Conteudo(*Grade(*ativa));
                if (estado == estados.last())
                    break;
                estados << estado;
            }
            const int desfeitos = int(estados.size()) - 1;
            // Walks the states backwards. With states A, B and C from two undos, the first redo
            // must bring back B and the second A. The first mismatch is kept in erroDoPasso, which
            // stops the loop and which Caminha reports.
            for (int i = desfeitos - 1; i >= 0 && erroDoPasso.isEmpty(); --i) {
                Banda("tbarRedoUndo", "REDO");
                const QString estado = Conteudo(*Grade(*ativa));
                if (estado != estados[i])
                    erroDoPasso =
                        QStringLiteral("after %1 undos, redo %2 left\n  %3\nwhere was\n  %4")
                            .arg(desfeitos)
                            .arg(desfeitos - i)
                            .arg(estado, estados[i]);
            }
            return QStringLiteral("up to %1 undos, then as many redos").arg(n);
        }
        if ((sorte -= 4) < 0) {
            const Folha f = ativa.value_or(Folha::Itens);
            // A failed save is handed over through erroDoPasso, because the return value of Passo
            // is the step's name.
            erroDoPasso = Salva(f);
            return f == Folha::Itens ? QStringLiteral("save the items")
                                     : QStringLiteral("save the results");
        }
        if ((sorte -= 1) < 0) {
            const bool resultadosPrimeiro = Sorteia(2);
            erroDoPasso = Recarrega(resultadosPrimeiro);
            return resultadosPrimeiro ? QStringLiteral("save results, items, reload")
                                      : QStringLiteral("save items, results, reload");
        }
        if ((sorte -= 2) < 0) {
            const QString de = Palavras().section(' ', 0, 0);
            const QString para = Palavras().section(' ', 0, 0);
            // The script is queued before the command, since the dialog opens and is answered
            // within Faz. The two words are captured by value. The queue is cleared afterwards, so
            // a script that found no dialog does not answer a later one.
            ui.dialogScripts.push_back([de, para](QDialog& dlg) {
                auto& f = static_cast<frmFindReplace&>(dlg);
                f.txtTextoProcurar->setText(de);
                f.txtTextoSubstituir->setText(para);
                f.optTodoDocSubst->click();
                QTest::mouseClick(f.cmdSubstituir, Qt::LeftButton);
                return dlg.result();
            });
            Faz(26);
            ui.dialogScripts.clear();
            return QStringLiteral("replace \"%1\" by \"%2\"").arg(de, para);
        }
        // An item operation of the band or the menus.
        if (!itens)
            return QStringLiteral("(no item operation off the items sheet)");
        // Of ten draws, 0 to 5 are one operation each, 6 and 7 copy a whole item, and 8 and 9
        // paste it. Copying twice as often gives the pastes something to work with.
        switch (Sorteia(10)) {
        case 0:
            if (linhas > 8)
                return QStringLiteral("(no new item past 8)");
            Banda("tbarItens", "NOVO");
            return QStringLiteral("new item");
        case 1: {
            if (linhas > 8)
                return QStringLiteral("(no new item past 8)");
            // One more position than there are items: with three items the draw is 1 to 4, where 4
            // comes after the last.
            const int posicao = 1 + Sorteia(linhas + 1);
            // Answers the question about the position in place of a window. The function stays
            // installed after the step, so it holds its own copy of the number.
            Janelas().PosicaoItem = [posicao](const QString&) -> std::optional<int> {
                return posicao;
            };
            Entrada("NOVOPOSICAO");
            return QStringLiteral("new item at %1").arg(posicao);
        }
        case 2:
            if (linhas > 8)
                return QStringLiteral("(no new item past 8)");
            Entrada("NOVOCOPIA");
            return QStringLiteral("duplicate the last item, whole");
        case 3:
            if (linhas > 8)
                return QStringLiteral("(no new item past 8)");
            Entrada("NOVOITEM");
            return QStringLiteral("duplicate the last item's description");
        case 4: {
            // Two times in three the removal is confirmed. The answer is queued before the command
            // asks, and cleared afterwards in case nothing was asked, so it cannot reach another
            // question.
            const bool sim = Sorteia(3) != 0;
            ui.messageAnswers.push_back(sim ? ui::vbYes : ui::vbNo);
            Banda("tbarItens", "REMOVER");
            ui.messageAnswers.clear();
            return sim ? QStringLiteral("remove, Sim") : QStringLiteral("remove, Não");
        }
        case 5: {
            // With no items the range is raised to one, because Sorteia needs at least 1;
            // otherwise the position is that of an existing row.
            const int posicao = 1 + Sorteia(std::max(linhas, 1));
            ui.dialogScripts.push_back([posicao](QDialog& dlg) {
                auto& f = static_cast<frmCadItensInserir&>(dlg);
                f.txtPosicao->setText(QString::number(posicao));
                f.cmdOK->click();
                return dlg.result();
            });
            Banda("tbarItens", "REMANEJAR");
            ui.dialogScripts.clear();
            return QStringLiteral("move to %1").arg(posicao);
        }
        case 6:
        case 7:
            Faz(23);
            return QStringLiteral("copy the whole item");
        default:
            Faz(24);
            return QStringLiteral("paste the whole item");
        }
    }

    // The study: three saved items, the first two with their results saved.
    void Prepara(int seed) {
        // Called once per seed, so it first clears away what the walk before it left open. The
        // generator is seeded before the study is built, which makes any draw during the
        // preparation part of the replay.
        DescartaPlanilhas();
        if (gEstudo->EstudoAtual() != 0)
            gEstudo->FecharEstudo();
        rng.seed(seed);
        // Emptied so that AbreFolha learns the result columns again from this study's sheet.
        colunasResultado.clear();
        salvos.clear();
        path = folder.file(QStringLiteral("passeio-%1-%2.zuv").arg(GetParam()).arg(seed));
        QFile::remove(path);
        // Also fills setor, which AbreFolha needs for the tree nodes. The study is then closed and
        // opened again, so the walk starts from what the file holds.
        ASSERT_NO_FATAL_FAILURE(test::CriaEstudoCompleto(path, GetParam(), setor));
        gEstudo->FecharEstudo();
        ComandoFixture::Abre(path);
        AbreFolha(Folha::Itens);
        frmCadItens* itens = Itens();
        ASSERT_NE(itens, nullptr);
        Celvix& g = *itens->flxItem;
        for (const char* nome : {"Um", "Dois", "Três"}) {
            qint16 row = 0;
            ASSERT_TRUE(itens->NovoItem(row, false));
            // Fills the shown text columns with the item's name and the column's number, such as
            // "Dois 3", so that a text landing in the wrong row or column can be told apart.
            for (qint16 c = 1; c < g.jvk_Cols(); ++c)
                if (g.jvk_GetColWidth(c) > 0 && g.jvk_GetControl(c) == CelvixLib::Control_TextBox)
                    g.jvk_SetValue(row, c, QString::fromUtf8(nome) + QStringLiteral(" %1").arg(c));
        }
        // The cells were written by code and not typed, so the sheet is marked as unsaved by hand
        // before the save.
        itens->MarcaNaoSalva();
        ASSERT_EQ(Salva(Folha::Itens), QString());
        AbreFolha(Folha::Resultados);
        Celvix& res = *Grade(Folha::Resultados);
        // Three items and the header row.
        ASSERT_EQ(res.jvk_Rows(), 4) << Conteudo(*Grade(Folha::Itens)).toStdString() << " / "
                                     << ItensGuardados().join(',').toStdString();
        // The third item is left without results, so the walk also starts with a row where a
        // result appearing on its own would show.
        for (qint16 r = 1; r <= 2; ++r)
            for (qint16 c = 1; c < res.jvk_Cols(); ++c)
                if (res.jvk_GetControl(c) == CelvixLib::Control_TextBox &&
                    res.jvk_GetColWidth(c) > 0) {
                    res.jvk_SetValue(r, c, QStringLiteral("Concluída %1").arg(r));
                    Res()->MarcaNaoSalva();
                }
        ASSERT_EQ(Salva(Folha::Resultados), QString());
        // With no result saved at all, the rules about results would pass without testing
        // anything.
        ASSERT_FALSE(salvos.isEmpty());
        // The walk begins on the items sheet, with the messages of the preparation dropped so that
        // they do not count against the first step.
        AbreFolha(Folha::Itens);
        ui.clear();
    }

    // Walks from seed; false once a rule broke (the failure already reported).
    bool Caminha(int seed, int passos) {
        Prepara(seed);
        // A failed ASSERT in Prepara returns from Prepara alone, so the failure has to be looked
        // for here before walking on a study that is only half made.
        if (testing::Test::HasFatalFailure())
            return false;
        QStringList feitos;
        for (int i = 0; i < passos; ++i) {
            erroDoPasso.clear();
            ui.clear();
            // Remembered so that the sheet can be made active again if a dialog in the step takes
            // the activation away.
            QMdiSubWindow* ativa = w->mdiArea->activeSubWindow();
            // A step is named once taken; a signal on the way names the seed and its number.
            QString ate = feitos.isEmpty() ? QString() : feitos.join('\n') + '\n';
            ate += QStringLiteral("%1. (methodology %2, seed %3: the walk died here)\n")
                       .arg(i + 1)
                       .arg(GetParam())
                       .arg(seed);
            // Set before the step runs, because the signal handler can only write out a text that
            // is already there.
            gPassos = ate.toStdString();
            const QString passo = Passo();
            // A dialog closed gives the activation back to the main window, as a window
            // manager does; the window system's own word on it comes first.
            QApplication::processEvents();
            if (QApplication::activeWindow() != w.get()) {
                w->activateWindow();
                QApplication::setActiveWindow(w.get());
            }
            // A reload destroys the sheets' windows, so the old pointer is first looked for among
            // the present subwindows; it is compared, not followed, until found there.
            if (!w->mdiArea->activeSubWindow() && w->mdiArea->subWindowList().contains(ativa))
                w->mdiArea->setActiveSubWindow(ativa);
            feitos << QStringLiteral("%1. %2 [%3]")
                          .arg(i + 1)
                          .arg(passo, !Ativa()                       ? "no sheet"
                                      : Ativa() == Folha::Resultados ? "results"
                                                                     : "items");
            gPassos = feitos.join('\n').toStdString() + '\n';
            // A local search can follow each step's effect.
            if (qEnvironmentVariableIsSet("ZUVKEL_WALK_LOG"))
                if (const std::optional<Folha> ativa = Ativa()) {
                    qint16 row = 0, col = 0;
                    Grade(*ativa)->jvk_ReturnPosition(row, col);
                    fprintf(stderr, "%s (%d,%d)%s\n  %s\n", qPrintable(feitos.last()), row, col,
                            Grade(*ativa)->IsEditing() ? " editing" : "",
                            qPrintable(Conteudo(*Grade(*ativa))));
                }
            // An error found by the step itself comes before the general rules, as it says more
            // about the cause.
            QString erro = erroDoPasso.isEmpty() ? Regras() : erroDoPasso;
            if (!erro.isEmpty()) {
                // The advice gives i + 1 steps, so a replay ends on the step that broke the rule.
                ADD_FAILURE() << "methodology " << GetParam() << ", seed " << seed << ", step "
                              << i + 1 << ": " << erro.toStdString() << "\nreplay with "
                              << "ZUVKEL_WALK_SEED=" << seed << " ZUVKEL_WALK_STEPS=" << i + 1
                              << "; the steps:\n"
                              << gPassos;
                return false;
            }
        }
        return true;
    }

    // Optional so that the guard can be set up after the base fixture and let go before the base
    // is torn down.
    std::optional<LocaleGuard> brasil;
    std::mt19937 rng;
    QString path;
    QString setor;
    QStringList colunasResultado;  // the result columns' keys, as the sheet holds them
    QStringList ocultasResultados; // the results sheet's hidden columns' keys, upper case
    Resultados salvos;             // the results the file must hold, by item key
    QStringList itensSalvos;       // the keys of the saved items, sorted
    // Filled by the steps that check their own outcome: saves, reloads and undo with redo. Caminha
    // empties it before each step.
    QString erroDoPasso;
};

// By default walks seeds 1 and 2, 300 steps each, for the methodology of this instance. It stops
// at the first walk that fails, since one list of steps is enough to work from.
TEST_P(SheetWalk, KeepsTheSheetsRulesOnEveryRoad) {
    const int primeira = Ambiente("ZUVKEL_WALK_SEED", 1);
    const int sementes = Ambiente("ZUVKEL_WALK_SEEDS", 2);
    const int passos = Ambiente("ZUVKEL_WALK_STEPS", 300);
    for (int seed = primeira; seed < primeira + sementes; ++seed)
        if (!Caminha(seed, passos))
            return;
}

// The methodology number is the index, and numbers start at 1, so entry 0 is an empty filler.
// GoogleTest wants these suffixes to be unique and made of letters, digits and underscores.
std::string NomeDaMetodologia(const testing::TestParamInfo<int>& info) {
    static const char* const nomes[] = {
        "", "HazopConhecimento", "HazopTradicional", "Pha", "Fmea", "Haccp", "WhatIf", "CheckList"};
    return nomes[info.param];
}

// Walks that once broke a rule, kept as they were found: methodology, seed, steps.
TEST_P(SheetWalk, ReplaysTheWalksThatFoundFaults) {
    // A kept case leads to the same place only while the draws in Passo, Palavras and the
    // assistant keep their order, number and ranges. After such a change it is still a walk, but
    // no longer this one.
    const struct {
        int tipo, seed, passos;
    } casos[] = {
        // A replacement dropped a result still being typed.
        {7, 31, 289},
    };
    for (const auto& caso : casos)
        if (caso.tipo == GetParam() && !Caminha(caso.seed, caso.passos))
            return;
}

// Range leaves out its end, so the suite runs for methodologies 1 to 7, and a wider range needs as
// many more names in NomeDaMetodologia.
INSTANTIATE_TEST_SUITE_P(Methodologies, SheetWalk, testing::Range(1, 8), NomeDaMetodologia);

} // namespace
