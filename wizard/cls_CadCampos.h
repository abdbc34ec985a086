#pragma once

#include <QList>
#include <QString>

// One offered field type of a methodology, as the type combo lists it.
struct TipoCampo {
    QString sDescricao; // tipo_desc, the visible text
    QString sChave;     // ChaveTipoCampo, 8 characters
    bool bFixo = false;
};

// One row of the field grid: description, type key (empty while no type is chosen) and the
// fixed mark.
struct LinhaCampo {
    QString sDescricao;
    QString sTipo;
    bool bFixo = false;
    QString sTipoDescricao; // the type's caption, only for showing it
};

// The logic of the field-template editor, on plain rows: the templates and offered types of one
// methodology, the checks before a save, the save itself and the row moves. Every value reaches
// SQL bound.
class cls_CadCampos {
public:
    // A template key ends in two digits and a field sequence runs from "01".
    static constexpr int kMaxCampos = 99;
    static constexpr int kMaxTemplates = 100;

    // CodigoMetodologia → ChaveMetodologia: 1 and 2 give "mtdo0000", 3 to 7 "mtdo0003" to
    // "mtdo0007"; anything else gives an empty text.
    static QString ChaveMetodologia(int iMetodologia);
    // The caption suffix of a methodology (" - HAZOP" …); empty for an unknown code.
    static QString SufixoTitulo(int iMetodologia);
    // The methodology's user-field type, the one type a template may hold more than once.
    static QString TipoUsuario(int iMetodologia);

    int Metodologia = 0;
    QString TipoMetodologia;
    QString PKeyCampoTemplate;
    QString TipoNovoCampo;
    QList<TipoCampo> vetTiposCampo;

    // Sets Metodologia and TipoMetodologia, builds the list of optional types in order (PHA
    // without its frequency, severity and risk types) and finds TipoNovoCampo.
    void PreencheVetorCampos(int iMetodologia);

    // The fields of PKeyCampoTemplate in sequence order; a template without fields gives the
    // methodology's fixed fields with empty descriptions. bPadrao receives the built-in mark and
    // bExiste whether the template row was found.
    QList<LinhaCampo> AplicarCamposTemplate(bool* bPadrao = nullptr, bool* bExiste = nullptr) const;

    // The first free two-digit sequence in the sorted list, "00" for none; empty when all
    // of "00" to "99" are taken.
    static QString PrimeiraSequenciaLivre(const QStringList& vSequencias);
    // True when TipoMetodologia still has a free sequence; otherwise the error window with -254.
    bool AceitaNovoTemplate() const;
    // Files a new template under TipoMetodologia with the first free sequence and returns its
    // key. No free sequence: the error window with -254; a refused insert: -251. Both give "".
    QString CriaTemplate(const QString& sDescricao) const;

    // Checks the rows before a save; the first fault is shown and gives False.
    bool ValidaCampos(const QList<LinhaCampo>& vLinhas, const QString& PkeyNovoCampo) const;

    // Replaces the fields of PKeyCampoTemplate by the rows, numbered "01" on in their order,
    // in one transaction that also refuses a built-in or vanished template: on any failure the
    // template keeps its previous fields.
    bool SalvarCampos(const QList<LinhaCampo>& vLinhas) const;

    // Where row iLinha (1 = the first field) goes when moved up or down in a grid of nLinhas
    // fields; 0 when it stays. The first row never moves and no row moves above it.
    static int DestinoAcima(int iLinha, int nLinhas);
    static int DestinoAbaixo(int iLinha, int nLinhas);

    // True when the row may be removed; a fixed row is refused with its message.
    static bool PodeRemover(const LinhaCampo& linha);
    // True when one more row may be added to a grid of nLinhas fields; otherwise a message.
    static bool PodeAdicionar(int nLinhas);

private:
    // The next free sequence of TipoMetodologia; empty when none is free or the query failed
    // (bFalhou).
    QString SequenciaLivre(bool& bFalhou) const;
};
