#pragma once

#include <QString>

// The texts the chooser and the wizard show for each CodigoMetodologia (1 to 7); empty for
// another code.
namespace mod_TextosMetodologia {

QString NomeMetodologia(int CodigoMetodologia);
// The description of the methodology (paragraphs joined by two line breaks).
QString DescricaoMetodologia(int CodigoMetodologia);
// The text of the wizard's closing page.
QString TextoFinal(int CodigoMetodologia);

} // namespace mod_TextosMetodologia
