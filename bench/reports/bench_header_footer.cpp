// Six header and footer slots and two logos drawn over a 200-page report and painted, beside a
// plain QPainter loop painting the same texts and pictures on the same pages. Prints the ratio.
#include "bench/reports/EstudoBench.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "platform/reportprinter/PagePainter.h"
#include "platform/reportprinter/ReportDocument.h"
#include "reports/engine/mod_Print.h"

#include <QBuffer>
#include <QDate>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace rp = zk::reportprinter;

namespace {

constexpr int kPaginas = 200;

// PNG bytes of a one-colour picture, made in memory so that both sides start from the same data.
QByteArray Png(int w, int h, QColor cor) {
    QImage imagem(w, h, QImage::Format_RGB32);
    imagem.fill(cor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

// A study copy with its identification, two logos (one at 3 × 1.5 cm) and six slots.
bool PreparaEstudo(const QTemporaryDir& dir) {
    if (!zk::bench::AbreEstudoModelo(dir, QStringLiteral("cabecalho.zuv")))
        return false;
    cls_Database& db = *gEstudo->Database;
    // Each pair is a slot position, which also serves as the row key, and the type of item shown
    // there.
    const char* vagas[][2] = {{"01", "prcr0006"}, {"02", "prcr0001"}, {"03", "prcr0011"},
                              {"04", "prcr0003"}, {"05", "prcr0008"}, {"06", "prcr0007"}};
    // The model's own rows are deleted first, so the values below are the ones in use. They have
    // to agree with the fixed texts of the plain loop: 5 March 2024 under key 101 is its
    // "Rev-0-05/03/2024".
    bool ok = db.sqlExec(QStringLiteral("DELETE FROM Estudo")) &&
              db.sqlExec(QStringLiteral("DELETE FROM Revisao")) &&
              db.sqlExec(QStringLiteral("INSERT INTO Estudo (estu_Pkey, estu_empresa, "
                                        "estu_planta) VALUES ('1', 'Contratante SA', 'Planta')")) &&
              db.sqlExec(QStringLiteral("INSERT INTO Revisao (revi_pkey, revi_sequen, "
                                        "revi_dtFechado) VALUES ('101', '01', ?)"),
                         {QDateTime(QDate(2024, 3, 5), QTime())}) &&
              db.sqlExec(QStringLiteral("INSERT INTO Print_ConfigureLogotipo (prcl_pkey, "
                                        "prcl_tipo_fkey, prcl_Largura, prcl_Altura) VALUES "
                                        "('prcl0002', 'prcl0002', 3, 1.5)"));
    // Testing ok first skips the remaining inserts after a failure.
    for (const auto& s : vagas)
        ok = ok && db.sqlExec(QStringLiteral("INSERT INTO Print_CabecalhoRodape (prcr_pkey, "
                                             "prcr_posicao, prcr_tipo_fkey) VALUES (?, ?, ?)"),
                              {QString::fromLatin1(s[0]), QString::fromLatin1(s[0]),
                               QString::fromLatin1(s[1])});
    return ok;
}

rp::ReportDocument Corpo() {
    rp::ReportDocument doc;
    doc.StartDocument();
    for (int i = 1; i <= kPaginas; ++i) {
        // Breaking before each page but the first gives 200 pages with no blank one at the start.
        if (i > 1)
            doc.NewPage();
        doc.AddParagraph(QStringLiteral("Corpo da página %1").arg(i));
    }
    doc.EndDocument();
    return doc;
}

// One A4 page at 72 dots per inch, painted in twips like the preview and the PDF.
struct Folha {
    QImage imagem{595, 842, QImage::Format_RGB32};
    void Pinta(const std::function<void(QPainter&)>& desenha) {
        // The same image serves every page, so the previous page is cleared first.
        imagem.fill(Qt::white);
        QPainter p(&imagem);
        // Maps the 11906 × 16838 twips of A4 onto the image, about 20 twips to a pixel: 1440
        // twips, one inch, become 72 pixels.
        p.scale(595.0 / 11906, 842.0 / 16838);
        desenha(p);
    }
};

// Ours and the plain loop, interleaved per iteration through the shared pair helper.
void CabecalhoRodape(benchmark::State& state) {
    // base stays without slots. ImprimeCabecalhoRodape works on doc, so the last lambda restores
    // doc from base and slots from earlier iterations do not pile up.
    const rp::ReportDocument base = Corpo();
    const Logotipo estudo = Logotipo::DeBytes(Png(240, 120, Qt::blue));
    const Logotipo usuario = Logotipo::DeBytes(Png(160, 160, Qt::red));
    // Decoded before the pair runs, so PNG decoding stays out of the plain loop's time.
    const QImage estudoSimples = QImage::fromData(Png(240, 120, Qt::blue));
    const QImage usuarioSimples = QImage::fromData(Png(160, 160, Qt::red));
    Folha folha;
    rp::ReportDocument doc;
    zk::bench::Par(
        state,
        [&] {
            // The slots are added to the whole document in one call, and the pages are painted
            // afterwards; both steps are part of the measured work.
            mod_Print::ImprimeCabecalhoRodape(&doc, QStringLiteral("101"), usuario, estudo, false,
                                              nullptr, 2);
            for (const rp::Page& page : doc.pages())
                folha.Pinta([&](QPainter& p) { rp::PaintPage(p, page, false); });
            return true;
        },
        [&] {
            QFont fonte(QStringLiteral("Arial"));
            fonte.setPixelSize(180); // 9 points in twips
            QFont corpo(QStringLiteral("Arial"));
            // The painter is scaled to twips, so pixel sizes are twips too: 200 is 10 points.
            corpo.setPixelSize(200);
            const QString textos[] = {QStringLiteral("Contratante SA"),
                                      QStringLiteral("Rev-0-05/03/2024"), QStringLiteral("Planta")};
            for (int i = 1; i <= kPaginas; ++i) {
                folha.Pinta([&](QPainter& p) {
                    p.setFont(corpo);
                    p.drawText(QPointF(1440, 1640), QStringLiteral("Corpo da página %1").arg(i));
                    // 3600 × 1800 twips keeps the 2:1 shape of the 240 × 120 picture.
                    p.drawImage(QRectF(1440, 270, 3600, 1800), estudoSimples);
                    // 3 × 1.5 cm at 567 twips to the centimetre is 1701 × 850.5, the size stored
                    // in Print_ConfigureLogotipo. The right edge, 8765 + 1701 = 10466, is also
                    // that of the text lines.
                    p.drawImage(QRectF(8765, 16063, 1701, 850.5), usuarioSimples);
                    p.setFont(fonte);
                    // The width is the page less two one-inch margins: 11906 - 2 × 1440 = 9026.
                    // Texts on one line share the rectangle and differ only in alignment.
                    const QRectF linhaCabecalho(1440, 720, 9026, 300);
                    const QRectF linhaRodape(1440, 15398, 9026, 300);
                    p.drawText(linhaCabecalho, Qt::AlignHCenter, textos[0]);
                    p.drawText(linhaCabecalho, Qt::AlignRight, textos[1]);
                    p.drawText(linhaRodape, Qt::AlignLeft, textos[2]);
                    // The one slot text that changes from page to page, so it is built inside the
                    // loop.
                    p.drawText(linhaRodape, Qt::AlignHCenter,
                               QStringLiteral("Página %1 de %2").arg(i).arg(kPaginas));
                });
            }
            return true;
        },
        [&] {
            doc = base; // a fresh copy for ours, outside the timing
            return true;
        });
}

} // namespace

int main(int argc, char** argv) {
    return zk::bench::RodaParComEstudo(argc, argv, "CabecalhoRodape", PreparaEstudo,
                                       CabecalhoRodape);
}
