#include "shell/BuscaGrade.h"

#include "data/cls_Database.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/CelvixError.h"
#include "gridcontrol/FlexGrid.h"
#include "platform/ui/TextoDigitado.h"

#include <QLocale>

#include <algorithm>

namespace BuscaGrade {

QString PadraoLiteral(const QString& sText) {
    QString padrao;
    padrao.reserve(sText.size() * 3);
    for (const QChar c : sText) {
        if (c == u'?' || c == u'*' || c == u'#' || c == u'[') {
            padrao += u'[';
            padrao += c;
            padrao += u']';
        } else {
            padrao += c;
        }
    }
    return padrao;
}

QString SubstituiOcorrencias(const QString& sTexto, const QString& sProcurar,
                             const QString& sSubstituir, bool bDiferenciar) {
    if (sProcurar.isEmpty())
        return sTexto;
    // The replacement is text the user typed or pasted into the dialog.
    const QString substituto = zk::ui::TextoLimpo(sSubstituir);
    const Qt::CaseSensitivity cs = bDiferenciar ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QString resultado;
    qsizetype de = 0;
    for (;;) {
        const qsizetype achou = sTexto.indexOf(sProcurar, de, cs);
        if (achou < 0)
            break;
        resultado += QStringView(sTexto).mid(de, achou - de);
        resultado += substituto;
        de = achou + sProcurar.size();
    }
    resultado += QStringView(sTexto).mid(de);
    return resultado;
}

Celula InicioLocalizar(CelvixLib::Celvix& grade, bool bDestePonto) {
    if (!bDestePonto)
        return {};
    qint16 iRow = 0, iCol = 0;
    grade.jvk_ReturnPosition(iRow, iCol);
    if (iCol + 1 > grade.jvk_Cols() - 1)
        return {iRow + 1, 1};
    return {iRow, iCol + 1};
}

Celula InicioSubstituir(CelvixLib::Celvix& grade, bool bDestePonto) {
    if (!bDestePonto)
        return {};
    qint16 iRow = 0, iCol = 0;
    grade.jvk_ReturnPosition(iRow, iCol);
    return {iRow, iCol};
}

bool LocalizaProxima(CelvixLib::Celvix& grade, Celula inicio, const QString& sText,
                     bool bDiferenciar) {
    // A text still being typed is the user's: the search reads it as the cell's.
    grade.commitOpenEditor();
    if (inicio.iRow >= grade.jvk_Rows())
        return false;
    qint16 iEndRow = 0, iEndCol = 0;
    try {
        return grade.jvk_Search(qint16(inicio.iRow), qint16(inicio.iCol), PadraoLiteral(sText),
                                iEndRow, iEndCol, bDiferenciar);
    } catch (const CelvixLib::CelvixError&) {
        return false;
    }
}

int SubstituiTodos(CelvixLib::Celvix& grade, Celula inicio, const QString& sProcurar,
                   const QString& sSubstituir, bool bDiferenciar,
                   const std::function<bool(int, int, const QString&)>& escreve) {
    // A text still being typed is the user's: it goes in, and is searched like the others.
    grade.commitOpenEditor();
    // Each write makes its cell the current one; the user stays where they were.
    CelvixLib::FlexGrid& celulas = *grade.jvk_oFlexGrid;
    const int linha = celulas.Row();
    const int coluna = celulas.Col();
    int escritas = 0;
    const int iRows = grade.jvk_Rows();
    // The caption row is no data: a sheet without items has its current cell there.
    for (int r = std::max(inicio.iRow, int(grade.jvk_FixedRows())); r < iRows; ++r) {
        // A merged row stands for a deleted item: its text is not the user's to change.
        if (grade.jvk_VerifyMerge(qint16(r)))
            continue;
        const int iCols = grade.jvk_Cols();
        for (int c = std::max(inicio.iCol, 0); c < iCols; ++c) {
            if (grade.jvk_GetColWidth(c) == 0)
                continue;
            const QString atual = grade.jvk_GetValue(qint16(r), qint16(c));
            const QString novo = SubstituiOcorrencias(atual, sProcurar, sSubstituir, bDiferenciar);
            if (novo == atual)
                continue;
            if (!escreve)
                grade.jvk_SetValue(qint16(r), qint16(c), novo, QString(), true);
            else if (!escreve(r, c, novo))
                continue;
            ++escritas;
        }
    }
    if (escritas > 0 && linha < celulas.Rows() && coluna < celulas.Cols()) {
        celulas.setCol(coluna);
        celulas.setRow(linha);
        celulas.showCurrent();
    }
    return escritas;
}

int ColunaInicialResultados(int iEstudoAtual, cls_Database* estudo,
                            const CelvixLib::Celvix& grade) {
    const int iCols = grade.jvk_Cols();
    int inicio = 3;
    if (iEstudoAtual == 3) {
        int n = 0;
        Recordset rst;
        if (estudo && estudo->OpenRst(rst, QStringLiteral("SELECT * FROM EstudoColuna  INNER JOIN "
                                                          "Tipo ON EstudoColuna.esco_tipo_fkey = "
                                                          "Tipo.tipo_pkey "))) {
            for (; !rst->eof(); rst->moveNext()) {
                const QString tipo = rst->value(QStringLiteral("esco_tipo_fkey")).toString();
                if (tipo == u"esco0109" || tipo == u"esco0110")
                    ++n;
            }
        }
        inicio = iCols - n;
    }
    // The item columns come first and open no editor: the results save stores none of them, and
    // a methodology may show more than two (What-If shows three).
    int resultados = 1;
    while (resultados < iCols &&
           grade.jvk_GetControl(qint16(resultados)) == CelvixLib::Control_None)
        ++resultados;
    return std::max(inicio, resultados);
}

int LinhaDoItem(CelvixLib::Celvix& grade, const QString& sItem) {
    const QString item = sItem.trimmed();
    bool numero = false;
    item.toDouble(&numero);
    if (!numero)
        QLocale().toDouble(item, &numero);
    if (!numero)
        return 0;
    const int iRows = grade.jvk_Rows();
    for (int r = 1; r < iRows; ++r)
        if (grade.jvk_GetValue(qint16(r), 0).trimmed() == item)
            return r;
    return 0;
}

} // namespace BuscaGrade
