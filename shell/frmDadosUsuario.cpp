/*
 * Edits the user's company data and logo in one form, or only displays the copy held in a study.
 * The caller sets DadosExibir, where 2 means the study's copy, before the first show; showEvent
 * then loads the fields once from the database that BancoDoModo picks. The person type, company or
 * individual, selects the labels and masks of the documents, so it is applied before their texts
 * are. Until a save, the logo is held either as a file name in m_sArquivoLogo or as raw bytes in
 * m_logoPendente. Ok validates, hands everything to cls_Zuv::SalvaDadosUsuario, and closes the
 * form only when that succeeds.
 */
#include "shell/frmDadosUsuario.h"

#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "shell/JanelaPequena.h"
#include "shell/cls_Zuv.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// What changes on the form with the person type: captions, document masks, and whether the third
// document can be filled in. The masks use the program's own notation, which MascaraQt translates.
struct LayoutTipo {
    const char* empresa;
    const char* alias;
    const char* docu01;
    const char* mascara01;
    const char* docu02;
    const char* mascara02;
    bool docu03;
};

// Index 0 "Pessoa Jurídica", index 1 "Pessoa Física".
const LayoutTipo kLayouts[2] = {
    {"Empresa", "Fantasia", "C.N.P.J.:", "9#.###.###/####-##", "I.E.:", "###.###.###.####-#", true},
    {"Nome", "Apelido", "C.P.F.:", "9##.###.###-##", "R.G.:", "9#.###.###-C", false},
};

constexpr auto kMascaraCep = "#####-###";

// The combo box is not editable, so these are the only values that can be chosen or shown.
const char* const kEstados[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

QString QU(const char* s) {
    return QString::fromUtf8(s);
}

// A limit of 0 leaves the box at Qt's default length; a masked box gets its length from the mask.
QLineEdit* NovaCaixa(QWidget* pai, const char* nome, int limite) {
    auto* box = new QLineEdit(pai);
    box->setObjectName(QU(nome));
    if (limite > 0)
        box->setMaxLength(limite);
    return box;
}

QString Texto(const Recordset& rst, const char* campo) {
    const QVariant v = rst->value(QU(campo));
    return v.isNull() ? QString() : v.toString();
}

} // namespace

// Both # and 9 become Qt's optional digit and C its optional character, so a half-filled box is
// still accepted. For example "9#.###.###-C" becomes "00.000.000-x;_", where the ending makes the
// underscore the sign of an empty position.
QString frmDadosUsuario::MascaraQt(const QString& sMascara) {
    static const QString kEspeciais = QStringLiteral("AaNnXx90DdHhBb#<>!\\[]{};");
    QString qt;
    for (const QChar c : sMascara) {
        if (c == u'#' || c == u'9')
            qt += u'0';
        else if (c == u'C')
            qt += u'x';
        else {
            // A literal that Qt would read as a mask character needs a backslash: a plain A in the
            // mask comes out as "\A". Dots, slashes and hyphens are not in the list and pass
            // unchanged.
            if (kEspeciais.contains(c))
                qt += u'\\';
            qt += c;
        }
    }
    return qt + QStringLiteral(";_");
}

// Tells whether the box shows nothing but placeholders, spaces and the mask's separators.
// "__.___.___/____-__" is empty; "1_.___.___/____-__" is not, because of its first character.
bool frmDadosUsuario::MascaraVazia(const QString& sTexto, const QString& sMascara) {
    for (const QChar c : sTexto) {
        if (c == u'_' || c.isSpace())
            continue;
        // The mask's own symbols are left out of the literals. Otherwise a typed 9 would pass for
        // a separator, since the mask contains a 9, and a document made only of nines would count
        // as empty.
        const bool literal = c != u'#' && c != u'9' && c != u'C' && sMascara.contains(c);
        if (!literal)
            return false;
    }
    return true;
}

