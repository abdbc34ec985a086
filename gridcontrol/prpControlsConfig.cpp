/*
 * Lets the user pick the text alignment of the grid's text box and combo box editors, one tab for
 * each. Both lists hold the same names in the same order, so an entry's index is itself the value
 * exchanged with the control. fill selects entries from the first selected control's jvk_txtAlign
 * and jvk_cboAlign, and apply writes the indexes back.
 */
#include "gridcontrol/prpControlsConfig.h"

#include "gridcontrol/CelvixDispatch.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace CelvixLib {

namespace {

// In order, so that an entry's position is the grid alignment it stands for.
const QStringList& alignmentNames() {
    // Built once and shared by both lists. Inserting or reordering a name would shift the stored
    // numbers: flexAlignRightTop is 6 because six names stand before it.
    static const QStringList names{
        QStringLiteral("flexAlignLeftTop"),      QStringLiteral("flexAlignLeftCenter"),
        QStringLiteral("flexAlignLeftBottom"),   QStringLiteral("flexAlignCenterTop"),
        QStringLiteral("flexAlignCenterCenter"), QStringLiteral("flexAlignCenterBottom"),
        QStringLiteral("flexAlignRightTop"),     QStringLiteral("flexAlignRightCenter"),
        QStringLiteral("flexAlignRightBottom"),  QStringLiteral("flexAlignGeneral")};
    return names;
}

// Adds a tab with a label and a filled list, and returns the list so the page can keep it. The tab
// page owns the list through the Qt parent chain.
QComboBox* alignmentList(const char* name, QTabWidget* tabs, const QString& caption) {
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Alinhamento:"), page));
    auto* list = new QComboBox(page);
    list->setObjectName(QLatin1String(name));
    list->addItems(alignmentNames());
    layout->addWidget(list);
    layout->addStretch();
    tabs->addTab(page, caption);
    return list;
}

} // namespace

prpControlsConfig::prpControlsConfig(QWidget* parent) : CelvixPropertyPage(parent) {
    setObjectName(QStringLiteral("prpControlsConfig"));
    setWindowTitle(QStringLiteral("Configuração dos Controles"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    cbo_txtAlinhamento = alignmentList("cbo_txtAlinhamento", SSTab1, QStringLiteral("Text Box"));
    cbo_cboAlinhamento = alignmentList("cbo_cboAlinhamento", SSTab1, QStringLiteral("Combo Box"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    // activated is emitted for a user's choice and not for setCurrentIndex, so loading the page in
    // fill does not mark it changed.
    for (QComboBox* list : {cbo_txtAlinhamento, cbo_cboAlinhamento}) {
        connect(list, &QComboBox::activated, this, [this] { setChanged(true); });
    }
}

void prpControlsConfig::fill() {
    QObject* c = firstSelected();
    QVariantList none;
    // A stored alignment outside 0 to 9 shows no entry.
    const auto select = [](QComboBox* list, int position) {
        // Index -1 clears the selection. With ten names, 9 selects flexAlignGeneral while 10
        // selects nothing.
        list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
    };
    select(cbo_txtAlinhamento,
           invokeByName(c, QStringLiteral("jvk_txtAlign"), InvokeKind::PropertyGet, none).toInt());
    select(cbo_cboAlinhamento,
           invokeByName(c, QStringLiteral("jvk_cboAlign"), InvokeKind::PropertyGet, none).toInt());
}

void prpControlsConfig::apply() {
    QObject* c = firstSelected();
    // The index goes out as an int with no translation, the reverse of what select does in fill.
    QVariantList txt{cbo_txtAlinhamento->currentIndex()};
    invokeByName(c, QStringLiteral("jvk_txtAlign"), InvokeKind::PropertyPut, txt);
    QVariantList cbo{cbo_cboAlinhamento->currentIndex()};
    invokeByName(c, QStringLiteral("jvk_cboAlign"), InvokeKind::PropertyPut, cbo);
}

} // namespace CelvixLib
