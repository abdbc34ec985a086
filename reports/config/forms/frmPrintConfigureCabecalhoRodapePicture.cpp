/*
 * Edits the printed width and height of one report logo and stores them in
 * Print_ConfigureLogotipo. The caller sets pTipoLogotipo after construction, and the first show
 * loads the picture and its size. The size boxes and the original-size check box drive each other:
 * editing a size clears the check, and checking it zeroes both sizes. m_preenchendo marks changes
 * made by the code itself so that these reactions do not fire. Saving validates both boxes before
 * it touches the database, and the dialog closes after a successful save.
 */
#include "reports/config/forms/frmPrintConfigureCabecalhoRodapePicture.h"

#include "data/cls_Database.h"
#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/MedidaCentimetros.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/PrintVocabulary.h"
#include "reports/config/cls_Print.h"
#include "reports/config/forms/CamposMedida.h"
#include "reports/config/forms/SetasUpDown.h"
#include "reports/engine/Logotipo.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using MedidaCentimetros::Leitura;

} // namespace

frmPrintConfigureCabecalhoRodapePicture::frmPrintConfigureCabecalhoRodapePicture(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintConfigureCabecalhoRodapePicture"));
    setWindowTitle(QStringLiteral("Configuração do Logotipo"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* box = new QVBoxLayout(this);
    lblBanner = new QLabel(QStringLiteral("Configure o tamanho da imagem de logotipo"), this);
    lblBanner->setObjectName(QStringLiteral("lblBanner"));
    lblBanner->setWordWrap(true);
    QFont negrito = lblBanner->font();
    negrito.setBold(true);
    lblBanner->setFont(negrito);
    box->addWidget(lblBanner);
    imgLogotipo = new QLabel(this);
    imgLogotipo->setObjectName(QStringLiteral("imgLogotipo"));
    imgLogotipo->setFrameShape(QFrame::Box);
    // The picture is stretched to the fixed 150 x 110 label, so it shows neither the logo's
    // proportions nor the size being edited.
    imgLogotipo->setScaledContents(true);
    imgLogotipo->setFixedSize(150, 110);
    box->addWidget(imgLogotipo, 0, Qt::AlignHCenter);

    auto* grade = new QGridLayout;
    panAltura = Painel(this, QStringLiteral("panAltura"), QStringLiteral("Altura"));
    txtAltura = CaixaMedida(this, QStringLiteral("txtAltura"), 50, 5);
    UpDown1 = new SetasUpDown(Qt::Vertical, this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    panLargura = Painel(this, QStringLiteral("panLargura"), QStringLiteral("Largura"));
    txtLargura = CaixaMedida(this, QStringLiteral("txtLargura"), 50, 5);
    UpDown2 = new SetasUpDown(Qt::Horizontal, this);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    grade->addWidget(panAltura, 0, 0);
    grade->addWidget(txtAltura, 0, 1);
    grade->addWidget(UpDown1, 0, 2);
    grade->addWidget(new QLabel(QStringLiteral("cm"), this), 0, 3);
    grade->addWidget(panLargura, 1, 0);
    grade->addWidget(txtLargura, 1, 1);
    grade->addWidget(UpDown2, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("cm"), this), 1, 3);
    box->addLayout(grade);
    chkTamanhoOriginal = new QCheckBox(QStringLiteral("Manter Tamanho Original"), this);
    chkTamanhoOriginal->setObjectName(QStringLiteral("chkTamanhoOriginal"));
    box->addWidget(chkTamanhoOriginal);
    box->addStretch();
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    cmdOk = new QPushButton(QStringLiteral("&Salvar"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancelar = new QPushButton(QStringLiteral("&Fechar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    botoes->addWidget(cmdOk);
    botoes->addWidget(cmdCancelar);
    box->addLayout(botoes);
    setFixedSize(286, 319); // 4290 x 4785 twips

    for (QLineEdit* caixa : {txtAltura, txtLargura}) {
        caixa->installEventFilter(this);
        connect(caixa, &QLineEdit::textChanged, this, [this] {
            // Typing and the arrows both end up here, and either means the user wants a size of
            // their own. Text set under m_preenchendo leaves the check alone.
            if (!m_preenchendo)
                chkTamanhoOriginal->setChecked(false);
        });
    }
    connect(UpDown1, &SetasUpDown::Sobe, this, [this] { Seta(txtAltura, 1); });
    connect(UpDown1, &SetasUpDown::Desce, this, [this] { Seta(txtAltura, -1); });
    // The horizontal pair works like the vertical one: Sobe adds 1 to the width and Desce takes 1.
    connect(UpDown2, &SetasUpDown::Sobe, this, [this] { Seta(txtLargura, 1); });
    connect(UpDown2, &SetasUpDown::Desce, this, [this] { Seta(txtLargura, -1); });
    connect(chkTamanhoOriginal, &QCheckBox::toggled, this, [this](bool marcado) {
        // Unchecking keeps the sizes as they are. The second test lets Carrega set the check from
        // stored values without zeroing the boxes.
        if (!marcado || m_preenchendo)
            return;
        // Without the flag, setting a box to "0" would fire textChanged, whose handler would clear
        // the check the user has just made.
        m_preenchendo = true;
        txtLargura->setText(QStringLiteral("0"));
        txtAltura->setText(QStringLiteral("0"));
        m_preenchendo = false;
    });
    connect(cmdOk, &QPushButton::clicked, this,
            &frmPrintConfigureCabecalhoRodapePicture::cmdOk_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    FiltroEnterEsc::Instalar(*this);
}

void frmPrintConfigureCabecalhoRodapePicture::showEvent(QShowEvent* event) {
    // Loading waits for the show because pTipoLogotipo is not yet set during construction. The
    // flag keeps a later show from overwriting sizes already typed.
    if (!m_carregado)
        Carrega();
    QDialog::showEvent(event);
}

void frmPrintConfigureCabecalhoRodapePicture::Carrega() {
    m_carregado = true;
    zk::ui::Hourglass ampulheta;
    if (cls_Database* db = PrintDatabases::Estudo()) {
        const Logotipo logo = Logotipo::DoEstudo(*db, pTipoLogotipo);
        // An empty logo clears the label; without a study database the label is not touched at
        // all.
        imgLogotipo->setPixmap(logo.Vazio() ? QPixmap() : QPixmap::fromImage(logo.imagem));
    }
    double largura = 0;
    double altura = 0;
    cls_Print print;
    print.GetSizeLogo(pTipoLogotipo, largura, altura);
    m_preenchendo = true;
    // The original size has no column of its own: it is the pair 0 and 0. A width of 3 with a
    // height of 0 therefore loads unchecked.
    chkTamanhoOriginal->setChecked(largura == 0 && altura == 0);
    txtLargura->setText(MedidaCentimetros::Texto(largura));
    txtAltura->setText(MedidaCentimetros::Texto(altura));
    m_preenchendo = false;
}

QString frmPrintConfigureCabecalhoRodapePicture::PassoSeta(const QString& sTexto, int iPasso) {
    // From 3.5 an upward step gives 4.5. From 0.4 a downward step gives qMax(0.0, -0.6), which is
    // 0. A negative text is accepted here so that the arrows can bring it back into range.
    const MedidaCentimetros::Medida m = MedidaCentimetros::Le(sTexto);
    if (m.leitura != Leitura::Numero && m.leitura != Leitura::Negativo)
        return sTexto;
    return MedidaCentimetros::Texto(qMax(0.0, m.valor + iPasso));
}

void frmPrintConfigureCabecalhoRodapePicture::Seta(QLineEdit* caixa, int iPasso) {
    const QString novo = PassoSeta(caixa->text(), iPasso);
    // When the text differs, setText fires textChanged, which also clears the original-size check:
    // with both boxes at 0 and the check on, one upward step gives 1 and unchecks it.
    if (novo != caixa->text())
        caixa->setText(novo);
}

bool frmPrintConfigureCabecalhoRodapePicture::eventFilter(QObject* obj, QEvent* event) {
    // A negative size is refused as soon as its box is left; a box lost to a window of its own
    // (the message itself) is not a leave.
    if (event->type() == QEvent::FocusOut && !m_avisando &&
        (obj == txtLargura || obj == txtAltura)) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        auto* caixa = static_cast<QLineEdit*>(obj);
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            MedidaCentimetros::Le(caixa->text()).leitura == Leitura::Negativo) {
            // The message takes the focus while it is open, so the flag stops a focus change
            // during that time from raising a second one.
            m_avisando = true;
            MedidaCentimetros::AvisaRecusa(Leitura::Negativo);
            m_avisando = false;
            // Deferred to the event loop because the focus is still moving to the next widget; set
            // at once, it could be lost again. Using caixa as context drops the call if the box is
            // destroyed first.
            QTimer::singleShot(0, caixa, [caixa] { caixa->setFocus(); });
        }
    }
    // The event is passed on even after a refusal, so the box still completes its normal focus-out
    // handling.
    return QDialog::eventFilter(obj, event);
}

bool frmPrintConfigureCabecalhoRodapePicture::SalvaConfLogotipo() {
    for (QLineEdit* caixa : {txtLargura, txtAltura}) {
        // Rewriting "3.5" as "3,5" is not an edit by the user; unguarded, it would clear the
        // original-size check before that check is read below.
        m_preenchendo = true;
        caixa->setText(caixa->text().replace(u'.', u','));
        m_preenchendo = false;
    }
    const QString sTipo = PrintVocabulary::CodigoLogotipo(pTipoLogotipo == 1 ? 1 : 2);
    // These zeros are what gets stored when the original size is checked, and the boxes are then
    // not validated.
    double largura = 0;
    double altura = 0;
    if (!chkTamanhoOriginal->isChecked()) {
        // Width is checked before height, and the first refusal returns with the focus on its box
        // and nothing written. The page-size test runs only for a text that AvisaRecusa let
        // through.
        for (auto [caixa, valor] :
             {std::pair{txtLargura, &largura}, std::pair{txtAltura, &altura}}) {
            const MedidaCentimetros::Medida m = MedidaCentimetros::Le(caixa->text());
            // A logo past the page is drawn too small to see, or not at all.
            if (MedidaCentimetros::AvisaRecusa(m.leitura) ||
                MedidaCentimetros::AvisaMaiorQueFolha(m.valor)) {
                caixa->setFocus();
                return false;
            }
            *valor = m.valor;
        }
    }
    cls_Database* db = PrintDatabases::Estudo();
    bool ok = false;
    // SetTransation takes 1 to begin, 2 to commit and 3 to roll back. If there is no database or
    // the transaction does not start, ok stays false and the message below appears.
    if (db && db->SetTransation(1)) {
        Recordset rst;
        // The result selects the statement: a row found for this logo kind is updated, otherwise
        // one is inserted.
        const bool existe = db->OpenRst(
            rst, QStringLiteral("SELECT * FROM Print_ConfigureLogotipo WHERE prcl_tipo_fkey = ?"),
            {sTipo});
        if (rst)
            rst->close();
        // A new row belongs to the open study's template, whatever template this run saved last.
        cls_Print print;
        const QString sTemplate = print.ChaveTemplateEstudo();
        // The placeholders are bound by position, so each value list must keep the order of its
        // columns. A new row's key is the template key followed by the kind's code.
        ok = existe ? db->sqlExec(QStringLiteral("UPDATE Print_ConfigureLogotipo SET "
                                                 "prcl_Largura = ?, prcl_Altura = ? WHERE "
                                                 "prcl_tipo_fkey = ?"),
                                  {largura, altura, sTipo})
                    : db->sqlExec(QStringLiteral("INSERT INTO Print_ConfigureLogotipo (prcl_pkey, "
                                                 "prcl_prte_fkey, prcl_tipo_fkey, prcl_Largura, "
                                                 "prcl_Altura) VALUES (?, ?, ?, ?, ?)"),
                                  {sTemplate + sTipo, sTemplate, sTipo, largura, altura});
        // A commit that fails counts as a failed save. After a rollback the comma expression
        // yields false, whatever the rollback itself returns.
        ok = ok ? db->SetTransation(2) : (db->SetTransation(3), false);
    }
    if (!ok)
        zk::ui::MsgBox(QStringLiteral("Não foi possível salvar o tamanho do logotipo."),
                       zk::ui::vbExclamation, QString::fromLatin1(zk::ui::kAppTitle));
    return ok;
}

void frmPrintConfigureCabecalhoRodapePicture::cmdOk_Click() {
    // A refused value or failed save leaves the dialog open with the typed sizes, so the user can
    // correct them or close it.
    if (SalvaConfLogotipo())
        accept();
}
