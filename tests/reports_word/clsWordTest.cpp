/*
 * Drives clsWord from StartDoc through sections, inserted text and page references to SaveAs, then
 * reads the saved .docx back and checks its XML. Sections are reached through one shared cursor,
 * so a reference taken earlier points wherever the last Section(n) call went, and 0 means to stay
 * there. Failures take two routes: a request for something that does not exist throws WordError
 * and leaves the document as it was, while a file that cannot be written makes SaveAs ask the user
 * and return false on Cancel. The save tests need a folder that refuses writing and skip
 * themselves when none can be made.
 */
#include "tests/reports_word/WordFixture.h"

#include "platform/ui/MsgBox.h"
#include "platform/word/WordError.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>

#include <unistd.h>

using namespace zk::test;
using zk::word::WordError;

namespace {

std::vector<const XmlNode*> SectPrs(const XmlNode& body) {
    return body.all(QStringLiteral("w:sectPr"));
}

// The texts of the body's top-level paragraphs, section by section.
QStringList SectionTexts(const XmlNode& body) {
    // Starts with one entry because the last section has no paragraph to close it: its w:sectPr is
    // a direct child of the body. Two paragraphs that carry a w:sectPr thus give three entries,
    // and an empty last section gives an empty string.
    QStringList sections{QString()};
    for (const XmlNode* p :
         Children(*body.child(QStringLiteral("w:body")), QStringLiteral("w:p"))) {
        sections.last() += p->wordText();
        // A w:sectPr inside a paragraph ends the section with that paragraph, so the text is added
        // first and the next entry opened afterwards.
        if (Has(*p, QStringLiteral("w:sectPr")))
            sections << QString();
    }
    return sections;
}

} // namespace

class WordWriter : public WordFixture {};

TEST(WordWriterStart, StartsAnA4DocumentInTheOrientationAsked) {
    // The sizes are A4 in twips, 21.0 x 29.7 cm. StartDoc gives portrait only for 1 and landscape
    // for the other codes tried, whereas AddSection gives landscape only for 2. Code 0 therefore
    // means opposite things in the two calls.
    const struct {
        int code;
        const char* w;
        const char* h;
        const char* orient;
    } cases[] = {{1, "11906", "16838", ""},
                 {2, "16838", "11906", "landscape"},
                 {0, "16838", "11906", "landscape"},
                 {3, "16838", "11906", "landscape"}};
    for (const auto& c : cases) {
        RecordingUiHandler ui;
        QTemporaryDir dir;
        clsWord word;
        word.StartDoc(c.code);
        const QString path = dir.filePath(QStringLiteral("inicio.docx"));
        ASSERT_TRUE(word.SaveAs(path));
        const XmlNode body = Docx(path).body();
        const auto size = body.all(QStringLiteral("w:pgSz"));
        ASSERT_EQ(size.size(), 1u);
        EXPECT_EQ(size[0]->attr(QStringLiteral("w:w")), QLatin1String(c.w)) << c.code;
        EXPECT_EQ(size[0]->attr(QStringLiteral("w:h")), QLatin1String(c.h)) << c.code;
        EXPECT_EQ(size[0]->attr(QStringLiteral("w:orient")), QLatin1String(c.orient)) << c.code;
    }
}

TEST_F(WordWriter, SetsOneMarginOfEverySectionByItsCode) {
    const struct {
        int code;
        const char* attribute; // nullptr: nothing changes
    } cases[] = {{1, "w:left"},   {2, "w:right"}, {3, "w:top"},
                 {4, "w:bottom"}, {5, nullptr},   {0, nullptr}};
    for (const auto& c : cases) {
        clsWord w;
        w.StartDoc(1);
        // Gives all four sides a known 2 cm (1134 twips) first, so that a side changed by mistake
        // shows up against the 1.5 cm (850 twips) set below.
        for (int m = 1; m <= 4; ++m)
            w.SetMargin(m, 2.0f);
        // The new section is added after the margins are set and must take them over; the last
        // SetMargin must then reach both sections.
        w.Section(0).AddSection(2);
        w.SetMargin(c.code, 1.5f);
        const QString path = dir.filePath(QStringLiteral("margem%1.docx").arg(c.code));
        ASSERT_TRUE(w.SaveAs(path));
        const XmlNode body = Docx(path).body();
        const auto margins = body.all(QStringLiteral("w:pgMar"));
        ASSERT_EQ(margins.size(), 2u);
        for (const XmlNode* m : margins)
            for (const char* side : {"w:left", "w:right", "w:top", "w:bottom"}) {
                const bool changed =
                    c.attribute && QLatin1String(side) == QLatin1String(c.attribute);
                EXPECT_EQ(m->attr(QLatin1String(side)),
                          changed ? QStringLiteral("850") : QStringLiteral("1134"))
                    << c.code << side;
            }
    }
}

