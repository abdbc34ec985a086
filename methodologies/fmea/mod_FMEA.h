#pragma once

#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/mod_Metodologia.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace mod_FMEA {

// ChaveMetodologia of the FMEA templates.
inline const QString kChaveMetodologia = QStringLiteral("mtdo0004");
// TipoDefaultGuias of the events, effects and consequences list of an FMEA guide template.
inline const QString kDeguEventos = QStringLiteral("degu0050");
// The FMEA guide bank that takes entries: events, effects and consequences.
inline constexpr int kGuiaEventos = 1;

// Library templates are keyed "00" to "99", equipment items by their template's key and
// "000" to "999", failure modes by their item's key and "001" to "999".
inline constexpr int kMaxTemplatesModosFalha = 100;
inline constexpr int kMaxEquipamentos = 1000;
inline constexpr int kMaxModosFalha = 999;

// Writes the definition rows of a new FMEA study on the open study's connection, in one
// transaction: study row and revision 0, columns, guide banks, the events entries (when the
// study has the events column), the copy of the chosen failure-mode template (when it has the
// failure-modes column), the failure categories (when it has that column), the categories of
// the used frequency, severity and risk columns and, with bRisco, the matrix. Any failure rolls
// everything back, shows the error window (-100) and gives False.
bool CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade, bool bRisco,
                int Tipo);

// Sets bCategoriaFalha to the ticked state of the field entry of the failure-category type
// (the last such entry decides); leaves it alone when the list has none.
void VerificaCategoriaFalhaSelecionada(const QList<DefinicaoEstudo::Campo>& vCampos,
                                       bool& bCategoriaFalha);

// ---- FMEA guide templates of the models database ----

QList<mod_Metodologia::TemplateGuias> CarregaTemplates();
// The template's events entries in text order; an empty key gives an empty list.
QStringList CarregaGuiasTemplate(const QString& sChaveTemplate);
QString CriaGuiaTemplate(const QString& sDescricao);

// ---- Failure-mode library of the models database ----

// A list entry with its hidden key.
struct EntradaChave {
    QString descricao;
    QString chave;
};

// A new, non-default template under the number after the greatest; its key, or an empty text
// when the limit was reached (error window -254) or the insert failed.
QString CriaModosFalhaTemplate(const QString& sNome);
// Every template, by key.
QList<EntradaChave> CarregaComboModosFalhaTemplate();
// A new item of the template under the number after the template's own greatest; its key, or
// an empty text when the template is full (with a message) or the insert failed.
QString CriaEquipamento(const QString& sChaveTemplate, const QString& sNome);
// The template's items by name.
QList<EntradaChave> CarregaComboEquipamentos(const QString& sChaveTemplate);
// Replaces the item's failure modes by the list, in list order, in one transaction: True
// exactly when all was written (an empty list leaves the item without modes). A default
// template and an empty item key are refused with their messages.
bool SalvaModosFalhaEquipamento(const QString& sChaveEquipamento, const QStringList& vModos);
// The template's items by name (the wizard's and the viewer's list).
QList<EntradaChave> CarregaEquipamentosTemplate(const QString& sChaveTemplate);
// The item's failure modes by position.
QStringList CarregaModosFalhaEquipamento(const QString& sChaveEquipamento);

} // namespace mod_FMEA
