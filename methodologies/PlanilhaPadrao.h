#pragma once

#include "worksheet/PlanilhaMetodologia.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// How a methodology's sheets treat the study columns of one field type. A type the table does
// not list is a text column.
struct ColunaPlanilha {
    enum Editor : int { Texto, Lista, Nenhum };
    QString tipo;                   // ChaveTipoCampo
    Editor editor = Texto;          // Lista: by default the column's own category codes, then "ND"
    int largura = 2000;             // items-sheet width (twips) when none is stored
    bool centrada = false;          // cells centred at the top
    bool somenteResultados = false; // hidden on the items sheet, edited on the results sheet
    int larguraResultados = 0;      // results-sheet width of such a column when none is stored
};

// A place of the results sheet before its results-only columns: one column per study column of
// the types, in column order; none when the study has none of them, since a column without a
// study column would stand there without a heading and never hold a cell.
struct ColunaResultados {
    QStringList tipos;
    int largura = 0; // when the stored width is 0 or missing
};

// The column table of one methodology's sheets.
struct TabelaPlanilha {
    QString tipoNumero; // field type of the item-number column
    QList<ColunaPlanilha> colunas;
    QList<ColunaResultados> resultados;
    // The items sheet shows a deleted item's own number beside its merged row.
    bool numeroDoExcluido = true;
    // The results sheet's item-number column is 400 twips whatever width was stored for it
    // (otherwise the stored width, 400 when it is 0 or missing).
    bool numeroLarguraFixa = false;

    // The entry of a field type; null for a plain text column.
    const ColunaPlanilha* Coluna(const QString& sTipo) const;
};

// The items worksheet and the results sheet of a sector, built, filled and saved from a
// methodology's column table; the hooks below let a methodology carry its own cells.
class PlanilhaPadrao : public PlanilhaMetodologia {
public:
    explicit PlanilhaPadrao(TabelaPlanilha tabela);

    void MontaPlanilhaItens(CelvixLib::Celvix& flxItem, const QString& sPkeySetor) override;
    bool MontaColunasItens(CelvixLib::Celvix& flxItem) override;
    // Fills the grid laid out by MontaColunasItens with the sector's items of the current
    // revision; True when the sector has items.
    bool CarregaItens(CelvixLib::Celvix& flxItem, const QString& sPkeySetor);
    bool SalvaItens(const CelvixLib::Celvix& flxItem, const QString& sPkeySetor) override;
    void MontaPlanilhaResultados(CelvixLib::Celvix& flxResultados,
                                 const QString& sPkeySetor) override;
    // Centred at the top for the item number and the table's centred columns.
    qint16 AlinhamentoCelula(const QString& sTipo) const override;

    const TabelaPlanilha& Tabela() const { return tabela_; }

    // The query both sheets read a sector's items from: the items of one sector (first
    // parameter) and revision (second) with their cells and the cells' study columns, in
    // position and column order.
    static const QString& SelectItens();

protected:
    // A column of this type gets no editor on the items sheet (its cells are filled another way).
    virtual bool SemEditor(const QString& /*sTipo*/) const { return false; }
    // The entries of a list column of the items sheet: by default its own category codes, then
    // "ND".
    virtual QStringList ValoresLista(const QString& sTipo, const QString& sChaveColuna);
    // Whether a column is hidden on the items sheet: by default the results-only ones.
    virtual bool OcultaNosItens(const ColunaPlanilha& coluna) { return coluna.somenteResultados; }
    // Called once before the items are read: a methodology reads what its cells need for the
    // whole sector here rather than per cell.
    virtual void PreparaCarga(const QString& /*sPkeySetor*/) {}
    // The hidden value of a loaded cell; by default its previous revision's cell key.
    virtual QString OcultoCarregado(const QString& /*sTipo*/, const QString& /*sChaveCelula*/,
                                    const QString& sAnterior) {
        return sAnterior;
    }
    // The previous revision's cell key held in a saved cell's hidden value.
    virtual QString PonteiroSalvo(const QString& /*sTipo*/, const QString& sOculto) const {
        return sOculto;
    }
    // Writes what a methodology keeps beside a saved cell; False fails the save.
    virtual bool SalvaCelula(const QString& /*sTipo*/, const QString& /*sPkeyItem*/,
                             const QString& /*sChaveColuna*/, const QString& /*sOculto*/) {
        return true;
    }

private:
    // Lays the columns out; gives back the results-only columns to hide after the fill.
    QList<qint16> Colunas(CelvixLib::Celvix& flx);

    TabelaPlanilha tabela_;
};
