#include "shell/frmCompacta.h"

#include "data/forms/FiltroEnterEsc.h"
#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "shell/JanelaPequena.h"
#include "shell/cls_Zuv.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

const frmCompacta::Passo kTabelaPassos[frmCompacta::kPassos] = {
    {"Configurações do Sistema", "ModelsZUV.cfg"},
    {"Modelo da Metodologia HAZOP", "zuv.cfg"},
    {"Modelo da Metodologia PHA", "zuv-PHA.cfg"},
    {"Modelo da Metodologia FMEA", "zuv-FMEA.cfg"},
    {"Modelo da Metodologia HACCP", "zuv-HACCP.cfg"},
    {"Modelo da Metodologia CheckList", "zuv-CHECKLIST.cfg"},
    {"Modelo da Metodologia WhatIf", "zuv-WhatIf.cfg"},
};

// The main window's auto-save timers, stopped while the models database is away.
std::vector<QPointer<QTimer>> ParaTimersAutoSalvamento() {
    std::vector<QPointer<QTimer>> parados;
    for (QWidget* janela : QApplication::topLevelWidgets())
        for (QTimer* t : janela->findChildren<QTimer*>(QStringLiteral("Timer1")))
            if (t->isActive()) {
                t->stop();
                parados.emplace_back(t);
            }
    return parados;
}

} // namespace

const frmCompacta::Passo* frmCompacta::Passos() {
    return kTabelaPassos;
}

frmCompacta::frmCompacta(QWidget* parent) : QDialog(parent) {
    JanelaPequena::Configura(*this, "frmCompacta",
                             QStringLiteral("Compactação de Arquivos de Sistema"));

    auto* texto = new QLabel(
        QStringLiteral("A compactação de arquivos de sistema otimiza a performance do ZUV-KEL"),
        this);
    texto->setWordWrap(true);
    lblProgress =
        new QLabel(QStringLiteral("Clique no botão ao lado para iniciar a compactação..."), this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblProgress->setWordWrap(true);
    lblProgress->setTextFormat(Qt::PlainText);
    pgbCompact = new QProgressBar(this);
    pgbCompact->setObjectName(QStringLiteral("pgbCompact"));
    pgbCompact->setRange(0, kPassos);
    pgbCompact->setValue(0);
    pgbCompact->setTextVisible(false);

    cmdCompacta = new QPushButton(QStringLiteral("Iniciar"), this);
    cmdCompacta->setObjectName(QStringLiteral("cmdCompacta"));
    cmdFechar = new QPushButton(QStringLiteral("Fechar"), this);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    connect(cmdCompacta, &QPushButton::clicked, this, &frmCompacta::cmdCompacta_Click);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::accept);
    // One place for both buttons: the layout shows one and gives it the place's geometry.
    lugarBotao_ = new QStackedLayout;
    lugarBotao_->addWidget(cmdCompacta);
    lugarBotao_->addWidget(cmdFechar);

    auto* progresso = new QVBoxLayout;
    progresso->addWidget(lblProgress);
    progresso->addWidget(pgbCompact);
    auto* linha = new QHBoxLayout;
    linha->addLayout(progresso, 1);
    linha->addLayout(lugarBotao_);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(texto);
    raiz->addLayout(linha);
    setFixedWidth(480);
    // Neither button is pressed by Enter; Esc closes, but not while the files are compacted.
    FiltroEnterEsc::Instalar(*this);
}

void frmCompacta::showEvent(QShowEvent* event) {
    // The height a window is first given is reckoned at its size hint's width, wider than the
    // fixed one its labels wrap at: fewer lines than they show.
    AjustaAltura();
    QDialog::showEvent(event);
}

void frmCompacta::MostraProgresso(const QString& texto) {
    lblProgress->setText(texto);
    AjustaAltura();
    if (isVisible())
        JanelaPequena::MantemNaTela(*this);
}

void frmCompacta::AjustaAltura() {
    // Activated, the layout forgets the heights its inner layouts kept for the old texts.
    layout()->activate();
    // It only grows, so that the window does not jump from one step's text to the next.
    setMinimumHeight(std::max(minimumHeight(), heightForWidth(width())));
}

void frmCompacta::reject() {
    if (!executando_)
        QDialog::reject();
}

void frmCompacta::cmdCompacta_Click() {
    if (executando_)
        return;
    // A second press of Iniciar, or a key pressed during the run, must not press the Fechar that
    // takes its place: the outcome stays until the user acts after it is shown.
    zk::ui::TrabalhoLongo trabalho;
    executando_ = true;
    cmdCompacta->setEnabled(false);
    falhas_.clear();

    const std::vector<QPointer<QTimer>> timers = ParaTimersAutoSalvamento();
    gZuv.reset();
    {
        zk::ui::Hourglass ampulheta;
        pgbCompact->setMaximum(kPassos);
        for (int i = 0; i < kPassos; ++i) {
            zk::ui::DoEvents();
            const QString arquivo = zk::folder::findFileNoCase(
                zk::folder::configFolder(), QString::fromUtf8(kTabelaPassos[i].arquivo));
            const QString nome = QString::fromUtf8(kTabelaPassos[i].nome);
            MostraProgresso(QStringLiteral("Compactando arquivo de ") + nome);
            zk::ui::DoEvents();
            pgbCompact->setValue(i + 1);
            if (!mod_Model::CompactaBanco(arquivo))
                falhas_.append(nome);
        }
    }
    gZuv = std::make_unique<cls_Zuv>();
    if (!gZuv->Database.Connected())
        gZuv->ShowError(-1020, gZuv->MotivoFalhaModelos());
    for (const QPointer<QTimer>& t : timers)
        if (t)
            t->start();

    MostraProgresso(falhas_.isEmpty() ? QStringLiteral("Arquivos Compactados com Sucesso")
                                      : QStringLiteral("Não foi possível compactar: ") +
                                            falhas_.join(QStringLiteral(", ")) + u'.');
    lugarBotao_->setCurrentWidget(cmdFechar);
    // Iniciar lost the focus when it was disabled; Enter and Space must reach Fechar.
    cmdFechar->setFocus();
    executando_ = false;
}
