#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class cls_Database;

// Shows a sector's sheet against the previous revision: new items, changed cells, deleted items.
namespace mod_Generic {

// Revision colours, as the grid takes them (decimal BGR texts).
inline const QString CorItemNovo = QStringLiteral("12648384");
inline const QString CorConteudoAlterado = QStringLiteral("12648447");
inline const QString CorItemExcluido = QStringLiteral("12632319");
inline const QString CorBranco = QStringLiteral("16777215");

// The first revision of every study; it is never coloured.
inline const QString kPrimeiraRevisao = QStringLiteral("101");

// What the colouring needs of a worksheet or results grid. Row 0 is the header: the first
// hidden value of a header cell is the column key; column 0 of an item row holds the item key
// (first hidden value) and the key of the same item in the previous revision (second).
class GradeRevisao {
public:
    virtual ~GradeRevisao() = default;
    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    virtual int FixedRows() const = 0;
    virtual QString GetValue(int row, int col) const = 0;
    virtual QString GetHideValue(int row, int col) const = 0;
    virtual QString GetHideValue2(int row, int col) const = 0;
    virtual bool VerifyMerge(int row) const = 0;
    virtual QString GetCellBackColor(int row, int col) const = 0;
    virtual void CellBackColor(int row, int col, const QString& cor) = 0;
};

// An item is new in the current revision when its back-pointer lies in that revision.
bool ItemNovoNaRevisao(const QString& pkeyRevisao, const QString& chaveItemAnterior);

// The worksheet row holds an item created in this revision: its back-pointer lies in the
// revision, or the row was added since loading (no back-pointer yet, its cells coloured new).
// Column 0 is never coloured, so no single cell's colour tells it.
bool LinhaItemNovo(const GradeRevisao& grade, const QString& pkeyRevisao, int row);

// Whether a cell still holds the previous revision's text: outer blanks aside (line breaks
// count) and without regard to case, as the study compares texts. The sheet, the printed report
// and the item comparison all ask this, so they call the same cells changed.
bool MesmoConteudo(const QString& textoAnterior, const QString& textoAtual);

// The colouring rule for one cell: the colour to set, or nothing to leave the cell as it is.
// textoAnterior: the text of the same cell in the previous revision, nothing when it has none.
std::optional<QString> CorAlteracaoCelula(const QString& pkeyRevisao, const QString& corAtual,
                                          bool linhaMesclada, const QString& chaveItemAnterior,
                                          const std::optional<QString>& textoAnterior,
                                          const QString& textoAtual);

// The previous revision's cell texts of a set of items, read with one query.
class ConteudoAnterior {
public:
    // Reads the cells of the items chavesItens (keys in the previous revision).
    bool Carrega(cls_Database& db, const QStringList& chavesItens);
    // Text of the cell chaveItem + chaveColuna; nothing when the previous revision has none.
    std::optional<QString> Texto(const QString& chaveConteudo) const;

private:
    QHash<QString, QString> textos_;
};

// Colours one cell after an edit (reads that cell's previous text).
void MarcaAlteracaoCelula(GradeRevisao& grade, cls_Database& db, const QString& pkeyRevisao,
                          int row, int col, const QString& texto);
// Colours one cell against texts already read.
void MarcaAlteracaoCelula(GradeRevisao& grade, const ConteudoAnterior& anterior,
                          const QString& pkeyRevisao, int row, int col, const QString& texto);
// Colours every cell of the sheet, reading the previous revision once.
void MarcaAlteracoesPlanilha(GradeRevisao& grade, cls_Database& db, const QString& pkeyRevisao);

// "Excluído item número 7 da revisão anterior."
QString TextoItemExcluido(const QString& numero);

// Column-0 text of the last row among 1 .. Rows - 2 that is not a deleted-item row; "" if none.
QString RetornaValorUltimaLinhaNaoMesclada(const GradeRevisao& grade);

} // namespace mod_Generic
