/*
 * Builds the toolbar and format buttons that section editors share. MontaBarraOpcoes creates the
 * bar with its actions, and the struct it returns is what MenuVisualizar needs to hang a menu on
 * one of them. PainelFormato wraps a button from BotaoFormato in a captioned box. Qt parents own
 * every widget made here, so callers keep plain pointers.
 */
#include "reports/config/forms/BarraOpcoes.h"

#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/mod_GenericForms.h"

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

BarraOpcoes MontaBarraOpcoes(QDialog& dlg) {
    BarraOpcoes b{};
    b.tbarOpcoes = new QToolBar(&dlg);
    b.tbarOpcoes->setObjectName(QStringLiteral("tbarOpcoes"));
    b.tbarOpcoes->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QStyle* estilo = dlg.style();
    auto acao = [&](QStyle::StandardPixmap icone, const char* texto, const char* chave) {
        QAction* a = b.tbarOpcoes->addAction(estilo->standardIcon(icone), QString::fromUtf8(texto));
        a->setObjectName(QString::fromLatin1(chave));
        return a;
    };
    b.salvar = acao(QStyle::SP_DialogSaveButton, "Salvar", "SALVAR");
    b.fechar = acao(QStyle::SP_DialogCloseButton, "Fechar", "FECHAR");
    b.visualizar = acao(QStyle::SP_FileDialogContentsView, "Visualizar", "VISUALIZAR");
    QObject::connect(b.fechar, &QAction::triggered, &dlg, &QDialog::reject);
    // The bar's buttons exist only once addAction has run, so this follows the three actions.
    mod_Generic::BotoesNoTab(*b.tbarOpcoes);
    FiltroEnterEsc::Instalar(dlg);
    return b;
}

QMenu* MenuVisualizar(const BarraOpcoes& barra) {
    auto* menu = new QMenu(barra.tbarOpcoes);
    menu->setObjectName(QStringLiteral("mnuVisualizar"));
    barra.visualizar->setMenu(menu);
    // In this mode the arrow opens the menu while a click on the button itself still triggers
    // visualizar.
    if (auto* botao =
            qobject_cast<QToolButton*>(barra.tbarOpcoes->widgetForAction(barra.visualizar)))
        botao->setPopupMode(QToolButton::MenuButtonPopup);
    return menu;
}

QPushButton* BotaoFormato(QWidget& pai, const char* nome) {
    auto* cmd = new QPushButton(&pai);
    cmd->setObjectName(QString::fromLatin1(nome));
    cmd->setIcon(pai.style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    cmd->setToolTip(QStringLiteral("Formato"));
    return cmd;
}

// cmd is an output: its old value is overwritten, and the button it receives dies with the panel.
QGroupBox* PainelFormato(QWidget& pai, const char* titulo, const char* nome, QPushButton*& cmd) {
    auto* painel = new QGroupBox(QString::fromUtf8(titulo), &pai);
    cmd = BotaoFormato(*painel, nome);
    auto* l = new QHBoxLayout(painel);
    l->addWidget(cmd);
    return painel;
}
