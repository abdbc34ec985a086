#pragma once

#include <QList>
#include <QString>

class cls_Database;

// Helpers shared by the forms and methodology modules of every subsystem. The widget helpers
// live in data/forms/mod_GenericForms.h.
namespace mod_Generic {

// Every "," replaced by ".".
QString TrocaVirgulaPorPonto(const QString& sTexto);
// Every "'" replaced by "''".
QString DuplicaAspas(const QString& sTexto);
// True when the file exists and is not empty; False also when it cannot be examined.
bool ArquivoComConteudo(const QString& sArquivo);
// sArquivo with "." and the extension of the filter's last pattern ("ZUV File | *.zuv" gives
// ".zuv") added unless the name already ends with it, in any case.
QString ComExtensaoDoFiltro(const QString& sArquivo, const QString& sFiltro);

// Adds a guide template of the type to the models database with the next 2-digit sequence.
// Returns the new key, or an empty text when the row was not written (already reported).
QString SalvaGuiaTemplate(const QString& sTipo, const QString& sDescricao);

// One field template as a list shows it.
struct CampoTemplate {
    QString sDescricao;
    QString sChave;
};
// The field templates of the type, in sequence order; empty also when the query failed.
QList<CampoTemplate> CamposTemplateDoTipo(const QString& sTipo);

// Deletes a field template that is not a default one, with its fields, in one transaction.
// Refusals and failures are reported through the error window.
bool ExcluiCamposTemplate(const QString& sChave);

// True when the guide template may be changed: it is not a default template (a key with no row
// counts as not a default). bMensagem shows the refusal.
bool VerificaGuiaPadrao(const QString& sChave, bool bMensagem);

// The column-type register of the worksheet grid built last: GuardaNomeLista stores a field-type
// key under a grid column (a column at or before the last one stored starts a new build);
// ExisteNomeLista gives the column a key was stored under, or -1.
void GuardaNomeLista(const QString& sNome, qint16 iColuna);
int ExisteNomeLista(const QString& sNome);

// Sheet keys of the column sizes.
inline constexpr auto kPlanilhaItens = "plan0001";
inline constexpr auto kPlanilhaResultados = "plan0002";

// One grid column's size as the study keeps it.
struct TamanhoColuna {
    QString sChaveColuna; // the column key
    double dLargura = 0;  // twips
};

// Stores the column widths and the header height (twips) of a sheet (1 items worksheet,
// 2 results sheet) in the study: all of one call's columns or none.
bool SalvaTamanhoColunas(cls_Database& estudo, int iPlanilha, const QList<TamanhoColuna>& colunas,
                         double dAlturaCabecalho);

} // namespace mod_Generic
