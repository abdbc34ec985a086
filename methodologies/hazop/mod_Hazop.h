#pragma once

#include "methodologies/mod_Metodologia.h"

#include <QList>
#include <QString>
#include <QStringList>

struct DefinicaoEstudo;

// The four guide lists of a HAZOP guide template, as the wizard and the template editor hold
// them.
struct GuiasHazop {
    QStringList parametros;
    QStringList palavrasGuia;
    QStringList causas;
    QStringList eventos;
};

namespace mod_Hazop {

// ChaveMetodologia of both HAZOP kinds' templates.
inline const QString kChaveMetodologia = QStringLiteral("mtdo0000");

// TipoGuiaHazop: the HAZOP guide banks.
enum TipoGuiaHazop : int {
    GuiaPalavraGuia = 1,
    GuiaParametro = 2,
    GuiaCausas = 3,
    GuiaEventos = 4,
};

// TipoDefaultGuias of the HAZOP template lists.
inline const QString kDeguParametros = QStringLiteral("degu0001");
inline const QString kDeguPalavrasGuia = QStringLiteral("degu0002");
inline const QString kDeguCausas = QStringLiteral("degu0003");
inline const QString kDeguEventos = QStringLiteral("degu0004");

// Writes the definition rows of a new HAZOP study on the open study's connection, in one
// transaction: study row and revision 0, columns, guide banks and entries, the categories of
// the used frequency, severity and risk columns and, with bRisco, the matrix. Any failure
// rolls everything back, shows the error window (-100) and gives False.
bool CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade, bool bRisco,
                int Tipo);

// ---- Guide templates of the models database ----

// The HAZOP templates in key order.
QList<mod_Metodologia::TemplateGuias> CarregaTemplates();
// The four lists of a template, each in text order; an empty key gives empty lists.
GuiasHazop CarregaGuiasTemplate(const QString& sChaveTemplate);
// A new, empty, non-default HAZOP template; its key, or an empty text when it was refused
// (the 101st template, or a refused insert).
QString CriaGuiaTemplate(const QString& sDescricao);
// Replaces the template's entries by the four lists, whole or not at all; a default template
// is refused with its message.
bool SalvaGuiasTemplate(const QString& sChaveTemplate, const GuiasHazop& guias);
// Writes one list of a template.
bool SalvaDefaultGuias(const QStringList& vLista, const QString& sTipo,
                       const QString& sChaveTemplate);

} // namespace mod_Hazop
