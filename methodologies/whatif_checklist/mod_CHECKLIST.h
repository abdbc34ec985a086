#pragma once

#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/mod_Metodologia.h"

#include <QList>
#include <QString>
#include <QStringList>

// The Check-List study writer and the conformity templates of the models database, with the
// study's own copy of the conformity values.
namespace mod_CHECKLIST {

using Conformidade = DefinicaoEstudo::Conformidade;

// ChaveMetodologia of Check-List studies and field templates.
inline const QString kChaveMetodologia = QStringLiteral("mtdo0007");
// The field type of the conformity column.
inline const QString kTipoConformidade = QStringLiteral("esco0504");
// Template keys are two digits: "00" to "99".
inline constexpr int kMaxTemplates = 100;

struct TemplateConformidade {
    QString descricao;
    QString chave; // cote_pkey, two digits
};

// Writes the definition rows of a new Check-List study on the open study's connection, in one
// transaction: study row and revision 0, the results-sheet option (before the columns, so the
// results columns' stored widths follow it), the ticked columns, the chosen conformity template
// (name trimmed) and its values keyed "01" upwards in list order. A failure, no template chosen
// included, rolls everything back, shows the error window (-100) and gives False.
bool CriaEstudo(const DefinicaoEstudo& def, int Tipo);

// Inserts the values as the template's rows ("01" upwards, at least two digits) in a
// transaction of its own level: a refused insert rolls them back, shows the error window (-10)
// and gives False. An empty list writes nothing and gives True.
bool SalvaConformidades(const QList<Conformidade>& vLista, const QString& sChaveTemplate);
// Replaces a template's values by the list, whole or not at all: a default template is refused
// with "Não é possível alterar a guia padrão."; a failed write leaves the old values, shows the
// error window (-9) and gives False.
bool SalvaConformidadesTemplate(const QString& sChaveTemplate, const QList<Conformidade>& vLista);
// A new, empty, non-default template under the next key; its key, or an empty text when it was
// refused: past "99" (the error window -254) or a failed insert (the data layer's box).
QString CriaConformidadeTemplate(const QString& sDescricao);

// Every template in key order; empty when the query failed or found none.
QList<TemplateConformidade> CarregaTemplates();

// The order of a list of conformity values.
enum class Ordem { Posicao, Valor, Descricao };
// A template's values from the models database (the wizard's list in stored order, the editor's
// by value); an empty key gives an empty list.
QList<Conformidade> CarregaConformidadesTemplate(const QString& sChaveTemplate,
                                                 Ordem ordem = Ordem::Posicao);
// The open study's conformity values, by description, as the study's list shows them.
QList<Conformidade> CarregaConformidadesEstudo();

// Whether the conformity field ("esco0504") is ticked in the field list; False without it.
bool VerificaCampoConformidade(const QList<DefinicaoEstudo::Campo>& vCampos);

// The codes the worksheet's conformity column offers: the open study's values in code order,
// with no "ND".
QStringList CarregaValoresConformidade();

// Whether a conformity template may be deleted: it exists and is not a default one.
using ExclusaoTemplate = mod_Metodologia::ExclusaoTemplate;
ExclusaoTemplate VerificaExclusaoTemplate(const QString& sChaveTemplate);
// Deletes a non-default template with its values (the relation carries the delete over); True
// only when the row went.
bool ExcluiConformidadeTemplate(const QString& sChaveTemplate);

} // namespace mod_CHECKLIST
