/*
 * Shows the current text of a worksheet cell above its text in the previous revision, both
 * read-only. The caller sets the field name, the current text and the key of the previous content
 * before showing the window. The show handler then fills the boxes, taking the current text from
 * the caller and the previous one from the itemConteudo table.
 */
#include "worksheet/forms/frmCadItensInfoConteudoRevisao.h"

#include "data/CorRevisao.h"
#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "worksheet/forms/CorBgr.h"
#include "worksheet/forms/Painel.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Read-only still lets the user select and copy the text. The scroll bar is always on, so both
// boxes keep the same text width whatever their length.
QPlainTextEdit* Caixa(QWidget* parent, const QString& nome) {
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(nome);
    t->setReadOnly(true);
    t->setFont(QFont(QStringLiteral("Arial"), 10));
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return t;
}

} // namespace

frmCadItensInfoConteudoRevisao::frmCadItensInfoConteudoRevisao(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCadItensInfoConteudoRevisao"));
    setWindowTitle(QStringLiteral("Informações de Alteração de Conteúdo"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* box = new QVBoxLayout(this);
    // The caption starts empty because psCampo is assigned after construction; showEvent puts it
    // in.
    panCampo = Painel(this, QStringLiteral("panCampo"), QString());
    SSPanel2 = Painel(this, QStringLiteral("SSPanel2"), QStringLiteral("Conteúdo Atual:"));
    txtConteudoNovo = Caixa(this, QStringLiteral("txtConteudoNovo"));
    SSPanel1 =
        Painel(this, QStringLiteral("SSPanel1"), QStringLiteral("Conteudo da Revisão Anterior:"));
    txtConteudoAnterior = Caixa(this, QStringLiteral("txtConteudoAnterior"));
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    QFont bold = cmdOK->font();
    bold.setBold(true);
    cmdOK->setFont(bold);
    // The list order is the order from top to bottom. Its type is spelled out because the members
    // are pointers to different classes, from which no common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{panCampo, SSPanel2, txtConteudoNovo, SSPanel1,
                                                      txtConteudoAnterior, cmdOK})
        box->addWidget(w);
    resize(424, 331); // 6360 x 4965 twips
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Ok, Enter or Esc closes the viewer.
    FiltroEnterEsc::Instalar(*this)->DefinePadrao(cmdOK);
}

// Runs at every show, so a reused dialog picks up inputs changed since the last time and queries
// the database again.
void frmCadItensInfoConteudoRevisao::showEvent(QShowEvent* event) {
    QPalette pal = txtConteudoNovo->palette();
    const int bgr = mod_Generic::CorConteudoAlterado.toInt();
    // Base is the colour a text edit paints behind its text; just the current text gets the
    // changed-content colour.
    pal.setColor(QPalette::Base, CorBgr(bgr));
    txtConteudoNovo->setPalette(pal);
    txtConteudoNovo->setPlainText(psItemConteudo);
    // Stays empty when no study or database is open, which leaves the lower box blank while the
    // current text is still shown.
    QString anterior;
    if (gEstudo && gEstudo->Database)
        anterior = gEstudo->Database->GetField(
            QStringLiteral("itco_descri"), QStringLiteral("itemConteudo"),
            QStringLiteral("itco_pkey = ?"), {psPkeyItemConteudoRevisaoAnterior});
    txtConteudoAnterior->setPlainText(anterior);
    panCampo->setText(psCampo);
    QDialog::showEvent(event);
}
