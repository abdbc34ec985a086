/*
 * Checks how the control loads its properties from a bag and saves them back, how it handles its
 * font, and how its logo behaves. Loading reads 13 properties in a fixed order, and a missing key
 * gives a default that can differ from the value a newly built control holds. A control site tells
 * the control whether it is in run mode or design mode, and hears about some property changes. The
 * logo depends on that mode and on the form being shown, so the logo tests that use a site set it
 * first, then load, then show.
 */
#include "CelvixFixture.h"

#include "platform/controls/ControlSite.h"
#include "platform/controls/MemoryPropertyBag.h"
#include "platform/controls/StdFont.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>

using namespace CelvixLib;
using zk::controls::MemoryPropertyBag;
using zk::controls::StdFont;

namespace {

// Plays the host: it answers the run mode question with the flag it was built with and keeps the
// names of reported property changes in order of arrival.
class RecordingSite : public zk::controls::ControlSite {
public:
    explicit RecordingSite(bool userMode) : userMode_(userMode) {}
    bool ambientUserMode() const override { return userMode_; }
    void propertyChanged(const QString& name) override { changed << name; }
    QStringList changed;

private:
    bool userMode_;
};

// A form that has not been shown yet, as when its control loads its properties.
class CelvixPersistence : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<QWidget>();
        grid = new Celvix(form.get());
    }
    std::unique_ptr<QWidget> form;
    Celvix* grid = nullptr;
};

// Nothing has been loaded yet, so some values differ from the load defaults: auto size is false
// here but true after reading an empty bag, and the combo alignment is 0 instead of 3.
TEST_F(CelvixPersistence, NewInstanceStartsFromTheStartValues) {
    EXPECT_FALSE(grid->jvk_AutoSize());
    EXPECT_FALSE(grid->jvk_AutoEditMode());
    EXPECT_EQ(grid->jvk_ZoomRowHeight(), 0);
    EXPECT_EQ(grid->jvk_cboAlign(), 0);
    EXPECT_EQ(grid->jvk_Font(), nullptr);
    EXPECT_EQ(grid->jvk_GetEditValue(), QString());
}

