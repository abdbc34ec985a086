/*
 * Edits one titled rich-text document, either a report section or an annex, and saves it. The
 * caller sets the type and key, then shows the dialog; the first show loads the stored record, if
 * there is one, into the title, orientation and body. The tool bar commands work on the body box
 * alone: font, alignment, pictures, study data at the caret and a preview of the text as it
 * stands. Saving checks the title, hands the fields to the data layer and closes only on success,
 * with a flag the caller reads afterwards.
 */
#include "reports/config/forms/frmPrintConfigureAnexoAdd.h"

#include "data/CStr.h"
#include "data/cls_Database.h"
#include "data/forms/FiltroEnterEsc.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextoDigitado.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/cls_PrintConteudo.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "reports/config/forms/mod_Print.h"
#include "wizard/forms/frmInsereInfoEstudo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Longest title the box keeps, in QChar units; an accented letter stored as one code unit counts
// as one.
constexpr int kTamanhoTitulo = 255;

// Texts of the store end their lines with CR LF; the box takes one paragraph break for each.
QString ParaCaixa(QString sTexto) {
    return sTexto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Puts a text at the caret in place of the selection; nothing to put leaves the selection.
void Insere(QTextEdit& rtb, const QString& sTexto) {
    if (sTexto.isEmpty())
        return;
    QTextCursor cursor = rtb.textCursor();
    cursor.insertText(ParaCaixa(sTexto));
    // textCursor() gives out a copy, so it is set back to leave the caret after the inserted text
    // with nothing selected.
    rtb.setTextCursor(cursor);
}

// A stored body: Qt rich text as the store writes it.
void CarregaCorpo(QTextEdit& rtb, const QVariant& blob) {
    const QByteArray corpo = blob.toByteArray();
    // An empty or null body leaves the box as it was.
    if (!corpo.isEmpty())
        rtb.setHtml(QString::fromUtf8(corpo));
}

} // namespace

