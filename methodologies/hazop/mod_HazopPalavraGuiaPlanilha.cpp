/*
 * Links the worksheet grid to the deviation wizard. A click is first reduced to a field type, then
 * the wizard runs on the row's texts, and its answer is packed and written back into the same row.
 * The packed hidden value of the Desvio/Perigo cell is what the item scans read, so it must be
 * kept in step with the visible texts. Columns are located again from the header on each call, and
 * the only state kept here is the installed wizard. A separate path copies the cells of the row
 * above into a new row.
 */
#include "methodologies/hazop/mod_HazopPalavraGuiaPlanilha.h"

#include "data/CStr.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/hazop/TipoCampoHazop.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "methodologies/hazop/mod_HazopPalavraGuia.h"
#include "platform/ui/MsgBox.h"
#include "worksheet/mod_Planilha.h"

#include <QList>

using CelvixLib::Celvix;

namespace mod_HazopPalavraGuia {

namespace {

constexpr int kHazopTradicional = 2;
constexpr int kFmea = 4;
constexpr int kRevisaoFechada = 2;

// The grid takes 16-bit coordinates, so an index must not exceed 32767 to pass through unchanged.
qint16 I16(int v) {
    return static_cast<qint16>(v);
}

// One wizard serves the whole program. It is an empty function until InstalaAssistenteDesvio fills
// it, which EditaDesvioPerigo tests before calling.
AssistenteDesvio& Assistente() {
    static AssistenteDesvio assistente;
    return assistente;
}

// Empty without a study or without its HAZOP part, so callers must not take two empty keys for a
// match.
QString PkeyCampoTipo(int iTipo) {
    cls_Hazop* hazop = gEstudo ? gEstudo->Estudo_HAZOP.get() : nullptr;
    return hazop ? hazop->RetornaPkeyCampo(iTipo) : QString();
}

// A column of -1 is one the worksheet lacks; it reads as empty text instead of reaching the grid.
QString Texto(const Celvix& flx, int row, int col) {
    return col < 0 ? QString() : flx.jvk_GetValue(I16(row), I16(col));
}

// Parameter and guide word of a row's Desvio/Perigo cell, trimmed.
void ChaveDaLinha(const Celvix& flx, int row, int colDesvio, QString& sParametro,
                  QString& sPalavraGuia) {
    SeparaChaveDesvio(flx.jvk_GetHideValue(I16(row), I16(colDesvio)), sParametro, sPalavraGuia);
    sParametro = TrimEspacos(sParametro);
    sPalavraGuia = TrimEspacos(sPalavraGuia);
}

// Walks the rows of the item, giving each row's trimmed parameter and guide word to fn until it
// answers False. A worksheet without the Item or the Desvio/Perigo column has no such row.
template <class Fn> void PercorreItem(const Celvix& flx, const QString& sItem, Fn fn) {
    const ColunasDesvio c = LocalizaColunas(flx, 0);
    if (c.item < 0 || c.desvio < 0)
        return;
    const QString item = TrimEspacos(sItem);
    // Row 0 is the header, whose hidden values hold the column keys, so data starts at row 1.
    for (int r = 1; r < flx.jvk_Rows(); ++r) {
        if (TrimEspacos(flx.jvk_GetValue(I16(r), I16(c.item))) != item)
            continue;
        QString parametro, palavra;
        ChaveDaLinha(flx, r, c.desvio, parametro, palavra);
        if (!fn(parametro, palavra))
            return;
    }
}

// Writes a text into a cell, keeping its hidden value, and colours it against the previous
// revision.
void EscreveTexto(Celvix& flx, int row, int col, const QString& sTexto) {
    flx.jvk_SetValue(I16(row), I16(col), sTexto);
    mod_Planilha::MarcaAlteracaoCelula(flx, row, col, sTexto);
}

// Grid column whose header names the field-type key; -1 when none does.
int ColunaDoTipo(const Celvix& flx, const QString& sTipo) {
    // This match uses the second hidden value of the header and ignores letter case, whereas
    // LocalizaColunas compares the first hidden value exactly.
    for (int c = 1; c < flx.jvk_Cols(); ++c)
        if (flx.jvk_GetHideValue2(0, I16(c)).compare(sTipo, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// Copies each column's cell of the row above into the item clipboard and pastes that entry into
// the new row, one column at a time: an older copy of other columns never reaches the row.
void CopiaColunas(Celvix& flx, int iRow, const QList<int>& colunas) {
    for (int col : colunas) {
        gEstudo->CopyItem(flx.jvk_GetValue(I16(iRow - 1), I16(col)),
                          flx.jvk_GetHideValue(I16(iRow - 1), I16(col)), col);
        QString texto, oculto;
        // A column with nothing to paste is skipped and the remaining ones are still copied.
        if (!gEstudo->PasteItem(col, texto, oculto))
            continue;
        flx.jvk_SetValue(I16(iRow), I16(col), texto, oculto, false,
                         mod_Planilha::AlinhamentoCelula(flx, col));
        mod_Planilha::MarcaAlteracaoCelula(flx, iRow, col, texto);
    }
}

bool Pergunta(const QString& sPergunta) {
    return zk::ui::MsgBox(sPergunta, zk::ui::vbYesNo | zk::ui::vbQuestion,
                          QString::fromLatin1(zk::ui::kAppTitle)) == zk::ui::vbYes;
}

} // namespace

ColunasDesvio LocalizaColunas(const Celvix& flx, int iPrimeira) {
    ColunasDesvio c;
    const QString item = PkeyCampoTipo(TipoCampoHazop::Item);
    const QString desvio = PkeyCampoTipo(TipoCampoHazop::DesvioPerigo);
    const QString parametro = PkeyCampoTipo(TipoCampoHazop::Parametro);
    const QString palavra = PkeyCampoTipo(TipoCampoHazop::PalavraGuia);
    // A study column the study lacks has an empty key, which no header matches.
    auto igual = [](const QString& chave, const QString& campo) {
        return !campo.isEmpty() && chave == campo;
    };
    // The "< 0" tests keep the first matching column when a key occurs twice in the header.
    for (int col = iPrimeira; col < flx.jvk_Cols(); ++col) {
        const QString chave = flx.jvk_GetHideValue(0, I16(col));
        if (igual(chave, item) && c.item < 0)
            c.item = col;
        else if (igual(chave, desvio) && c.desvio < 0)
            c.desvio = col;
        else if (igual(chave, parametro) && c.parametro < 0)
            c.parametro = col;
        else if (igual(chave, palavra) && c.palavraGuia < 0)
            c.palavraGuia = col;
    }
    return c;
}

bool VerificaPalavraGuiaUtilizada(const Celvix& flx, const QString& sItem,
                                  const QString& sParametro, const QString& sPalavraGuia) {
    const QString parametro = TrimEspacos(sParametro);
    const QString palavra = TrimEspacos(sPalavraGuia);
    bool usada = false;
    PercorreItem(flx, sItem, [&](const QString& p, const QString& g) {
        // The flag is overwritten on each row, so the walk has to stop at the first match or a
        // later row would clear it.
        usada = p == parametro && g == palavra;
        return !usada;
    });
    return usada;
}

int ContaPalavrasGuiaPorParametro(const Celvix& flx, const QString& sItem,
                                  const QString& sParametro) {
    const QString parametro = TrimEspacos(sParametro);
    int n = 0;
    PercorreItem(flx, sItem, [&](const QString& p, const QString&) {
        if (p == parametro)
            ++n;
        // Answering true keeps the walk going to the last row. For an item with the pairs (P1,
        // G1), (P1, G2) and (P2, G1), asking for P1 gives 2.
        return true;
    });
    return n;
}

// Replaces the wizard installed before; installing an empty function makes EditaDesvioPerigo
// answer False at once.
void InstalaAssistenteDesvio(AssistenteDesvio assistente) {
    Assistente() = std::move(assistente);
}

// The row and the field type decide everything; the column and the text passed in are not read.
// The order is wizard, packing, visible texts, hidden key.
bool EditaDesvioPerigo(Celvix& flx, int iRow, int /*iCol*/, const QString& /*sTexto*/,
                       int iTipoCampo) {
    if (!Assistente())
        return false;
    const ColunasDesvio c = LocalizaColunas(flx, 1);
    // Every input is set, from the row or empty, so nothing of an earlier opening is shown.
    DadosDesvio dados;
    dados.psItemDesc = Texto(flx, iRow, c.item);
    dados.pCampo = iTipoCampo;
    dados.psParametro = Texto(flx, iRow, c.parametro);
    dados.psPalavraGuia = Texto(flx, iRow, c.palavraGuia);
    dados.psDesvioPerigoDesc = Texto(flx, iRow, c.desvio);
    Assistente()(flx, dados);
    // The flag starts as False, so a wizard that returns without setting it counts as cancelled.
    if (!dados.pbEfetuouOperacao)
        return false;

    // Packed first: a text the key cannot hold is refused before anything is written.
    QString anterior = c.desvio < 0 ? QString() : flx.jvk_GetHideValue(I16(iRow), I16(c.desvio));
    // Only the first 12 characters of the old hidden value are carried over, so the
    // previous-revision key survives while the parameter and guide word are replaced. A blank key
    // is normalised in the local copy, not in the grid.
    const QString chave = MontaChaveDesvio(anterior, dados.psParametro, dados.psPalavraGuia);
    if (chave.isEmpty())
        return false;

    // The default deviation text needs both halves: "Vazão" and "Mais" give "Vazão Mais", while a
    // blank half leaves the deviation text as it was.
    const bool ambos =
        !TrimEspacos(dados.psParametro).isEmpty() && !TrimEspacos(dados.psPalavraGuia).isEmpty();
    const QString padrao = dados.psParametro + QLatin1Char(' ') + dados.psPalavraGuia;
    // From the Desvio/Perigo cell all three texts are written, with the deviation as the wizard
    // returned it. From either of the other two, the clicked column is written and the deviation
    // gets the default text.
    switch (iTipoCampo) {
    case TipoCampoHazop::DesvioPerigo:
        if (c.parametro >= 0)
            EscreveTexto(flx, iRow, c.parametro, dados.psParametro);
        if (c.palavraGuia >= 0)
            EscreveTexto(flx, iRow, c.palavraGuia, dados.psPalavraGuia);
        if (c.desvio >= 0) {
            flx.jvk_SetValue(I16(iRow), I16(c.desvio), dados.psDesvioPerigoDesc, chave, true);
            mod_Planilha::MarcaAlteracaoCelula(flx, iRow, c.desvio, dados.psDesvioPerigoDesc);
        }
        break;
    case TipoCampoHazop::Parametro:
        if (c.parametro >= 0)
            EscreveTexto(flx, iRow, c.parametro, dados.psParametro);
        if (c.palavraGuia >= 0 && c.desvio >= 0 && ambos)
            EscreveTexto(flx, iRow, c.desvio, padrao);
        break;
    case TipoCampoHazop::PalavraGuia:
        if (c.palavraGuia >= 0)
            EscreveTexto(flx, iRow, c.palavraGuia, dados.psPalavraGuia);
        if (c.parametro >= 0 && c.desvio >= 0 && ambos)
            EscreveTexto(flx, iRow, c.desvio, padrao);
        break;
    default:
        break;
    }
    // EscreveTexto leaves hidden values alone, so the key is stored here for every field type.
    // Without it VerificaPalavraGuiaUtilizada and ContaPalavrasGuiaPorParametro would still see
    // the old pair.
    if (c.desvio >= 0)
        flx.jvk_SetHideValue(I16(iRow), I16(c.desvio), chave);
    return true;
}

int TipoCampoClicado(const Celvix& flx, int iRow, int iCol) {
    if (!gEstudo || gEstudo->EstudoAtual() != kHazopTradicional ||
        gEstudo->StatusRevisao() == kRevisaoFechada)
        return 0;
    // The bounds are tested before the merge query, so the grid is not asked about a row it does
    // not have.
    if (iRow < 1 || iRow >= flx.jvk_Rows() || iCol < 0 || iCol >= flx.jvk_Cols() ||
        flx.jvk_VerifyMerge(I16(iRow)))
        return 0;
    const QString chave = flx.jvk_GetHideValue(0, I16(iCol));
    // A field type the study lacks also yields an empty key; without this exit, a header with no
    // key would match it in the loop below.
    if (chave.isEmpty())
        return 0;
    for (int tipo :
         {TipoCampoHazop::DesvioPerigo, TipoCampoHazop::Parametro, TipoCampoHazop::PalavraGuia})
        if (chave == PkeyCampoTipo(tipo))
            return tipo;
    return 0;
}

bool ClicaCelula(Celvix& flx, int iRow, int iCol) {
    const int tipo = TipoCampoClicado(flx, iRow, iCol);
    // Type 0 ends the expression before the wizard is reached.
    return tipo != 0 &&
           EditaDesvioPerigo(flx, iRow, iCol, flx.jvk_GetValue(I16(iRow), I16(iCol)), tipo);
}

bool InsereGuiaCelulaAtual(Celvix& flx) {
    qint16 row = 0;
    qint16 col = 0;
    flx.jvk_ReturnPosition(row, col);
    return TipoCampoClicado(flx, row, col) == TipoCampoHazop::DesvioPerigo &&
           EditaDesvioPerigo(flx, row, col, flx.jvk_GetValue(row, col),
                             TipoCampoHazop::DesvioPerigo);
}

void CopiaItemAnterior(Celvix& flx, int iRow) {
    const int metodologia = gEstudo ? gEstudo->EstudoAtual() : 0;
    if (metodologia != kHazopTradicional && metodologia != kFmea)
        return;
    // Continuing needs the header, a data row above and the new row, hence at least three rows and
    // a row index of 2 or more.
    if (flx.jvk_Rows() < 3 || iRow < 2 || iRow >= flx.jvk_Rows())
        return;
    const bool hazop = metodologia == kHazopTradicional;
    if (!Pergunta(hazop ? QStringLiteral(
                              "Existem mais parâmetros e/ou palavras-guia para o item anterior ?")
                        : QStringLiteral("Existem mais modos de falha para este componente ou "
                                         "sub-componente ?")))
        return;
    // A deleted item above has nothing to continue.
    if (flx.jvk_VerifyMerge(I16(iRow - 1)))
        return;
    QList<int> colunas;
    const QStringList tipos =
        hazop ? QStringList{TipoCampoHazop::Chave(TipoCampoHazop::Item)}
              : QStringList{QStringLiteral("esco0201"), QStringLiteral("esco0202"),
                            QStringLiteral("esco0203")};
    // Types absent from the worksheet are left out, so an FMEA grid with two of the three columns
    // still continues those two.
    for (const QString& tipo : tipos) {
        const int col = ColunaDoTipo(flx, tipo);
        if (col > 0)
            colunas << col;
    }
    if (colunas.isEmpty())
        return;
    flx.jvk_GoTo(I16(iRow), 1);
    CopiaColunas(flx, iRow, colunas);
}

} // namespace mod_HazopPalavraGuia
