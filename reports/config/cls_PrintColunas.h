#pragma once

#include <QList>
#include <QString>

// One worksheet column as the printed-columns editor lists it.
struct ColunaImpressa {
    QString sChave;     // esco_pkey (the entry's tag)
    QString sDescricao; // esco_descri
    QString sTamanho;   // width in centimetres as text, empty when the column has no row
    QString sTipo;      // esco_tipo_fkey
    bool bImprime = false;
};

// One cell of the risk-group row of the item-worksheet sample.
struct CelulaGrupoRisco {
    int iColuna;
    QString sTexto;
    int iSpan; // 1 for no span
};

// The printed columns of the item worksheets (table print_colunas) of the open study: the list
// the editor shows and its save. Holds the list between calls, as the editor's list does.
class cls_PrintColunas {
public:
    // PHA frequency, severity and risk field types, in the order the group rules walk them.
    static const QStringList& TiposGrupoPha();

    // Rebuilds the list from the study's columns, results-only columns left out. For a PHA
    // study, CarregaTodosFSR False keeps only the first frequency, severity and risk column;
    // True stores the list first and then gives each later column of a type the flag and width
    // of the first one (in the list only). A query that returns nothing leaves the list.
    void CarregaColunas(bool CarregaTodosFSR);

    // Replaces every print_colunas row by one per listed column, whole or not at all; a failure
    // is reported (-5) and leaves the former rows.
    bool SalvaConfiguracaoItem();

    // The width a typed width-box text gives the selected entry: the text when it is a width
    // (comma or point), "0" when blank; false, changing nothing, for anything else.
    static bool TamanhoDigitado(const QString& sTexto, QString& sTamanho);

    // The risk-group row of a PHA sample whose first group column is g: which titles the list
    // holds decides the spacing and spans; none gives no row.
    static QList<CelulaGrupoRisco> LinhaGrupoRisco(bool bFrequencia, bool bSeveridade, bool bRisco,
                                                   int g);

    // Whether the open study prints its results sheet: all but a Check-List without one.
    static bool UsaFolhaResultados();

    QList<ColunaImpressa> Colunas;

private:
    // The field types of the study's methodology that the list leaves out.
    static bool SomenteResultado(const QString& sTipo);
};