frmPrintConfigureAnexoAdd::frmPrintConfigureAnexoAdd(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintConfigureAnexoAdd"));
    setWindowTitle(QStringLiteral("Anexo"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* SSPanel29 = new QFrame(this);
    SSPanel29->setObjectName(QStringLiteral("SSPanel29"));
    SSPanel29->setFrameShape(QFrame::Panel);
    SSPanel29->setFrameShadow(QFrame::Raised);
    lblTitulo = new QLabel(SSPanel29);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    (new QHBoxLayout(SSPanel29))->addWidget(lblTitulo);

    tbarConf = new QToolBar(this);
    tbarConf->setObjectName(QStringLiteral("tbarConf"));
    tbarConf->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Labels hold accented letters and are read as UTF-8; the object names are plain ASCII, for
    // which Latin-1 is enough.
    const auto botao = [this](const char* chave, const char* texto) {
        QAction* a = tbarConf->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromLatin1(chave));
        return a;
    };
    QAction* acFonte = botao("FONT", "Fonte");
    QAction* acEsquerda = botao("LEFT", "Alinhado à esquerda");
    QAction* acCentro = botao("CENTER", "Centralizado");
    QAction* acDireita = botao("RIGHT", "Alinhado à direita");
    QAction* acFigura = botao("PICTURE", "Inserir figura");
    QAction* acVisualizar = botao("PREVIEW", "Visualizar anexo");
    QAction* acDados = botao("SYSDATA", "Inserir Informações do Estudo");
    tbarConf->addSeparator();
    auto* panOrientacao = new QLabel(QStringLiteral("Orientação da Página"), tbarConf);
    panOrientacao->setFrameShape(QFrame::Panel);
    panOrientacao->setFrameShadow(QFrame::Raised);
    tbarConf->addWidget(panOrientacao);
    cboOrientacao = new QComboBox(tbarConf);
    cboOrientacao->setObjectName(QStringLiteral("cboOrientacao"));
    cboOrientacao->addItems({QStringLiteral("Retrato"), QStringLiteral("Paisagem")});
    // No orientation is chosen until a record is loaded. A new document may stay at -1, which both
    // saving and previewing treat as portrait.
    cboOrientacao->setCurrentIndex(-1);
    tbarConf->addWidget(cboOrientacao);
    chkIndice = new QCheckBox(QStringLiteral("Exibir Seção no índice"), tbarConf);
    chkIndice->setObjectName(QStringLiteral("chkIndice"));
    // A tool bar shows or hides its widgets by their actions: the box is hidden through its own.
    m_acIndice = tbarConf->addWidget(chkIndice);

    Frame2 = new QGroupBox(QStringLiteral("Título (Será exibido no Índice)"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    txtTitulo = new QPlainTextEdit(Frame2);
    txtTitulo->setObjectName(QStringLiteral("txtTitulo"));
    txtTitulo->setFixedHeight(50);
    (new QVBoxLayout(Frame2))->addWidget(txtTitulo);
    // Keeps the title within the limit while typing or pasting: 300 characters pasted into an
    // empty box leave the first 255. setPlainText fires textChanged again, but the second pass
    // finds 255, not more, and stops. The caret is then moved to the end because setPlainText puts
    // it at the start.
    connect(txtTitulo, &QPlainTextEdit::textChanged, this, [this] {
        const QString s = zk::ui::TextoDe(*txtTitulo->document());
        if (s.size() > kTamanhoTitulo) {
            txtTitulo->setPlainText(s.left(kTamanhoTitulo));
            txtTitulo->moveCursor(QTextCursor::End);
        }
    });

    Frame1 = new QGroupBox(QStringLiteral("Conteúdo"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    rtbTexto = new QTextEdit(Frame1);
    rtbTexto->setObjectName(QStringLiteral("rtbTexto"));
    rtbTexto->setAcceptRichText(true);
    (new QVBoxLayout(Frame1))->addWidget(rtbTexto);

    cmdOk = new QPushButton(QStringLiteral("&Salvar"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancelar = new QPushButton(QStringLiteral("&Fechar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));

    // Title and body take the window's width; the body takes its height; the buttons keep
    // to the bottom right.
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(SSPanel29);
    raiz->addWidget(tbarConf);
    raiz->addWidget(Frame2);
    raiz->addWidget(Frame1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdOk);
    botoes->addWidget(cmdCancelar);
    raiz->addLayout(botoes);
    // 634 by 512 pixels.
    resize(9510 / 15, 7680 / 15);

    FiltroEnterEsc::Instalar(*this);
    connect(acFonte, &QAction::triggered, this, [this] { Fonte(); });
    connect(acEsquerda, &QAction::triggered, this, [this] { Alinha(Qt::AlignLeft); });
    connect(acCentro, &QAction::triggered, this, [this] { Alinha(Qt::AlignHCenter); });
    connect(acDireita, &QAction::triggered, this, [this] { Alinha(Qt::AlignRight); });
    connect(acFigura, &QAction::triggered, this, [this] { Figura(); });
    connect(acVisualizar, &QAction::triggered, this, [this] { Visualizar(); });
    connect(acDados, &QAction::triggered, this, [this] { InformacoesEstudo(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { Salvar(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

// Loading waits for the first show because pTipo and the keys are set after construction. The flag
// keeps a later show of the same dialog from overwriting what has been typed.
void frmPrintConfigureAnexoAdd::showEvent(QShowEvent* event) {
    if (!m_bCarregado) {
        m_bCarregado = true;
        Carrega();
    }
    QDialog::showEvent(event);
}

// Fills the form by type: 1 reads a section from print, any other value an annex from
// print_anexos. With no database, no key or no record found, only the captions are set and the
// fields stay as built, which is how a new document starts.
void frmPrintConfigureAnexoAdd::Carrega() {
    zk::ui::Hourglass ampulheta;
    pbEfetuouOperacao = false;
    m_acIndice->setVisible(pTipo == 1);
    cls_Database* db = PrintDatabases::Estudo();
    Recordset rst;
    if (pTipo == 1) {
        setWindowTitle(QStringLiteral("Seção"));
        lblTitulo->setText(
            QStringLiteral("Insira as informações necessárias para a criação/edição da Seção"));
        if (db && !psPkey.isEmpty() &&
            db->OpenRst(rst, QStringLiteral("select * from print where prin_pkey = ?"), {psPkey})) {
            txtTitulo->setPlainText(CStr(rst->value(QStringLiteral("prin_desc"))));
            chkIndice->setChecked(rst->value(QStringLiteral("prin_Indice")).toBool());
            // The store keeps a portrait flag while the list has Retrato at 0 and Paisagem at 1,
            // so true becomes 0 and false becomes 1. A null flag reads as false and shows
            // Paisagem.
            cboOrientacao->setCurrentIndex(rst->value(QStringLiteral("prin_retrato")).toBool() ? 0
                                                                                               : 1);
            CarregaCorpo(*rtbTexto, rst->value(QStringLiteral("prin_rtf")));
        }
    } else {
        setWindowTitle(QStringLiteral("Anexo"));
        lblTitulo->setText(
            QStringLiteral("Insira as informações necessárias para a criação/edição do anexo"));
        // Key 0 stands for a new annex, so no query is made.
        if (db && piPkeyAnexo != 0 &&
            db->OpenRst(rst, QStringLiteral("select * from print_anexos where pran_pkey = ?"),
                        {piPkeyAnexo})) {
            txtTitulo->setPlainText(CStr(rst->value(QStringLiteral("pran_titulo"))));
            cboOrientacao->setCurrentIndex(rst->value(QStringLiteral("pran_retrato")).toBool() ? 0
                                                                                               : 1);
            CarregaCorpo(*rtbTexto, rst->value(QStringLiteral("pran_rtf")));
        }
    }
}

// Saves the form and closes it, or leaves it open when the title is blank or the store refuses.
// The flag is raised only on success, so a caller that finds it false has nothing to reload.
void frmPrintConfigureAnexoAdd::Salvar() {
    if (PrintDatabases::EmBranco(zk::ui::TextoDe(*txtTitulo->document()))) {
        zk::ui::MsgBox(QStringLiteral("Insira um Título."), zk::ui::vbInformation,
                       QString::fromLatin1(zk::ui::kAppTitle));
        return;
    }
    // The data layer is given 1 for portrait and 2 for landscape, not the list index: index 1
    // becomes 2, while 0 and -1 (nothing chosen) become 1. The preview uses a third coding, 0 and
    // 1.
    const int iOrientacao = cboOrientacao->currentIndex() == 1 ? 2 : 1;
    bool ok = false;
    {
        // The inner block limits the hourglass to the save itself; it is destroyed before the
        // result is acted on.
        zk::ui::Hourglass ampulheta;
        // The title as typed; a failed save leaves the form open with it (the store has said
        // why) and tells the caller nothing changed.
        if (pTipo == 1)
            ok = cls_PrintConteudo::SalvaSecao(psPkey, zk::ui::TextoDe(*txtTitulo->document()),
                                               chkIndice->isChecked(), *rtbTexto->document(),
                                               iOrientacao);
        else
            ok = cls_PrintConteudo::SalvaAnexo(piPkeyAnexo, zk::ui::TextoDe(*txtTitulo->document()),
                                               *rtbTexto->document(), iOrientacao);
    }
    if (!ok)
        return;
    // Set before accept(), since the caller looks at it as soon as the modal call returns.
    pbEfetuouOperacao = true;
    accept();
}

// Opens the font dialog on the format at the caret and applies the choice to the selection or,
// with nothing selected, to what is typed next.
void frmPrintConfigureAnexoAdd::Fonte() {
    const QTextCharFormat atual = rtbTexto->textCursor().charFormat();
    // Text never coloured shows in the box's own text colour.
    const QColor cor = atual.hasProperty(QTextFormat::ForegroundBrush)
                           ? atual.foreground().color()
                           : rtbTexto->palette().color(QPalette::Text);
    const auto escolhida = zk::ui::FontDialogWithColor(atual.font(), cor);
    // No choice made: the text keeps its format.
    if (!escolhida)
        return;
    QTextCharFormat f;
    f.setFont(escolhida->font);
    // The colour is set only when the dialog gave one. Left unset in f, it is not touched by the
    // merge, so text of several colours keeps them.
    if (escolhida->color)
        f.setForeground(*escolhida->color);
    // setFont fills in every font property, so a selection of mixed fonts ends up wholly in the
    // chosen one; properties outside the font, such as the background, survive the merge.
    rtbTexto->mergeCurrentCharFormat(f);
}

void frmPrintConfigureAnexoAdd::Alinha(Qt::Alignment alinhamento) {
    // Alignment belongs to paragraphs: it changes the one with the caret, or each one the
    // selection touches, not just the selected words.
    rtbTexto->setAlignment(alinhamento);
}

void frmPrintConfigureAnexoAdd::Figura() {
    const QString sArquivo = zk::ui::OpenFileDialog(
        {QString(), QString(), QString(),
         zk::ui::QtFilter(QStringLiteral("Pictures | *.bmp;*.jpg;*.jpeg;*.gif;*.png"))});
    // An empty path ends the command without a message.
    if (sArquivo.isEmpty())
        return;
    QFile arquivo(sArquivo);
    // The file is read only if it opened. A file that cannot be opened and content that cannot be
    // pasted as a picture end in the same message, which names the file without its folder.
    if (!arquivo.open(QIODevice::ReadOnly) ||
        !mod_Print::ColaFiguraRtf(*rtbTexto, arquivo.readAll()))
        zk::ui::MsgBox(QStringLiteral("Não foi possível abrir a imagem \"%1\".")
                           .arg(QFileInfo(sArquivo).fileName()),
                       zk::ui::vbInformation, QString::fromLatin1(zk::ui::kAppTitle));
}

// Previews the body as it is in the box, saved or not, and stores nothing. The title is not part
// of the preview.
void frmPrintConfigureAnexoAdd::Visualizar() {
    const bool bPaisagem = cboOrientacao->currentIndex() == 1;
    const QString sCorpo = rtbTexto->toHtml();
    // The callback captures the orientation and the HTML by reference, so it must run before this
    // method returns.
    frmPrintConfigureAnexosView::Visualiza([&](zk::reportprinter::ReportPrinter& vs) {
        // A printer error at any step ends the writing there and does not leave the callback.
        try {
            // The printer takes 1 for landscape and 0 for portrait, and is told before
            // StartDocument so that the first page already has the orientation.
            vs.SetOrientation(bPaisagem ? 1 : 0);
            vs.StartDocument();
            vs.WriteRichText(sCorpo);
            vs.EndDocument();
        } catch (const zk::reportprinter::ReportPrinterError&) {
        }
    });
}

// Lets the user pick a kind of study data and inserts its text at the caret, in place of any
// selection. Leaving the chooser without a choice changes nothing.
void frmPrintConfigureAnexoAdd::InformacoesEstudo() {
    frmInsereInfoEstudo frm(this);
    zk::ui::ShowModal(frm);
    if (!frm.pbEfetuouOperacao)
        return;
    // The choice comes back as its display text and is compared letter for letter, "Freqüência"
    // with its diaeresis included. A label changed in the chooser must be changed here too, or
    // picking it inserts nothing.
    const QString& s = frm.psInformacao;
    if (s == QStringLiteral("Níveis de Freqüência"))
        AdicionaNivelFrequencia(*rtbTexto);
    else if (s == QStringLiteral("Níveis de Severidade"))
        AdicionaNivelSeveridade(*rtbTexto);
    else if (s == QStringLiteral("Níveis de Risco"))
        AdicionaNivelRisco(*rtbTexto);
    else if (s == QStringLiteral("Categorias de Falha"))
        AdicionaCategoriaFalha(*rtbTexto);
}

// The number selects the levels: 1 frequency, 2 severity, 3 risk, the last two used by the methods
// below. The text goes into the box passed in, not necessarily this dialog's own.
void frmPrintConfigureAnexoAdd::AdicionaNivelFrequencia(QTextEdit& rtb) {
    Insere(rtb, cls_PrintConteudo::TextoNiveis(1));
}

void frmPrintConfigureAnexoAdd::AdicionaNivelSeveridade(QTextEdit& rtb) {
    Insere(rtb, cls_PrintConteudo::TextoNiveis(2));
}

void frmPrintConfigureAnexoAdd::AdicionaNivelRisco(QTextEdit& rtb) {
    Insere(rtb, cls_PrintConteudo::TextoNiveis(3));
}

void frmPrintConfigureAnexoAdd::AdicionaCategoriaFalha(QTextEdit& rtb) {
    Insere(rtb, cls_PrintConteudo::TextoCategoriasFalha());
}
