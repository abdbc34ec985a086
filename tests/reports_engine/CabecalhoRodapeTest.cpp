/*
 * Checks what mod_Print puts in the header and footer margins: six configurable slots of text,
 * page number or logo, plus a stamp on superseded revisions. The printer tests finish a
 * ReportDocument first and only then call ImprimeCabecalhoRodape, which adds items to pages that
 * already exist, so the total in "Página 1 de 3" can be known. They then read the page model back
 * through Texto and Figuras, and in some cases the text of the converted PDF. The last test sends
 * the same call to a Word document and inspects the saved package instead.
 */
#include "tests/reports_engine/EngineFixture.h"

#include "platform/reportprinter/PageModel.h"
#include "platform/reportprinter/PdfConverter.h"
#include "platform/reportprinter/ReportDocument.h"
#include "reports/engine/mod_Print.h"
#include "reports/word/clsWord.h"
#include "tests/platform_word/DocxReader.h"

#include <QTemporaryDir>

namespace zk::test {
namespace {

namespace rp = zk::reportprinter;

// Finds the first text box whose whole text equals texto. Lines are joined with a space, so a text
// wrapped at a space still matches. The result points into page.items and holds only while the
// page is alive and unchanged; null means no such box.
const rp::TextBox* Texto(const rp::Page& page, const QString& texto) {
    for (const auto& item : page.items)
        if (const auto* box = std::get_if<rp::TextBox>(&item))
            if (box->lines.join(u' ') == texto)
                return box;
    return nullptr;
}

// Copies the page's pictures in item order. The logo tests compare them by index, so that order is
// part of what they check.
std::vector<rp::PictureBox> Figuras(const rp::Page& page) {
    std::vector<rp::PictureBox> figuras;
    for (const auto& item : page.items)
        if (const auto* p = std::get_if<rp::PictureBox>(&item))
            figuras.push_back(*p);
    return figuras;
}

class CabecalhoRodape : public EngineFixture {
protected:
    // A finished document of n pages with 2 cm side margins, 3 cm top and 2.5 cm bottom.
    void Documento(rp::ReportDocument& doc, int n) {
        doc.SetMarginLeft(QStringLiteral("2cm"));
        doc.SetMarginRight(QStringLiteral("2cm"));
        doc.SetMarginTop(QStringLiteral("3cm"));
        doc.SetMarginBottom(QStringLiteral("2.5cm"));
        doc.StartDocument();
        for (int i = 1; i <= n; ++i) {
            // StartDocument already gives the first page, so a break is needed only between
            // paragraphs: n = 3 makes two NewPage calls and three pages.
            if (i > 1)
                doc.NewPage();
            doc.AddParagraph(QStringLiteral("Corpo %1").arg(i));
        }
        doc.EndDocument();
    }

