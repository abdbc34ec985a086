/*
 * Describes two section editors as constant tables and derives from them which texts to load and
 * save. Each place in a table has a kind, and only those of kind Caixa carry stored text.
 * AreasTexto reduces a table to its sorted areas, and that order ties CaixasTexto, Carrega and
 * Salva together: index i means the same area in all three. A caller must therefore gather the box
 * texts in CaixasTexto order before handing them to Salva.
 */
#include "reports/config/forms/EditorTextosSecao.h"

#include "platform/reportprinter/ReportDocument.h"
#include "reports/config/TextosSecao.h"
#include "reports/engine/mod_PrintRelatorio.h"

#include <algorithm>

namespace EditorTextosSecao {

namespace {

using zk::reportprinter::ReportDocument;

void AmostraSumario(ReportDocument& vs) {
    vs.StartDocument();
    mod_Print::ImprimeSumario(vs);
    vs.EndDocument();
}

// One entry, page 99, in both blocks; the revision table without rows, whatever the study has.
void AmostraIndice(ReportDocument& vs) {
    mod_Print::RegistroIndice registro;
    const QString sTitulo = QStringLiteral("xxxxxxxxxxxx");
    mod_Print::AdicionaEntradaIndice(registro.secoes, sTitulo, 99, true, QString());
    mod_Print::AdicionaEntradaIndice(registro.anexos, sTitulo, 99, true, QString());
    vs.StartDocument();
    mod_Print::ImprimeIndice(vs, registro, true);
    vs.EndDocument();
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid.
// AreasTexto gives 4, 6 for this table and CaixasTexto gives txtTitulo, txtData.
const Editor& Sumario() {
    static const Editor e{
        "frmPrintConfigureSumario",
        "Sumário",
        true,
        {
            {Lugar::Caixa, 0, 0, 4, "txtTitulo", "SSCommand4", nullptr},
            {Lugar::Fixo, 1, 0, 5, "Text1", "cmdConfigureTitulo",
             "Conteúdo do Sumário. Configurado no menu Estudo > Sumário"},
            {Lugar::Caixa, 2, 0, 6, "txtData", "SSCommand1", nullptr},
            {Lugar::Fixo, 3, 0, 7, "Text2", "SSCommand2", "Nome da Empresa"},
            {Lugar::Fixo, 4, 0, 8, "Text3", "SSCommand3", "Dados da Empresa"},
        },
        AmostraSumario,
    };
    return e;
}

// The editable areas are 9 to 12 and 14 to 17; 13 and 18 are panels, which have a font button but
// no text to save.
const Editor& Indice() {
    static const Editor e{
        "frmPrintConfigureIndice",
        "Configuração do Índice",
        false,
        {
            {Lugar::Caixa, 0, 0, 9, "txtTitulo", "SSCommand4", nullptr},
            {Lugar::Caixa, 1, 0, 10, "txtCapitulo", "SSCommand5", nullptr},
            {Lugar::Caixa, 1, 2, 11, "txtPagina", "SSCommand6", nullptr},
            {Lugar::Amostra, 2, 0, 0, "lblCapitulo", nullptr, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
            {Lugar::Amostra, 2, 2, 0, "lblPagina", nullptr, "xx"},
            {Lugar::Caixa, 3, 0, 12, "txtAnexos", "SSCommand7", nullptr},
            {Lugar::Amostra, 4, 0, 0, "lblAnexo", nullptr, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
            {Lugar::Amostra, 4, 2, 0, "lblPaginaAnexo", nullptr, "xx"},
            // Area 13 keeps whatever format it has: its button is never shown.
            {Lugar::Painel, 5, 0, 13, nullptr, "cmdConfigureTitulo", "Título dos Capítulos", true},
            {Lugar::Caixa, 6, 0, 14, "txtRevisoes", "SSCommand8", nullptr},
            {Lugar::Caixa, 7, 0, 15, "txtRevisao", "SSCommand9", nullptr},
            {Lugar::Caixa, 7, 2, 16, "txtDescricao", "SSCommand10", nullptr},
            {Lugar::Caixa, 7, 4, 17, "txtData", "SSCommand11", nullptr},
            {Lugar::Amostra, 8, 0, 0, "lblRevisao", nullptr, "xx"},
            {Lugar::Amostra, 8, 2, 0, "lblDescricao", nullptr, "xxxxxxxxxxxxxxxxxxxx"},
            {Lugar::Amostra, 8, 4, 0, "lblDataRevisao", nullptr, "xxxxxx"},
            {Lugar::Painel, 9, 0, 18, nullptr, "SSCommand1", "Conteúdo"},
        },
        AmostraIndice,
    };
    return e;
}

QList<AreaImpressao> AreasTexto(const Editor& editor) {
    QList<AreaImpressao> areas;
    for (const LugarEditor& l : editor.lugares)
        if (l.tipo == Lugar::Caixa)
            areas << l.area;
    // Sorting makes the order independent of the table's rows, so moving a box in the grid does
    // not shift texts to other areas.
    std::sort(areas.begin(), areas.end());
    return areas;
}

// Each area is looked up again in the table, so two boxes sharing one would both be named twice;
// box areas have to stay unique within an editor.
QStringList CaixasTexto(const Editor& editor) {
    QStringList nomes;
    for (AreaImpressao area : AreasTexto(editor))
        for (const LugarEditor& l : editor.lugares)
            if (l.tipo == Lugar::Caixa && l.area == area)
                nomes << QString::fromLatin1(l.nome);
    return nomes;
}

QStringList Carrega(const Editor& editor, const QString& sPkeySecao) {
    return TextosSecao::Le(sPkeySecao, AreasTexto(editor));
}

bool Salva(const Editor& editor, const QString& sPkeySecao, const QStringList& textos) {
    QList<TextosSecao::Texto> lista;
    const QList<AreaImpressao> areas = AreasTexto(editor);
    // value(i) gives an empty string past the end, so a short list blanks the remaining areas and
    // surplus texts are ignored: for Sumario, the single text "A" yields {4, "A"} and {6, ""}.
    for (qsizetype i = 0; i < areas.size(); ++i)
        lista << TextosSecao::Texto{areas[i], textos.value(i)};
    return TextosSecao::Salva(sPkeySecao, lista, false);
}

} // namespace EditorTextosSecao
