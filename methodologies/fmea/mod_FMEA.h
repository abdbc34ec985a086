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
// True for a default template (its items and modes are not changed); a missing template is not
// one.
bool ModosFalhaTemplatePadrao(const QString& sChaveTemplate);
// Whether a library row may be deleted: it exists and its template is not a default one.
bool PodeExcluirModosFalhaTemplate(const QString& sChaveTemplate);
bool PodeExcluirEquipamento(const QString& sChaveEquipamento);
// Delete a non-default template or an item of one; its items and modes go by the relations.
// True only when the row went.
bool ExcluiModosFalhaTemplate(const QString& sChaveTemplate);
bool ExcluiEquipamento(const QString& sChaveEquipamento);
// The study's own copy of its template: its items by name, and the modes of one item by text
// (the picker) or by position (the viewer).
QList<EntradaChave> EquipamentosEstudo();
QStringList ModosFalhaEstudo(const QString& sChaveEquipamento, bool bPorTexto);

// ---- Failure categories ----

// TipoCategoriaDefault of the default failure categories.
inline const QString kTipoCategoriaFalha = QStringLiteral("fa");

struct CategoriaFalha {
    QString codigo;
    QString descricao;
};

// The default failure categories of the models database in code order (textual: "C10" before
// "C2"); empty when there are none or the query failed.
QList<CategoriaFalha> CarregaCategoriasFalhaDefault();
// True when every code is filled in and no two are equal (trimmed, letter case ignored);
// otherwise says which and gives False.
bool VerificaCategoriasFalha(const QList<CategoriaFalha>& vCategorias);
// Replaces every default failure category by the list, in list order, in one transaction: True
// when all was written; a refused list (VerificaCategoriasFalha) or a failed statement leaves
// the former categories and gives False.
bool SalvaCategoriasFalhaDefault(const QList<CategoriaFalha>& vCategorias);
// The open study's failure categories (those of its failure-category column) in code order;
// empty without an open study or such a column.
QList<CategoriaFalha> CarregaCategoriasFalhaEstudo();

} // namespace mod_FMEA
