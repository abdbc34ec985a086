/*
 * Builds a settings page for a grid control and carries values between its boxes and the first
 * selected control. Properties are reached by name through invokeByName, so the names passed here
 * must match those the control answers to. The constructor makes the boxes, layout, tab order and
 * signals; fill reads the control into the boxes and apply writes them back. Signals keep the
 * fixed height and its tick box in step, and of those two apply writes just the height.
 */
#include "gridcontrol/prpConfig.h"

#include "gridcontrol/CelvixDispatch.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace CelvixLib {

namespace {

// The object name repeats the member's name, so the box can be looked up by it; the parent owns
// the box.
QLineEdit* textBox(const char* name, QWidget* parent) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(QLatin1String(name));
    return t;
}

QCheckBox* checkBox(const char* name, const QString& caption, QWidget* parent) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

// Wraps the single value in the argument list. Text boxes pass strings and tick boxes pass bools;
// nothing is converted or range-checked here, so typed text reaches the dispatcher unchanged.
void put(QObject* control, const char* property, const QVariant& value) {
    QVariantList args{value};
    invokeByName(control, QLatin1String(property), InvokeKind::PropertyPut, args);
}

// Returns the raw QVariant; fill converts it with toString or toBool.
QVariant get(QObject* control, const char* property) {
    QVariantList args;
    return invokeByName(control, QLatin1String(property), InvokeKind::PropertyGet, args);
}

} // namespace

prpConfig::prpConfig(QWidget* parent) : CelvixPropertyPage(parent) {
    setObjectName(QStringLiteral("prpConfig"));
    setWindowTitle(QStringLiteral("Configuração"));
    chkjvk_NavegacaoAutomatica =
        checkBox("chkjvk_NavegacaoAutomatica", QStringLiteral("Navegação Automática"), this);
    txtjvk_NavegacaoAutomatica_Key = textBox("txtjvk_NavegacaoAutomatica_Key", this);
    txtjvk_EditColor = textBox("txtjvk_EditColor", this);
    chkjvk_AutoSize =
        checkBox("chkjvk_AutoSize", QStringLiteral("Redimensionamento Automático"), this);
    txtjvk_ZoomFontSize = textBox("txtjvk_ZoomFontSize", this);
    txtjvk_ZoomColWidth = textBox("txtjvk_ZoomColWidth", this);
    txtjvk_ZoomRowHeight = textBox("txtjvk_ZoomRowHeight", this);
    chk_TamanhoFixo =
        checkBox("chk_TamanhoFixo", QStringLiteral("Tamanho Fixo para as Linhas"), this);
    txtjvk_FixedRowHeight = textBox("txtjvk_FixedRowHeight", this);

    // Left: navigation, colour and fixed height; right: automatic sizing and zoom.
    auto* left = new QVBoxLayout;
    left->addWidget(chkjvk_NavegacaoAutomatica);
    left->addWidget(new QLabel(QStringLiteral("Tecla p/ Navegação Automática"), this));
    left->addWidget(txtjvk_NavegacaoAutomatica_Key);
    left->addWidget(new QLabel(QStringLiteral("Cor de Fundo de edição"), this));
    left->addWidget(txtjvk_EditColor);
    left->addWidget(chk_TamanhoFixo);
    left->addWidget(txtjvk_FixedRowHeight);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(chkjvk_AutoSize);
    right->addWidget(new QLabel(QStringLiteral("Zoom - Incrementar Tamanho Fonte"), this));
    right->addWidget(txtjvk_ZoomFontSize);
    right->addWidget(new QLabel(QStringLiteral("Zoom - Incrementar Tamanho Coluna"), this));
    right->addWidget(txtjvk_ZoomColWidth);
    right->addWidget(new QLabel(QStringLiteral("Zoom - Incrementar Tamanho da Linha"), this));
    right->addWidget(txtjvk_ZoomRowHeight);
    right->addStretch();
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left);
    columns->addLayout(right);

    // Without this chain Tab would follow creation order, where the fixed height's tick box
    // precedes its text box; here the text box comes first and the tick box ends the round.
    setTabOrder(chkjvk_NavegacaoAutomatica, txtjvk_NavegacaoAutomatica_Key);
    setTabOrder(txtjvk_NavegacaoAutomatica_Key, txtjvk_EditColor);
    setTabOrder(txtjvk_EditColor, chkjvk_AutoSize);
    setTabOrder(chkjvk_AutoSize, txtjvk_ZoomFontSize);
    setTabOrder(txtjvk_ZoomFontSize, txtjvk_ZoomColWidth);
    setTabOrder(txtjvk_ZoomColWidth, txtjvk_ZoomRowHeight);
    setTabOrder(txtjvk_ZoomRowHeight, txtjvk_FixedRowHeight);
    setTabOrder(txtjvk_FixedRowHeight, chk_TamanhoFixo);

    // textChanged fires for setText as well as for typing, so fill also runs this handler whenever
    // it alters a text.
    for (QLineEdit* t : {txtjvk_NavegacaoAutomatica_Key, txtjvk_EditColor, txtjvk_ZoomFontSize,
                         txtjvk_ZoomColWidth, txtjvk_ZoomRowHeight, txtjvk_FixedRowHeight}) {
        connect(t, &QLineEdit::textChanged, this, [this] { setChanged(true); });
    }
    // clicked comes from the user and not from setChecked, so fill does not trigger this.
    // chk_TamanhoFixo is left out because unticking it clears the height, and that text change
    // marks the page.
    for (QCheckBox* c : {chkjvk_NavegacaoAutomatica, chkjvk_AutoSize}) {
        connect(c, &QCheckBox::clicked, this, [this] { setChanged(true); });
    }
    // The tick follows the text: "30" sets it, an empty or all-blank text clears it. setChecked
    // emits no clicked, so this cannot loop with the handler below.
    connect(txtjvk_FixedRowHeight, &QLineEdit::textChanged, this, [this](const QString& text) {
        chk_TamanhoFixo->setChecked(!text.trimmed().isEmpty());
    });
    connect(chk_TamanhoFixo, &QCheckBox::clicked, this, [this](bool checked) {
        if (!checked) {
            txtjvk_FixedRowHeight->clear();
        }
    });
}

