#include "methodologies/hazop/forms/frmEstudoGuias.h"

#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "methodologies/GuiasEstudo.h"
#include "methodologies/hazop/TipoCampoHazop.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "platform/ui/UiHandler.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

struct GuiaDoTipo {
    int operacao;
    const char* titulo; // the menu caption
    int peTipoGuia;
    int tipoCampo; // TipoCampoHazop of the column the guide serves
    const char* banco;
};

constexpr GuiaDoTipo kGuias[] = {
    {87, "Parâmetros", 2, TipoCampoHazop::DesvioPerigo, "1"},
    {88, "Palavras-Guia", 1, TipoCampoHazop::DesvioPerigo, "2"},
    {89, "Causas", 3, TipoCampoHazop::Causas, "1"},
    {90, "Eventos / Consequências", 4, TipoCampoHazop::Eventos, "1"},
};

} // namespace

frmEstudoGuias::frmEstudoGuias(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmEstudoGuias"));
    setWindowTitle(QStringLiteral("Guias Presentes no Estudo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    auto* fraGuia = new QFrame(this);
    fraGuia->setObjectName(QStringLiteral("fraGuia"));
    fraGuia->setFrameShape(QFrame::StyledPanel);
    lvwGuia = new QTreeWidget(fraGuia);
    lvwGuia->setObjectName(QStringLiteral("lvwGuia"));
    lvwGuia->setColumnCount(1);
    lvwGuia->setHeaderLabels({QStringLiteral("Guia")});
    lvwGuia->setRootIsDecorated(false);
    lvwGuia->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwGuia->setMinimumSize(360, 260);
    auto* fraLayout = new QVBoxLayout(fraGuia);
    fraLayout->addWidget(lvwGuia);

    panDesc = new QLabel(this);
    panDesc->setObjectName(QStringLiteral("panDesc"));
    panDesc->setFrameShape(QFrame::StyledPanel);
    panDesc->setWordWrap(true);
    panDesc->setMinimumHeight(48);
    panDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    QFont negrito = cmdOK->font();
    negrito.setBold(true);
    cmdOK->setFont(negrito);
    cmdOK->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::reject);

    connect(lvwGuia, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { panDesc->setText(item ? item->text(0) : QString()); });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdOK);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(fraGuia);
    raiz->addWidget(panDesc);
    raiz->addLayout(botoes);

    FiltroEnterEsc::Instalar(*this);
}

void frmEstudoGuias::Mostra(int peTipoGuia, const QString& psTitulo, QWidget* parent) {
    frmEstudoGuias form(parent);
    form.peTipoGuia = peTipoGuia;
    form.psTitulo = psTitulo;
    zk::ui::ShowModal(form);
}

bool frmEstudoGuias::MostraOperacao(int iOperacao, QWidget* parent) {
    for (const GuiaDoTipo& g : kGuias) {
        if (g.operacao == iOperacao) {
            Mostra(g.peTipoGuia, QString::fromUtf8(g.titulo), parent);
            return true;
        }
    }
    return false;
}

QString frmEstudoGuias::ChaveGuiaDoTipo(int peTipoGuia) {
    if (!gEstudo || !gEstudo->Estudo_HAZOP)
        return {};
    for (const GuiaDoTipo& g : kGuias) {
        if (g.peTipoGuia != peTipoGuia)
            continue;
        const QString sColuna = gEstudo->Estudo_HAZOP->RetornaPkeyCampo(g.tipoCampo);
        return sColuna.isEmpty() ? QString() : sColuna + QString::fromLatin1(g.banco);
    }
    return {};
}

void frmEstudoGuias::CarregaPalavras() {
    lvwGuia->clear();
    const QString sChave = ChaveGuiaDoTipo(peTipoGuia);
    if (sChave.isEmpty() || !gEstudo->Database)
        return;
    zk::ui::Hourglass ampulheta;
    for (const QString& entrada : GuiasEstudo::EntradasGuia(*gEstudo->Database, sChave))
        new QTreeWidgetItem(lvwGuia, {entrada});
}

void frmEstudoGuias::showEvent(QShowEvent* event) {
    if (!carregado_) {
        carregado_ = true;
        if (const QScreen* tela = QApplication::primaryScreen())
            move(tela->availableGeometry().topLeft());
        CarregaPalavras();
    }
    QDialog::showEvent(event);
}