TEST_F(WordWriter, GivesTheUsableHeightAndWidthOfASection) {
    clsSection& s = word.Section(1);
    // The page less its margins: 29.7 - 2 - 2 = 25.7 cm high and 21.0 - 2 - 2 = 17 cm wide. In
    // landscape the two results change places.
    EXPECT_NEAR(s.Height(), 25.7, 1e-9);
    EXPECT_NEAR(s.Width(), 17.0, 1e-9);
    s.AddSection(2);
    // Same object as s, now pointing at section 2. That is why the last check asks for Section(1)
    // again instead of using s.
    clsSection& landscape = word.Section(2);
    EXPECT_NEAR(landscape.Height(), 17.0, 1e-9);
    EXPECT_NEAR(landscape.Width(), 25.7, 1e-9);
    // Code 2 is the right margin, so the width becomes 21.0 - 2 - 3 = 16 cm.
    word.SetMargin(2, 3.0f);
    EXPECT_NEAR(word.Section(1).Width(), 16.0, 1e-9);
}

TEST_F(WordWriter, SharesOneCursorPerLevelAndZeroKeepsTheNumber) {
    word.Section(0).AddSection(1);
    word.Section(0).AddSection(1);
    word.Section(0).AddSection(1);
    clsSection& a = word.Section(2);
    clsSection& b = word.Section(4);
    EXPECT_EQ(&a, &b);
    // a was taken for section 2 but now reads 4, because Section(4) moved the one cursor that both
    // names refer to.
    EXPECT_EQ(a.iSection, 4);
    word.Section(3);
    EXPECT_EQ(word.Section(0).iSection, 3);

    clsSection& s = word.Section(4);
    s.AddParagraph();
    s.Table(0).Add(2, 2);
    s.AddParagraph();
    s.Table(0).Add(2, 2);
    clsTable& t2 = s.Table(2);
    EXPECT_EQ(&s.Table(0), &t2);
    EXPECT_EQ(t2.iTable, 2);
    // Moves the table cursor back to 1, and t2 with it. The Add below must still end on the new
    // table 3 and not on 2.
    s.Table(1);
    EXPECT_EQ(s.Table(0).iTable, 1);
    t2.Add(1, 1); // the cursor follows the new table, whatever it pointed at
    EXPECT_EQ(t2.iTable, 3);

    clsCell& c = t2.Cell(1, 1);
    // Unlike Section(0) and Table(0), Cell(0, 0) does not keep the old numbers: row and column
    // become 0. The table and section numbers come down from the cursors above.
    EXPECT_EQ(&t2.Cell(0, 0), &c);
    EXPECT_EQ(c.iRow, 0);
    EXPECT_EQ(c.iCol, 0);
    EXPECT_EQ(c.iTable, 3);
    EXPECT_EQ(c.iSection, 4);
    EXPECT_EQ(&word.ConfigureHeaderFooter(), &word.ConfigureHeaderFooter());
}

TEST_F(WordWriter, RaisesADefinedErrorForWhatDoesNotExist) {
    word.Section(1).Table(0).Add(2, 3);
    const struct {
        const char* what;
        // Each call is wrapped so that it runs inside the try below, wherever along the chain the
        // error is raised. In the "section 0" case the cursor is first set to 0 by hand;
        // Section(0) then keeps that 0, and there is no such section to measure.
        std::function<void()> call;
    } cases[] = {
        {"section 5", [&] { word.Section(5).Height(); }},
        {"section 0", [&] { word.Section(1).iSection = 0, word.Section(0).Width(); }},
        {"table 2", [&] { word.Section(1).Table(2).Rows(); }},
        {"row 3", [&] { word.Section(1).Table(1).Cell(3, 1).SetText(QStringLiteral("x")); }},
        {"column 4", [&] { word.Section(1).Table(1).Cell(1, 4).BackColor(QStringLiteral("255")); }},
        {"merge into row 9", [&] { word.Section(1).Table(1).Cell(1, 1).MergeCell(9, 1); }},
        {"width of column 4", [&] { word.Section(1).Table(1).ColWidth(4, 2.0); }},
        {"heading rows 3", [&] { word.Section(1).Table(1).RepeatHeading(3); }},
        {"row before 7", [&] { word.Section(1).Table(1).AddRow(7, 0); }},
        {"move to section 4", [&] { word.Section(1).ChangePosition(4); }},
        {"negative width", [&] { word.Section(1).Table(1).ColWidth(1, -1.0); }},
        {"table of 0 rows", [&] { word.Section(1).Table(0).Add(0, 2); }},
        {"font size", [&] { word.SetFont(QString(), -3, false, false, false, QString()); }},
        {"header table",
         [&] { word.ConfigureHeaderFooter().SetText(1, 1, 1, QStringLiteral("x")); }},
        {"margin", [&] { word.SetMargin(1, 30.0f); }},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no error for " << c.what;
        } catch (const WordError& e) {
            EXPECT_FALSE(e.Description.isEmpty()) << c.what;
        }
    }
    // Nothing was half done: the table and the document are as they were.
    EXPECT_EQ(word.Section(1).Table(1).Rows(), 2);
    // The refused Add(0, 2) must not have left a table behind, and the refused 30 cm margin must
    // not have changed the usable width.
    EXPECT_EQ(word.Section(1).Table(0).Count(), 1);
    EXPECT_NEAR(word.Section(1).Width(), 17.0, 1e-9);

    // Without StartDoc there is nothing to count or measure, so these calls must throw too.
    clsWord fresh; // no document yet
    EXPECT_THROW(fresh.Section(1).Count(), WordError);
    EXPECT_THROW(fresh.PageNumber(), WordError);
}

