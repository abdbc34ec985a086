/*
 * Colours the cells of a revision grid by comparing them with the previous revision's texts. The
 * sheet-wide pass gathers the previous item keys, loads their texts into ConteudoAnterior with one
 * query, then sends each cell of the unmerged rows through CorAlteracaoCelula, which picks the
 * colour. The single-cell path after an edit does the same with one key. Carrega must run before
 * Texto, which otherwise finds nothing.
 */
#include "data/CorRevisao.h"

#include "data/CStr.h"
#include "data/cls_Database.h"

#include <QVariantList>

namespace mod_Generic {

bool ItemNovoNaRevisao(const QString& pkeyRevisao, const QString& chaveItemAnterior) {
    // Every string starts with an empty one, so without the first test an empty revision key would
    // make all items new. With revision "102", back-pointer "10207" is new and "10107" is not.
    return !pkeyRevisao.isEmpty() && chaveItemAnterior.startsWith(pkeyRevisao, Qt::CaseInsensitive);
}

bool LinhaItemNovo(const GradeRevisao& grade, const QString& pkeyRevisao, int row) {
    if (row < 1 || row >= grade.Rows() || grade.VerifyMerge(row))
        return false;
    return ItemNovoNaRevisao(pkeyRevisao, grade.GetHideValue2(row, 0)) ||
           (grade.Cols() > 1 && grade.GetCellBackColor(row, 1) == CorItemNovo);
}

bool MesmoConteudo(const QString& textoAnterior, const QString& textoAtual) {
    return TrimEspacos(textoAnterior).compare(TrimEspacos(textoAtual), Qt::CaseInsensitive) == 0;
}

std::optional<QString> CorAlteracaoCelula(const QString& pkeyRevisao, const QString& corAtual,
                                          bool linhaMesclada, const QString& chaveItemAnterior,
                                          const std::optional<QString>& textoAnterior,
                                          const QString& textoAtual) {
    if (pkeyRevisao == kPrimeiraRevisao)
        return std::nullopt;
    if (corAtual == CorItemNovo || linhaMesclada)
        return std::nullopt;
    if (ItemNovoNaRevisao(pkeyRevisao, chaveItemAnterior))
        return CorItemNovo;
    // A cell typed back to its old text needs an explicit white, since an empty result would leave
    // the earlier change colour. Without a previous text the cell counts as changed, even when it
    // is now blank.
    if (textoAnterior && MesmoConteudo(*textoAnterior, textoAtual))
        return CorBranco;
    return CorConteudoAlterado;
}

bool ConteudoAnterior::Carrega(cls_Database& db, const QStringList& chavesItens) {
    textos_.clear();
    QVariantList params;
    QStringList marcas;
    for (const QString& chave : chavesItens) {
        if (chave.isEmpty())
            continue;
        params << chave;
        marcas << QStringLiteral("?");
    }
    // With no usable keys there is nothing to query, yet this succeeds: callers go on with an
    // empty map.
    if (params.isEmpty())
        return true;
    Recordset rst;
    const QString sql = QStringLiteral("select itco_Pkey, itco_descri from ItemConteudo "
                                       "where itco_item_Fkey in (") +
                        marcas.join(QLatin1Char(',')) + QLatin1Char(')');
    // A null recordset is the failure; False with a recordset set counts as success without texts.
    if (!db.OpenRst(rst, sql, params))
        return rst != nullptr;
    // Keys are upper-cased here and in Texto, so the lookup ignores case.
    for (; !rst->eof(); rst->moveNext())
        textos_.insert(rst->value(0).toString().toUpper(), rst->value(1).toString());
    return true;
}

std::optional<QString> ConteudoAnterior::Texto(const QString& chaveConteudo) const {
    const auto it = textos_.constFind(chaveConteudo.toUpper());
    if (it == textos_.constEnd())
        return std::nullopt;
    return *it;
}

void MarcaAlteracaoCelula(GradeRevisao& grade, const ConteudoAnterior& anterior,
                          const QString& pkeyRevisao, int row, int col, const QString& texto) {
    if (pkeyRevisao == kPrimeiraRevisao)
        return;
    const QString chaveColuna = grade.GetHideValue(0, col);
    const QString chaveAnterior = grade.GetHideValue2(row, 0);
    const auto cor =
        CorAlteracaoCelula(pkeyRevisao, grade.GetCellBackColor(row, col), grade.VerifyMerge(row),
                           chaveAnterior, anterior.Texto(chaveAnterior + chaveColuna), texto);
    if (cor)
        grade.CellBackColor(row, col, *cor);
}

void MarcaAlteracaoCelula(GradeRevisao& grade, cls_Database& db, const QString& pkeyRevisao,
                          int row, int col, const QString& texto) {
    if (pkeyRevisao == kPrimeiraRevisao || row < 1 || row >= grade.Rows())
        return;
    ConteudoAnterior anterior;
    // Merged and new cells skip the query, as the rule leaves them alone whatever the texts.
    if (!grade.VerifyMerge(row) && grade.GetCellBackColor(row, col) != CorItemNovo &&
        !anterior.Carrega(db, {grade.GetHideValue2(row, 0)}))
        return;
    MarcaAlteracaoCelula(grade, anterior, pkeyRevisao, row, col, texto);
}

void MarcaAlteracoesPlanilha(GradeRevisao& grade, cls_Database& db, const QString& pkeyRevisao) {
    if (pkeyRevisao == kPrimeiraRevisao)
        return;
    const int primeira = grade.FixedRows() != 0 ? grade.FixedRows() : 1;
    const int ultima = grade.Rows() - 1;
    QStringList chaves;
    for (int row = primeira; row <= ultima; ++row)
        if (!grade.VerifyMerge(row))
            chaves << grade.GetHideValue2(row, 0);
    ConteudoAnterior anterior;
    // Going on after a failed read would find no previous texts and paint unchanged cells as
    // changed.
    if (!anterior.Carrega(db, chaves))
        return;
    for (int row = primeira; row <= ultima; ++row) {
        if (grade.VerifyMerge(row))
            continue;
        for (int col = 1; col < grade.Cols(); ++col)
            MarcaAlteracaoCelula(grade, anterior, pkeyRevisao, row, col, grade.GetValue(row, col));
    }
}

QString TextoItemExcluido(const QString& numero) {
    return QStringLiteral("Excluído item número ") + numero +
           QStringLiteral(" da revisão anterior.");
}

QString RetornaValorUltimaLinhaNaoMesclada(const GradeRevisao& grade) {
    QString ultimo;
    // Later rows overwrite earlier ones: with 6 rows the scan covers 1 to 4, and if only row 4 is
    // merged, row 3's text is returned.
    for (int row = 1; row <= grade.Rows() - 2; ++row)
        if (!grade.VerifyMerge(row))
            ultimo = grade.GetValue(row, 0);
    return ultimo;
}

} // namespace mod_Generic
