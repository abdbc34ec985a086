/*
 * Fills a list with the predefined report sections and inserts the chosen one, or closes itself
 * and opens the editor for a custom section. List rows and m_secoes share one order, so a row
 * number is also the index into the vector. Salvar and InsereSecao both insert through Insere,
 * which reduces the outcome to a bool. pbEfetuouOperacao carries the result to the caller and can
 * be true even though the dialog was rejected.
 */
#include "reports/config/forms/frmPrintConfigureNovaSecao.h"

#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/cls_PrintConteudo.h"
#include "reports/config/forms/frmPrintConfigureAnexoAdd.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// True for the two types that Salvar stores as a pair.
bool FolhaOuPlanilhas(const QString& tipo) {
    return tipo == QLatin1String(PrintVocabulary::kSecaoFolhaRosto) ||
           tipo == QLatin1String(PrintVocabulary::kSecaoPlanilhas);
}

} // namespace

frmPrintConfigureNovaSecao::frmPrintConfigureNovaSecao(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintConfigureNovaSecao"));
    setWindowTitle(QStringLiteral("Adicionar Seção"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* cabecalho =
        new QLabel(QStringLiteral("Selecione a Seção a ser adicionada na impressão"), this);
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setFrameShape(QFrame::Panel);
    cabecalho->setFrameShadow(QFrame::Raised);
    // 12582912 is BGR for #0000C0.
    cabecalho->setStyleSheet(QStringLiteral("color: #0000C0;"));
    auto* moldura = new QGroupBox(QStringLiteral("Seções Pré-Definidas"), this);
    lstSecoes = new QListWidget(moldura);
    lstSecoes->setObjectName(QStringLiteral("lstSecoes"));
    (new QVBoxLayout(moldura))->addWidget(lstSecoes);
    cmdADDSecao = new QPushButton(QStringLiteral("Nova Seção"), this);
    cmdADDSecao->setObjectName(QStringLiteral("cmdADDSecao"));
    cmdOK = new QPushButton(QStringLiteral("Salvar"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancelar = new QPushButton(QStringLiteral("Fechar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(cabecalho);
    raiz->addWidget(moldura, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cmdADDSecao);
    botoes->addStretch();
    botoes->addWidget(cmdOK);
    botoes->addWidget(cmdCancelar);
    raiz->addLayout(botoes);

    m_secoes = cls_PrintConteudo::SecoesPreDefinidas();
    // Rows go in vector order and must stay unsorted: Salvar and InsereSecao use the row number to
    // index m_secoes.
    for (const auto& s : m_secoes)
        lstSecoes->addItem(s.titulo);
    FiltroEscolhaLista::Instalar(*lstSecoes);
    // Fixed at the size hint, but at least 330 by 300: a hint of 280 x 320 gives 330 x 320.
    setFixedSize(sizeHint().expandedTo(QSize(330, 300)));

    FiltroEnterEsc::Instalar(*this)->DefinePadrao(cmdOK, cmdCancelar);
    connect(cmdOK, &QPushButton::clicked, this, [this] { Salvar(); });
    connect(cmdADDSecao, &QPushButton::clicked, this, [this] { NovaSecao(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

bool frmPrintConfigureNovaSecao::Insere(
    const std::vector<PrintVocabulary::SecaoPreDefinida>& secoes) {
    // A duplicate gets its message here. Any outcome other than Inserida comes back as false.
    const auto resultado = cls_PrintConteudo::InsereSecoes(secoes);
    if (resultado == cls_PrintConteudo::Insercao::Existente)
        zk::ui::MsgBox(QStringLiteral("Atenção, já existe uma seção deste tipo."),
                       zk::ui::vbInformation, QString::fromLatin1(zk::ui::kAppTitle));
    return resultado == cls_PrintConteudo::Insercao::Inserida;
}

bool frmPrintConfigureNovaSecao::InsereSecao(int iPosicao) {
    if (iPosicao < 0 || iPosicao >= int(m_secoes.size()))
        return false;
    return Insere({m_secoes[iPosicao]});
}

void frmPrintConfigureNovaSecao::Salvar() {
    QListWidgetItem* item = lstSecoes->currentItem();
    // A list can keep a current item that is no longer selected, so both conditions are checked.
    if (!item || !item->isSelected())
        return;
    const auto& escolhida = m_secoes[lstSecoes->row(item)];
    bool ok = false;
    {
        // The inner block ends the hourglass before the dialog is closed.
        zk::ui::Hourglass ampulheta;
        if (FolhaOuPlanilhas(escolhida.tipo)) {
            // The face sheet heads each sector's worksheet: both or neither, face sheet first.
            std::vector<PrintVocabulary::SecaoPreDefinida> par;
            // With the types in the outer loop, the pair comes out in this order whichever of the
            // two was chosen and however the list is ordered.
            for (const char* tipo :
                 {PrintVocabulary::kSecaoFolhaRosto, PrintVocabulary::kSecaoPlanilhas})
                for (const auto& s : m_secoes)
                    if (s.tipo == QLatin1String(tipo))
                        par.push_back(s);
            ok = Insere(par);
        } else {
            ok = Insere({escolhida});
        }
    }
    // On failure the dialog stays open, so another section can be chosen.
    pbEfetuouOperacao = ok;
    if (ok)
        accept();
}

void frmPrintConfigureNovaSecao::NovaSecao() {
    // This dialog goes first; the editor then stands alone over the print dialog.
    reject();
    // Parented to this dialog's own parent, since reject() has just hidden this one.
    frmPrintConfigureAnexoAdd frm(parentWidget());
    frm.pTipo = 1;
    frm.piPkeyAnexo = 0;
    frm.psPkey.clear();
    zk::ui::ShowModal(frm);
    // reject() leaves the dialog result at Rejected, so only this flag tells the caller that the
    // editor added a section.
    if (frm.pbEfetuouOperacao)
        pbEfetuouOperacao = true;
}
