// The walk's steps of input the grid takes in its own way, each with its rule: a click on a caption
// or on an item's number (the column or the row it heads becomes the current cell's, nothing
// typed changes), Shift or Ctrl held through a click (the grid looks at neither: the cell clicked
// is current, alone), Insert and Ctrl+Y with nothing to redo (nothing changes, an edit open stays
// whole), a line break typed into a cell by Enter or Shift+Enter (the edit goes on after it), and
// text with line breaks and tabs put on the clipboard by another program and pasted (it goes in
// where the caret or the choice was, its breaks as the cell's own).
#include "tests/walk/Passeio.h"

#include "gridcontrol/FlexGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocument>

#include "tests/support/CliqueRapido.h"

namespace zk::test {

using CelvixLib::Celvix;

namespace {

// Texts another program puts on the clipboard: lines of a text editor or a terminal, a
// spreadsheet's cells (tabs between them, CR LF after each row), a blank line.
const char* const kDeFora[] = {
    "Linha um\nLinha dois",        "Causa\tEfeito\r\nVazamento\tIncêndio\r\n",
    "Pressão alta\r\nNível baixo", "Bomba\tVálvula",
    "Primeira\n\nTerceira",
};

// The caption row's or the number column's view, and the cell of it a step names.
struct Margem {
    QTableView* vista = nullptr;
    int row = 0, col = 0;
};

Margem MargemDo(const CelvixLib::FlexGrid& g, const Passo& p) {
    if (p.verbo == u"caption")
        return {g.fixedRowsView(), 0, p.num(0)};
    return {g.fixedColsView(), p.num(0), 0};
}

// Where the user sees that cell of the margin; empty when they do not.
QRect VisivelNaMargem(const Margem& m) {
    if (!m.vista || !m.vista->isVisible())
        return {};
    const QModelIndex i = m.vista->model()->index(m.row, m.col);
    if (!i.isValid())
        return {};
    return m.vista->visualRect(i) & m.vista->viewport()->rect() &
           m.vista->viewport()->visibleRegion().boundingRect();
}

} // namespace

std::optional<Passo> Passeio::SorteiaEntrada() {
    const std::optional<Folha> ativa = Ativa();
    if (!ativa || ForaDeVista(*ativa))
        return std::nullopt;
    Celvix& g = *Grade(*ativa);
    switch (Sorteia(6)) {
    case 0: {
        // A caption or a number the user sees.
        const bool rotulo = Sorteia(2) == 0;
        g.jvk_oFlexGrid->flushView();
        QList<int> vistos;
        const int n = rotulo ? g.jvk_Cols() : g.jvk_Rows();
        for (int i = rotulo ? 1 : 1; i < n; ++i) {
            const Passo p{rotulo ? "caption" : "number", {QString::number(i)}, {}};
            if (!VisivelNaMargem(MargemDo(*g.jvk_oFlexGrid, p)).isEmpty())
                vistos << i;
        }
        if (vistos.isEmpty())
            return std::nullopt;
        return Passo{rotulo ? "caption" : "number",
                     {QString::number(vistos.at(Sorteia(int(vistos.size()))))},
                     {}};
    }
    case 1:
        return Passo{"key", {Sorteia(2) ? "Insert" : "Ctrl+Y"}, {}};
    case 2:
        return Passo{"clipboard-set", {QString::number(Sorteia(int(std::size(kDeFora))))}, {}};
    case 3:
        return Passo{"undo-redo", {QString::number(1 + Sorteia(3)), "keys"}, {}};
    default:
        return Passo{
            "type-break", {Digitado(), Sorteia(3) ? "Enter" : "Shift+Enter", Digitado()}, {}};
    }
}

bool Passeio::EntradaExequivel(const Passo& p) const {
    const std::optional<Folha> ativa = Ativa();
    if (p.verbo == u"clipboard-set")
        return true;
    if (!ativa || ForaDeVista(*ativa) || QApplication::activePopupWidget())
        return false;
    if (p.verbo == u"caption" || p.verbo == u"number")
        return !VisivelNaMargem(MargemDo(*Grade(*ativa)->jvk_oFlexGrid, p)).isEmpty() &&
               !FalhaConhecida(p);
    // A line break goes into the text of an items or results cell typed into.
    if (p.verbo == u"type-break")
        return ativa != Folha::Custo && DigitacaoAbertaExequivel(p);
    return false;
}

bool Passeio::ClicaNaMargem(const Passo& p) {
    const std::optional<Folha> ativa = Ativa();
    if (!ativa)
        return false;
    Celvix& g = *Grade(*ativa);
    g.jvk_oFlexGrid->flushView();
    const Margem m = MargemDo(*g.jvk_oFlexGrid, p);
    const QRect ponto = VisivelNaMargem(m);
    if (ponto.isEmpty())
        return false;
    const bool rotulo = p.verbo == u"caption";
    const QString nome =
        rotulo ? QStringLiteral("the click on the caption \"%1\" of column %2 of the %3")
                     .arg(Normaliza(g.jvk_GetValue(0, qint16(m.col))))
                     .arg(m.col)
                     .arg(Nome(*ativa))
               : QStringLiteral("the click on the number of row %1 of the %2")
                     .arg(m.row)
                     .arg(Nome(*ativa));
    const QHash<int, QList<QStringList>> celulas = TodasAsCelulas();
    const qsizetype dialogos = ui.dialogs.size(), nMensagens = mensagens.size();
    CliqueRapido(m.vista->viewport(), ponto.center());
    if (!erroDoPasso.isEmpty() || Grade(*ativa) != &g)
        return true;
    // An edit open is committed as by any click, its text kept (blanks at its ends aside); the
    // cells keep theirs. A cost sheet's commit also reckons its totals and turns a blank amount
    // into "0", as its own rules say.
    if (const QString mudou = CelulaMudada(celulas, true);
        !mudou.isEmpty() && *ativa != Folha::Custo) {
        erroDoPasso = QStringLiteral("%1 changed %2").arg(nome, mudou);
        return true;
    }
    if (ui.dialogs.size() != dialogos || mensagens.size() != nMensagens)
        return true;
    // The current cell stays on the cells, where typing lands: never the caption's or the
    // number's own. (The sheet may then take it on to a column the user types in.) A sheet with
    // no item row has no cell to go to.
    qint16 row = 0, col = 0;
    g.jvk_ReturnPosition(row, col);
    if (g.jvk_Rows() > g.jvk_FixedRows() && (row < g.jvk_FixedRows() || col < g.jvk_FixedCols()))
        erroDoPasso = QStringLiteral("%1 left the current cell at %2,%3, a fixed cell")
                          .arg(nome)
                          .arg(row)
                          .arg(col);
    return true;
}

void Passeio::CliqueComTecla(Folha f, int r, int c, const QString& tecla,
                             const std::function<bool()>& clique) {
    Celvix* g = Grade(f);
    const int linhas = g ? g->jvk_Rows() : 0;
    const qsizetype dialogos = ui.dialogs.size(), nMensagens = mensagens.size();
    if (!clique() || !erroDoPasso.isEmpty() || !g || Grade(f) != g || g->jvk_Rows() != linhas ||
        ui.dialogs.size() != dialogos || mensagens.size() != nMensagens)
        return;
    // The grid looks at neither key: the cell clicked is current (on a deleted item's row, the
    // row; a cost sheet keeps it off its totals as a plain click does), and no other cell is
    // chosen with it.
    qint16 row = 0, col = 0;
    g->jvk_ReturnPosition(row, col);
    g->jvk_oFlexGrid->flushView();
    const qsizetype escolhidas =
        g->jvk_oFlexGrid->view()->selectionModel()->selectedIndexes().size();
    if (f != Folha::Custo && (row != r || (!g->jvk_VerifyMerge(qint16(r)) && col != c)))
        erroDoPasso = QStringLiteral("%1+click on cell %2,%3 of the %4 left the current cell at "
                                     "%5,%6")
                          .arg(tecla)
                          .arg(r)
                          .arg(c)
                          .arg(Nome(f))
                          .arg(row)
                          .arg(col);
    else if (escolhidas > 1)
        erroDoPasso = QStringLiteral("%1+click on cell %2,%3 of the %4 chose %5 cells")
                          .arg(tecla)
                          .arg(r)
                          .arg(c)
                          .arg(Nome(f))
                          .arg(escolhidas);
}

void Passeio::NadaMuda(const QString& nome, const std::function<void()>& tecla) {
    const std::optional<Folha> ativa = Ativa();
    Celvix* g = ativa ? Grade(*ativa) : nullptr;
    const std::optional<EdicaoAberta> edicao = EdicaoAtual();
    const QHash<int, QList<QStringList>> celulas = TodasAsCelulas();
    qint16 row = 0, col = 0;
    if (g)
        g->jvk_ReturnPosition(row, col);
    tecla();
    if (!erroDoPasso.isEmpty())
        return;
    qint16 r = 0, c = 0;
    if (g && Grade(*ativa) == g)
        g->jvk_ReturnPosition(r, c);
    if (const QString m = CelulaMudada(celulas); !m.isEmpty())
        erroDoPasso = QStringLiteral("%1 changed %2").arg(nome, m);
    else if (edicao)
        erroDoPasso = RegraDaEdicaoMantida(*edicao, nome);
    else if (g && (r != row || c != col))
        erroDoPasso = QStringLiteral("%1 moved the current cell of the %2 from %3,%4 to %5,%6")
                          .arg(nome, Nome(*ativa))
                          .arg(row)
                          .arg(col)
                          .arg(r)
                          .arg(c);
}

bool Passeio::NadaARefazerNaEdicao() const {
    const std::optional<EdicaoAberta> edicao = EdicaoAtual();
    return edicao && !edicao->lista && edicao->grade &&
           !edicao->grade->jvk_oTextBox->document()->isRedoAvailable();
}

void Passeio::Cola(const std::function<void()>& tecla) {
    const std::optional<Folha> ativa = Ativa();
    const bool naFolha = ativa && ativa != Folha::Custo && FocoNaFolha();
    const std::optional<EdicaoAberta> edicao = naFolha ? EdicaoAtual() : std::nullopt;
    const QHash<int, QList<QStringList>> celulas = TodasAsCelulas();
    const QString colado = Normaliza(QGuiApplication::clipboard()->text());
    tecla();
    if (!naFolha || !erroDoPasso.isEmpty() || (edicao && edicao->lista))
        return;
    if (!edicao) {
        // Nothing is being typed in: nothing takes the text.
        if (const QString m = CelulaMudada(celulas); !m.isEmpty())
            erroDoPasso = QStringLiteral("Ctrl+V with no cell being typed in changed %1").arg(m);
        return;
    }
    // The text goes in where the caret or the choice was, its line breaks the cell's own; an
    // empty clipboard gives nothing, and takes nothing away.
    if (!edicao->grade)
        return;
    const QString devido = colado.isEmpty() ? edicao->texto
                                            : edicao->texto.left(edicao->trecho.first) + colado +
                                                  edicao->texto.mid(edicao->trecho.second);
    const QString agora = TextoCelula(*edicao->grade, edicao->celula.first, edicao->celula.second);
    if (agora != devido)
        erroDoPasso = QStringLiteral("\"%1\" pasted at %2-%3 of \"%4\" in cell %5,%6: the cell "
                                     "holds \"%7\", not \"%8\"%9")
                          .arg(colado)
                          .arg(edicao->trecho.first)
                          .arg(edicao->trecho.second)
                          .arg(edicao->texto)
                          .arg(edicao->celula.first)
                          .arg(edicao->celula.second)
                          .arg(agora, devido,
                               CelulaEditada(*edicao->grade) == edicao->celula
                                   ? QString()
                                   : QStringLiteral(", its edit closed"));
}

bool Passeio::ExecutaEntrada(Passo& p) {
    if (p.verbo == u"clipboard-set") {
        // As another program leaves it: plain text only.
        auto* dados = new QMimeData;
        dados->setText(QString::fromUtf8(kDeFora[size_t(p.num(0)) % std::size(kDeFora)]));
        QGuiApplication::clipboard()->setMimeData(dados);
        return true;
    }
    if (p.verbo == u"caption" || p.verbo == u"number")
        return ClicaNaMargem(p);
    // type-break: typing, the line break, typing again.
    const std::optional<Folha> ativa = Ativa();
    if (!ativa)
        return false;
    const QPointer<Celvix> g = Grade(*ativa);
    const bool shift = p.arg(1) == u"Shift+Enter";
    Escreve(p.arg(0));
    const std::optional<std::pair<int, int>> celula =
        g && g->jvk_oTextBox->isVisible() ? CelulaEditada(*g) : std::nullopt;
    if (!celula || !erroDoPasso.isEmpty()) {
        // Nothing typed stands open: the keys go on as they go.
        if (FocoNaFolha())
            Tecla(Qt::Key_Return, shift ? Qt::ShiftModifier : Qt::NoModifier);
        Escreve(p.arg(2));
        return true;
    }
    const QString antes = TextoCelula(*g, celula->first, celula->second);
    const QTextCursor cursor = g->jvk_oTextBox->textCursor();
    const std::pair<int, int> trecho{cursor.selectionStart(), cursor.selectionEnd()};
    Tecla(Qt::Key_Return, shift ? Qt::ShiftModifier : Qt::NoModifier);
    Escreve(p.arg(2));
    if (erroDoPasso.isEmpty() && g)
        erroDoPasso = RegraDasDuasDigitacoes(*g, *celula, antes, trecho,
                                             QLatin1Char('\n') + p.arg(2), p.arg(1));
    return true;
}

} // namespace zk::test
