#pragma once

#include <QHash>
#include <QList>
#include <QString>

class cls_Database;
namespace CelvixLib {
class Celvix;
}
namespace mod_Generic {
class GradeRevisao;
}

// One row of the items worksheet beside the item of the previous revision it was carried over
// from: the texts of both and the cells whose text differs.
namespace ComparacaoItens {

// The previous revision's item: its number and its cell texts by column key in upper case.
struct ItemAnterior {
    QString numero;
    QHash<QString, QString> textos;
};
// Reads the item and its cells with one query; empty for an empty or unknown key.
ItemAnterior LeItemAnterior(cls_Database& db, const QString& sPkeyItem);

struct Celula {
    QString atual;
    QString anterior;
    bool marcada = false;
};
// One entry per worksheet column from 0: the row's text as shown now, the previous text (the
// previous number in column 0) and whether it differs as the sheet's colours tell changes.
// Column 0 is never marked.
QList<Celula> Compara(const mod_Generic::GradeRevisao& planilha, int iRow,
                      const ItemAnterior& anterior);

// Lays both grids out after the worksheet and fills them: flxItemOriginal with the worksheet row
// iRow, marked where it differs, and flxItem with the previous item sPkeyItem. A study whose
// methodology lays its own worksheet out gets that layout (sPkeySetor is the sheet's sector).
void PreparaGrades(CelvixLib::Celvix& planilha, int iRow, const QString& sPkeyItem,
                   const QString& sPkeySetor, CelvixLib::Celvix& flxItemOriginal,
                   CelvixLib::Celvix& flxItem);

} // namespace ComparacaoItens
