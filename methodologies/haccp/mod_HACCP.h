#pragma once

#include "methodologies/mod_Metodologia.h"

#include <QList>
#include <QString>
#include <QStringList>

struct DefinicaoEstudo;

// The HACCP study writer and the HACCP hazard-guide templates of the models database.
namespace mod_HACCP {

// ChaveMetodologia of HACCP studies and templates.
inline const QString kChaveMetodologia = QStringLiteral("mtdo0005");

// Writes the definition rows of a new HACCP study on the open study's connection, in one
// transaction: study row and revision 0, columns, the four hazard banks with their entries
// (def.guias by TipoGuiaHACCP; none without a hazard column), the categories of the used
// frequency, severity and risk columns and, with bRisco, the matrix. Any failure, a guide entry
// included, rolls everything back, shows the error window (-100) and gives False.
bool CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade, bool bRisco,
                int Tipo);

// ---- Hazard-guide templates ----

// The HACCP templates in key order.
QList<mod_Metodologia::TemplateGuias> CarregaTemplates();
// The four lists of a template (biological, physical, chemical, other), each in text order; an
// empty key gives empty lists.
QList<QStringList> CarregaGuiasTemplate(const QString& sChaveTemplate);
// A new, empty, non-default HACCP template; its key, or an empty text when it was refused.
QString CriaGuiaTemplate(const QString& sDescricao);
// Replaces the template's entries by the four lists, whole or not at all; a default template is
// refused with its message.
bool SalvaGuiasTemplate(const QString& sChaveTemplate, const QList<QStringList>& vListas);
// Writes one list of a template.
bool SalvaDefaultGuias(const QStringList& vLista, const QString& sTipo,
                       const QString& sChaveTemplate);

} // namespace mod_HACCP