TEST_F(WordWriter, AddsPortraitOrLandscapeSectionsAtTheEnd) {
    const struct {
        int code;
        bool landscape;
    } cases[] = {{2, true}, {1, false}, {7, false}, {0, false}};
    for (const auto& c : cases)
        word.Section(0).AddSection(c.code);
    EXPECT_EQ(word.Section(0).Count(), 5);
    const XmlNode body = Save(QStringLiteral("secoes.docx")).body();
    const auto sizes = body.all(QStringLiteral("w:pgSz"));
    ASSERT_EQ(sizes.size(), 5u);
    // Portrait is recognised by the missing w:orient, which reads as an empty string. Entry 0 is
    // the section the document started with, so case i is found at i + 1.
    EXPECT_EQ(sizes[0]->attr(QStringLiteral("w:orient")), QString());
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(sizes[i + 1]->attr(QStringLiteral("w:orient")) == QLatin1String("landscape"),
                  cases[i].landscape)
            << cases[i].code;
}

TEST_F(WordWriter, InsertsARichTextBodyInANewPortraitSectionOrInPlace) {
    word.Section(1).AddSection(2);
    // The first argument is the text itself, not a path. With false it goes into the current last
    // section, here the landscape one; with true it opens a portrait section first, which makes
    // three in all.
    word.InsertFile(QStringLiteral("<p>Primeiro anexo</p>"), false);
    word.InsertFile(QStringLiteral("<p><b>Segundo</b> anexo</p><p>linha 2</p>"), true);
    EXPECT_EQ(word.Section(0).Count(), 3);
    const XmlNode body = Save(QStringLiteral("anexos.docx")).body();
    // SectionTexts joins paragraphs without a separator, hence "anexolinha".
    EXPECT_EQ(SectionTexts(body), (QStringList{QString(), QStringLiteral("Primeiro anexo"),
                                               QStringLiteral("Segundo anexolinha 2")}));
    const auto sizes = body.all(QStringLiteral("w:pgSz"));
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes[1]->attr(QStringLiteral("w:orient")), QStringLiteral("landscape"));
    EXPECT_EQ(sizes[2]->attr(QStringLiteral("w:orient")), QString());
}

