#pragma once

#include "methodologies/mod_Metodologia.h"

#include <QList>
#include <QString>
#include <QStringList>

struct DefinicaoEstudo;

// The What-If study writer and the What-If events-guide templates of the models database.
namespace mod_WHATIF {

// ChaveMetodologia of What-If studies and templates.
inline const QString kChaveMetodologia = QStringLiteral("mtdo0006");

// Writes the definition rows of a new What-If study on the open study's connection, in one
// transaction: study row and revision 0, columns, the events bank with its entries
// (def.guias[1]; none without an events column), the categories of the used frequency,
// severity and risk columns and, with bRisco, the matrix. Any failure, an event included, rolls
// everything back, shows the error window (-100) and gives False.
bool CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade, bool bRisco,
                int Tipo);

// The What-If templates in key order.
QList<mod_Metodologia::TemplateGuias> CarregaTemplates();
// The same list, under the name the template editor and the wizard's refill use.
QList<mod_Metodologia::TemplateGuias> CarregaTemplatesCadastro();
// A template's events in text order; the template is named by its whole key or by its 2-digit
// sequence. An empty key gives an empty list.
QStringList CarregaGuiasTemplate(const QString& sChaveTemplate);
// A new, empty, non-default What-If template; its key, or an empty text when it was refused.
QString CriaGuiaTemplate(const QString& sDescricao);
// Replaces the template's events by the list, whole or not at all; a default template is
// refused with its message.
bool SalvaGuiasTemplate(const QString& sChaveTemplate, const QStringList& vLista);
// Writes one list of a template.
bool SalvaDefaultGuias(const QStringList& vLista, const QString& sTipo,
                       const QString& sChaveTemplate);

} // namespace mod_WHATIF
