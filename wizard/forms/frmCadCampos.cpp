/*
 * Edits the field templates of one methodology in a grid, with the rules and the database work
 * left to m_campos. Metodologia has to be set before Carrega, which runs once and fills the type
 * list, the template combo and the grid columns in that order. Choosing a template stores its key
 * and loads its fields as rows; adding, removing and moving then change just the grid, until Salva
 * reads the rows back, has them checked and saves them. Type key and fixed mark travel with a row
 * in the type cell's hidden value.
 */
#include "wizard/forms/frmCadCampos.h"

#include "data/forms/FiltroEnterEsc.h"
#include "data/mod_Generic.h"
#include "gridcontrol/Celvix.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "wizard/forms/frmNovoTemplate.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace {

// Row colours: a fixed field and an optional one.
const QString kCorFixo = QStringLiteral("12648447");
const QString kCorDisponivel = QStringLiteral("16777215");

constexpr int kColDescricao = 0;
constexpr int kColTipo = 1;

// Menu operations and the methodology each opens the editor for.
constexpr std::pair<int, int> kOperacoes[] = {{156, 1}, {162, 3}, {166, 4},
                                              {170, 5}, {172, 6}, {177, 7}};

qint16 Q(int i) {
    return static_cast<qint16>(i);
}

// The type cell's hidden value: the type key and the fixed mark.
QString ValorTipo(const QString& sTipo, bool bFixo) {
    // The mark is one character at the end, so an 8-character key gives 9 characters, which
    // LinhasGrade takes apart by position.
    return sTipo + (bFixo ? QLatin1Char('1') : QLatin1Char('0'));
}

QFrame* Amostra(const char* nome, const QString& sCorBgr, QWidget* parent) {
    auto* shp = new QFrame(parent);
    shp->setObjectName(QString::fromLatin1(nome));
    shp->setFrameShape(QFrame::Box);
    shp->setFixedSize(24, 14);
    // The colour text is decimal with red in the lowest byte: 12648447 is 0xC0FFFF, so red 255,
    // green 255 and blue 192, a light yellow.
    const uint bgr = sCorBgr.toUInt();
    const QColor cor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    shp->setAutoFillBackground(true);
    QPalette p = shp->palette();
    p.setColor(QPalette::Window, cor);
    shp->setPalette(p);
    return shp;
}

QPushButton* Botao(const QString& sTexto, const char* nome, QWidget* parent) {
    auto* cmd = new QPushButton(sTexto, parent);
    cmd->setObjectName(QString::fromLatin1(nome));
    return cmd;
}

} // namespace

