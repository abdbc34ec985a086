#pragma once

#include "reports/config/PrintVocabulary.h"

#include <QByteArray>
#include <QString>
#include <Qt>

class QTextEdit;

// The report configuration's launchers that show a window.
namespace mod_Print {

// Shows the format dialog for one area of a section with its Fonte, Alinhamento and Cor de
// Fundo tools enabled by the flags; True when the user saved (the format is stored by then).
bool ConfiguraFonteArea(const QString& pkeySecao, bool habilitaFonte, bool habilitaAlinhamento,
                        bool habilitaCorDeFundo, PrintVocabulary::AreaImpressao area);

// The samples' warning that their columns pass the page (information, "ZUV - KEL"); the sample
// is drawn all the same.
void AvisaColunasAlemDaPagina();

// The sample grid's cell alignment of an AlinhamentoArea: 0 left-top, 1 left-centre,
// 2 left-bottom, 3 centre-top … 8 right-bottom; justified shows centred; 0 for any other code.
int RetornaAlinhamentoGrade(int codigo);
// A grid cell alignment as Qt aligns the sample's text.
Qt::Alignment AlinhamentoQt(int iGrade);

// Puts the picture whose file bytes are given at the caret of the box, replacing the
// selection, as a data: address that the stored body keeps; the clipboard is not used. PNG,
// JPEG and GIF keep their bytes, other formats go as PNG. False, with nothing inserted, when the
// bytes are no picture.
bool ColaFiguraRtf(QTextEdit& rtb, const QByteArray& figura);

} // namespace mod_Print
