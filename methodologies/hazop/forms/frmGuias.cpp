#include "methodologies/hazop/forms/frmGuias.h"

#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "methodologies/GuiasEstudo.h"
#include "methodologies/hazop/TipoCampoHazop.h"
#include "platform/ui/UiHandler.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Cell texts keep CR LF; the text box works with bare line feeds.
QString ParaCaixa(QString s) {
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
QString ParaCelula(QString s) {
    return s.replace(u'\n', QStringLiteral("\r\n"));
}

bool DoisBancos(int pCampo) {
    return pCampo == 1 || pCampo == 2;
}
bool UmBanco(int pCampo) {
    return pCampo == 3 || pCampo == 4;
}

QTreeWidget* NovaLista(QWidget* pai, const QString& nome) {
    auto* lista = new QTreeWidget(pai);
    lista->setObjectName(nome);
    lista->setColumnCount(1);
    lista->setHeaderLabels({QStringLiteral("Guia")});
    lista->setRootIsDecorated(false);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setMinimumSize(240, 200);
    return lista;
}

// A borderless frame with its caption panel over its list, named after the frame's number.
void NovoQuadro(QWidget* pai, int n, QFrame*& fra, QLabel*& pan, QTreeWidget*& lvw) {
    fra = new QFrame(pai);
    fra->setObjectName(QStringLiteral("fraGuia%1").arg(n));
    pan = new QLabel(fra);
    pan->setObjectName(QStringLiteral("panGuia%1").arg(n));
    pan->setFrameShape(QFrame::StyledPanel);
    pan->setAlignment(Qt::AlignCenter);
    lvw = NovaLista(fra, QStringLiteral("lvwGuia%1").arg(n));
    auto* layout = new QVBoxLayout(fra);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pan);
    layout->addWidget(lvw);
}

} // namespace

frmGuias::frmGuias(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGuias"));
    setWindowTitle(QStringLiteral("Guias para HAZOP"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    imgGuias = new QLabel(this);
    imgGuias->setObjectName(QStringLiteral("imgGuias"));
    imgGuias->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48, 48));
    imgGuias->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* fraPrincipal = new QFrame(this);
    fraPrincipal->setObjectName(QStringLiteral("fraPrincipal"));
    fraPrincipal->setFrameShape(QFrame::StyledPanel);

    NovoQuadro(fraPrincipal, 1, fraGuia1, panGuia1, lvwGuia1);
    NovoQuadro(fraPrincipal, 2, fraGuia2, panGuia2, lvwGuia2);

    txtDescricao = new QPlainTextEdit(fraPrincipal);
    txtDescricao->setObjectName(QStringLiteral("txtDescricao"));
    txtDescricao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDescricao->setMinimumHeight(120);

    cmdRetorna = new QPushButton(QStringLiteral("&Inserir"), this);
    cmdRetorna->setObjectName(QStringLiteral("cmdRetorna"));
    QFont negrito = cmdRetorna->font();
    negrito.setBold(true);
    cmdRetorna->setFont(negrito);
    cmdRetorna->setAutoDefault(false);
    cmdFechar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    cmdFechar->setAutoDefault(false);

    connect(cmdRetorna, &QPushButton::clicked, this, &frmGuias::cmdRetorna_Click);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(lvwGuia1, &QTreeWidget::itemDoubleClicked, this,
            [this] { lvwGuia_DblClick(*lvwGuia1); });
    connect(lvwGuia2, &QTreeWidget::itemDoubleClicked, this,
            [this] { lvwGuia_DblClick(*lvwGuia2); });
    // Cancelar and Esc end here: the caller's text stays as it was.
    connect(this, &QDialog::rejected, this, [this] { pbEfetuouOperacao = false; });

    auto* listas = new QHBoxLayout;
    listas->addWidget(fraGuia1);
    listas->addWidget(fraGuia2);
    auto* principal = new QVBoxLayout(fraPrincipal);
    principal->addLayout(listas);
    principal->addWidget(txtDescricao);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdRetorna);
    botoes->addWidget(cmdFechar);
    auto* direita = new QVBoxLayout;
    direita->addWidget(fraPrincipal);
    direita->addLayout(botoes);
    auto* raiz = new QHBoxLayout(this);
    raiz->addWidget(imgGuias);
    raiz->addLayout(direita);

    FiltroEnterEsc::Instalar(*this);
}

