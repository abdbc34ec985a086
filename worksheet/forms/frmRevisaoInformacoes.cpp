/*
 * Shows the open study's current revision in a fixed-size modal dialog and writes the edited
 * fields back. Mostra creates the dialog, the constructor lays it out and connects its signals,
 * the first showEvent fills it through Carrega, and cmdSalvar_Click hands the fields to
 * RevisaoAtual::Salva. Carrega enables dtpDataEncerramento from the revision's status, and the
 * save reads that enabled state again to decide whether a closing date goes along.
 */
#include "worksheet/forms/frmRevisaoInformacoes.h"

#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/TextoDigitado.h"
#include "platform/ui/UiHandler.h"
#include "worksheet/RevisaoAtual.h"
#include "worksheet/forms/CampoData.h"
#include "worksheet/forms/CorBgr.h"
#include "worksheet/forms/Painel.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMaxDescricao = 255;
// Both colours keep red in the lowest byte: 255 is 0x0000FF, full red, and 32768 is 0x008000,
// half-strength green. They go through CorBgr before Qt uses them, as plain RGB would read 255 as
// blue.
constexpr int kVerde = 32768;
constexpr int kVermelho = 255;

QPlainTextEdit* CaixaInformacao(QWidget* parent, const QString& nome) {
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(nome);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves to the next field; by default a QPlainTextEdit would insert a tab character and
    // hold the focus.
    t->setTabChangesFocus(true);
    return t;
}

QLabel* Rotulo(QWidget* parent, const QString& nome) {
    auto* l = new QLabel(parent);
    l->setObjectName(nome);
    QFont negrito = l->font();
    negrito.setBold(true);
    l->setFont(negrito);
    return l;
}

} // namespace

