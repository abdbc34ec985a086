/*
 * Loads, checks and saves the face sheet's texts from one static table, and draws a sample sheet.
 * A text is known only by its position in Areas(), so the lists given to LarguraRecusada and
 * SalvaFolhaRosto must keep the order that Carrega returns. The sample takes no texts from its
 * caller: mod_Print draws it from the section's key and placeholder values.
 */
#include "reports/config/forms/cls_PrintFolhaRosto.h"

#include "platform/reportprinter/ReportDocument.h"
#include "platform/ui/MsgBox.h"
#include "reports/config/MedidaCentimetros.h"
#include "reports/config/TextosSecao.h"
#include "reports/config/forms/mod_Print.h"
#include "reports/engine/mod_PrintRelatorio.h"

namespace {

namespace rp = zk::reportprinter;

constexpr int kCentroMeioRosto = 7;
constexpr double kLarguraTitulo = 14000; // twips

} // namespace

const std::array<cls_PrintFolhaRosto::AreaTexto, cls_PrintFolhaRosto::kAreas>&
cls_PrintFolhaRosto::Areas() {
    // The position of a row is the index of its text, whatever its area number: area 47 stands
    // between 40 and 41. Moving a row without moving the callers' texts would store them under the
    // wrong areas.
    static const std::array<AreaTexto, kAreas> areas = {{
        {54, "txtSeparador", "ssSeparador", nullptr},
        {36, "txtTitulo", "SSCommand1", nullptr},
        {37, "txtEmpresa", "SSCommand2", nullptr},
        {38, "txtPlantaProjeto", "SSCommand3", nullptr},
        {39, "txtSetor", "SSCommand4", nullptr},
        {40, "txtDocReferencia", "SSCommand5", nullptr},
        {47, "txtData", "SSCommand12", nullptr},
        {41, "txtEquipeAnalise", "SSCommand6", nullptr},
        {42, "txtMembro", "SSCommand7", nullptr},
        {43, "txtCargo", "SSCommand8", nullptr},
        {44, "txtEmpresaMembro", "SSCommand10", nullptr},
        {45, "txtTelefone", "SSCommand13", nullptr},
        {46, "txtEmail", "SSCommand14", nullptr},
        {49, "txtTamanhoMembro", nullptr, "Membro"},
        {50, "txtTamanhoCargo", nullptr, "Cargo"},
        {51, "txtTamanhoEmpresaMembro", nullptr, "Empresa"},
        {52, "txtTamanhoTelefone", nullptr, "Telefone"},
        {53, "txtTamanhoEmail", nullptr, "E-mail"},
    }};
    return areas;
}

QStringList cls_PrintFolhaRosto::Carrega(const QString& sPkeySecao) {
    QList<AreaImpressao> areas;
    for (const AreaTexto& a : Areas())
        areas << a.area;
    return TextosSecao::Le(sPkeySecao, areas);
}

QString cls_PrintFolhaRosto::LarguraRecusada(const QStringList& textos) {
    // Stops at the first bad width. With "3" for Membro (index 13) and "-1" for Cargo (index 14),
    // the message names Cargo and later widths are not looked at.
    for (size_t i = 0; i < Areas().size(); ++i) {
        const AreaTexto& a = Areas()[i];
        if (!a.coluna)
            continue;
        // A blank width leaves the column to the printer's own layout.
        const MedidaCentimetros::Leitura leitura = MedidaCentimetros::Le(textos.value(i)).leitura;
        if (leitura == MedidaCentimetros::Leitura::Vazio ||
            leitura == MedidaCentimetros::Leitura::Numero)
            continue;
        return QStringLiteral("Tamanho de Coluna (%1): ").arg(QString::fromUtf8(a.coluna)) +
               QString::fromUtf8(leitura == MedidaCentimetros::Leitura::Negativo
                                     ? MedidaCentimetros::kMsgNegativo
                                     : MedidaCentimetros::kMsgInvalido);
    }
    return {};
}

bool cls_PrintFolhaRosto::SalvaFolhaRosto(const QString& sPkeySecao, const QStringList& textos) {
    // Checked before anything is written, so a refusal leaves the stored texts as they were.
    const QString sRecusa = LarguraRecusada(textos);
    if (!sRecusa.isEmpty()) {
        zk::ui::MsgBox(sRecusa, zk::ui::vbExclamation, QString::fromLatin1(zk::ui::kAppTitle));
        return false;
    }
    QList<TextosSecao::Texto> lista;
    // value() gives an empty string past the end, so a list shorter than Areas() sends blanks for
    // the remaining areas instead of failing.
    for (size_t i = 0; i < Areas().size(); ++i)
        lista << TextosSecao::Texto{Areas()[i].area, textos.value(qsizetype(i))};
    return TextosSecao::Salva(sPkeySecao, lista, false);
}

void cls_PrintFolhaRosto::VisualizaFolhaRosto(rp::ReportDocument& vp) {
    // The renderer's texts and formats are those of the first face-sheet section.
    const QString sSecao = mod_Print::PrimeiraSecao(PrintVocabulary::kSecaoFolhaRosto);
    const QString x = QStringLiteral("xxx");
    mod_Print::DadosFolhaRosto amostra;
    amostra.valores = {x, x, x, x};
    // One team member with five values, one for each team column that has a width area.
    amostra.equipe = {{x, x, x, x, x}};
    amostra.data = QStringLiteral("xx/xx/xx");
    // Stays 0 if the printer throws before the drawing returns its width, so a sheet that was cut
    // short does not cause the width warning.
    double dLargura = 0;
    try {
        vp.SetTextAlign(kCentroMeioRosto);
        vp.SetOrientation(1);
        vp.StartDocument();
        dLargura = mod_Print::DesenhaFolhaRosto(vp, sSecao, amostra, kLarguraTitulo);
    } catch (const rp::ReportPrinterError&) {
    }
    if (dLargura > vp.PageWidth() - vp.PrintableLeft())
        mod_Print::AvisaColunasAlemDaPagina();
    // Has its own try so that the document is still closed after a failed drawing.
    try {
        vp.EndDocument();
    } catch (const rp::ReportPrinterError&) {
    }
}
