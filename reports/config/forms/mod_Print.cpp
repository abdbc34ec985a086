/*
 * Launches the area format dialog on a sample that shows how the area prints, and supports the
 * configuration windows with a column warning, alignment conversions and picture pasting. An
 * alignment code passes through RetornaAlinhamentoGrade to a grid number from 0 to 8, which
 * AlinhamentoQt splits again into Qt flags. ColaFiguraRtf stands apart: it turns picture bytes
 * into an image held inside the rich text itself.
 */
#include "reports/config/forms/mod_Print.h"

#include "data/CStr.h"
#include "platform/reportprinter/Measure.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/FormatoArea.h"
#include "reports/config/forms/frmPrintFormat.h"
#include "reports/engine/mod_Print.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QUrl>

namespace mod_Print {

void AvisaColunasAlemDaPagina() {
    zk::ui::MsgBox(QStringLiteral("Atenção,\rO tamanho das colunas ultrapassou o tamanho da "
                                  "página, alguns dados não serão exibidos."),
                   zk::ui::vbInformation, QString::fromLatin1(zk::ui::kAppTitle));
}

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
    // Three rows to a column: right and middle give 2 * 3 + 1 = 7, left and top give 0.
    return coluna * 3 + linha;
}

Qt::Alignment AlinhamentoQt(int iGrade) {
    if (iGrade < 0 || iGrade > 8)
        iGrade = 0;
    // Undoes the column * 3 + row packing: 7 / 3 is 2, right, and 7 % 3 is 1, vertically centred.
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
    // Without a stored format the area prints in the report's document font: the sample shows it.
    const FormatoArea documento = FonteDocumentoImpressora();
    QFont fonte(TrimEspacos(f.fontName).isEmpty() ? documento.fontName : f.fontName);
    // Name and size fall back separately, so a format stored with a name but no size takes only
    // its size from the document font.
    fonte.setPointSizeF(f.fontSize > 0 ? f.fontSize : documento.fontSize);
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

bool ColaFiguraRtf(QTextEdit& rtb, const QByteArray& figura) {
    QBuffer buffer;
    buffer.setData(figura);
    buffer.open(QIODevice::ReadOnly);
    QImageReader leitor(&buffer);
    // The buffer has no file name, so the format comes from the bytes themselves.
    QByteArray formato = leitor.format().toLower();
    const QImage imagem = leitor.read();
    if (imagem.isNull())
        return false;
    QByteArray dados = figura;
    // Both names fold into jpeg, the subtype that the image/ address below must carry.
    if (formato == "jpg")
        formato = "jpeg";
    if (formato != "png" && formato != "jpeg" && formato != "gif") {
        // Other formats are encoded afresh from the decoded image, so the bytes and the type named
        // in the address agree.
        dados.clear();
        QBuffer saida(&dados);
        saida.open(QIODevice::WriteOnly);
        imagem.save(&saida, "PNG");
        formato = "png";
    }
    // The address is the picture itself: the body's HTML carries it to the store and to every
    // writer, where a resource of the document alone would be lost on save.
    const QString sEndereco = QStringLiteral("data:image/") + QString::fromLatin1(formato) +
                              QStringLiteral(";base64,") + QString::fromLatin1(dados.toBase64());
    // The decoded image is registered under the very address the inserted format names, so the
    // document finds it for drawing without decoding the address.
    rtb.document()->addResource(QTextDocument::ImageResource, QUrl(sEndereco), imagem);
    QTextImageFormat f;
    f.setName(sEndereco);
    f.setWidth(imagem.width());
    f.setHeight(imagem.height());
    // textCursor() hands back a copy: the edits reach the document at once, but the box's own
    // caret moves only with the setTextCursor call below.
    QTextCursor cursor = rtb.textCursor();
    cursor.removeSelectedText();
    cursor.insertImage(f);
    rtb.setTextCursor(cursor);
    return true;
}

} // namespace mod_Print
