/*
 * Sets one worksheet row beside the previous revision's item it came from, in two grids with one
 * data row each. PreparaGrades drives the work: it shapes both grids like the worksheet, reads the
 * old item through LeItemAnterior, lets Compara pair the texts column by column and writes the
 * pairs out. Columns are laid out and hidden before any item text goes in. Without a study or its
 * database the previous item is simply empty, and the row is compared with empty texts.
 */
#include "worksheet/ComparacaoItens.h"

#include "data/CStr.h"
#include "data/CorRevisao.h"
#include "data/cls_Estudo.h"
#include "data/forms/GradeCelvix.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/cls_Metodologia.h"

namespace ComparacaoItens {

namespace {

constexpr int kMetodologiaPha = 3;
constexpr qint16 kAlinhaCentro = 4;
constexpr qint32 kBranco = 16777215;
constexpr int kAmbasBarras = 3;

// The worksheet's captions and widths, centred; the worksheet's hidden columns.
QList<qint16> CopiaColunas(CelvixLib::Celvix& planilha, CelvixLib::Celvix& grade) {
    // A width of 0 is what tells a hidden column. It is added all the same, so that the columns
    // after it keep their positions.
    QList<qint16> ocultas;
    for (qint16 c = 0; c < planilha.jvk_Cols(); ++c) {
        const qint32 largura = planilha.jvk_GetColWidth(c);
        qint16 nova = 0;
        grade.jvk_AddCol(planilha.jvk_GetValue(0, c), nova, QString::number(largura),
                         kAlinhaCentro);
        if (largura == 0)
            ocultas << c;
    }
    return ocultas;
}

// Hides the worksheet's hidden columns, which taking their captions has widened. Done before
// the texts go in: a text written into a hidden column then sizes neither its column nor its
// row. Reading a width first settles the sizing still pending.
void Oculta(CelvixLib::Celvix& grade, const QList<qint16>& ocultas) {
    for (qint16 c : ocultas) {
        grade.jvk_GetColWidth(c);
        grade.jvk_ColWidth(c, 0);
    }
}

// The hidden columns of the worksheet copied, empty when the methodology laid the grid out.
QList<qint16> PreparaGrade(CelvixLib::Celvix& planilha, CelvixLib::Celvix& grade,
                           const QString& sPkeySetor) {
    // The grid gets the worksheet's fixed rows and one more, so n is also the index of the data
    // row: with 1 fixed row there are 2 rows and the texts go into row 1.
    const qint16 n = planilha.jvk_FixedRows();
    grade.setJvk_NavegacaoAutomatica(false);
    grade.setJvk_Rows(static_cast<qint16>(n + 1));
    grade.setJvk_AutoSize(true);
    grade.setJvk_FixedRows(n);
    // A methodology that builds its own worksheet (PHA) lays the comparison out the same way;
    // the others answer False and the worksheet's columns are copied as they are shown.
    cls_Metodologia* metodologia = gEstudo ? MetodologiaAtual() : nullptr;
    // MontaPlanilhaItens comes last in the chain, so it touches the grid only when the study is of
    // this methodology.
    const bool bPropria = gEstudo && gEstudo->EstudoAtual() == kMetodologiaPha && metodologia &&
                          metodologia->MontaPlanilhaItens(grade, sPkeySetor);
    return bPropria ? QList<qint16>() : CopiaColunas(planilha, grade);
}

} // namespace

ItemAnterior LeItemAnterior(cls_Database& db, const QString& sPkeyItem) {
    ItemAnterior item;
    if (TrimEspacos(sPkeyItem).isEmpty())
        return item;
    Recordset rst;
    // The left join keeps an item without contents: it comes back with a null column key, so its
    // number is still read and the loop adds no text.
    if (!db.OpenRst(rst,
                    QStringLiteral("select item.item_descri, itemConteudo.itco_esco_fkey, "
                                   "itemConteudo.itco_descri from item left join itemConteudo "
                                   "on itemConteudo.itco_item_fkey = item.item_pkey "
                                   "where item.item_pkey = ?"),
                    {sPkeyItem}))
        return item;
    item.numero = CStr(rst->value(0));
    // Each joined row repeats the item's number and brings one cell. If a column key occurs twice,
    // the first text read stays.
    for (; !rst->eof(); rst->moveNext()) {
        const QString coluna = CStr(rst->value(1)).toUpper();
        if (!coluna.isEmpty() && !item.textos.contains(coluna))
            item.textos.insert(coluna, CStr(rst->value(2)));
    }
    return item;
}

QList<Celula> Compara(const mod_Generic::GradeRevisao& planilha, int iRow,
                      const ItemAnterior& anterior) {
    QList<Celula> celulas;
    for (int c = 0; c < planilha.Cols(); ++c) {
        Celula celula;
        celula.atual = planilha.GetValue(iRow, c);
        if (c == 0) {
            celula.anterior = anterior.numero;
        } else {
            // The hidden value of row 0 is the column key, raised to upper case to match the keys
            // LeItemAnterior stores. A key the old item lacks gives an empty text.
            celula.anterior = anterior.textos.value(planilha.GetHideValue(0, c).toUpper());
            celula.marcada = !mod_Generic::MesmoConteudo(celula.anterior, celula.atual);
        }
        celulas << celula;
    }
    return celulas;
}

void PreparaGrades(CelvixLib::Celvix& planilha, int iRow, const QString& sPkeyItem,
                   const QString& sPkeySetor, CelvixLib::Celvix& flxItemOriginal,
                   CelvixLib::Celvix& flxItem) {
    for (CelvixLib::Celvix* grade : {&flxItemOriginal, &flxItem}) {
        grade->jvk_oFlexGrid->setBackColorBkg(kBranco);
        Oculta(*grade, PreparaGrade(planilha, *grade, sPkeySetor));
    }
    const qint16 n = planilha.jvk_FixedRows();
    const GradeCelvix grade(planilha);
    const QList<Celula> celulas =
        Compara(grade, iRow,
                gEstudo && gEstudo->Database ? LeItemAnterior(*gEstudo->Database, sPkeyItem)
                                             : ItemAnterior{});
    // A methodology's own layout can differ in width from the worksheet: 8 cells against a grid of
    // 6 columns fill 6.
    const qint16 cols =
        static_cast<qint16>(std::min<int>(celulas.size(), flxItemOriginal.jvk_Cols()));
    for (qint16 c = 0; c < cols && c < flxItem.jvk_Cols(); ++c) {
        // The names mislead here: flxItemOriginal takes the row as it is now, flxItem the previous
        // text.
        flxItemOriginal.jvk_SetValue(n, c, celulas[c].atual, QString(), false);
        flxItem.jvk_SetHideValue(0, c, planilha.jvk_GetHideValue(0, c));
        flxItem.jvk_SetValue(n, c, celulas[c].anterior, QString(), false);
        if (celulas[c].marcada)
            flxItemOriginal.jvk_CellBackColor(n, c, mod_Generic::CorConteudoAlterado);
    }
    for (CelvixLib::Celvix* g : {&flxItemOriginal, &flxItem})
        if (g->jvk_Cols() > 1)
            g->setJvk_FixedCols(1);
    // A merged worksheet row is a deleted item's. Its text, read from column 1, is merged over the
    // cells written above.
    if (planilha.jvk_VerifyMerge(static_cast<qint16>(iRow))) {
        QString texto = planilha.jvk_GetValue(static_cast<qint16>(iRow), 1);
        QString cor = mod_Generic::CorItemExcluido;
        flxItemOriginal.jvk_MergeCells(n, texto, true, cor);
    }
    for (CelvixLib::Celvix* g : {&flxItemOriginal, &flxItem})
        g->jvk_oFlexGrid->setScrollBars(kAmbasBarras);
}

} // namespace ComparacaoItens
