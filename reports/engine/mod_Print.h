#pragma once

#include "reports/config/FormatoArea.h"
#include "reports/config/PrintVocabulary.h"
#include "reports/engine/Logotipo.h"

#include <QString>

#include <array>

class clsWord;
namespace zk::reportprinter {
class ReportDocument;
}

// The report generator's shared drawing: the stored format of an area applied to report-printer
// and Word tables, and the header and footer drawn over a finished report.
namespace mod_Print {

using AreaImpressao = PrintVocabulary::AreaImpressao;
using VSPrinter = zk::reportprinter::ReportDocument;

// Applies the area's stored format to the table being built: one cell (row and col), a whole
// row (col 0) or a whole column (row 0); both 0 change nothing. A setting the printer refuses
// is skipped and the rest applied.
void FormataCelulaVSP(const QString& pkeySecao, VSPrinter& vs, AreaImpressao area, int row,
                      int col);

// The same on table tableNo of section sectionNo of the Word document; both 0 format the whole
// table. For a whole row col, and for a whole column row, is left at the count plus one.
void FormataCelulaWord(const QString& pkeySecao, clsWord& word, int sectionNo, int tableNo,
                       AreaImpressao area, int& row, int& col);
void FormataCelulaUnicaWord(clsWord& word, int sectionNo, int tableNo, int row, int col,
                            const FormatoArea& formato);
void FormataTabelaWord(clsWord& word, int sectionNo, int tableNo, const FormatoArea& formato);
// Only the format's font (name, size, styles and colour) on one Word cell.
void FonteCelulaWord(clsWord& word, int sectionNo, int tableNo, int row, int col,
                     const FormatoArea& formato);

// The report printer's document font, which it gives every text a renderer leaves unformatted
// (a table cell without an area, an empty paragraph): the report changes it only after its
// body, for the index and the header and footer. A report's Word document has it as its own
// font, and the area format dialog shows it for an area without a stored format.
FormatoArea FonteDocumentoImpressora();

// A report-printer table length (4500 is 7.65 cm) in centimetres.
double ConverteMedida(double x);

// Word's whole font size of a stored one: the nearest, a half to the even neighbour.
int TamanhoFonteWord(double dTamanho);

// The twelve texts of the header and footer contents for the revision; 0, 6, 7 and 8 empty.
using TextosCabecalhoRodape = std::array<QString, 12>;
void CarregaTextosCabecalhoRodape(TextosCabecalhoRodape& textos, const QString& sPkeyRevisao);

// Draws the six header and footer slots over every page of the finished document vs, or, with
// word set, into the Word document's header and footer tables (vs untouched). bSuperada stamps
// "Revisão Superada" on every report-printer page. iModo is not used.
void ImprimeCabecalhoRodape(VSPrinter* vs, const QString& sPkeyRevisao, const Logotipo& logoUsuario,
                            const Logotipo& logoEstudo, bool bSuperada, clsWord* word, int iModo);

// One logo of type 1 or 2 in slot position 1 to 6: on the page vs is drawing over, or in the
// slot's Word header or footer cell, at the size stored for the type.
void DesenhaLogotipo(VSPrinter& vs, const Logotipo& logo, int iPosicao, int iTipo);
void InsereLogotipoWord(clsWord& word, const Logotipo& logo, int iPosicao, int iTipo);

} // namespace mod_Print