TEST_F(WordWriter, MovesAndDeletesSections) {
    // Lays out three sections: "Um" and "Dois" in portrait, then "Três" in a landscape one added
    // by hand, which is why the last InsertFile passes false.
    const auto build = [](clsWord& w) {
        w.StartDoc(1);
        w.InsertFile(QStringLiteral("Um"), false);
        w.InsertFile(QStringLiteral("Dois"), true);
        w.Section(0).AddSection(2);
        w.InsertFile(QStringLiteral("Três"), false);
    };
    // Moving section 2 to 1 and moving 1 to 2 give the same order. The last section behaves
    // differently: moving it to 1 puts its text in front of "Um" within section 1, and deleting it
    // only empties it, so three entries remain in both cases.
    const struct {
        const char* what;
        std::function<void(clsWord&)> act;
        QStringList texts;
    } cases[] = {
        // The last section gives its content; its page stays, empty.
        {"last to 1",
         [](clsWord& w) { w.Section(3).ChangePosition(1); },
         {QStringLiteral("TrêsUm"), QStringLiteral("Dois"), QString()}},
        {"2 to 1",
         [](clsWord& w) { w.Section(2).ChangePosition(1); },
         {QStringLiteral("Dois"), QStringLiteral("Um"), QStringLiteral("Três")}},
        {"1 to 2",
         [](clsWord& w) { w.Section(1).ChangePosition(2); },
         {QStringLiteral("Dois"), QStringLiteral("Um"), QStringLiteral("Três")}},
        {"delete 2",
         [](clsWord& w) { w.Section(2).Delete(); },
         {QStringLiteral("Um"), QStringLiteral("Três")}},
        {"delete last",
         [](clsWord& w) { w.Section(3).Delete(); },
         {QStringLiteral("Um"), QStringLiteral("Dois"), QString()}},
        {"delete last, then the trailing page",
         [](clsWord& w) {
             // The order matters: Delete empties the last section but leaves its page, and
             // DeleteLastPage then removes that page, so two sections remain.
             w.Section(3).Delete();
             w.DeleteLastPage();
         },
         {QStringLiteral("Um"), QStringLiteral("Dois")}},
    };
    for (const auto& c : cases) {
        clsWord w;
        build(w);
        c.act(w);
        const QString path = dir.filePath(QStringLiteral("mover.docx"));
        ASSERT_TRUE(w.SaveAs(path));
        EXPECT_EQ(SectionTexts(Docx(path).body()), c.texts) << c.what;
    }
}

// In the file, the layout of the last section sits at the end of the body and not in a paragraph.
// When the empty portrait section 3 goes, section 2 becomes the last one and must bring its
// landscape layout with it instead of taking over the portrait one.
TEST_F(WordWriter, KeepsTheLayoutOfTheSectionLeftWhenTheTrailingPageGoes) {
    word.Section(0).AddSection(2);
    word.InsertFile(QStringLiteral("Planilha"), false);
    word.Section(0).AddSection(1);
    word.DeleteLastPage();
    EXPECT_EQ(word.Section(0).Count(), 2);
    const XmlNode body = Save(QStringLiteral("ultima.docx")).body();
    const auto sizes = body.all(QStringLiteral("w:pgSz"));
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[1]->attr(QStringLiteral("w:orient")), QStringLiteral("landscape"));
}

TEST_F(WordWriter, MovingSectionsAndRowsLeavesTheClipboardAlone) {
    QGuiApplication::clipboard()->setText(QStringLiteral("do usuário"));
    clsTable& t = word.Section(1).Table(0);
    t.Add(2, 2);
    // Copies the layout of row 1 into a new last row. This and the section move below must work
    // without passing through the clipboard, where the user's text has to survive.
    t.AddRow(0, 1);
    word.Section(0).AddSection(1);
    word.Section(2).ChangePosition(1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("do usuário"));
}

TEST_F(WordWriter, CountsPagesAndPointsAnIndexAtTheRealPage) {
    EXPECT_EQ(word.PageNumber(), 1);
    word.Section(0).AddSection(1);
    EXPECT_EQ(word.PageNumber(), 2);
    // Taken while the document ends on page 2. The rows added afterwards lengthen the section but
    // must not move the mark.
    const QString mark = word.BookmarkPage();
    word.Section(2).Table(0).Add(1, 2);
    // Together with the first row this makes 121, enough to run over at least two more pages. The
    // check is a lower bound because the page number is an estimate.
    for (int i = 0; i < 120; ++i)
        word.Section(2).Table(1).AddRow(0, 0);
    EXPECT_GE(word.PageNumber(), 4);

    word.Section(0).AddSection(1);
    word.Section(3).Table(0).Add(1, 2);
    clsTable& index = word.Section(3).Table(1);
    index.Cell(1, 1).SetText(QStringLiteral("Planilha"));
    index.Cell(1, 2).SetPageReference(mark);
    // A name that BookmarkPage did not give is refused, and the cell must keep the reference it
    // already has: the Tokens check below finds just the one field.
    EXPECT_THROW(index.Cell(1, 2).SetPageReference(QStringLiteral("outro")), WordError);

    const Docx docx = Save(QStringLiteral("indice.docx"));
    const XmlNode body = docx.body();
    const auto starts = body.all(QStringLiteral("w:bookmarkStart"));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]->attr(QStringLiteral("w:name")), mark);
    const auto cells = RowCells(*body.all(QStringLiteral("w:tbl")).back(), 1);
    ASSERT_EQ(cells.size(), 2u);
    // The cell holds a PAGEREF field, which Word resolves from the bookmark, with a page number
    // stored as its present result. The w:updateFields setting checked below asks Word to refresh
    // such fields when it opens the file.
    EXPECT_EQ(Tokens(*cells[1]), QStringList{QStringLiteral("PAGEREF %1 \\h").arg(mark)});
    EXPECT_EQ(cells[1]->wordText(), QStringLiteral("2")); // the estimate until the reader lays out
    EXPECT_EQ(Prop(docx.xml(QStringLiteral("word/settings.xml")), QStringLiteral("w:updateFields")),
              QStringLiteral("true"));
}