    // Converts the document as it stands now, so headers and footers must be added before this
    // call. The file goes into this test's own temporary folder, and the returned path is what
    // PdfPageText reads.
    QString Pdf(const rp::ReportDocument& doc, const QString& nome) {
        const QString path = dir.filePath(nome);
        rp::PdfConverter::Convert(doc, path);
        KeepOutput(path);
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(CabecalhoRodape, EveryPageCarriesItsSlotsAndPageNumber) {
    // Slots 01 to 03 are the header's left, centre and right, 04 to 06 the footer's. The digits
    // ending a prcr code match the index in TextosCabecalhoRodape: prcr0005 prints textos[5],
    // "HAZOP". The page number, prcr0008, is made for each page instead.
    Slots({{"01", "prcr0001"},
           {"02", "prcr0005"},
           {"03", "prcr0002"},
           {"04", "prcr0011"},
           {"05", "prcr0003"},
           {"06", "prcr0008"}});
    rp::ReportDocument doc;
    Documento(doc, 3);
    mod_Print::ImprimeCabecalhoRodape(&doc, "101", {}, {}, false, nullptr, 2);
    ASSERT_EQ(doc.PageCount(), 3);
    const QString pdf = Pdf(doc, QStringLiteral("cabecalho-rodape.pdf"));
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const rp::Page& page = doc.page(i);
        const QString pagina = QStringLiteral("Página %1 de 3").arg(i);
        // Header on the line half-way down the top margin, footer right below the text.
        const struct {
            QString texto;
            int alinhamento;
            double y;
        } vagas[] = {
            {"Contratante SA", 0, page.margins.top() / 2},
            {"HAZOP", 1, page.margins.top() / 2},
            {"Contratada Ltda", 2, page.margins.top() / 2},
            {"Rev-0-05/03/2024", 3, page.size.height() - page.margins.bottom()},
            {"Planta Norte", 4, page.size.height() - page.margins.bottom()},
            {pagina, 5, page.size.height() - page.margins.bottom()},
        };
        // All six boxes start at the left margin, so the horizontal place comes from align alone,
        // which equals the slot's position from 0 to 5. With a 3 cm top margin the header boxes
        // start 1.5 cm down the page.
        for (const auto& s : vagas) {
            const rp::TextBox* box = Texto(page, s.texto);
            ASSERT_NE(box, nullptr) << s.texto.toStdString();
            EXPECT_EQ(box->align, s.alinhamento);
            EXPECT_DOUBLE_EQ(box->rect.top(), s.y);
            EXPECT_DOUBLE_EQ(box->rect.left(), page.margins.left());
            EXPECT_EQ(box->style.size, 9);
            EXPECT_FALSE(box->style.bold);
        }
        const QString texto = PdfPageText(pdf, i);
        EXPECT_TRUE(texto.contains(pagina)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Corpo %1").arg(i)));
        EXPECT_FALSE(texto.contains(QStringLiteral("Revisão Superada")));
    }
}

TEST_F(CabecalhoRodape, RevisionTextsOfOpenAndClosedRevisions) {
    // 101 is revision 0, closed on 05/03/2024; 102 is revision 1, open.
    const struct {
        const char* revisao;
        QString numero, data, numeroData;
    } casos[] = {
        {"101", "Rev-0-", "Rev-05/03/2024", "Rev-0-05/03/2024"},
        {"102", "Rev-1-", "Rev-", "Rev-1-"},
    };
    for (const auto& c : casos) {
        mod_Print::TextosCabecalhoRodape textos;
        mod_Print::CarregaTextosCabecalhoRodape(textos, c.revisao);
        EXPECT_EQ(textos[9], c.numero) << c.revisao;
        EXPECT_EQ(textos[10], c.data) << c.revisao;
        EXPECT_EQ(textos[11], c.numeroData) << c.revisao;
        EXPECT_EQ(textos[1], "Contratante SA");
        EXPECT_EQ(textos[2], "Contratada Ltda");
        EXPECT_EQ(textos[3], "Planta Norte");
        EXPECT_EQ(textos[4], "RT-7");
        EXPECT_EQ(textos[5], "HAZOP");
        // These indices have no stored text: 6 and 7 belong to the logo codes, 8 to the page
        // number, and no slot code used here ends in 0.
        for (int vazio : {0, 6, 7, 8})
            EXPECT_TRUE(textos[size_t(vazio)].isEmpty()) << vazio;
    }
}

TEST_F(CabecalhoRodape, TheStampCentresOnEveryPageOnlyWhenSuperseded) {
    Slots({{"06", "prcr0008"}});
    for (bool superada : {true, false}) {
        rp::ReportDocument doc;
        Documento(doc, 2);
        mod_Print::ImprimeCabecalhoRodape(&doc, "101", {}, {}, superada, nullptr, 2);
        // The bool is formatted as 1 or 0, which gives each pass its own file name.
        const QString pdf = Pdf(doc, QStringLiteral("superada-%1.pdf").arg(superada));
        for (int i = 1; i <= 2; ++i) {
            SCOPED_TRACE(std::to_string(superada) + " page " + std::to_string(i));
            const rp::Page& page = doc.page(i);
            const rp::TextBox* carimbo = Texto(page, QStringLiteral("Revisão Superada"));
            EXPECT_EQ(PdfPageText(pdf, i).contains(QStringLiteral("Revisão Superada")), superada);
            if (!superada) {
                EXPECT_EQ(carimbo, nullptr);
                continue;
            }
            ASSERT_NE(carimbo, nullptr);
            EXPECT_EQ(carimbo->style.color, QColor(Qt::red));
            EXPECT_EQ(carimbo->style.size, 12);
            EXPECT_TRUE(carimbo->style.bold);
            EXPECT_EQ(carimbo->align, 7);
            // The centre is that of the whole page, not of the text area. With margins of 3 cm
            // above and 2.5 cm below, the text area's centre lies 0.25 cm lower, about 142 twips,
            // well outside the tolerance of 1.
            EXPECT_NEAR(carimbo->rect.center().x(), page.size.width() / 2, 1);
            EXPECT_NEAR(carimbo->rect.center().y(), page.size.height() / 2, 1);
            // The page text after it is black again on the next page.
            EXPECT_EQ(Texto(page, QStringLiteral("Página %1 de 2").arg(i))->style.color,
                      QColor(Qt::black));
        }
    }
}

TEST_F(CabecalhoRodape, LogosAtTheirOwnOrStoredSize) {
    Slots({{"01", "prcr0006"}, {"03", "prcr0007"}, {"05", "prcr0006"}, {"06", "prcr0007"}});
    // The prcl0002 size applies to the prcr0007 logo, which is usuario. The prcr0006 logo, estudo,
    // has no stored size here and falls back to its own.
    TamanhoLogo("prcl0002", 3, 1.5);
    const Logotipo estudo = Logotipo::DeBytes(PngPicture(120, 60));
    const Logotipo usuario = Logotipo::DeBytes(PngPicture(40, 40));
    rp::ReportDocument doc;
    Documento(doc, 2);
    mod_Print::ImprimeCabecalhoRodape(&doc, "101", usuario, estudo, false, nullptr, 2);
    KeepOutput(Pdf(doc, QStringLiteral("logotipos.pdf")));
    // Own size: the pixels at the picture's resolution.
    const QSizeF proprio = rp::ReportDocument::OwnSize(estudo.imagem);
    const double proprioW = proprio.width(), proprioH = proprio.height();
    // At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so 120 pixels give 1800 twips.
    EXPECT_NEAR(proprioW, 120 * 15.0, 1);
    for (int i = 1; i <= 2; ++i) {
        const rp::Page& page = doc.page(i);
        const double pw = page.size.width(), ph = page.size.height();
        const QMarginsF m = page.margins;
        // Logos are centred vertically in their margin, in the footer too, where texts instead
        // start at the margin's edge. The stored 3 by 1.5 cm is 1701 by 850.5 twips at 567 per cm,
        // and 425.25 is half that height. The square usuario picture takes this shape, so a stored
        // size overrides the picture's own proportions. Right-hand logos end at the right margin.
        const QRectF esperados[] = {
            {m.left(), m.top() / 2 - proprioH / 2, proprioW, proprioH},
            {pw - m.right() - 1701, m.top() / 2 - 425.25, 1701, 850.5},
            {pw / 2 - proprioW / 2, ph - m.bottom() / 2 - proprioH / 2, proprioW, proprioH},
            {pw - m.right() - 1701, ph - m.bottom() / 2 - 425.25, 1701, 850.5},
        };
        const auto figuras = Figuras(page);
        ASSERT_EQ(figuras.size(), std::size(esperados)) << i;
        for (size_t f = 0; f < figuras.size(); ++f) {
            SCOPED_TRACE(std::to_string(i) + " logo " + std::to_string(f));
            EXPECT_NEAR(figuras[f].rect.left(), esperados[f].left(), 0.01);
            EXPECT_NEAR(figuras[f].rect.top(), esperados[f].top(), 0.01);
            EXPECT_NEAR(figuras[f].rect.width(), esperados[f].width(), 0.01);
            EXPECT_NEAR(figuras[f].rect.height(), esperados[f].height(), 0.01);
        }
        // Logo slots carry no text.
        EXPECT_TRUE(rp::TextsOf(page).filter(QStringLiteral("Corpo")).size() == 1);
        EXPECT_EQ(rp::TextsOf(page).size(), 1);
    }
}

// A logo wider than its slot (a third of a portrait page's text, 17 cm here, less 3 points at
// each side) is drawn that wide, its proportions kept, the same on a landscape page: its own
// size of 1850 by 400 pixels, or a stored 9 by 1.5 cm.
TEST_F(CabecalhoRodape, ALogoWiderThanItsSlotIsDrawnAsWideAsTheSlot) {
    Slots({{"01", "prcr0006"}, {"06", "prcr0007"}});
    TamanhoLogo("prcl0002", 9, 1.5);
    const Logotipo estudo = Logotipo::DeBytes(PngPicture(1850, 400));
    const Logotipo usuario = Logotipo::DeBytes(PngPicture(40, 40));
    rp::ReportDocument doc;
    doc.SetMarginLeft(QStringLiteral("2cm"));
    doc.SetMarginRight(QStringLiteral("2cm"));
    doc.StartDocument();
    doc.AddParagraph(QStringLiteral("Corpo 1"));
    // The orientation is changed before NewPage so that it takes effect on the second page and
    // leaves the first one portrait.
    doc.SetOrientation(1);
    doc.NewPage();
    doc.AddParagraph(QStringLiteral("Corpo 2"));
    doc.EndDocument();
    mod_Print::ImprimeCabecalhoRodape(&doc, "101", usuario, estudo, false, nullptr, 2);
    KeepOutput(Pdf(doc, QStringLiteral("logos-largos.pdf")));
    const rp::Page& retrato = doc.page(1);
    // The slot width is taken from the portrait page and expected on both pages. In twips, 17 cm
    // is 9639, a third is 3213, and less 120 for the two 3-point gaps it is 3093.
    const double vaga =
        (retrato.size.width() - retrato.margins.left() - retrato.margins.right()) / 3 - 120;
    EXPECT_NEAR(vaga, 17 * rp::TwipsPerCm / 3 - 120, 1);
    for (int i = 1; i <= 2; ++i) {
        const rp::Page& page = doc.page(i);
        const auto figuras = Figuras(page);
        ASSERT_EQ(figuras.size(), 2u) << i;
        EXPECT_NEAR(figuras[0].rect.left(), page.margins.left(), 0.01) << i;
        EXPECT_NEAR(figuras[0].rect.width(), vaga, 0.01) << i;
        // The height shrinks by the same factor as the width: 3093 × 400 / 1850 is about 669
        // twips. The stored size below keeps its own 9 to 1.5 ratio, not that of the square
        // picture, giving 515.5.
        EXPECT_NEAR(figuras[0].rect.height(), vaga * 400 / 1850, 0.01) << i;
        EXPECT_NEAR(figuras[1].rect.right(), page.size.width() - page.margins.right(), 0.01) << i;
        EXPECT_NEAR(figuras[1].rect.width(), vaga, 0.01) << i;
        EXPECT_NEAR(figuras[1].rect.height(), vaga * 1.5 / 9, 0.01) << i;
    }
}

TEST_F(CabecalhoRodape, MissingRowsAndLogosLeaveTheirSlotsEmpty) {
    // No slot row at all, then logo slots without a logo or with a damaged one.
    for (bool comLinhas : {false, true}) {
        if (comLinhas)
            Slots({{"01", "prcr0006"}, {"04", "prcr0007"}, {"02", "prcrXX"}, {"03", "prcr0099"}});
        rp::ReportDocument doc;
        Documento(doc, 2);
        // The data begins like a PNG signature but holds no picture. It fills slot 01, while slot
        // 04 asks for the usuario logo, which is passed empty.
        const Logotipo danificado = Logotipo::DeBytes("\x89PNG not really");
        mod_Print::ImprimeCabecalhoRodape(&doc, "101", {}, danificado, true, nullptr, 2);
        for (int i = 1; i <= 2; ++i) {
            const rp::Page& page = doc.page(i);
            EXPECT_TRUE(Figuras(page).empty());
            // The stamp needs no slot row, so it still appears and shows that the call did run on
            // each page.
            EXPECT_EQ(rp::TextsOf(page), (QStringList{QStringLiteral("Corpo %1").arg(i),
                                                      QStringLiteral("Revisão Superada")}));
        }
    }
}

TEST_F(CabecalhoRodape, WordGetsHeaderAndFooterTablesWithFieldsAndPictures) {
    Slots({{"01", "prcr0006"},
           {"02", "prcr0004"},
           {"03", "prcr0009"},
           {"04", "prcr0007"},
           {"05", "prcr0010"},
           {"06", "prcr0008"}});
    TamanhoLogo("prcl0001", 3, 1.5);
    clsWord word;
    word.StartDoc(1);
    // With a null document and a clsWord the same routine writes to Word. The superseded flag is
    // true on purpose, so that the missing stamp checked further down means something.
    mod_Print::ImprimeCabecalhoRodape(nullptr, "101", Logotipo::DeBytes(PngPicture(40, 40)),
                                      Logotipo::DeBytes(PngPicture(120, 60)), true, &word, 2);
    const QString path = dir.filePath(QStringLiteral("cabecalho-rodape.docx"));
    ASSERT_TRUE(word.SaveAs(path));
    KeepOutput(path);
    Docx docx(path);
    ASSERT_TRUE(docx.opened);
    QString cabecalho, rodape;
    for (const QString& e : docx.entries) {
        if (e.startsWith(QStringLiteral("word/header")))
            cabecalho = e;
        if (e.startsWith(QStringLiteral("word/footer")))
            rodape = e;
    }
    ASSERT_FALSE(cabecalho.isEmpty());
    ASSERT_FALSE(rodape.isEmpty());
    const XmlNode h = docx.xml(cabecalho);
    const XmlNode f = docx.xml(rodape);
    ASSERT_EQ(h.all(QStringLiteral("w:tbl")).size(), 1u);
    ASSERT_EQ(f.all(QStringLiteral("w:tbl")).size(), 1u);
    const auto celulasH = h.all(QStringLiteral("w:tc"));
    const auto celulasF = f.all(QStringLiteral("w:tc"));
    ASSERT_EQ(celulasH.size(), 3u);
    ASSERT_EQ(celulasF.size(), 3u);
    EXPECT_FALSE(celulasH[0]->all(QStringLiteral("w:drawing")).empty());
    EXPECT_EQ(celulasH[1]->wordText(), "RT-7");
    EXPECT_EQ(celulasH[2]->wordText(), "Rev-0-");
    EXPECT_FALSE(celulasF[0]->all(QStringLiteral("w:drawing")).empty());
    EXPECT_EQ(celulasF[1]->wordText(), "Rev-05/03/2024");
    // Word numbers pages itself, so the cell must hold PAGE and NUMPAGES fields rather than fixed
    // figures.
    QStringList campos;
    for (const XmlNode* c : celulasF[2]->all(QStringLiteral("w:instrText")))
        campos << c->text.trimmed();
    EXPECT_EQ(campos, (QStringList{"PAGE", "NUMPAGES"}));
    EXPECT_TRUE(celulasF[2]->wordText().startsWith(QStringLiteral("Página ")));
    // Left, centred, right; the stamp is the printer's only.
    const QString alinhamentos[] = {"left", "center", "right"};
    for (int c = 0; c < 3; ++c) {
        // A cell without w:jc yields null here, so the assertion below reports it instead of
        // front() being called on an empty list.
        const XmlNode* jc = celulasH[size_t(c)]->all(QStringLiteral("w:jc")).empty()
                                ? nullptr
                                : celulasH[size_t(c)]->all(QStringLiteral("w:jc")).front();
        ASSERT_NE(jc, nullptr);
        EXPECT_EQ(jc->attr(QStringLiteral("w:val")), alinhamentos[c]);
    }
    EXPECT_FALSE(QString::fromUtf8(docx.entry(cabecalho) + docx.entry(rodape) +
                                   docx.entry(QStringLiteral("word/document.xml")))
                     .contains(QStringLiteral("Superada")));
    // Each comparison adds 0 or 1, so this counts the media entries: one for each of the two
    // logos.
    int midias = 0;
    for (const QString& e : docx.entries)
        midias += e.startsWith(QStringLiteral("word/media/"));
    EXPECT_EQ(midias, 2);
    // The study logo at 3 × 1.5 cm: 1080000 by 540000 EMU.
    const auto extensoes = celulasH[0]->all(QStringLiteral("wp:extent"));
    ASSERT_FALSE(extensoes.empty());
    EXPECT_EQ(extensoes.front()->attr(QStringLiteral("cx")), "1080000");
    EXPECT_EQ(extensoes.front()->attr(QStringLiteral("cy")), "540000");
}

} // namespace
} // namespace zk::test