std::optional<frmGuias::Operacao> frmGuias::DaOperacao(int iOperacao) {
    switch (iOperacao) {
    case 99:
        return Operacao{1, TipoCampoHazop::DesvioPerigo};
    case 100:
        return Operacao{3, TipoCampoHazop::Causas};
    case 101:
        return Operacao{4, TipoCampoHazop::Eventos};
    default:
        return std::nullopt;
    }
}

std::optional<QString> frmGuias::Mostra(int pCampo, const QString& psPkeyCampo,
                                        const QString& psTexto, QWidget* parent) {
    frmGuias form(parent);
    form.pCampo = pCampo;
    form.psPkeyCampo = psPkeyCampo;
    form.psTexto = psTexto;
    zk::ui::ShowModal(form);
    if (!form.pbEfetuouOperacao)
        return std::nullopt;
    return form.psTexto;
}

void frmGuias::showEvent(QShowEvent* event) {
    if (!carregado_) {
        carregado_ = true;
        pbEfetuouOperacao = false;
        PreparaGuias();
        CarregaGuias();
    }
    QDialog::showEvent(event);
}

void frmGuias::PreparaGuias() {
    if (DoisBancos(pCampo)) {
        panGuia1->setText(QStringLiteral("Parâmetro"));
        panGuia2->setText(QStringLiteral("Palavra - Guia"));
        fraGuia2->setVisible(true);
    } else if (UmBanco(pCampo)) {
        panGuia1->setText(pCampo == 3 ? QStringLiteral("Banco de Causas")
                                      : QStringLiteral("Banco de Eventos e Consequências"));
        // The first list takes the whole width of the text box.
        fraGuia2->setVisible(false);
    }
    txtDescricao->clear();
    txtDescricao->setPlainText(ParaCaixa(psTexto));
}

void frmGuias::CarregaGuias() {
    if (DoisBancos(pCampo)) {
        PreencheGuias(*lvwGuia1, psPkeyCampo + u'1');
        PreencheGuias(*lvwGuia2, psPkeyCampo + u'2');
    } else if (UmBanco(pCampo)) {
        PreencheGuias(*lvwGuia1, psPkeyCampo + u'1');
    }
}

void frmGuias::PreencheGuias(QTreeWidget& lista, const QString& sChaveGuia) {
    lista.clear();
    if (!gEstudo || !gEstudo->Database)
        return;
    for (const QString& entrada : GuiasEstudo::EntradasGuia(*gEstudo->Database, sChaveGuia))
        new QTreeWidgetItem(&lista, {entrada});
}

void frmGuias::lvwGuia_DblClick(QTreeWidget& lista) {
    const QTreeWidgetItem* item = lista.currentItem();
    if (!item || !item->isSelected())
        return;
    // Causes and events each end a paragraph of their own; parameters and guide words are
    // strung on one line.
    QString sSufixo = QStringLiteral(" ");
    if (&lista == lvwGuia1 && UmBanco(pCampo))
        sSufixo += QStringLiteral("\n\n");
    QTextCursor cursor = txtDescricao->textCursor();
    const QString sTexto = GuiasEstudo::InsereEntrada(
        txtDescricao->toPlainText(), cursor.selectionStart(),
        cursor.selectionEnd() - cursor.selectionStart(), item->text(0), sSufixo);
    txtDescricao->setPlainText(sTexto);
    cursor = txtDescricao->textCursor();
    cursor.movePosition(QTextCursor::End);
    txtDescricao->setTextCursor(cursor);
    txtDescricao->setFocus();
}

void frmGuias::cmdRetorna_Click() {
    psTexto = ParaCelula(txtDescricao->toPlainText());
    pbEfetuouOperacao = true;
    accept();
}
