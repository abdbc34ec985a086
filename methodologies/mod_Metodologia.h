#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class cls_Database;

// Study-structure rows and template lists that every methodology writes the same way: study
// columns with their layout rows, guide banks and entries, categories and the risk matrix of
// the study database, and the guide templates of the models database. The methodology classes
// give the keys and captions of their own; every value reaches SQL quoted or bound.
namespace mod_Metodologia {

// Key widths limit a study to 99 columns, a bank to 999 entries, a methodology to 100 guide
// templates.
inline constexpr int kMaxColunas = 99;
inline constexpr int kMaxItensGuia = 999;
inline constexpr int kMaxTemplates = 100;

// Row height of a new column's layout rows, twips.
inline constexpr int kAlturaLinhaPadrao = 570;

// Runs escreve inside one transaction of db (a savepoint inside an open one): committed when it
// answers True; otherwise (a refused write or a run-time error) rolled back and False, the
// run-time error's description, if any, in *pErro. Shows nothing of its own.
bool EmTransacao(cls_Database& db, const std::function<bool()>& escreve, QString* pErro = nullptr);
// EmTransacao with the error window: committed when escreve answers True; otherwise (a
// refused write or a run-time error) rolled back, reported with the error window iErro and
// False. sDescricao, when given, is the text reported instead of the error's own.
bool EscreveEmTransacao(cls_Database& db, int iErro, const std::function<bool()>& escreve,
                        const QString& sDescricao = QString());

// Appends one study column with its two layout rows; the new key comes back in sChaveColuna
// before anything is written. The 100th column is refused with a message.
bool SalvaColuna(cls_Database& db, const QString& sDescricao, const QString& sTipoCampo,
                 int iLarguraItens, int iLarguraResultados, QString& sChaveColuna);

// The caption of a study column; empty when there is none.
QString NomeColuna(cls_Database& db, const QString& sChaveColuna);

// Inserts the guide bank sChaveColuna & sSequen; its key comes back in sChaveGuia.
bool SalvaGuia(cls_Database& db, const QString& sChaveColuna, const QString& sSequen,
               const QString& sDescricao, QString& sChaveGuia);
// Appends one entry to a bank, numbered after the bank's largest; the 1,000th is refused with
// a message.
bool SalvaGuiaItem(cls_Database& db, const QString& sChaveGuia, const QString& sDescricao);

// Appends one category to a category column.
bool SalvaCategoria(cls_Database& db, const QString& sChaveColuna, const QString& sCategoria,
                    const QString& sDenominacao, const QString& sDescricao);
// The category key of a code within one category column; empty when the column has no such
// code.
QString ChaveCategoria(cls_Database& db, const QString& sChaveColuna, const QString& sCategoria);

// The codes of one category column in code order, then "ND"; empty, without "ND", when the
// column has none (or there is no such column).
QStringList CarregaCategorias(cls_Database& db, const QString& sChaveColuna);

// Appends one risk-matrix cell. Each code is looked up in its own column; a code that is not a
// category of that column is refused with a message and nothing is written.
bool SalvaMatrizRisco(cls_Database& db, const QString& sColunaFrequencia,
                      const QString& sColunaSeveridade, const QString& sColunaRisco,
                      const QString& sFrequencia, const QString& sSeveridade,
                      const QString& sRisco);

// Risk code of the matrix cell of a frequency and a severity code, each looked up in its own
// column: "ND" when either code is "ND", empty when there is no such cell. False only when the
// lookup could not run.
bool RetornaRisco(cls_Database& db, const QString& sColunaFrequencia,
                  const QString& sColunaSeveridade, const QString& sFrequencia,
                  const QString& sSeveridade, QString& sRisco);

// ---- Guide templates of the models database (they need no open study) ----

struct TemplateGuias {
    QString descricao;
    QString chave; // ChaveTemplateGuias
};

// The templates of a methodology in key order; empty when the query failed or found none.
QList<TemplateGuias> CarregaTemplates(const QString& sChaveMetodologia);

// The entries of a template, one list per kind in the order of vTipos, each list in the
// text order of its entries. Rows of another kind are left out. An empty key gives empty lists.
// With no kinds given, one list holds the rows of every kind, by kind and then by text.
QList<QStringList> CarregaGuiasTemplate(const QString& sChaveTemplate, const QStringList& vTipos);

// Creates a new, empty, non-default template of a methodology under the next 2-digit
// sequence; its key, or an empty text when it was refused (the 101st template, after a
// message, or a refused insert, after the data layer's).
QString CriaGuiaTemplate(const QString& sChaveMetodologia, const QString& sDescricao);

// True when the methodology may take one more template (the sequence after its largest is still
// two digits); otherwise the error window with -254. False without it when the query failed.
bool AceitaNovoTemplate(const QString& sChaveMetodologia);

// Whether a template may be deleted: it exists and is not a default one.
enum class ExclusaoTemplate { Permitida, Padrao, ConsultaFalhou };
ExclusaoTemplate VerificaExclusaoTemplate(const QString& sChaveTemplate);
// The same for any template table: sConsulta finds the template by key (one bound value) only
// when it is not a default one.
ExclusaoTemplate VerificaExclusao(const QString& sConsulta, const QString& sChaveTemplate);
// Deletes a non-default template with its lists (the relation carries the delete over); True
// only when the row went. A default template is left alone by the statement itself.
bool ExcluiGuiaTemplate(const QString& sChaveTemplate);

// Writes one list of a template ("0001" first) in a transaction of its own level; a refused
// entry rolls that level back, shows the error window (-10) and gives False.
bool SalvaDefaultGuias(const QStringList& vLista, const QString& sTipo,
                       const QString& sChaveTemplate);

// Replaces the entries of a non-default template by the lists, vListas[i] of kind vTipos[i],
// in one transaction: a failure leaves the template as it was, shows the error window (-9)
// and gives False. A default template is refused with its message.
bool SalvaGuiasTemplate(const QString& sChaveTemplate, const QList<QStringList>& vListas,
                        const QStringList& vTipos);

} // namespace mod_Metodologia
