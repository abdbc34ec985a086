#pragma once

#include "methodologies/DefinicaoEstudo.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Categories and risk matrix of a new study, without a window: which kinds the ticked fields
// use, the suggested categories of the models database, the category count and the matrix the
// wizard proposes.
namespace mod_CategoriasAssistente {

using Categoria = DefinicaoEstudo::Categoria;
using ListaCategorias = QList<Categoria>;

// One entry of the wizard's field list as the category rules see it.
struct CampoMarcado {
    QString tipo; // ChaveTipoCampo
    bool marcado = false;
};

struct FlagsCategorias {
    bool bFrequencia = false;
    bool bSeveridade = false;
    bool bRisco = false;
    bool algum() const { return bFrequencia || bSeveridade || bRisco; }
};

// ChaveTipoCampo of the frequency, severity and risk fields of a methodology; none for
// Check-List and unknown codes.
struct ChavesCategorias {
    QString frequencia;
    QString severidade;
    QString risco;
};
std::optional<ChavesCategorias> ChavesDaMetodologia(int CodigoMetodologia);

// The FMEA failure-category field.
inline const QString kTipoCategoriaFalha = QStringLiteral("esco0205");

// Sets each flag whose kind has a ticked entry; never clears one.
void VerificaCamposParaMatriz(int CodigoMetodologia, const QList<CampoMarcado>& campos,
                              FlagsCategorias& flags);
// True when an entry of tipo is ticked (a later entry of the same type decides).
bool CampoMarcadoDoTipo(const QList<CampoMarcado>& campos, const QString& tipo);

// The query of the suggestions of the kinds in use; empty when none is in use.
QString ConsultaSugestoes(const FlagsCategorias& flags, bool bCategoriaFalha);

// Suggested categories by kind ("fr", "se", "ri", "fa"), each in code order, from the models
// database; a Null column reads as an empty text. Empty when no kind is in use or the query
// failed (the data layer has reported it).
QMap<QString, ListaCategorias> CategoriasSugeridas(const FlagsCategorias& flags,
                                                   bool bCategoriaFalha);

// Drops the categories after the n-th.
void LimitaCategorias(ListaCategorias& lista, int n);
// Grows the list to n categories. A new one takes the suggested category of its position when
// sugestoes has one (a count lowered and raised again gets its suggestions back); otherwise it
// is coded with the letter ("F", "S" or "R") followed by its row number and has empty texts.
// Other letters add blank rows.
void CategoriasFlex(ListaCategorias& lista, const QString& sCategoria, int n,
                    const ListaCategorias& sugestoes = {});

// The count of page 9: the number 3 to 8, or the fault text of the page.
struct QtdCategorias {
    int n = 0;
    QString falta;
};
QtdCategorias VerificaQtdCategorias(const QString& sTexto);

// The codes of a category list in order, blank ones left out.
QStringList Codigos(const ListaCategorias& lista);

// The proposed risk codes, riscos[frequency][severity], for the given frequency and severity
// counts: with four of each, the usual pattern filled with the risk list's own codes by their
// position (a position the risk list lacks stays blank); otherwise every cell blank.
QList<QStringList> MatrizSugerida(int iFrequencias, int iSeveridades, const QStringList& vRiscos);

} // namespace mod_CategoriasAssistente
