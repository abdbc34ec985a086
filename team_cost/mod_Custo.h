#pragma once

#include <QList>
#include <QString>

class cls_Database;

// Money of the cost analyses and the analyses' headers in the models database.
namespace mod_Custo {

// Reads an amount typed by the user in the user's locale. A blank text is 0. False when the
// locale does not read the text as a number (a shown currency text is not one).
bool LeValor(const QString& sTexto, double& dValor);

// The largest amount a cost column holds exactly: its stored number keeps 15 significant
// digits, 4 of them decimals. A larger one would be stored and shown with other digits.
inline constexpr double kMaiorValor = 99999999999.9999;

// An amount typed into a cost cell: read as LeValor reads it, and refused too when it lies
// beyond kMaiorValor either way. Amounts already stored are read by LeValor as they are.
bool LeValorDigitado(const QString& sTexto, double& dValor);

// Amounts are kept with 4 decimals.
double Arredonda(double dValor);

// The amount in the user's locale currency format ("R$ 1.700,00").
QString FormataMoeda(double dValor);

// A stored amount as a plain number of the user's locale, without grouping ("1000,5").
QString TextoValor(double dValor);

// The total cost of analysis sPkey from its stored rows: organisation and people items together.
// 0 when it has no rows or the query fails.
double CustoTotal(cls_Database& db, const QString& sPkey);

struct Analise {
    QString chave;
    QString texto; // "0003 - company - project"
};

// Every analysis, newest first. A failed read gives an empty list.
QList<Analise> CarregaAnalises(cls_Database& db);
// Analysis sPkey as the list names it; its key alone when it cannot be read.
QString TextoAnalise(cls_Database& db, const QString& sPkey);

// The key the next analysis takes: the highest stored plus one, 4 digits. Empty, after the
// message, when the keys are used up.
QString ProximaChave(cls_Database& db);

struct CabecalhoAnalise {
    QString empresa;
    QString planta;
    QString descricao;
};

bool LeCabecalho(cls_Database& db, const QString& sPkey, CabecalhoAnalise& cab);

// Inserts a new analysis when sPkey is blank (sPkey then receives its key) or updates sPkey.
// False after the data layer's box, or after the message when no key is left.
bool SalvaCabecalho(cls_Database& db, QString& sPkey, const CabecalhoAnalise& cab);

// Deletes the analysis with its items.
bool ExcluiAnalise(cls_Database& db, const QString& sPkey);

inline constexpr int kMaxAnalises = 9999;
inline constexpr auto kMsgLimiteAnalises =
    "Não é permitido a inclusão de mais de 9999 Análises de Custo.";

} // namespace mod_Custo
