/*
 * Lets the user pick a print template from a combo box filled from the library, add one new
 * template to the list or delete the selected one. The choice leaves the dialog through the public
 * result fields, which cmdOK_Click fills just before it accepts. chaveNova_ and descricaoNova_
 * remember the one template that so far exists in the list alone, and the button handlers consult
 * or update them, so they have to be kept in step with the combo box.
 */
#include "reports/config/forms/frmPrintInformaTemplate.h"

#include "data/ErrorReporter.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/cls_Print.h"
#include "reports/config/forms/frmPrintNovoTemplate.h"
#include "shell/JanelaPequena.h"
#include "wizard/forms/PromptAssistente.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmPrintInformaTemplate::frmPrintInformaTemplate(QWidget* parent) : QDialog(parent) {
    auto* SSPanel5 = new QLabel(QStringLiteral("Modelo"), this);
    SSPanel5->setObjectName(QStringLiteral("SSPanel5"));
    SSPanel5->setFrameShape(QFrame::Panel);
    SSPanel5->setFrameShadow(QFrame::Raised);
    cboTemplates = new QComboBox(this);
    cboTemplates->setObjectName(QStringLiteral("cboTemplates"));
    cboTemplates->setToolTip(QStringLiteral(
        "Caso deseje alterar o conteúdo de um modelo, você deve primeiro aplicá-lo para indicar "
        "ao programa qual é o modelo a ser alterado."));
    // Integer arithmetic: 6090 / 15 is 406, less 120 gives a minimum of 286 pixels.
    cboTemplates->setMinimumWidth(6090 / 15 - 120);
    cmdNovo = new QPushButton(QStringLiteral("Novo Modelo"), this);
    cmdNovo->setObjectName(QStringLiteral("cmdNovo"));
    cmdExcluirTemplate = new QPushButton(QStringLiteral("Excluir Modelo"), this);
    cmdExcluirTemplate->setObjectName(QStringLiteral("cmdExcluirTemplate"));
    cmdOK = PromptAssistente::BotaoOk(*this);
    cmdCancelar = PromptAssistente::BotaoCancelar(*this);

    auto* linha = new QHBoxLayout;
    linha->addWidget(SSPanel5);
    linha->addWidget(cboTemplates, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cmdNovo);
    botoes->addWidget(cmdExcluirTemplate);
    botoes->addStretch();
    botoes->addWidget(cmdOK);
    botoes->addWidget(cmdCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(linha);
    raiz->addLayout(botoes);
    PromptAssistente::Configura(*this, "frmPrintInformaTemplate",
                                QStringLiteral("Modelos de Impressão"));

    connect(cmdOK, &QPushButton::clicked, this, &frmPrintInformaTemplate::cmdOK_Click);
    connect(cmdNovo, &QPushButton::clicked, this, &frmPrintInformaTemplate::cmdNovo_Click);
    connect(cmdExcluirTemplate, &QPushButton::clicked, this,
            &frmPrintInformaTemplate::cmdExcluirTemplate_Click);

    int nenhum = -1;
    cls_Print().CarregaTemplates(*cboTemplates, nenhum);
}

void frmPrintInformaTemplate::cmdOK_Click() {
    if (cboTemplates->currentIndex() < 0)
        return;
    psPkeyTemplate = cboTemplates->currentData().toString();
    // The description goes out only when the chosen key is the new template's; the empty test
    // keeps a list entry without a key from passing for it while there is no new template.
    psDescricaoNova =
        !chaveNova_.isEmpty() && psPkeyTemplate == chaveNova_ ? descricaoNova_ : QString();
    pbEfetuouOperacao = true;
    accept();
}

void frmPrintInformaTemplate::cmdNovo_Click() {
    frmPrintNovoTemplate frm(this);
    zk::ui::ShowModal(frm);
    if (!frm.pbEfetuouOperacao)
        return;
    cls_Print print;
    const QString chave = print.ChaveNovoTemplate();
    if (chave.isEmpty()) {
        // The store says nothing of a refusal (a full family among them).
        ReportError(-251, QString());
        return;
    }
    // Listed, not written: the save writes it whole with its configuration. A second new
    // template takes the place of the first.
    int nenhum = -1;
    print.CarregaTemplates(*cboTemplates, nenhum);
    // Keys are compared as text, which places the new entry before the first key not smaller than
    // it: with keys "01", "02" and "04", a new "03" goes in at position 2. A key larger than the
    // rest lands at the end, and an empty list gives 0.
    int posicao = 0;
    while (posicao < cboTemplates->count() && cboTemplates->itemData(posicao).toString() < chave)
        ++posicao;
    cboTemplates->insertItem(posicao, frm.psDescricao, chave);
    cboTemplates->setCurrentIndex(posicao);
    chaveNova_ = chave;
    descricaoNova_ = frm.psDescricao;
}

void frmPrintInformaTemplate::cmdExcluirTemplate_Click() {
    // The new template is not in the library: it only leaves the list.
    if (!chaveNova_.isEmpty() && cboTemplates->currentData().toString() == chaveNova_) {
        cboTemplates->removeItem(cboTemplates->currentIndex());
        // Removing the current item makes the combo box select a neighbour, so the selection is
        // cleared and OK does nothing until the user chooses again.
        cboTemplates->setCurrentIndex(-1);
        // descricaoNova_ may keep its old text, since cmdOK_Click reads it only while chaveNova_
        // is set.
        chaveNova_.clear();
        return;
    }
    cls_Print().ExcluirTemplate(cboTemplates->currentData().toString(), *cboTemplates);
    // A reload of the list dropped the new template.
    if (cboTemplates->findData(chaveNova_) < 0)
        chaveNova_.clear();
}
