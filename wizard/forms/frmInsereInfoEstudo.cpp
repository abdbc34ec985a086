/*
 * Offers a fixed list of study information blocks and hands the chosen entry back to the caller.
 * The constructor fills the list and routes the Inserir button, a double click and the Enter
 * callback to cmdRetorna_Click. That method stores the text and raises pbEfetuouOperacao before it
 * closes the dialog, so both can be read once the dialog has ended.
 */
#include "wizard/forms/frmInsereInfoEstudo.h"

#include "data/cls_Estudo.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "shell/JanelaPequena.h"
#include "wizard/forms/PromptAssistente.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmInsereInfoEstudo::frmInsereInfoEstudo(QWidget* parent) : QDialog(parent) {
    lstInformacoes = new QListWidget(this);
    lstInformacoes->setObjectName(QStringLiteral("lstInformacoes"));
    lstInformacoes->addItems({QStringLiteral("Níveis de Freqüência"),
                              QStringLiteral("Níveis de Severidade"),
                              QStringLiteral("Níveis de Risco")});
    // The fourth entry exists only while the open study has code 4. Without an open study the null
    // test keeps the list at its three common entries.
    if (gEstudo && gEstudo->EstudoAtual() == 4)
        lstInformacoes->addItem(QStringLiteral("Categorias de Falha"));
    cmdRetorna = PromptAssistente::BotaoOk(*this, QStringLiteral("&Inserir"), "cmdRetorna");
    cmdFechar = PromptAssistente::BotaoCancelar(*this, "cmdFechar");
    connect(cmdRetorna, &QPushButton::clicked, this, &frmInsereInfoEstudo::cmdRetorna_Click);
    connect(lstInformacoes, &QListWidget::itemDoubleClicked, this,
            &frmInsereInfoEstudo::cmdRetorna_Click);
    FiltroEscolhaLista::Instalar(*lstInformacoes)->AoEnter([this] { cmdRetorna_Click(); });

    auto* moldura = new QGroupBox(QStringLiteral("Selecione a informação a ser inserida"), this);
    (new QVBoxLayout(moldura))->addWidget(lstInformacoes);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(moldura);
    raiz->addLayout(JanelaPequena::LinhaBotoes({cmdRetorna, cmdFechar}));
    PromptAssistente::Configura(*this, "frmInsereInfoEstudo",
                                QStringLiteral("Inserir Informações do Estudo"));
}

void frmInsereInfoEstudo::cmdRetorna_Click() {
    // A list can have a current item that is not selected, for example after the selection was
    // removed, so both are tested. With nothing selected the dialog ends as rejected, psInformacao
    // stays empty and pbEfetuouOperacao stays false.
    if (QListWidgetItem* item = lstInformacoes->currentItem(); item && item->isSelected()) {
        psInformacao = item->text();
        pbEfetuouOperacao = true;
        accept();
        return;
    }
    reject();
}