TEST_F(WordWriter, ReportsTheFixedVersion) {
    EXPECT_EQ(word.WordVersion(), 16);
}

class WordSave : public WordFixture {
protected:
    // A folder nobody may write into, root included; empty when the machine cannot make one.
    QString ReadOnlyFolder() {
        // The old report has to be written before the permissions are taken away, since afterwards
        // no file can be created here. Read and execute stay on so that the tests can still list
        // the folder and read the file.
        const QString folder = dir.filePath(QStringLiteral("somente-leitura"));
        QDir().mkpath(folder);
        QFile old(QDir(folder).filePath(QStringLiteral("relatorio.docx")));
        if (!old.open(QIODevice::WriteOnly))
            return {};
        old.write("versão anterior");
        old.close();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup);
        // Root is not held back by permission bits, so the folder is also made immutable. It is
        // remembered only if chattr succeeded, so that TearDown undoes no more than was done.
        if (geteuid() == 0 &&
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0)
            m_immutable = folder;
        // Settles by trial whether writing is really refused, whatever the steps above reported.
        // If the probe can be created it is removed again, and the empty result tells the test to
        // skip.
        QFile probe(QDir(folder).filePath(QStringLiteral("sonda")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            return {};
        }
        return folder;
    }

    // The immutable flag has to go first, because permissions cannot be changed while it is set.
    // Write access is then given back so that the folder can be cleaned up. In a test that did not
    // make the folder, setPermissions just fails without effect.
    void TearDown() override {
        if (!m_immutable.isEmpty())
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_immutable});
        QFile::setPermissions(dir.filePath(QStringLiteral("somente-leitura")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString m_immutable;
};

TEST_F(WordSave, AFailedSaveAsksAndCancelLeavesTheOldFile) {
    const QString folder = ReadOnlyFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "no read-only folder can be made here";
    const QString target = QDir(folder).filePath(QStringLiteral("relatorio.docx"));
    word.Section(1).Table(0).Add(1, 1);

    // OK tries the save again and Cancel gives up. One Cancel therefore shows one box, while OK,
    // OK, Cancel shows three, and SaveAs returns false either way.
    const struct {
        std::deque<int> answers;
        int boxes;
    } cases[] = {{{zk::ui::vbCancel}, 1}, {{zk::ui::vbOK, zk::ui::vbOK, zk::ui::vbCancel}, 3}};
    for (const auto& c : cases) {
        // Drops the boxes of the previous case, which would otherwise be counted in this one.
        ui.clear();
        ui.messageAnswers = c.answers;
        EXPECT_FALSE(word.SaveAs(target));
        ASSERT_EQ(ui.messages.size(), c.boxes);
        const auto& box = ui.messages.front();
        EXPECT_TRUE(box.prompt.endsWith(
            QStringLiteral("\r\n\r\nVocê pode estar com este arquivo aberto. Caso isto ocorra, "
                           "feche-o antes de continuar")))
            << box.prompt.toStdString();
        EXPECT_TRUE(box.prompt.contains(target));
        EXPECT_EQ(box.style, zk::ui::vbOKCancel | zk::ui::vbExclamation);
        EXPECT_EQ(box.title, QStringLiteral("ZUV - KEL"));
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("versão anterior"));
        // Besides keeping its content, the old report must be the only file in the folder: a
        // failed save leaves no partial or temporary file next to it.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files),
                  QStringList{QStringLiteral("relatorio.docx")});
    }
}

// An existing file is no reason to ask: the box belongs to a failed write only. The exact
// comparison with "nova" also shows that nothing of the old content is left.
TEST_F(WordSave, ReplacesAnExistingFileWithoutAsking) {
    const QString target = dir.filePath(QStringLiteral("relatorio.docx"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("versão anterior");
    old.close();
    word.Section(1).Table(0).Add(1, 1);
    word.Section(1).Table(1).Cell(1, 1).SetText(QStringLiteral("nova"));
    const Docx docx = Save(QStringLiteral("relatorio.docx"));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(docx.body().wordText(), QStringLiteral("nova"));
}
