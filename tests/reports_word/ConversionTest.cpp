/*
 * Checks the saved document as a reader lays it out. Each test builds pages through clsWord, and
 * Pdf saves them and has the office suite convert the file, so page counts, footer texts and paper
 * sizes are read from a real PDF instead of from the XML. Sections are added in print order, and
 * the tests put each one on a page of its own.
 */
#include "tests/reports_word/WordFixture.h"

using namespace zk::test;

// What a reader lays out from the written document, read through the office suite the setup
// installs.
class WordConversion : public WordFixture {
protected:
    void SetUp() override {
        // Asserted before the base SetUp: a fatal failure here keeps the test body from running,
        // so a machine without the converter gets this message instead of unrelated PDF errors.
        ASSERT_TRUE(HasOfficeConverter()) << "soffice is not installed: run scripts/setup.sh";
        WordFixture::SetUp();
    }

    QString Pdf(const QString& name) {
        Save(name);
        const QString pdf = ConvertWithOffice(dir.filePath(name), dir.path(), QStringLiteral("pdf"),
                                              QStringLiteral("pdf"));
        // EXPECT and not ASSERT, because gtest's ASSERT macros can't be used in a function that
        // returns a value.
        EXPECT_FALSE(pdf.isEmpty());
        KeepOutput(pdf);
        return pdf;
    }
};

TEST_F(WordConversion, NumbersThePagesInTheFooter) {
    clsHeaderFooter& hf = word.ConfigureHeaderFooter();
    hf.Configure(2, 1, 3, false);
    hf.Configure(1, 1, 3, false);
    word.SetFont(QStringLiteral("arial"), 9, false, false, false, QStringLiteral("0"));
    hf.SetText(1, 1, 2, QStringLiteral("Relatório"));
    hf.SetPageNofM(2, 2, 1, 3, QStringLiteral("Página"), QStringLiteral("de"));
    // As the generator writes a report: each section's table right after the section, since a
    // table goes where the insertion point stands, at the end of the document.
    for (short s = 1; s <= 3; ++s) {
        // StartDoc already gave section 1, so three sections need two additions.
        if (s > 1)
            word.Section(0).AddSection(1);
        clsTable& t = word.Section(s).Table(0);
        t.Add(1, 1);
        t.Cell(1, 1).SetText(QStringLiteral("Seção %1").arg(s));
    }
    const QString pdf = Pdf(QStringLiteral("tres-paginas.docx"));
    ASSERT_EQ(PdfPages(pdf), 3);
    for (int page = 1; page <= 3; ++page) {
        const QString text = PdfPageText(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Página %1 de 3").arg(page)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Relatório")));
        EXPECT_TRUE(text.contains(QStringLiteral("Seção %1").arg(page)));
    }
}

TEST_F(WordConversion, LaysLandscapeSectionsOnLandscapePages) {
    word.Section(0).AddSection(2);
    word.Section(0).AddSection(1);
    for (short s = 1; s <= 3; ++s)
        word.Section(s).Table(0).Add(2, 3);
    const QString pdf = Pdf(QStringLiteral("paisagem.docx"));
    ASSERT_EQ(PdfPages(pdf), 3);
    const struct {
        int page;
        bool landscape;
    } cases[] = {{1, false}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        const QSizeF size = PdfPageSize(pdf, c.page);
        EXPECT_EQ(size.width() > size.height(), c.landscape) << c.page;
        // 841.9 points is the long side of A4 (297 mm / 25.4 × 72); taking the larger side makes
        // the check hold for either orientation.
        EXPECT_NEAR(std::max(size.width(), size.height()), 841.9, 1.0) << c.page;
    }
}