// chk_TamanhoFixo is not set here; the height's own text change ticks or unticks it.
void prpConfig::fill() {
    QObject* c = firstSelected();
    txtjvk_ZoomRowHeight->setText(get(c, "jvk_ZoomRowHeight").toString());
    txtjvk_ZoomColWidth->setText(get(c, "jvk_ZoomColWidth").toString());
    txtjvk_ZoomFontSize->setText(get(c, "jvk_ZoomFontSize").toString());
    chkjvk_AutoSize->setChecked(get(c, "jvk_AutoSize").toBool());
    txtjvk_EditColor->setText(get(c, "jvk_EditColor").toString());
    txtjvk_NavegacaoAutomatica_Key->setText(get(c, "jvk_NavegacaoAutomatica_Key").toString());
    chkjvk_NavegacaoAutomatica->setChecked(get(c, "jvk_NavegacaoAutomatica").toBool());
    txtjvk_FixedRowHeight->setText(get(c, "jvk_FixedRowHeight").toString());
}

// Writes all eight properties whether edited or not. The fixed-height tick has no property of its
// own: an unticked box has already emptied the height text.
void prpConfig::apply() {
    QObject* c = firstSelected();
    put(c, "jvk_ZoomRowHeight", txtjvk_ZoomRowHeight->text());
    put(c, "jvk_ZoomColWidth", txtjvk_ZoomColWidth->text());
    put(c, "jvk_ZoomFontSize", txtjvk_ZoomFontSize->text());
    put(c, "jvk_AutoSize", chkjvk_AutoSize->isChecked());
    put(c, "jvk_EditColor", txtjvk_EditColor->text());
    put(c, "jvk_NavegacaoAutomatica_Key", txtjvk_NavegacaoAutomatica_Key->text());
    put(c, "jvk_NavegacaoAutomatica", chkjvk_NavegacaoAutomatica->isChecked());
    // Last, so a fixed height turns automatic sizing off whatever its box said.
    put(c, "jvk_FixedRowHeight", txtjvk_FixedRowHeight->text());
}

} // namespace CelvixLib
