/*
 * Builds and shows a fixed-width dialog with a product description and a box that chooses whether
 * the message appears at start-up. MostraMensagemInicial makes the dialog on the stack and runs it
 * modally, and its show event settles the height and then the position. A click on the box is
 * written at once to the setting "ShowInitMessage" and copied to the Help menu item, so closing
 * the dialog, by Ok or otherwise, has nothing left to save.
 */
#include "shell/frmInitMessage.h"

#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/UiHandler.h"
#include "shell/JanelaPequena.h"
#include "shell/cls_Zuv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto kDescricao =
    "O ZUV-KEL é uma ferramenta para a análise de riscos de processos. Ele apoia equipes "
    "multidisciplinares na identificação de perigos e de problemas de operabilidade em "
    "instalações industriais, desde a fase de projeto até a operação e as modificações de "
    "plantas químicas, petroquímicas, alimentícias, farmacêuticas e de utilidades.\n\n"
    "Com ele o estudo é conduzido e documentado em um só lugar: a equipe, os setores, as "
    "planilhas de itens, as recomendações e as revisões ficam registradas no arquivo do estudo, "
    "e os relatórios são gerados a partir desses dados, prontos para impressão.\n\n"
    "São oferecidas seis metodologias: HAZOP, PHA, FMEA, HACCP, WHAT-IF e CHECK-LIST. Cada "
    "uma tem suas guias, colunas e matrizes de risco, que podem ser personalizadas conforme as "
    "práticas de cada empresa.\n\n"
    "As metodologias se complementam: uma análise preliminar (PHA, WHAT-IF ou CHECK-LIST) "
    "aponta os pontos críticos, que podem então ser detalhados com HAZOP, FMEA ou HACCP, "
    "formando uma visão completa dos riscos do processo.";

// Goes through the top-level windows, searching the whole tree of children under each, and returns
// the first action with this object name. The result is null when no window holds one, so the
// caller has to test it.
QAction* ItemMenuExibir() {
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (auto* acao =
                janela->findChild<QAction*>(QStringLiteral("mnuAjudaExibirMensagemInicial")))
            return acao;
    return nullptr;
}

} // namespace

frmInitMessage::frmInitMessage(QWidget* parent) : QDialog(parent) {
    JanelaPequena::Configura(*this, "frmInitMessage", QStringLiteral("ZUV-KEL"));

    auto* imagem = new QLabel(this);
    imagem->setObjectName(QStringLiteral("imgLateral"));
    imagem->setFixedWidth(110);
    imagem->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0b3d6b, stop:1 #3f86c6);"));

    lblDescricao = new QLabel(this);
    lblDescricao->setObjectName(QStringLiteral("lblDescricao"));
    lblDescricao->setWordWrap(true);
    lblDescricao->setTextFormat(Qt::PlainText);
    lblDescricao->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    chkExibir = new QCheckBox(QStringLiteral("Exibir esta tela quando iniciar o programa"), this);
    chkExibir->setObjectName(QStringLiteral("chkExibir"));
    // setChecked does not emit clicked, so ticking the box here writes no setting.
    chkExibir->setChecked(true);
    connect(chkExibir, &QCheckBox::clicked, this, &frmInitMessage::chkExibir_Click);

    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* direita = new QVBoxLayout;
    direita->addWidget(lblDescricao, 1);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(chkExibir, 1);
    baixo->addWidget(cmdOK);
    direita->addLayout(baixo);
    auto* raiz = new QHBoxLayout(this);
    raiz->addWidget(imagem);
    raiz->addLayout(direita, 1);
    setFixedWidth(620);
    lblDescricao->setText(QString::fromUtf8(kDescricao));
    FiltroEnterEsc::Instalar(*this);
}

// The width is fixed at 620, so the layout can tell the height its wrapped text needs. If it needs
// 430 pixels and the window has 300, the window grows to 430; a taller window keeps its height.
// Centring follows the resize so that it works from the final size.
void frmInitMessage::showEvent(QShowEvent* event) {
    // Tall enough for the whole wrapped text at the fixed width.
    resize(width(), std::max(height(), heightForWidth(width())));
    JanelaPequena::Centraliza(*this, true);
    QDialog::showEvent(event);
}

void frmInitMessage::chkExibir_Click() {
    const bool exibir = chkExibir->isChecked();
    if (gZuv)
        gZuv->SetSetting(QStringLiteral("ShowInitMessage"),
                         exibir ? QStringLiteral("1") : QStringLiteral("0"));
    // The pointer set by the owner wins over the search by name. setChecked does not emit
    // triggered, so a command connected to that signal is not run from here. Without gZuv the item
    // still follows the box, though nothing is stored.
    if (QAction* item = mnuExibirMensagemInicial ? mnuExibirMensagemInicial : ItemMenuExibir())
        item->setChecked(exibir);
}

void MostraMensagemInicial() {
    frmInitMessage dlg(QApplication::activeWindow());
    zk::ui::ShowModal(dlg);
}
