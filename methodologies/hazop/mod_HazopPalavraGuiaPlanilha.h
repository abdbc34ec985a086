#pragma once

#include <QString>

#include <functional>

namespace CelvixLib {
class Celvix;
}

// The guide-word deviation on the items worksheet grid of a "HAZOP tradicional" study: the row
// scans the wizard uses, the write-back of the wizard's result and the continuation of the item
// above in a new row. Everything reads and writes the grid it is given.
namespace mod_HazopPalavraGuia {

// Grid columns of the deviation's field types; -1 for a column the worksheet lacks.
struct ColunasDesvio {
    int item = -1;
    int desvio = -1;
    int parametro = -1;
    int palavraGuia = -1;
};
// The header walk from iPrimeira on, matching each column against the study columns of the
// Item, Desvio/Perigo, Parâmetro and Palavra-Guia field types.
ColunasDesvio LocalizaColunas(const CelvixLib::Celvix& flxItem, int iPrimeira);

// True when a row of the item (texts equal after trimming, letter case counting) already has
// this parameter and guide word. Merged rows and the row being edited count.
bool VerificaPalavraGuiaUtilizada(const CelvixLib::Celvix& flxItem, const QString& sItem,
                                  const QString& sParametro, const QString& sPalavraGuia);
// The rows of the item with this parameter, whatever their guide word.
int ContaPalavrasGuiaPorParametro(const CelvixLib::Celvix& flxItem, const QString& sItem,
                                  const QString& sParametro);

// What the deviation wizard is given and gives back.
struct DadosDesvio {
    QString psItemDesc;
    int pCampo = 0; // field type of the clicked column: 3, 12 or 8
    QString psParametro;
    QString psPalavraGuia;
    QString psDesvioPerigoDesc;
    bool pbEfetuouOperacao = false;
};
// Shows the wizard over the worksheet grid it scans. The HAZOP windows install it at start.
using AssistenteDesvio = std::function<void(CelvixLib::Celvix& flxItem, DadosDesvio& dados)>;
void InstalaAssistenteDesvio(AssistenteDesvio assistente);

// Opens the wizard for a cell of the field type (3, 12 or 8) and writes its result into the row:
// the texts by field type and the packed key into the Desvio/Perigo cell. True when the row
// changed; a cancelled wizard or a refused text changes nothing.
bool EditaDesvioPerigo(CelvixLib::Celvix& flxItem, int iRow, int iCol, const QString& sTexto,
                       int iTipoCampo);

// The field type (3, 12 or 8) of a click that opens the wizard, 0 when it opens nothing: only in
// a "HAZOP tradicional" study, an open revision, a live data row and one of the three columns.
int TipoCampoClicado(const CelvixLib::Celvix& flxItem, int iRow, int iCol);
// The worksheet's click on a cell: opens the wizard when TipoCampoClicado allows it. True when
// the row changed.
bool ClicaCelula(CelvixLib::Celvix& flxItem, int iRow, int iCol);
// The insert-guide command: the wizard for the current cell when it is a Desvio/Perigo cell of a
// live row. True when the row changed.
bool InsereGuiaCelulaAtual(CelvixLib::Celvix& flxItem);

// After row iRow was added: offers to continue the item of the row above ("HAZOP tradicional")
// or the component of the row above (FMEA), and pastes just the cells it copied into the new
// row, through the study's item clipboard. Nothing for other methodologies.
void CopiaItemAnterior(CelvixLib::Celvix& flxItem, int iRow);

} // namespace mod_HazopPalavraGuia