TEST_F(CelvixPersistence, MissingKeysLoadTheirDefaults) {
    MemoryPropertyBag bag;
    grid->ReadProperties(bag);
    EXPECT_TRUE(grid->jvk_AutoSize());
    EXPECT_FALSE(grid->jvk_NavegacaoAutomatica());
    EXPECT_EQ(grid->jvk_NavegacaoAutomatica_Key(), QString());
    EXPECT_EQ(grid->jvk_EditColor(), QString());
    EXPECT_TRUE(grid->jvk_AutoEditMode());
    EXPECT_EQ(grid->jvk_ZoomRowHeight(), 200);
    EXPECT_EQ(grid->jvk_ZoomColWidth(), 200);
    EXPECT_EQ(grid->jvk_ZoomFontSize(), 3);
    EXPECT_EQ(grid->jvk_FixedRowHeight(), QString());
    EXPECT_FALSE(grid->jvk_txtAutoSize());
    EXPECT_EQ(grid->jvk_txtAlign(), 0);
    EXPECT_EQ(grid->jvk_cboAlign(), 3);
    ASSERT_NE(grid->jvk_Font(), nullptr);
    EXPECT_EQ(grid->jvk_Font()->Name(), QStringLiteral("times new roman"));
    EXPECT_EQ(grid->jvk_Font()->Size(), 9);
    // The grid shares the loaded font object; the text editor copies it.
    EXPECT_EQ(grid->jvk_oFlexGrid->Font(), grid->jvk_Font());
    EXPECT_EQ(grid->jvk_oTextBox->font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(grid->jvk_oTextBox->font().pointSizeF(), 9);
    // Read in the order of the table.
    EXPECT_EQ(bag.readLog(),
              (QStringList{"jvk_AutoSize", "jvk_NavegacaoAutomatica", "jvk_NavegacaoAutomatica_Key",
                           "jvk_EditColor", "jvk_AutoEditMode", "jvk_ZoomRowHeight",
                           "jvk_ZoomColWidth", "jvk_ZoomFontSize", "jvk_FixedRowHeight", "jvk_Font",
                           "jvk_txtAutoSize", "jvk_txtAlign", "jvk_cboAlign"}));
}

TEST_F(CelvixPersistence, NamesLoadWithoutRegardToCase) {
    for (const QString& key : {QStringLiteral("jvk_autosize"), QStringLiteral("JVK_AUTOSIZE"),
                               QStringLiteral("jvk_autoSize")}) {
        MemoryPropertyBag bag;
        // Arguments are name, value and default. The stored false and 7 differ from the load
        // defaults true and 3, so a name that is not matched shows up at once.
        bag.write(key, false, true);
        bag.write(QStringLiteral("JVK_CBOALIGN"), 7, 3);
        Celvix g;
        g.ReadProperties(bag);
        EXPECT_FALSE(g.jvk_AutoSize()) << key.toStdString();
        EXPECT_EQ(g.jvk_cboAlign(), 7);
    }
}

TEST_F(CelvixPersistence, FixedRowHeightOverridesTheLoadedAutoSize) {
    MemoryPropertyBag bag;
    // Auto size is loaded first and the fixed row height ninth, so the height has the last word
    // and turns auto size off although the bag says true.
    bag.write(QStringLiteral("jvk_autosize"), true, true);
    bag.write(QStringLiteral("jvk_fixedrowheight"), QStringLiteral("300"), QString());
    grid->ReadProperties(bag);
    EXPECT_FALSE(grid->jvk_AutoSize());
    EXPECT_EQ(grid->jvk_FixedRowHeight(), QStringLiteral("300"));
}

TEST_F(CelvixPersistence, SaveWritesEveryPropertyInOrderAndRoundTrips) {
    // The values set here differ from the load defaults, so a property lost on the way would show
    // in the copy.
    grid->setJvk_AutoSize(false);
    grid->setJvk_NavegacaoAutomatica(true);
    grid->setJvk_NavegacaoAutomatica_Key(QStringLiteral("13"));
    grid->setJvk_EditColor(QStringLiteral("12648447"));
    grid->setJvk_AutoEditMode(false);
    grid->setJvk_ZoomRowHeight(650);
    grid->setJvk_ZoomColWidth(350);
    grid->setJvk_ZoomFontSize(2);
    grid->setJvk_txtAutoSize(true);
    grid->setJvk_txtAlign(1);
    grid->setJvk_cboAlign(4);
    StdFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    grid->setJvk_Font(&font);

    MemoryPropertyBag saved;
    grid->WriteProperties(saved);
    // The first name is saved as jvk_autoSize but asked for as jvk_AutoSize; the round trip below
    // relies on the bag ignoring case.
    EXPECT_EQ(saved.names(),
              (QStringList{"jvk_autoSize", "jvk_NavegacaoAutomatica", "jvk_NavegacaoAutomatica_Key",
                           "jvk_EditColor", "jvk_AutoEditMode", "jvk_ZoomRowHeight",
                           "jvk_ZoomColWidth", "jvk_ZoomFontSize", "jvk_FixedRowHeight", "jvk_Font",
                           "jvk_txtAutoSize", "jvk_txtAlign", "jvk_cboAlign"}));

    Celvix copy;
    copy.ReadProperties(saved);
    EXPECT_FALSE(copy.jvk_AutoSize());
    EXPECT_TRUE(copy.jvk_NavegacaoAutomatica());
    EXPECT_EQ(copy.jvk_NavegacaoAutomatica_Key(), QStringLiteral("13"));
    EXPECT_EQ(copy.jvk_EditColor(), QStringLiteral("12648447"));
    EXPECT_FALSE(copy.jvk_AutoEditMode());
    EXPECT_EQ(copy.jvk_ZoomRowHeight(), 650);
    EXPECT_EQ(copy.jvk_ZoomColWidth(), 350);
    EXPECT_EQ(copy.jvk_ZoomFontSize(), 2);
    EXPECT_TRUE(copy.jvk_txtAutoSize());
    EXPECT_EQ(copy.jvk_txtAlign(), 1);
    EXPECT_EQ(copy.jvk_cboAlign(), 4);
    ASSERT_NE(copy.jvk_Font(), nullptr);
    EXPECT_EQ(copy.jvk_Font()->Name(), QStringLiteral("Arial"));
    EXPECT_EQ(copy.jvk_Font()->Size(), 10);
    EXPECT_TRUE(copy.jvk_Font()->Bold());
    // Arial is drawn with its metric twin.
    EXPECT_EQ(QFontInfo(copy.jvk_oFlexGrid->view()->font()).family(),
              QStringLiteral("Liberation Sans"));

    // Values equal to their defaults are written too.
    Celvix fresh;
    MemoryPropertyBag empty;
    fresh.ReadProperties(empty);
    MemoryPropertyBag defaults;
    fresh.WriteProperties(defaults);
    EXPECT_EQ(defaults.names().size(), 13);
    // The fallbacks passed to read differ from the expected values, so a key that was not written
    // cannot pass as a saved default.
    EXPECT_TRUE(defaults.read(QStringLiteral("jvk_autosize"), false).toBool());
    EXPECT_EQ(defaults.read(QStringLiteral("jvk_cboalign"), 0).toInt(), 3);
    EXPECT_EQ(defaults.read(QStringLiteral("jvk_zoomfontsize"), 0).toInt(), 3);
}

TEST_F(CelvixPersistence, ValueOfTheWrongTypeFailsTheLoad) {
    MemoryPropertyBag bag;
    // Text that cannot become a number stops the load with error 13; the default 200 is not used
    // in its place.
    bag.write(QStringLiteral("jvk_ZoomRowHeight"), QStringLiteral("tall"), 200);
    EXPECT_EQ(errorOf([&] { grid->ReadProperties(bag); }), 13);
}

TEST_F(CelvixPersistence, UnderlineReachesTheGridButNotTheTextEditor) {
    MemoryPropertyBag bag;
    QFont f(QStringLiteral("Courier New"));
    f.setPointSize(11);
    f.setUnderline(true);
    f.setItalic(true);
    // The bag holds a plain QFont, which loading turns into the control's font. The grid view gets
    // it with underline; the editor gets italic and the substituted family but no underline.
    bag.write(QStringLiteral("jvk_Font"), f, QVariant());
    grid->ReadProperties(bag);
    EXPECT_TRUE(grid->jvk_oFlexGrid->view()->font().underline());
    EXPECT_FALSE(grid->jvk_oTextBox->font().underline());
    EXPECT_TRUE(grid->jvk_oTextBox->font().italic());
    EXPECT_EQ(grid->jvk_oTextBox->font().family(), QStringLiteral("Liberation Mono"));
}

TEST_F(CelvixPersistence, FontIsSharedByReference) {
    MemoryPropertyBag bag;
    grid->ReadProperties(bag);
    StdFont* font = grid->jvk_Font();
    // No setter on the control is called: changing the shared font object alone must reach the
    // grid's view.
    font->setName(QStringLiteral("Courier New"));
    EXPECT_EQ(grid->jvk_Font()->Name(), QStringLiteral("Courier New"));
    EXPECT_EQ(QFontInfo(grid->jvk_oFlexGrid->view()->font()).family(),
              QStringLiteral("Liberation Mono"));
}

TEST_F(CelvixPersistence, LogoHidesWhenTheFormLoadsInRunMode) {
    RecordingSite site(true);
    grid->setControlSite(&site);
    MemoryPropertyBag bag;
    grid->ReadProperties(bag);
    grid->ReadProperties(bag); // subscribes once
    // isHidden reports the logo's own flag, not that of its parents, so it can be false while the
    // form is still unshown.
    EXPECT_FALSE(grid->logo()->isHidden());
    form->show();
    EXPECT_TRUE(grid->logo()->isHidden());
}

TEST_F(CelvixPersistence, LogoNeverShowsOnAFormThatCreatesItsGridsInCode) {
    // A grid made with the form, and one added to a page that shows later.
    auto* page = new QWidget(form.get());
    page->hide();
    auto* later = new Celvix(page);
    form->show();
    // No site is set and no properties are loaded here, so hiding the logo must not depend on
    // either.
    EXPECT_TRUE(grid->logo()->isHidden());
    EXPECT_FALSE(grid->logo()->isVisible());
    page->show();
    EXPECT_TRUE(later->logo()->isHidden());
}

TEST_F(CelvixPersistence, LogoStaysCentredInDesignMode) {
    RecordingSite site(false);
    grid->setControlSite(&site);
    MemoryPropertyBag bag;
    grid->ReadProperties(bag);
    form->show();
    EXPECT_FALSE(grid->logo()->isHidden());
    // An odd size makes the halving round. With 201 wide and a logo of, for example, 100, the left
    // edge is 101 / 2 = 50.
    for (QSize size : {QSize(400, 300), QSize(201, 99)}) {
        grid->resize(size);
        QWidget* logo = grid->logo();
        EXPECT_EQ(logo->x(), (size.width() - logo->width()) / 2);
        EXPECT_EQ(logo->y(), (size.height() - logo->height()) / 2);
        EXPECT_EQ(grid->jvk_oFlexGrid->geometry(), QRect(QPoint(0, 0), size));
    }
}

TEST_F(CelvixPersistence, SomePropertySetsTellTheHost) {
    RecordingSite site(false);
    grid->setControlSite(&site);
    grid->setJvk_NavegacaoAutomatica(true);
    grid->setJvk_NavegacaoAutomatica_Key(QStringLiteral("13"));
    grid->setJvk_EditColor(QStringLiteral("1"));
    grid->setJvk_AutoSize(true);
    grid->setJvk_FixedRowHeight(QString());
    StdFont font;
    grid->setJvk_Font(&font);
    grid->setJvk_AutoEditMode(true);
    grid->setJvk_ZoomFontSize(1);
    grid->setJvk_txtAutoSize(true);
    grid->setJvk_txtAlign(1);
    grid->setJvk_cboAlign(1);
    // Only the first six setters called report a change; edit mode, zoom and the editor settings
    // stay silent. Names arrive in call order, and here auto size is spelled jvk_AutoSize, unlike
    // in a saved bag.
    EXPECT_EQ(site.changed,
              (QStringList{"jvk_NavegacaoAutomatica", "jvk_NavegacaoAutomatica_Key",
                           "jvk_EditColor", "jvk_AutoSize", "jvk_FixedRowHeight", "jvk_Font"}));
}

} // namespace
