#pragma once

#include "reports/config/PrintVocabulary.h"

#include <QString>
#include <Qt>

// The report configuration's launchers that show a window.
namespace mod_Print {

// Shows the format dialog for one area of a section with its Fonte, Alinhamento and Cor de
// Fundo tools enabled by the flags; True when the user saved (the format is stored by then).
bool ConfiguraFonteArea(const QString& pkeySecao, bool habilitaFonte, bool habilitaAlinhamento,
                        bool habilitaCorDeFundo, PrintVocabulary::AreaImpressao area);

// The sample grid's cell alignment of an AlinhamentoArea: 0 left-top, 1 left-centre,
// 2 left-bottom, 3 centre-top … 8 right-bottom; justified shows centred; 0 for any other code.
int RetornaAlinhamentoGrade(int codigo);
// A grid cell alignment as Qt aligns the sample's text.
Qt::Alignment AlinhamentoQt(int iGrade);

} // namespace mod_Print