frmRevisaoInformacoes::frmRevisaoInformacoes(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmRevisaoInformacoes"));
    setWindowTitle(QStringLiteral("Informações sobre a Revisão"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* box = new QVBoxLayout(this);
    auto* quadro = new QGroupBox(this);
    auto* grade = new QGridLayout(quadro);
    SSPanel1 = Painel(quadro, QStringLiteral("SSPanel1"), QStringLiteral("Revisão"));
    lblrevisao = Rotulo(quadro, QStringLiteral("lblrevisao"));
    SSPanel2 = Painel(quadro, QStringLiteral("SSPanel2"), QStringLiteral("Status"));
    lblSituacao = Rotulo(quadro, QStringLiteral("lblSituacao"));
    SSPanel4 = Painel(quadro, QStringLiteral("SSPanel4"), QStringLiteral("Conclusão"));
    dtpDataEncerramento = CampoData(quadro, QStringLiteral("dtpDataEncerramento"));
    SSPanel5 = Painel(quadro, QStringLiteral("SSPanel5"), QStringLiteral("Descrição"));
    txtDescri = CaixaInformacao(quadro, QStringLiteral("txtDescri"));
    SSPanel6 = Painel(quadro, QStringLiteral("SSPanel6"), QStringLiteral("Comentários"));
    txtObs = CaixaInformacao(quadro, QStringLiteral("txtObs"));
    grade->addWidget(SSPanel1, 0, 0);
    grade->addWidget(lblrevisao, 0, 1);
    grade->addWidget(SSPanel2, 1, 0);
    grade->addWidget(lblSituacao, 1, 1);
    grade->addWidget(SSPanel4, 2, 0);
    grade->addWidget(dtpDataEncerramento, 2, 1, Qt::AlignLeft);
    grade->addWidget(SSPanel5, 3, 0);
    grade->addWidget(txtDescri, 4, 0, 1, 2);
    grade->addWidget(SSPanel6, 5, 0);
    grade->addWidget(txtObs, 6, 0, 1, 2);
    // Only the two text boxes' rows stretch, so spare height goes to them, twice as much to the
    // comments as to the description.
    grade->setRowStretch(6, 2);
    grade->setRowStretch(4, 1);
    grade->setColumnStretch(1, 1);
    box->addWidget(quadro);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    cmdSalvar = new QPushButton(QStringLiteral("Salvar"), this);
    cmdSalvar->setObjectName(QStringLiteral("cmdSalvar"));
    cmdFechar = new QPushButton(QStringLiteral("Fechar"), this);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    botoes->addWidget(cmdSalvar);
    botoes->addWidget(cmdFechar);
    box->addLayout(botoes);
    setFixedSize(449, 358); // 6735 x 5370 twips
    // The description holds at most 255 characters, as its column.
    connect(txtDescri, &QPlainTextEdit::textChanged, this, [this] {
        // A cut drops the end of the whole text, not what was just typed: 10 characters pasted
        // into the middle of 250 give 260, and the last 5 go. setPlainText emits textChanged
        // again, so this handler runs nested and stops once the text fits. It also puts the cursor
        // at the start, hence the move to the end.
        const QString texto = zk::ui::TextoDe(*txtDescri->document());
        if (texto.size() > kMaxDescricao) {
            txtDescri->setPlainText(texto.left(kMaxDescricao));
            txtDescri->moveCursor(QTextCursor::End);
        }
    });
    connect(cmdSalvar, &QPushButton::clicked, this, &frmRevisaoInformacoes::cmdSalvar_Click);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    FiltroEnterEsc::Instalar(*this);
}

void frmRevisaoInformacoes::showEvent(QShowEvent* event) {
    move(0, 0);
    // A dialog can be shown more than once; loading again would overwrite what the user has typed.
    if (!bCarregado_) {
        bCarregado_ = true;
        Carrega();
    }
    QDialog::showEvent(event);
}

// Fills the dialog in stages and stops at the first one that is missing: number and status need
// only the study, while the texts and the closing date need its database and a stored revision
// row.
void frmRevisaoInformacoes::Carrega() {
    if (!gEstudo)
        return;
    const QString chave = gEstudo->PkeyRevisao();
    lblrevisao->setText(QStringLiteral("Revisão: ") + QString::number(RevisaoAtual::Numero(chave)));
    // Status 1 alone means open; every other value is shown as closed.
    const bool bAberta = gEstudo->StatusRevisao() == 1;
    lblSituacao->setText(bAberta ? QStringLiteral("Revisão Aberta")
                                 : QStringLiteral("Revisão Fechada"));
    QPalette pal = lblSituacao->palette();
    pal.setColor(QPalette::WindowText, CorBgr(bAberta ? kVerde : kVermelho));
    lblSituacao->setPalette(pal);
    dtpDataEncerramento->setEnabled(!bAberta);
    // Sets no date first, so the early returns below and a revision not marked closed keep this
    // state.
    MostraData(*dtpDataEncerramento, std::nullopt);
    if (!gEstudo->Database)
        return;
    const RevisaoAtual::Dados d = RevisaoAtual::Carrega(*gEstudo->Database, chave);
    if (!d.encontrada)
        return;
    // This fires the length handler too, so a stored description over 255 characters is cut on
    // loading.
    txtDescri->setPlainText(d.descri);
    txtObs->setPlainText(d.obs);
    if (d.fechado)
        MostraData(*dtpDataEncerramento, d.dtFechado);
}

void frmRevisaoInformacoes::cmdSalvar_Click() {
    if (!gEstudo || !gEstudo->Database)
        return;
    // Stays empty while the revision is open, since the date field is then disabled.
    std::optional<QDateTime> data;
    if (dtpDataEncerramento->isEnabled())
        data = DataDoCampo(*dtpDataEncerramento);
    if (RevisaoAtual::Salva(*gEstudo->Database, gEstudo->PkeyRevisao(),
                            zk::ui::TextoDe(*txtDescri->document()),
                            zk::ui::TextoDe(*txtObs->document()), data))
        accept();
}

void frmRevisaoInformacoes::Mostra() {
    frmRevisaoInformacoes dlg;
    zk::ui::ShowModal(dlg);
}