frmDadosUsuario::frmDadosUsuario(QWidget* parent) : QDialog(parent) {
    JanelaPequena::Configura(*this, "frmDadosUsuario", QStringLiteral("Informações do Usuário"));

    // The group keeps exactly one option checked, and its ids 0 and 1 are also the indexes into
    // kLayouts.
    grupoTipo_ = new QButtonGroup(this);
    const char* tipos[2] = {"Pessoa Jurídica", "Pessoa Física"};
    for (int i = 0; i < 2; ++i) {
        optTipoPessoa[i] = new QPushButton(QU(tipos[i]), this);
        optTipoPessoa[i]->setObjectName(QStringLiteral("optTipoPessoa_%1").arg(i));
        optTipoPessoa[i]->setCheckable(true);
        grupoTipo_->addButton(optTipoPessoa[i], i);
    }
    // idClicked comes only from the user's clicks. Code that calls setChecked must therefore call
    // AplicaTipoPessoa itself, as the end of this constructor and CarregaInformacoes do.
    connect(grupoTipo_, &QButtonGroup::idClicked, this, &frmDadosUsuario::optTipoPessoa_Click);

    lblEmpresa = new QLabel(this);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    txtEmpresa = NovaCaixa(this, "txtEmpresa", 200);
    lblAlias = new QLabel(this);
    lblAlias->setObjectName(QStringLiteral("lblAlias"));
    txtAlias = NovaCaixa(this, "txtAlias", 200);
    lblDocu01 = new QLabel(this);
    lblDocu01->setObjectName(QStringLiteral("lblDocu01"));
    mskDocu01 = NovaCaixa(this, "mskDocu01", 0);
    lblDocu02 = new QLabel(this);
    lblDocu02->setObjectName(QStringLiteral("lblDocu02"));
    mskDocu02 = NovaCaixa(this, "mskDocu02", 0);
    lblDocu03 = new QLabel(QStringLiteral("I.M."), this);
    lblDocu03->setObjectName(QStringLiteral("lblDocu03"));
    txtDocu03 = NovaCaixa(this, "txtDocu03", 20);
    txtEndereco = NovaCaixa(this, "txtEndereco", 200);
    txtBairro = NovaCaixa(this, "txtBairro", 50);
    txtCidade = NovaCaixa(this, "txtCidade", 150);
    cboUF = new QComboBox(this);
    cboUF->setObjectName(QStringLiteral("cboUF"));
    cboUF->setEditable(false);
    for (const char* uf : kEstados)
        cboUF->addItem(QU(uf));
    // Starts with no state chosen, because adding items selects the first one; ValidaInformacoes
    // reads a negative index as a missing state.
    cboUF->setCurrentIndex(-1);
    txtPais = NovaCaixa(this, "txtPais", 50);
    txtCep = NovaCaixa(this, "txtCep", 0);
    txtTel = NovaCaixa(this, "txtTel", 0);
    txtFax = NovaCaixa(this, "txtFax", 0);
    txtEmail = NovaCaixa(this, "txtEmail", 150);
    txtInternet = NovaCaixa(this, "txtInternet", 150);

    auto* fraLogo = new QGroupBox(QStringLiteral("Logotipo"), this);
    imgLogo = new QLabel(fraLogo);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(160, 100);
    imgLogo->setFrameShape(QFrame::StyledPanel);
    // The picture is stretched to the label's 160 by 100, whatever its own proportions are.
    imgLogo->setScaledContents(true);
    cmdCarregaLogo = new QPushButton(QStringLiteral("Carregar"), fraLogo);
    cmdCarregaLogo->setObjectName(QStringLiteral("cmdCarregaLogo"));
    cmdLimpaLogo = new QPushButton(QStringLiteral("Limpar"), fraLogo);
    cmdLimpaLogo->setObjectName(QStringLiteral("cmdLimpaLogo"));
    connect(cmdCarregaLogo, &QPushButton::clicked, this, &frmDadosUsuario::cmdCarregaLogo_Click);
    connect(cmdLimpaLogo, &QPushButton::clicked, this, &frmDadosUsuario::cmdLimpaLogo_Click);
    auto* logoBotoes = new QVBoxLayout;
    logoBotoes->addWidget(cmdCarregaLogo);
    logoBotoes->addWidget(cmdLimpaLogo);
    logoBotoes->addStretch(1);
    auto* logoLayout = new QHBoxLayout(fraLogo);
    logoLayout->addWidget(imgLogo);
    logoLayout->addLayout(logoBotoes);

    cmdOK = new QPushButton(QStringLiteral("&Salvar"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    QFont negrito = cmdOK->font();
    negrito.setBold(true);
    cmdOK->setFont(negrito);
    cmdCancela = new QPushButton(QStringLiteral("&Fechar"), this);
    cmdCancela->setObjectName(QStringLiteral("cmdCancela"));
    connect(cmdOK, &QPushButton::clicked, this, &frmDadosUsuario::cmdOK_Click);
    connect(cmdCancela, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    auto* grade = new QGridLayout;
    // The current row of the grid: the last widget of each row advances it, so a new row needs its
    // increment there and no later number has to change.
    int linha = 0;
    auto rotulo = [this](const char* texto) { return new QLabel(QU(texto), this); };
    grade->addWidget(lblEmpresa, linha, 0);
    grade->addWidget(txtEmpresa, linha++, 1, 1, 3);
    grade->addWidget(lblAlias, linha, 0);
    grade->addWidget(txtAlias, linha++, 1, 1, 3);
    auto* tipos2 = new QHBoxLayout;
    tipos2->addWidget(optTipoPessoa[0]);
    tipos2->addWidget(optTipoPessoa[1]);
    tipos2->addStretch(1);
    grade->addLayout(tipos2, linha++, 1, 1, 3);
    grade->addWidget(lblDocu01, linha, 0);
    grade->addWidget(mskDocu01, linha, 1);
    grade->addWidget(lblDocu02, linha, 2);
    grade->addWidget(mskDocu02, linha++, 3);
    grade->addWidget(lblDocu03, linha, 0);
    grade->addWidget(txtDocu03, linha++, 1);
    grade->addWidget(rotulo("Endereço"), linha, 0);
    grade->addWidget(txtEndereco, linha++, 1, 1, 3);
    grade->addWidget(rotulo("Bairro"), linha, 0);
    grade->addWidget(txtBairro, linha, 1);
    grade->addWidget(rotulo("Cidade"), linha, 2);
    grade->addWidget(txtCidade, linha++, 3);
    grade->addWidget(rotulo("UF"), linha, 0);
    grade->addWidget(cboUF, linha, 1);
    grade->addWidget(rotulo("País"), linha, 2);
    grade->addWidget(txtPais, linha++, 3);
    grade->addWidget(rotulo("CEP"), linha, 0);
    grade->addWidget(txtCep, linha++, 1);
    grade->addWidget(rotulo("Telefone"), linha, 0);
    grade->addWidget(txtTel, linha, 1);
    grade->addWidget(rotulo("Fax"), linha, 2);
    grade->addWidget(txtFax, linha++, 3);
    grade->addWidget(rotulo("E-mail"), linha, 0);
    grade->addWidget(txtEmail, linha++, 1, 1, 3);
    grade->addWidget(rotulo("Internet"), linha, 0);
    grade->addWidget(txtInternet, linha++, 1, 1, 3);
    grade->addWidget(fraLogo, linha++, 0, 1, 4);

    auto* botoes = JanelaPequena::LinhaBotoes({cmdOK, cmdCancela});
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(grade);
    raiz->addLayout(botoes);

    // Tab order follows the form: the option pair sits between the alias and the documents.
    setTabOrder(txtAlias, optTipoPessoa[0]);
    setTabOrder(optTipoPessoa[0], optTipoPessoa[1]);
    setTabOrder(optTipoPessoa[1], mskDocu01);

    // The form must have a type even when no data is loaded, or the document boxes would have
    // neither captions nor masks.
    optTipoPessoa[0]->setChecked(true);
    AplicaTipoPessoa(0);
    DefineMascara(txtCep, QU(kMascaraCep), QString());
    FiltroEnterEsc::Instalar(*this, FiltroEnterEsc::EscVoltaSemFechar);
}

// Loads only on the first show. Qt also sends a show event when a minimized window is restored,
// and loading again then would overwrite what the user has typed.
void frmDadosUsuario::showEvent(QShowEvent* event) {
    if (!carregado_) {
        carregado_ = true;
        pbEfetuouOperacao = false;
        CarregaInformacoes();
        // The study's copy is for reading: without these buttons it can be neither saved nor given
        // another logo.
        if (DadosExibir == 2) {
            cmdOK->hide();
            cmdCarregaLogo->hide();
            cmdLimpaLogo->hide();
        }
    }
    QDialog::showEvent(event);
}

// The close box ends the dialog with the same result as Fechar.
void frmDadosUsuario::closeEvent(QCloseEvent* event) {
    done(QDialog::Rejected);
    QDialog::closeEvent(event);
}

// In mode 2 a database given by the caller wins over that of the open study; any other mode uses
// the models database. The result is null when the source is not there, and the caller must test
// it.
cls_Database* frmDadosUsuario::BancoDoModo() const {
    if (DadosExibir == 2)
        return BancoEstudo ? BancoEstudo : gEstudo ? gEstudo->Database.get() : nullptr;
    return gZuv ? &gZuv->Database : nullptr;
}

// Changes the mask of a box and puts a text in it. Whatever the box held is lost, and an empty
// text leaves it blank under the new mask.
void frmDadosUsuario::DefineMascara(QLineEdit* box, const QString& sMascara,
                                    const QString& sTexto) {
    // The old mask goes first, so that clear leaves nothing behind and the new mask starts from an
    // empty box.
    box->setInputMask(QString());
    box->clear();
    if (!sMascara.isEmpty())
        box->setInputMask(MascaraQt(sMascara));
    if (sTexto.isEmpty())
        return;
    // A stored placeholder is an empty position: every other character goes back to its own
    // position, as typed.
    const QString vazio = box->displayText();
    // Restoring by position only works when the text lines up with the mask. A text of another
    // length, such as a postal code stored without its hyphen (8 characters against the 9 of
    // "_____-___"), is handed to Qt whole.
    if (sMascara.isEmpty() || sTexto.size() != vazio.size()) {
        box->setText(sTexto);
        return;
    }
    for (int i = 0; i < sTexto.size(); ++i) {
        // Placeholders stay empty and separators are already in place. With "01_45-678" position 2
        // is skipped and the 4 still lands in position 3.
        if (sTexto[i] == u'_' || sTexto[i] == vazio[i])
            continue;
        // The cursor is placed for each character, since skipped positions do not move it.
        box->setCursorPosition(i);
        box->insert(QString(sTexto[i]));
    }
    // Leaves the cursor at the first position, where typing should begin, rather than after the
    // last character restored.
    box->setCursorPosition(0);
}

// Clears both masked documents as a side effect of setting their masks, so stored documents must
// be filled in after this call.
void frmDadosUsuario::AplicaTipoPessoa(int index) {
    const LayoutTipo& l = kLayouts[index];
    lblEmpresa->setText(QU(l.empresa));
    lblAlias->setText(QU(l.alias));
    lblDocu01->setText(QU(l.docu01));
    lblDocu02->setText(QU(l.docu02));
    DefineMascara(mskDocu01, QU(l.mascara01), QString());
    DefineMascara(mskDocu02, QU(l.mascara02), QString());
    txtDocu03->setEnabled(l.docu03);
    lblDocu03->setEnabled(l.docu03);
}

void frmDadosUsuario::optTipoPessoa_Click(int index) {
    // The documents typed under the other type do not fit the new masks.
    AplicaTipoPessoa(index);
}

// Shows the picture only if it could be read; on failure the one already on the form stays and the
// caller decides what to say.
bool frmDadosUsuario::MostraLogo(const QString& sArquivo) {
    QImageReader leitor(sArquivo);
    // The format is judged by the file's bytes, so a picture with the wrong extension is still
    // read.
    leitor.setDecideFormatFromContent(true);
    const QImage imagem = leitor.read();
    if (imagem.isNull())
        return false;
    imgLogo->setPixmap(QPixmap::fromImage(imagem));
    return true;
}

// With no database or no row the form keeps the blank state the constructor gave it, with the
// company type selected.
void frmDadosUsuario::CarregaInformacoes() {
    cls_Database* db = BancoDoModo();
    Recordset rst;
    if (!db || !db->OpenRst(rst, QStringLiteral("select * from dadosusuario")))
        return;
    zk::ui::Hourglass ampulheta;
    txtEmpresa->setText(Texto(rst, "daus_nome"));
    txtAlias->setText(Texto(rst, "daus_alia"));
    // True stands for a company here, matching cmdOK_Click, which saves whether option 0 is
    // checked in this same field.
    const int tipo = rst->value(QStringLiteral("daus_isente")).toBool() ? 0 : 1;
    optTipoPessoa[tipo]->setChecked(true);
    // Must come before the two documents are filled, because it empties their boxes.
    AplicaTipoPessoa(tipo);
    DefineMascara(mskDocu01, QU(kLayouts[tipo].mascara01), Texto(rst, "daus_docu_01"));
    DefineMascara(mskDocu02, QU(kLayouts[tipo].mascara02), Texto(rst, "daus_docu_02"));
    txtDocu03->setText(Texto(rst, "daus_docu_03"));
    txtEndereco->setText(Texto(rst, "daus_endereco"));
    txtBairro->setText(Texto(rst, "daus_bairro"));
    txtCidade->setText(Texto(rst, "daus_Cidade"));
    txtPais->setText(Texto(rst, "daus_pais"));
    txtTel->setText(Texto(rst, "daus_telefone"));
    txtFax->setText(Texto(rst, "daus_fax"));
    txtEmail->setText(Texto(rst, "daus_email"));
    txtInternet->setText(Texto(rst, "daus_internet"));
    const QString uf = Texto(rst, "daus_uf").trimmed();
    // A stored state that is not in the list gives -1 from findText, so it shows as none and must
    // be chosen again before a save.
    cboUF->setCurrentIndex(uf.isEmpty() ? -1 : cboUF->findText(uf));
    DefineMascara(txtCep, QU(kMascaraCep), Texto(rst, "daus_cep"));

    imgLogo->clear();
    m_sArquivoLogo.clear();
    m_logoPendente.clear();
    const QVariant logo = rst->value(QStringLiteral("daus_logotipo"));
    if (logo.isNull() || logo.toByteArray().isEmpty())
        return;
    // A logo the form cannot show or put in a file is still kept by the next save.
    QString arquivo;
    // A file is preferred because saving takes the logo by file name; the raw bytes are kept only
    // when no file could be made, and cmdOK_Click tries again with them.
    if (db->GetBinaryFile(logo, arquivo))
        m_sArquivoLogo = arquivo;
    else
        m_logoPendente = logo.toByteArray();
    if (!m_sArquivoLogo.isEmpty())
        MostraLogo(m_sArquivoLogo);
}

// Gathers every missing field before it speaks, so one message lists them all. It asks only that
// something was typed: a partly filled document or postal code passes. The second and third
// documents, fax, e-mail, internet and logo are optional.
bool frmDadosUsuario::ValidaInformacoes() {
    const int tipo = optTipoPessoa[1]->isChecked() ? 1 : 0;
    QString faltam;
    auto exige = [&faltam](bool vazio, const QString& linha) {
        if (vazio)
            faltam += u'\n' + linha;
    };
    exige(txtEmpresa->text().trimmed().isEmpty(), QStringLiteral("- Empresa/Nome"));
    exige(txtAlias->text().trimmed().isEmpty(), QStringLiteral("- Fantasia/Apelido"));
    // Uses the mask of the chosen type, as the separators to be ignored differ between the two.
    exige(MascaraVazia(mskDocu01->displayText(), QU(kLayouts[tipo].mascara01)),
          QStringLiteral("- ") + lblDocu01->text());
    exige(txtEndereco->text().trimmed().isEmpty(), QStringLiteral("- Endereço"));
    exige(txtBairro->text().trimmed().isEmpty(), QStringLiteral("- Bairro"));
    exige(txtCidade->text().trimmed().isEmpty(), QStringLiteral("- Cidade"));
    exige(cboUF->currentIndex() < 0, QStringLiteral("- Estado"));
    exige(txtPais->text().trimmed().isEmpty(), QStringLiteral("- País"));
    QString cep = txtCep->displayText();
    // An untouched box shows "_____-___", which becomes empty once placeholders and hyphen are
    // removed.
    cep.remove(u'_').remove(u'-');
    exige(cep.trimmed().isEmpty(), QStringLiteral("- C.E.P."));
    exige(txtTel->text().trimmed().isEmpty(), QStringLiteral("- Telefone"));
    if (faltam.isEmpty())
        return true;
    zk::ui::MsgBox(QStringLiteral("Preencha corretamente os campos: ") + u'\n' + faltam,
                   zk::ui::vbInformation, QString::fromUtf8(zk::ui::kAppTitle));
    return false;
}

void frmDadosUsuario::cmdCarregaLogo_Click() {
    const QString arquivo = zk::ui::OpenFileDialog(
        {QString(), QString(), QString(), QStringLiteral("Pictures (*.bmp *.jpg *.gif)")});
    if (arquivo.isEmpty())
        return;
    // The picture is tried before anything is stored, so an unreadable file changes neither the
    // logo shown nor the one to be saved.
    if (!MostraLogo(arquivo)) {
        zk::ui::MsgBox(QStringLiteral("O arquivo escolhido não pôde ser lido como imagem. O "
                                      "logotipo atual foi mantido."),
                       zk::ui::vbInformation, QString::fromUtf8(zk::ui::kAppTitle));
        return;
    }
    // Only the name is kept: the file is read at the time of saving and must still be there then.
    m_sArquivoLogo = arquivo;
    m_logoPendente.clear();
}

// Both holders of the logo are emptied, so the next save passes a blank name and the rewritten row
// has no logo. Nothing changes in the database until then.
void frmDadosUsuario::cmdLimpaLogo_Click() {
    imgLogo->clear();
    m_sArquivoLogo.clear();
    m_logoPendente.clear();
}

void frmDadosUsuario::cmdOK_Click() {
    // Mode 2 never writes, even if Ok is reached with its button hidden.
    if (DadosExibir == 2 || !gZuv || !ValidaInformacoes())
        return;
    zk::ui::Hourglass ampulheta;
    // The stored logo could not be turned into a file when the form loaded. It is tried again
    // here, and the save is given up if it fails, because saving without a file name would drop
    // the logo.
    if (m_sArquivoLogo.isEmpty() && !m_logoPendente.isEmpty()) {
        QString arquivo;
        if (!gZuv->Database.GetBinaryFile(m_logoPendente, arquivo)) {
            // The hourglass is still in effect here, so the pointer is put back before the message
            // waits for the user.
            zk::ui::ResetMousePointer();
            zk::ui::MsgBox(QStringLiteral("Não foi possível preparar o logotipo atual para "
                                          "gravação. Os dados não foram salvos."),
                           zk::ui::vbExclamation, QString::fromUtf8(zk::ui::kAppTitle));
            return;
        }
        m_sArquivoLogo = arquivo;
        m_logoPendente.clear();
    }
    // Masked boxes are saved with displayText, which keeps the placeholders that text() would
    // remove. "01_45-678" is stored as it stands, and DefineMascara can put each character back in
    // its position.
    const bool salvo = gZuv->SalvaDadosUsuario(
        txtEmpresa->text(), txtAlias->text(), optTipoPessoa[0]->isChecked(),
        mskDocu01->displayText(), mskDocu02->displayText(), txtDocu03->text(), txtEndereco->text(),
        txtBairro->text(), txtCidade->text(), cboUF->currentText(), txtPais->text(),
        txtCep->displayText(), txtTel->text(), txtFax->text(), txtEmail->text(),
        txtInternet->text(), m_sArquivoLogo);
    // After a failed save the form stays open with everything typed, so the user can try again.
    if (!salvo)
        return;
    // Set only once the data is stored, so the caller can tell a real save from a form that was
    // just closed.
    pbEfetuouOperacao = true;
    accept();
}