frmCadCampos::frmCadCampos(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCadCampos"));
    setWindowTitle(QStringLiteral("Cadastro de Campos do Sistema"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* fraModelo = new QGroupBox(QStringLiteral("Modelo"), this);
    cboTemplates = new QComboBox(fraModelo);
    cboTemplates->setObjectName(QStringLiteral("cboTemplates"));
    cboTemplates->setEditable(false);
    cmdNovoTemplate = Botao(QStringLiteral("&Novo Modelo"), "cmdNovoTemplate", fraModelo);
    cmdExcluirModelo = Botao(QStringLiteral("&Excluir Modelo"), "cmdExcluirModelo", fraModelo);
    auto* linhaModelo = new QHBoxLayout(fraModelo);
    linhaModelo->addWidget(cboTemplates, 1);
    linhaModelo->addWidget(cmdNovoTemplate);
    linhaModelo->addWidget(cmdExcluirModelo);

    flxCampos = new CelvixLib::Celvix(this);
    flxCampos->setObjectName(QStringLiteral("flxCampos"));
    flxCampos->setMinimumSize(560, 300);

    cmdInsereBancoEvento = Botao(QStringLiteral("&Adicionar"), "cmdInsereBancoEvento", this);
    cmdRemovaBancoEvento = Botao(QStringLiteral("&Remover"), "cmdRemovaBancoEvento", this);
    Command1 = Botao(QStringLiteral("↑"), "Command1", this);
    Command1->setToolTip(QStringLiteral("Mover para cima"));
    Command2 = Botao(QStringLiteral("↓"), "Command2", this);
    Command2->setToolTip(QStringLiteral("Mover para baixo"));
    auto* botoesGrade = new QVBoxLayout;
    botoesGrade->addWidget(cmdInsereBancoEvento);
    botoesGrade->addWidget(cmdRemovaBancoEvento);
    botoesGrade->addSpacing(12);
    botoesGrade->addWidget(Command1);
    botoesGrade->addWidget(Command2);
    botoesGrade->addStretch(1);
    auto* grade = new QHBoxLayout;
    grade->addWidget(flxCampos, 1);
    grade->addLayout(botoesGrade);

    shpCamposFixos = Amostra("shpCamposFixos", kCorFixo, this);
    shpCamposDisponiveis = Amostra("shpCamposDisponiveis", kCorDisponivel, this);
    auto* legenda = new QHBoxLayout;
    legenda->addWidget(shpCamposFixos);
    legenda->addWidget(new QLabel(QStringLiteral("Campos Fixos"), this));
    legenda->addSpacing(16);
    legenda->addWidget(shpCamposDisponiveis);
    legenda->addWidget(new QLabel(QStringLiteral("Campos Disponíveis"), this));
    legenda->addStretch(1);

    cmdSalvar = Botao(QStringLiteral("&Salvar"), "cmdSalvar", this);
    QFont negrito = cmdSalvar->font();
    negrito.setBold(true);
    cmdSalvar->setFont(negrito);
    cmdFechar = Botao(QStringLiteral("&Fechar"), "cmdFechar", this);
    legenda->addWidget(cmdSalvar);
    legenda->addWidget(cmdFechar);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(fraModelo);
    raiz->addLayout(grade, 1);
    raiz->addLayout(legenda);

    connect(cboTemplates, &QComboBox::currentIndexChanged, this, &frmCadCampos::EscolheTemplate);
    connect(cmdNovoTemplate, &QPushButton::clicked, this, &frmCadCampos::NovoTemplate);
    connect(cmdExcluirModelo, &QPushButton::clicked, this, &frmCadCampos::ExcluiModelo);
    connect(cmdInsereBancoEvento, &QPushButton::clicked, this, &frmCadCampos::Adiciona);
    connect(cmdRemovaBancoEvento, &QPushButton::clicked, this, &frmCadCampos::Remove);
    connect(Command1, &QPushButton::clicked, this, [this] { Move(true); });
    connect(Command2, &QPushButton::clicked, this, [this] { Move(false); });
    connect(cmdSalvar, &QPushButton::clicked, this, &frmCadCampos::Salva);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);

    // A fixed field keeps its type.
    connect(flxCampos, &CelvixLib::Celvix::jvkBeforeEditComboBox, this,
            [this](qint16& iRow, qint16&, QString&, bool& confirm) {
                // The last character is the mark, not part of the key. A row without a type has an
                // empty hidden value, so its edit is allowed.
                const QString sValor = flxCampos->jvk_GetHideValue(iRow, kColTipo);
                confirm = !sValor.endsWith(QLatin1Char('1'));
            });
    // The combo shows captions; the chosen type's key goes to the cell's hidden value.
    connect(flxCampos, &CelvixLib::Celvix::jvkValidateComboBox, this,
            [this](qint16& iRow, qint16&, QString& sValue, bool& confirm) {
                for (const TipoCampo& tipo : m_campos.vetTiposCampo)
                    if (tipo.sDescricao == sValue) {
                        // The mark is false because a fixed row's edit was refused before it got
                        // here. The first type with a matching caption wins.
                        flxCampos->jvk_SetHideValue(iRow, kColTipo, ValorTipo(tipo.sChave, false));
                        return;
                    }
                // A caption outside the offered list is refused, as it has no key to store.
                confirm = false;
            });

    FiltroEnterEsc::Instalar(*this, FiltroEnterEsc::EscVolta);
}

int frmCadCampos::MetodologiaDaOperacao(int iCodigo) {
    for (const auto& [codigo, metodologia] : kOperacoes)
        if (codigo == iCodigo)
            return metodologia;
    // Code 162 gives 3, for example; a code not in the table gives 0, which AbrePorOperacao turns
    // into False.
    return 0;
}

void frmCadCampos::Abre(int iMetodologia, int iIndiceTemplate) {
    frmCadCampos frm;
    frm.Metodologia = iMetodologia;
    frm.Carrega();
    // The combo is filled by Carrega, so the index can be set only now; the change signal then
    // loads the fields. With three templates, 0 to 2 are accepted, and 3 or a negative index
    // leaves nothing chosen.
    frm.cboTemplates->setCurrentIndex(
        iIndiceTemplate >= 0 && iIndiceTemplate < frm.cboTemplates->count() ? iIndiceTemplate : -1);
    zk::ui::ShowModal(frm);
}

bool frmCadCampos::AbrePorOperacao(int iCodigo) {
    const int iMetodologia = MetodologiaDaOperacao(iCodigo);
    if (iMetodologia == 0)
        return false;
    Abre(iMetodologia);
    return true;
}

void frmCadCampos::showEvent(QShowEvent* event) {
    // Covers a caller that shows the window without loading it; after Abre or the command's
    // factory this does nothing.
    Carrega();
    QDialog::showEvent(event);
}

void frmCadCampos::Carrega() {
    if (m_bCarregado)
        return;
    // A second run would add the two grid columns again.
    m_bCarregado = true;
    // This comes first: CarregaTemplates needs the TipoMetodologia it sets, and ConfiguraGrade the
    // vetTiposCampo.
    m_campos.PreencheVetorCampos(Metodologia);
    CarregaTemplates();
    ConfiguraGrade();
}

void frmCadCampos::CarregaTemplates() {
    // Clearing and filling change the current index; unblocked, such a change would reach
    // EscolheTemplate and replace the rows on show and the stored key.
    const QSignalBlocker bloqueio(cboTemplates);
    cboTemplates->clear();
    for (const mod_Generic::CampoTemplate& t :
         mod_Generic::CamposTemplateDoTipo(m_campos.TipoMetodologia))
        cboTemplates->addItem(t.sDescricao, t.sChave);
    // Qt selects the first item added to an empty combo; this undoes it, so the user has to
    // choose.
    cboTemplates->setCurrentIndex(-1);
}

void frmCadCampos::ConfiguraGrade() {
    setWindowTitle(QStringLiteral("Cadastro de Campos do Sistema") +
                   cls_CadCampos::SufixoTitulo(Metodologia));
    flxCampos->jvk_oFlexGrid->Font()->setName(QStringLiteral("Arial"));
    flxCampos->jvk_oFlexGrid->Font()->setSize(9);
    flxCampos->setJvk_AutoSize(false);
    flxCampos->setJvk_NavegacaoAutomatica(true);
    flxCampos->setJvk_NavegacaoAutomatica_Key(QStringLiteral("13"));
    flxCampos->setJvk_AutoEditMode(true);
    flxCampos->jvk_AddCol(QStringLiteral("Descrição do campo"), {}, QStringLiteral("5500"));
    flxCampos->jvk_AddCol(QStringLiteral("Tipo do campo"), {}, QStringLiteral("3090"));
    flxCampos->jvk_SetControl(kColDescricao, CelvixLib::Control_TextBox);
    flxCampos->jvk_SetControl(kColTipo, CelvixLib::Control_ComboBox);
    QStringList vTipos;
    for (const TipoCampo& tipo : m_campos.vetTiposCampo)
        vTipos.append(tipo.sDescricao);
    flxCampos->jvk_SetCboValues(kColTipo, vTipos);
}

void frmCadCampos::EscolheTemplate(int iIndice) {
    // Index -1 clears the key, and the grid is then emptied to its heading.
    m_campos.PKeyCampoTemplate =
        iIndice >= 0 ? cboTemplates->itemData(iIndice).toString() : QString();
    AplicarCamposTemplate();
}

void frmCadCampos::AplicarCamposTemplate() {
    // Row 0 is the heading, so one row means no fields and the first field is row 1.
    flxCampos->setJvk_Rows(1);
    if (m_campos.PKeyCampoTemplate.isEmpty())
        return;
    bool bPadrao = false;
    bool bExiste = false;
    const QList<LinhaCampo> vLinhas = m_campos.AplicarCamposTemplate(&bPadrao, &bExiste);
    // A built-in template cannot be saved. When the template row was not found, bPadrao tells
    // nothing, so the button keeps its state.
    if (bExiste)
        cmdSalvar->setEnabled(!bPadrao);
    for (const LinhaCampo& linha : vLinhas)
        AdicionaLinha(linha);
}

void frmCadCampos::AdicionaLinha(const LinhaCampo& linha) {
    qint16 r = 0;
    flxCampos->jvk_AddRow(r);
    flxCampos->jvk_SetValue(r, kColDescricao, linha.sDescricao);
    // A row without a type keeps an empty hidden value: ValorTipo would make it "0", which
    // LinhasGrade would read back as a key.
    flxCampos->jvk_SetValue(r, kColTipo, linha.sTipoDescricao,
                            linha.sTipo.isEmpty() ? QString()
                                                  : ValorTipo(linha.sTipo, linha.bFixo));
    flxCampos->jvk_RowBackColor(r, linha.bFixo ? kCorFixo : kCorDisponivel);
}

QList<LinhaCampo> frmCadCampos::LinhasGrade() const {
    QList<LinhaCampo> vLinhas;
    for (int r = 1; r < flxCampos->jvk_Rows(); ++r) {
        const QString sValor = flxCampos->jvk_GetHideValue(Q(r), kColTipo);
        // The first 8 characters are the key and the ninth the mark. The size test keeps a bare
        // key that ends in 1 from counting as fixed, and an empty value gives an empty key.
        vLinhas.append({flxCampos->jvk_GetValue(Q(r), kColDescricao), sValor.left(8),
                        sValor.size() == 9 && sValor.endsWith(QLatin1Char('1')),
                        flxCampos->jvk_GetValue(Q(r), kColTipo)});
    }
    return vLinhas;
}

void frmCadCampos::NovoTemplate() {
    // Asked at each click: templates may have been added since the editor opened.
    if (!m_campos.AceitaNovoTemplate())
        return;
    frmNovoTemplate prompt(this);
    zk::ui::ShowModal(prompt);
    if (!prompt.mvarEfetuouOperacao)
        return;
    if (m_campos.CriaTemplate(prompt.mvarDescricao).isEmpty())
        return;
    // The grid keeps what it shows until the user chooses the new template.
    CarregaTemplates();
}

void frmCadCampos::ExcluiModelo() {
    if (cboTemplates->count() == 0)
        return;
    const int iIndice = cboTemplates->currentIndex();
    const QString sChave = iIndice >= 0 ? cboTemplates->itemData(iIndice).toString() : QString();
    if (!mod_Generic::ExcluiCamposTemplate(sChave))
        return;
    {
        // Removing the current item would make Qt select a neighbour and load its fields through
        // EscolheTemplate. With the signal held back, the key and the rows are cleared by hand
        // below.
        const QSignalBlocker bloqueio(cboTemplates);
        cboTemplates->removeItem(iIndice);
        cboTemplates->setCurrentIndex(-1);
    }
    // Nothing left to save into.
    m_campos.PKeyCampoTemplate.clear();
    flxCampos->setJvk_Rows(1);
}

void frmCadCampos::Adiciona() {
    // The heading row is not counted: 100 grid rows are 99 fields, the most a two-digit sequence
    // from "01" can number.
    if (cboTemplates->currentIndex() < 0 ||
        !cls_CadCampos::PodeAdicionar(flxCampos->jvk_Rows() - 1))
        return;
    AdicionaLinha({});
}

void frmCadCampos::Remove() {
    qint16 r = 0;
    qint16 c = 0;
    flxCampos->jvk_ReturnPosition(r, c);
    // Keeps the heading and a position outside the grid away from at(), which needs a valid index;
    // grid row r is list entry r - 1.
    if (r < 1 || r >= flxCampos->jvk_Rows())
        return;
    if (!cls_CadCampos::PodeRemover(LinhasGrade().at(r - 1)))
        return;
    flxCampos->jvk_RemoveRow(r);
}

void frmCadCampos::Move(bool bAcima) {
    qint16 r = 0;
    qint16 c = 0;
    flxCampos->jvk_ReturnPosition(r, c);
    const int nLinhas = flxCampos->jvk_Rows() - 1;
    // Grid rows already count from 1 for the first field, as both functions expect; 0 means the
    // row stays.
    const int iDestino =
        bAcima ? cls_CadCampos::DestinoAcima(r, nLinhas) : cls_CadCampos::DestinoAbaixo(r, nLinhas);
    if (iDestino == 0)
        return;
    flxCampos->jvk_RowPos(r, Q(iDestino));
    // The cursor follows the field, so the next click moves the same one further.
    flxCampos->jvk_GoTo(Q(iDestino), kColDescricao);
}

void frmCadCampos::Salva() {
    // One reading of the grid serves both the check and the save, so the rows written are the rows
    // checked.
    const QList<LinhaCampo> vLinhas = LinhasGrade();
    if (!m_campos.ValidaCampos(vLinhas, m_campos.TipoNovoCampo))
        return;
    bool bSalvou = false;
    {
        // The block ends the hourglass before the message box opens.
        zk::ui::Hourglass ampulheta;
        bSalvou = m_campos.SalvarCampos(vLinhas);
    }
    if (bSalvou)
        zk::ui::MsgBox(QStringLiteral("Campos salvos com sucesso."), zk::ui::vbInformation,
                       QString::fromLatin1(zk::ui::kAppTitle));
}
