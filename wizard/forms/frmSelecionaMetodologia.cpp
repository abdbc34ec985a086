/*
 * Lets the user pick the methodology of a new study, one button for each. The constructor builds
 * the buttons from the kBotoes table and tags them with a CodigoMetodologia property. eventFilter
 * reads that tag to show the matching description as the mouse or the focus moves, and a click
 * goes to Escolhe, which records the code and accepts. When the dialog is left without a choice,
 * peMetodologia stays 0 and pbEfetuouOperacao stays false.
 */
#include "wizard/forms/frmSelecionaMetodologia.h"

#include "data/forms/FiltroEnterEsc.h"
#include "wizard/TextosMetodologia.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One row of the button table. membro is a pointer to a member of the dialog, which lets a single
// loop create each button and store it in its own public field.
struct BotaoMetodologia {
    QPushButton* frmSelecionaMetodologia::*membro;
    const char* nome;
    const char16_t* titulo;
    int codigo;
    bool hazop;
};

// The order here is the order on screen and is independent of the codes: code 2 comes first, then
// 1, then 3 to 7. Each title marks a different letter with & (H, A, P, F, C, W, E), so the Alt
// shortcuts do not collide.
constexpr BotaoMetodologia kBotoes[] = {
    {&frmSelecionaMetodologia::cmdHazopPalavrasGuia, "cmdHazopPalavrasGuia", u"&HAZOP tradicional",
     2, true},
    {&frmSelecionaMetodologia::cmdHazop, "cmdHazop", u"H&AZOP baseado no conhecimento", 1, true},
    {&frmSelecionaMetodologia::cmdPHA, "cmdPHA", u"&PHA", 3, false},
    {&frmSelecionaMetodologia::cmdFMEA, "cmdFMEA", u"&FMEA", 4, false},
    {&frmSelecionaMetodologia::cmdHACCP, "cmdHACCP", u"HA&CCP", 5, false},
    {&frmSelecionaMetodologia::cmdWhatIf, "cmdWhatIf", u"&WHAT-IF", 6, false},
    {&frmSelecionaMetodologia::cmdCheckList, "cmdCheckList", u"C&HECK-LIST", 7, false},
};

} // namespace

frmSelecionaMetodologia::frmSelecionaMetodologia(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSelecionaMetodologia"));
    setWindowTitle(QStringLiteral("Selecione uma metodologia para o novo estudo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);

    SSPanel2 = new QFrame(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2->setFrameShape(QFrame::StyledPanel);
    auto* coluna = new QVBoxLayout;
    for (const BotaoMetodologia& b : kBotoes) {
        auto* botao = new QPushButton(QString::fromUtf16(b.titulo), SSPanel2);
        botao->setObjectName(QLatin1String(b.nome));
        QFont negrito = botao->font();
        negrito.setBold(true);
        botao->setFont(negrito);
        botao->setMinimumSize(173, 33);
        // This property is what eventFilter recognises a methodology button by. A button without
        // it would never show a description.
        botao->setProperty("CodigoMetodologia", b.codigo);
        if (b.hazop)
            botao->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 255)"));
        // The filter is installed before panMetodologiaDesc exists. That works because enter and
        // focus events reach these buttons only once the dialog is shown, after the constructor
        // has finished.
        botao->installEventFilter(this);
        // The code is captured by value, so each button's lambda keeps its own number after the
        // loop has moved on.
        const int codigo = b.codigo;
        connect(botao, &QPushButton::clicked, this, [this, codigo] { Escolhe(codigo); });
        // The button fields have no initial value in the class, so a field without a row in
        // kBotoes would stay an uninitialised pointer.
        this->*(b.membro) = botao;
        coluna->addWidget(botao);
    }
    coluna->addStretch(1);

    panMetodologiaDesc = new QLabel(SSPanel2);
    panMetodologiaDesc->setObjectName(QStringLiteral("panMetodologiaDesc"));
    panMetodologiaDesc->setWordWrap(true);
    panMetodologiaDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panMetodologiaDesc->setFrameShape(QFrame::Panel);
    panMetodologiaDesc->setFrameShadow(QFrame::Sunken);
    panMetodologiaDesc->setMargin(8);
    // The fixed size keeps the dialog from changing its layout as descriptions of different
    // lengths come and go.
    panMetodologiaDesc->setFixedSize(293, 249);
    panMetodologiaDesc->installEventFilter(this);

    auto* dentro = new QHBoxLayout(SSPanel2);
    dentro->addLayout(coluna);
    dentro->addWidget(panMetodologiaDesc, 1);
    SSPanel2->installEventFilter(this);

    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->installEventFilter(this);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* baixo = new QHBoxLayout;
    baixo->addStretch(1);
    baixo->addWidget(cmdCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(SSPanel2);
    raiz->addLayout(baixo);
    installEventFilter(this);
    FiltroEnterEsc::Instalar(*this, FiltroEnterEsc::EscCancela, false);

    pbEfetuouOperacao = false;
    panMetodologiaDesc->clear();
}

// Watches the buttons, the panel, the description label, Cancelar and the dialog itself. The last
// enter or focus event wins: with the focus on PHA and the mouse moving onto FMEA, the description
// changes to that of code 4.
bool frmSelecionaMetodologia::eventFilter(QObject* obj, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t == QEvent::Enter || t == QEvent::FocusIn) {
        auto* w = qobject_cast<QWidget*>(obj);
        // Reading a property that was never set gives an invalid QVariant, which separates the
        // methodology buttons from the other watched widgets. Those clear the text only in the
        // listed cases; the mouse entering Cancelar is not one of them, while the focus reaching
        // it is.
        const QVariant codigo = w ? w->property("CodigoMetodologia") : QVariant();
        if (codigo.isValid())
            panMetodologiaDesc->setText(
                mod_TextosMetodologia::DescricaoMetodologia(codigo.toInt()));
        else if ((t == QEvent::Enter &&
                  (obj == this || obj == SSPanel2 || obj == panMetodologiaDesc)) ||
                 (t == QEvent::FocusIn && obj == cmdCancelar))
            panMetodologiaDesc->clear();
    }
    // The event is passed on and not consumed, so buttons still get their normal hover and focus
    // handling.
    return QDialog::eventFilter(obj, event);
}

void frmSelecionaMetodologia::Escolhe(int codigo) {
    // Both results are set before accept, so they are in place when the caller regains control.
    peMetodologia = codigo;
    pbEfetuouOperacao = true;
    accept();
}
