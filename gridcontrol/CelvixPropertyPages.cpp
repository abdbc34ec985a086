/*
 * Implements the font page and the dialog that hosts the control's property pages. The dialog
 * builds the pages, fills them from the selection, clears the changed flags this raised, and only
 * then listens to them, so Aplicar is enabled just while some page holds unapplied edits. OK and
 * Aplicar both go through applyChanged(), which writes changed pages back in tab order and stops
 * at the first refusal.
 */
#include "gridcontrol/CelvixPropertyPages.h"

#include "gridcontrol/CelvixError.h"
#include "gridcontrol/prpAbout.h"
#include "gridcontrol/prpConfig.h"
#include "gridcontrol/prpControlsConfig.h"
#include "platform/controls/StdFont.h"
#include "platform/ui/MsgBox.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace CelvixLib {

using zk::controls::StdFont;

CelvixFontPage::CelvixFontPage(QWidget* parent) : CelvixPropertyPage(parent) {
    setObjectName(QStringLiteral("StandardFont"));
    setWindowTitle(QStringLiteral("Fonte"));
    cboFonte = new QFontComboBox(this);
    cboFonte->setObjectName(QStringLiteral("cboFonte"));
    txtTamanho = new QDoubleSpinBox(this);
    txtTamanho->setObjectName(QStringLiteral("txtTamanho"));
    txtTamanho->setRange(1, 400);
    txtTamanho->setDecimals(2);
    const auto check = [this](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(QLatin1String(name));
        // clicked comes from the user and not from setChecked(), so fill() can set the boxes
        // without marking the page as changed.
        connect(c, &QCheckBox::clicked, this, [this] { setChanged(true); });
        return c;
    };
    chkNegrito = check("chkNegrito", QStringLiteral("Negrito"));
    chkItalico = check("chkItalico", QStringLiteral("Itálico"));
    chkSublinhado = check("chkSublinhado", QStringLiteral("Sublinhado"));
    chkTachado = check("chkTachado", QStringLiteral("Tachado"));
    // Unlike the check boxes, these two signals also fire when fill() sets a new value, so whoever
    // fills the page has to clear the changed flag afterwards.
    connect(cboFonte, &QFontComboBox::currentFontChanged, this, [this] { setChanged(true); });
    connect(txtTamanho, &QDoubleSpinBox::valueChanged, this, [this] { setChanged(true); });
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Fonte:"), cboFonte);
    form->addRow(QStringLiteral("Tamanho:"), txtTamanho);
    form->addRow(chkNegrito);
    form->addRow(chkItalico);
    form->addRow(chkSublinhado);
    form->addRow(chkTachado);
}

void CelvixFontPage::fill() {
    // A control without this property, or with another type in it, yields a null pointer, and the
    // fields then keep what they show.
    const auto* font = firstSelected()->property("jvk_Font").value<StdFont*>();
    if (!font) {
        return;
    }
    // The combo first selects the family used on screen, then its text is set back to the font's
    // own name. The order matters: apply() reads the text, and would otherwise store the screen
    // family in place of that name.
    cboFonte->setCurrentFont(QFont(StdFont::screenFamily(font->Name())));
    cboFonte->setEditText(font->Name());
    // The spin box rounds to two decimals and clamps to 1 to 400, so a size of 0.5 shows, and
    // would be applied, as 1.
    txtTamanho->setValue(font->Size());
    chkNegrito->setChecked(font->Bold());
    chkItalico->setChecked(font->Italic());
    chkSublinhado->setChecked(font->Underline());
    chkTachado->setChecked(font->Strikethrough());
}

// Builds a new font and completes it before setting the property, so the control receives all the
// attributes in one assignment and the font it held is not altered on the way.
void CelvixFontPage::apply() {
    QObject* control = firstSelected();
    auto* font = new StdFont(cboFonte->currentText(), txtTamanho->value(), control);
    font->setBold(chkNegrito->isChecked());
    font->setItalic(chkItalico->isChecked());
    font->setUnderline(chkSublinhado->isChecked());
    font->setStrikethrough(chkTachado->isChecked());
    control->setProperty("jvk_Font", QVariant::fromValue(font));
}

CelvixPropertyPages::CelvixPropertyPages(const QList<QObject*>& controls, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("CelvixPropertyPages"));
    setWindowTitle(QStringLiteral("Propriedades"));
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    pages_ = {new prpConfig(tabs), new prpControlsConfig(tabs), new CelvixFontPage(tabs),
              new prpAbout(tabs)};
    for (CelvixPropertyPage* page : pages_) {
        tabs->addTab(page, page->windowTitle());
    }
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdAplicar = new QPushButton(QStringLiteral("Aplicar"), this);
    cmdAplicar->setObjectName(QStringLiteral("cmdAplicar"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancelar);
    buttons->addWidget(cmdAplicar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);

    for (CelvixPropertyPage* page : pages_) {
        page->SelectionChanged(controls);
    }
    // Filling the fields is no edit of the designer's: the pages start unchanged.
    const auto refreshApply = [this] {
        bool any = false;
        for (const CelvixPropertyPage* page : pages_) {
            any = any || page->Changed();
        }
        cmdAplicar->setEnabled(any);
    };
    for (CelvixPropertyPage* page : pages_) {
        // Cleared before connecting, so no refresh runs here; the explicit call after the loop
        // gives Aplicar its first state.
        page->setChanged(false);
        connect(page, &CelvixPropertyPage::changedChanged, this, refreshApply);
    }
    refreshApply();
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (applyChanged()) {
            accept();
        }
    });
    // Cancelling drops only unapplied edits; what Aplicar has already written stays in the
    // control.
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAplicar, &QPushButton::clicked, this, [this] { applyChanged(); });
}

bool CelvixPropertyPages::applyChanged() {
    for (CelvixPropertyPage* page : pages_) {
        if (!page->Changed()) {
            continue;
        }
        try {
            // If this throws, the page's changed flag stays set, because ApplyChanges() clears it
            // only after writing. With pages 1 and 3 changed and 3 refusing, page 1 stays applied
            // and the next attempt writes page 3 alone.
            page->ApplyChanges();
        } catch (const CelvixError& e) {
            zk::ui::MsgBox(e.description(), zk::ui::vbCritical);
            return false;
        }
    }
    return true;
}

} // namespace CelvixLib
