/*
 * Builds the list of changes in a revision by reading the colours and merged rows of the grid.
 * AnalisaPlanilha starts from the three empty groups and sorts each data row into them: merged
 * rows are deletions, and the cell colours mark new items and altered contents.
 * TextoAreaTransferencia then flattens the filled groups into plain text.
 */
#include "worksheet/AlteracoesRevisao.h"

#include "data/CStr.h"
#include "data/CorRevisao.h"

namespace AlteracoesRevisao {

namespace {

// A new item is listed by its number as a number: blanks and leading zeros go.
QString NumeroItemNovo(const QString& texto) {
    bool ok = false;
    // " 007 " becomes "7". A text that is not a whole number, such as "1a", is kept with only its
    // outer blanks removed.
    const int n = TrimEspacos(texto).toInt(&ok);
    return ok ? QString::number(n) : TrimEspacos(texto);
}

} // namespace

QString Grupo::Texto() const {
    return QStringLiteral("%1 (%2)").arg(titulo).arg(itens.size());
}

QList<Grupo> GruposVazios() {
    // AnalisaPlanilha picks the groups by position, so this order must stay. The colours are BGR
    // numbers: 32768 is green 128, 49344 is green 192 with red 192, and 255 is full red.
    return {{QStringLiteral("NEW"), QStringLiteral("Novos Itens"), 32768, {}},
            {QStringLiteral("ALT"), QStringLiteral("Conteúdo Alterado"), 49344, {}},
            {QStringLiteral("EXC"), QStringLiteral("Itens Excluídos"), 255, {}}};
}

QList<Grupo> AnalisaPlanilha(const mod_Generic::GradeRevisao& flx) {
    QList<Grupo> grupos = GruposVazios();
    // These references point into grupos, so no group may be added or removed while they are in
    // use.
    Grupo& novos = grupos[0];
    Grupo& alterados = grupos[1];
    Grupo& excluidos = grupos[2];
    const int cols = flx.Cols();
    // Row 0 holds the field titles, so the data starts at row 1.
    for (int r = 1; r < flx.Rows(); ++r) {
        // A merged row gives one entry and its colours are not looked at. With five columns the
        // text comes from column 2, with two columns from column 1.
        if (flx.VerifyMerge(r)) {
            // Every cell of a merged row holds its text; a sheet of two columns has only one.
            excluidos.itens << flx.GetValue(r, cols > 2 ? 2 : cols - 1);
            continue;
        }
        const QString numero = flx.GetValue(r, 0);
        for (int c = 1; c < cols; ++c) {
            const QString cor = flx.GetCellBackColor(r, c);
            // One new-item cell settles the whole row, so the break prevents one entry per column.
            // Altered cells have no break: two of them in a row give two entries, each naming its
            // field from row 0.
            if (cor == mod_Generic::CorItemNovo) {
                novos.itens << QStringLiteral("Item Número ") + NumeroItemNovo(numero);
                break;
            }
            if (cor == mod_Generic::CorConteudoAlterado)
                alterados.itens << QStringLiteral(
                                       "Alterado Conteúdo do Item Número %1 no Campo %2.")
                                       .arg(numero, flx.GetValue(0, c));
        }
    }
    return grupos;
}

QString TextoAreaTransferencia(const QList<Grupo>& grupos) {
    const QString quebra = QStringLiteral("\r\n");
    QStringList linhas;
    for (const Grupo& g : grupos) {
        // The heading is written even for an empty group, so a sheet without changes still gives
        // three lines, the first being "Novos Itens (0)".
        linhas << g.Texto();
        for (const QString& item : g.itens)
            linhas << QStringLiteral("       ") + item;
    }
    return linhas.join(quebra);
}

} // namespace AlteracoesRevisao
