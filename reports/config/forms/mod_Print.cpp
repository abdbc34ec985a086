#include "reports/config/forms/mod_Print.h"

#include "data/CStr.h"
#include "platform/reportprinter/Measure.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/FormatoArea.h"
#include "reports/config/forms/frmPrintFormat.h"

namespace mod_Print {

int RetornaAlinhamentoGrade(int codigo) {
    using PrintVocabulary::Horizontal;
    using PrintVocabulary::Vertical;
    const PrintVocabulary::AlinhamentoInfo* a = PrintVocabulary::Alinhamento(codigo);
    if (!a)
        return 0;
    const int coluna = a->horizontal == Horizontal::Esquerda  ? 0
                       : a->horizontal == Horizontal::Direita ? 2
                                                              : 1;
    const int linha = a->vertical == Vertical::Superior ? 0 : a->vertical == Vertical::Meio ? 1 : 2;
    return coluna * 3 + linha;
}

Qt::Alignment AlinhamentoQt(int iGrade) {
    if (iGrade < 0 || iGrade > 8)
        iGrade = 0;
    const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[iGrade / 3] | vertical[iGrade % 3];
}

bool ConfiguraFonteArea(const QString& pkeySecao, bool habilitaFonte, bool habilitaAlinhamento,
                        bool habilitaCorDeFundo, PrintVocabulary::AreaImpressao area) {
    frmPrintFormat frm;
    frm.HabilitaFerramentas(habilitaFonte, habilitaAlinhamento, habilitaCorDeFundo);
    FormatoArea f;
    FormatoArea::Le(pkeySecao, area, f);
    QFont fonte(TrimEspacos(f.fontName).isEmpty() ? QStringLiteral("Times New Roman") : f.fontName);
    fonte.setPointSizeF(f.fontSize > 0 ? f.fontSize : 11);
    fonte.setBold(f.bold);
    fonte.setItalic(f.italic);
    fonte.setStrikeOut(f.strikethrough);
    fonte.setUnderline(f.underline);
    std::optional<QColor> corTexto;
    std::optional<QColor> corFundo;
    // A stored negative colour is a system-colour code: the sample keeps its own.
    if (const auto cor = FormatoArea::Cor(f.foreColor))
        corTexto = zk::reportprinter::FromBgr(*cor);
    if (const auto cor = FormatoArea::Cor(f.backColor))
        corFundo = zk::reportprinter::FromBgr(*cor);
    frm.DefineAmostra(fonte, corTexto, corFundo, RetornaAlinhamentoGrade(f.alinhamento));
    frm.iIndexAlinhamento = qint16(f.alinhamento);
    frm.psecao = area;
    frm.psPkeySecao = pkeySecao;
    zk::ui::ShowModal(frm);
    return frm.pbEfetuouOperacao;
}

} // namespace mod_Print
