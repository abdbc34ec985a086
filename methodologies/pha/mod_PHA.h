#pragma once

#include "methodologies/mod_Metodologia.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct DefinicaoEstudo;

// The PHA study writer, the field-order check of the wizard and the PHA guide and factor
// templates of the models database.
namespace mod_PHA {

// ChaveMetodologia of PHA studies and templates.
inline const QString kChaveMetodologia = QStringLiteral("mtdo0003");

// Key widths: at most 99 factors in a study, 99 factor templates, 99 factors in a template.
inline constexpr int kMaxFatores = 99;
inline constexpr int kMaxFatoresTemplate = 99;

// Writes the definition rows of a new PHA study on the open study's connection, in one
// transaction: study row and revision 0, columns, guide banks and entries (def.guias by
// TipoGuiaPHA), factors, the categories of the used frequency, severity and risk columns, with
// bRisco the matrix, and the factor setting. Any failure rolls everything back, shows the error
// window (-100) and gives False.
bool CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade, bool bRisco,
                int Tipo);

// An entry of the wizard's field list: caption and field type.
struct CampoLista {
    QString descricao;
    QString tipo;
};
// True when the key is the PHA risk field type.
bool VerificaCampoRisco(const QString& sTipoCampo);
// The field-order check: frequency, severity and risk (when there is one) must stand one after
// the other in the list, ticked or not; otherwise an information message and False.
bool VerificaSequenciaCategorias(const QList<CampoLista>& vCampos);

// ---- Guide templates of the models database ----

// The PHA templates in key order.
QList<mod_Metodologia::TemplateGuias> CarregaTemplates();
// The five lists of a template (by TipoGuiaPHA - 1), each in text order; an empty key gives
// empty lists.
QList<QStringList> CarregaGuiasTemplate(const QString& sChaveTemplate);
// A new, empty, non-default PHA template; its key, or an empty text when it was refused.
QString CriaGuiaTemplate(const QString& sDescricao);
// Replaces the template's entries by the five lists, whole or not at all; a default template is
// refused with its message.
bool SalvaGuiasTemplate(const QString& sChaveTemplate, const QList<QStringList>& vListas);
// Writes one list of a template.
bool SalvaDefaultGuias(const QStringList& vLista, const QString& sTipo,
                       const QString& sChaveTemplate);

// ---- Factor templates of the models database ----

struct TemplateFatores {
    QString descricao;
    QString chave; // 2 digits
};
// Every factor template, by name.
QList<TemplateFatores> CarregaComboFatoresTemplate();
// The factors of a template, by text.
QStringList CarregaFatoresTemplate(const QString& sChaveTemplate);
// A new, empty factor template; its key, or an empty text when it was refused (the 100th, after
// a message, or a refused insert).
QString CriaFatoresTemplate(const QString& sDescricao);
// Replaces the factors of a template by the list in one transaction; more than 99 factors are
// refused with a message, a failure leaves the old factors and shows the error window.
bool SalvaFatoresTemplate(const QString& sChaveTemplate, const QStringList& vFatores);
// Runs escreve as one transaction of db; a failure rolls back and is reported as every factor
// save reports it: the error window with "Erro ao Salvar Fatores".
bool EscreveFatores(cls_Database& db, const std::function<bool()>& escreve);

// The factor-template editor's store (mod_PHAFatoresTemplate.cpp).
// Every factor template in the order the database gives them.
QList<TemplateFatores> CarregaModelosFatores();
// True when one more factor template keeps a 2-digit key; otherwise the error window with -254.
// False without it when the query failed.
bool AceitaNovoFatoresTemplate();
// Whether a factor template ships with the models database (cannot be deleted).
bool FatoresTemplatePadrao(const QString& sChaveTemplate);
// Deletes a non-default factor template; its factors go with it. True only when the row went.
bool ExcluiFatoresTemplate(const QString& sChaveTemplate);

} // namespace mod_PHA
