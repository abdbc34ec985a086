#include "methodologies/hazop/forms/frmCadGuias.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "wizard/forms/frmCadEstudoNovoCampo.h"
#include "wizard/forms/frmNovoTemplate.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The four lists: their page, header, template kind, the title Inserir gives the prompt, and
// their three buttons with captions.
struct ListaGuia {
    QTreeWidget* frmCadGuias::*lista;
    const char* nome;
    int pagina;
    const char* cabecalho;
    const QString* tipo;
    const char* titulo;
    struct Botao {
        QPushButton* frmCadGuias::*botao;
        const char* nome;
        const char* texto;
    } insere, altera, remove;
};

const ListaGuia kListas[] = {
    {&frmCadGuias::lvwParametros,
     "lvwParametros",
     0,
     "Parâmetros",
     &mod_Hazop::kDeguParametros,
     "Novo Parâmetro",
     {&frmCadGuias::cmdInsereParametro, "cmdInsereParametro", "&Inserir"},
     {&frmCadGuias::cmdAlteraParametros, "cmdAlteraParametros", "&Alterar"},
     {&frmCadGuias::cmdRemoveParametro, "cmdRemoveParametro", "&Remover"}},
    {&frmCadGuias::lvwPalavrasGuias,
     "lvwPalavrasGuias",
     0,
     "Palavras - Guias",
     &mod_Hazop::kDeguPalavrasGuia,
     "Nova Palavra-guia",
     {&frmCadGuias::cmdInserePalavraGuia, "cmdInserePalavraGuia", "I&nserir"},
     {&frmCadGuias::cmdAlteraPalavraGuia, "cmdAlteraPalavraGuia", "A&lterar"},
     {&frmCadGuias::cmdRemovePalavraGuia, "cmdRemovePalavraGuia", "R&emover"}},
    {&frmCadGuias::lvwBancoCausas,
     "lvwBancoCausas",
     1,
     "Banco de Causas",
     &mod_Hazop::kDeguCausas,
     "Nova Causa",
     {&frmCadGuias::cmdInsereBancoCausas, "cmdInsereBancoCausas", "&Inserir"},
     {&frmCadGuias::cmdAlteraBancoCausas, "cmdAlteraBancoCausas", "&Alterar"},
     {&frmCadGuias::cmdRemoveBancoCausas, "cmdRemoveBancoCausas", "&Remover"}},
    {&frmCadGuias::lvwBancoEventosConsequencias,
     "lvwBancoEventosConsequencias",
     2,
     "Banco de Eventos e Conseqüências",
     &mod_Hazop::kDeguEventos,
     "Novo Evento e Conseqüencia",
     {&frmCadGuias::cmdInsereEventosConsequencias, "cmdInsereEventosConsequencias", "&Inserir"},
     {&frmCadGuias::cmdAlteraBancoEventoConsequencia, "cmdAlteraBancoEventoConsequencia",
      "&Alterar"},
     {&frmCadGuias::cmdRemoveEventosConsequencias, "cmdRemoveEventosConsequencias", "&Remover"}},
};

// Menu operation → peTipoCadastroGuia → page shown.
struct Cadastro {
    int codigo;
    int tipo;
    int pagina;
};
constexpr Cadastro kCadastros[] = {{153, 3, 0}, {154, 1, 1}, {155, 2, 2}};

const QString kTitulo = QString::fromLatin1(zk::ui::kAppTitle);

QStringList Textos(const QTreeWidget& lista) {
    QStringList v;
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        v.append(lista.topLevelItem(i)->text(0));
    return v;
}

void Preenche(QTreeWidget& lista, const QStringList& vTextos) {
    lista.clear();
    for (const QString& s : vTextos)
        lista.addTopLevelItem(new QTreeWidgetItem(QStringList{s}));
}

QTreeWidgetItem* Selecionado(QTreeWidget& lista) {
    QTreeWidgetItem* item = lista.currentItem();
    return item && item->isSelected() ? item : nullptr;
}

} // namespace

frmCadGuias::frmCadGuias(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCadGuias"));
    setWindowTitle(QStringLiteral("Guias para HAZOP"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* fraModelo = new QGroupBox(QStringLiteral("Modelo"), this);
    cboTemplates = new QComboBox(fraModelo);
    cboTemplates->setObjectName(QStringLiteral("cboTemplates"));
    cmdNovoTemplate = new QPushButton(QStringLiteral("Novo Modelo"), fraModelo);
    cmdNovoTemplate->setObjectName(QStringLiteral("cmdNovoTemplate"));
    QFont negrito = cmdNovoTemplate->font();
    negrito.setBold(true);
    cmdNovoTemplate->setFont(negrito);
    cmdExcluirModelo = new QPushButton(QStringLiteral("Excluir Modelo"), fraModelo);
    cmdExcluirModelo->setObjectName(QStringLiteral("cmdExcluirModelo"));
    auto* linhaModelo = new QHBoxLayout(fraModelo);
    linhaModelo->addWidget(cboTemplates, 1);
    linhaModelo->addWidget(cmdNovoTemplate);
    linhaModelo->addWidget(cmdExcluirModelo);

    tabGuias = new QTabWidget(this);
    tabGuias->setObjectName(QStringLiteral("tabGuias"));
    QHBoxLayout* paginas[3];
    for (int p = 0; p < 3; ++p) {
        auto* pagina = new QWidget(tabGuias);
        paginas[p] = new QHBoxLayout(pagina);
        tabGuias->addTab(pagina, QString());
    }
    tabGuias->setTabText(0, QStringLiteral("Parâmetros e Palavras-Guias"));
    tabGuias->setTabText(1, QStringLiteral("Causas"));
    tabGuias->setTabText(2, QStringLiteral("Eventos / Conseqüências"));

    for (const ListaGuia& l : kListas) {
        QWidget* pagina = tabGuias->widget(l.pagina);
        auto* lista = new QTreeWidget(pagina);
        lista->setObjectName(QString::fromLatin1(l.nome));
        lista->setColumnCount(1);
        lista->setHeaderLabels({QString::fromUtf8(l.cabecalho)});
        lista->setRootIsDecorated(false);
        lista->header()->setStretchLastSection(true);
        this->*l.lista = lista;
        auto* botoes = new QVBoxLayout;
        for (const ListaGuia::Botao* b : {&l.insere, &l.altera, &l.remove}) {
            auto* cmd = new QPushButton(QString::fromUtf8(b->texto), pagina);
            cmd->setObjectName(QString::fromLatin1(b->nome));
            cmd->setAutoDefault(false);
            this->*b->botao = cmd;
            botoes->addWidget(cmd);
        }
        botoes->addStretch(1);
        paginas[l.pagina]->addWidget(lista, 1);
        paginas[l.pagina]->addLayout(botoes);

        const QString sTitulo = QString::fromUtf8(l.titulo);
        connect(this->*l.insere.botao, &QPushButton::clicked, this,
                [this, lista, sTitulo] { AdicionaItemGuia(*lista, sTitulo); });
        connect(this->*l.altera.botao, &QPushButton::clicked, this,
                [this, lista] { RenomeiaItemGuia(*lista); });
        connect(this->*l.remove.botao, &QPushButton::clicked, this,
                [this, lista] { RemoveItemGuia(*lista); });
        connect(lista, &QTreeWidget::itemDoubleClicked, this,
                [this, lista] { RenomeiaItemGuia(*lista); });
    }

    cmdSalvar = new QPushButton(QStringLiteral("&Salvar"), this);
    cmdSalvar->setObjectName(QStringLiteral("cmdSalvar"));
    cmdSalvar->setFont(negrito);
    cmdFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    for (QPushButton* cmd : {cmdNovoTemplate, cmdExcluirModelo, cmdSalvar, cmdFechar})
        cmd->setAutoDefault(false);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(cmdSalvar);
    rodape->addWidget(cmdFechar);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(fraModelo);
    raiz->addWidget(tabGuias, 1);
    raiz->addLayout(rodape);
    resize(720, 480);

    connect(cboTemplates, &QComboBox::currentIndexChanged, this, &frmCadGuias::EscolheTemplate);
    connect(cmdSalvar, &QPushButton::clicked, this, &frmCadGuias::Salva);
    connect(cmdNovoTemplate, &QPushButton::clicked, this, &frmCadGuias::NovoTemplate);
    connect(cmdExcluirModelo, &QPushButton::clicked, this, &frmCadGuias::ExcluiModelo);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    FiltroEnterEsc::Instalar(*this, FiltroEnterEsc::EscVolta);
}

int frmCadGuias::TipoCadastroDaOperacao(int iCodigo) {
    for (const Cadastro& c : kCadastros)
        if (c.codigo == iCodigo)
            return c.tipo;
    return 0;
}

void frmCadGuias::Abre(int iTipo) {
    frmCadGuias frm;
    frm.peTipoCadastroGuia = iTipo;
    zk::ui::ShowModal(frm);
}

bool frmCadGuias::AbrePorOperacao(int iCodigo) {
    const int iTipo = TipoCadastroDaOperacao(iCodigo);
    if (iTipo == 0)
        return false;
    Abre(iTipo);
    return true;
}

void frmCadGuias::showEvent(QShowEvent* event) {
    Carrega();
    QDialog::showEvent(event);
}

void frmCadGuias::Carrega() {
    if (m_bCarregado)
        return;
    m_bCarregado = true;
    move(0, 0);
    tabGuias->setCurrentIndex(0);
    {
        zk::ui::Hourglass ampulheta;
        CarregaTemplates(0);
        cboTemplates->setCurrentIndex(-1);
    }
    for (const ListaGuia& l : kListas)
        for (const ListaGuia::Botao* b : {&l.insere, &l.altera, &l.remove})
            (this->*b->botao)->setVisible(false);
    const Cadastro* cadastro = nullptr;
    for (const Cadastro& c : kCadastros)
        if (c.tipo == peTipoCadastroGuia)
            cadastro = &c;
    if (!cadastro)
        return;
    // Only the page of the kind is shown, and it keeps its caption: a tab is never blank.
    for (int p = 0; p < tabGuias->count(); ++p) {
        if (p != cadastro->pagina)
            tabGuias->setTabText(p, QString());
        tabGuias->setTabVisible(p, p == cadastro->pagina);
    }
    tabGuias->setCurrentIndex(cadastro->pagina);
    for (const ListaGuia& l : kListas)
        if (l.pagina == cadastro->pagina)
            for (const ListaGuia::Botao* b : {&l.insere, &l.altera, &l.remove})
                (this->*b->botao)->setVisible(true);
}

void frmCadGuias::CarregaTemplates(int iIndice) {
    const QSignalBlocker bloqueio(cboTemplates);
    cboTemplates->clear();
    for (const mod_Metodologia::TemplateGuias& t : mod_Hazop::CarregaTemplates())
        cboTemplates->addItem(t.descricao, t.chave);
    cboTemplates->setCurrentIndex(iIndice < cboTemplates->count() ? iIndice : -1);
}

QString frmCadGuias::ChaveEscolhida() const {
    const int i = cboTemplates->currentIndex();
    return i >= 0 ? cboTemplates->itemData(i).toString() : QString();
}

void frmCadGuias::EscolheTemplate(int) {
    // Unsaved changes of the previous template are dropped.
    const QString sChave = ChaveEscolhida();
    if (TrimEspacos(sChave).isEmpty()) {
        for (const ListaGuia& l : kListas)
            (this->*l.lista)->clear();
        return;
    }
    CarregaGuias(sChave);
}

void frmCadGuias::CarregaGuias(const QString& sChaveTemplate) {
    for (const ListaGuia& l : kListas)
        (this->*l.lista)->clear();
    zk::ui::Hourglass ampulheta;
    const GuiasHazop guias = mod_Hazop::CarregaGuiasTemplate(sChaveTemplate);
    Preenche(*lvwParametros, guias.parametros);
    Preenche(*lvwPalavrasGuias, guias.palavrasGuia);
    Preenche(*lvwBancoCausas, guias.causas);
    Preenche(*lvwBancoEventosConsequencias, guias.eventos);
}

GuiasHazop frmCadGuias::Guias() const {
    return {Textos(*lvwParametros), Textos(*lvwPalavrasGuias), Textos(*lvwBancoCausas),
            Textos(*lvwBancoEventosConsequencias)};
}

bool frmCadGuias::VerificaDadoListBox(const QString& sDado, const QTreeWidget& lista) {
    const QString sNovo = TrimEspacos(sDado).toUpper();
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        if (TrimEspacos(lista.topLevelItem(i)->text(0)).toUpper() == sNovo) {
            zk::ui::MsgBox(QStringLiteral("Já existe este item."), zk::ui::vbCritical, kTitulo);
            return false;
        }
    return true;
}

void frmCadGuias::AdicionaItemGuia(QTreeWidget& lista, const QString& sTitulo) {
    frmCadEstudoNovoCampo prompt(this);
    prompt.psTitulo = sTitulo;
    prompt.peTipo = 1;
    zk::ui::ShowModal(prompt);
    if (!prompt.pbEfetuouOperacao || !VerificaDadoListBox(prompt.psNovoCampoDescri, lista))
        return;
    lista.addTopLevelItem(new QTreeWidgetItem(QStringList{prompt.psNovoCampoDescri}));
}

void frmCadGuias::RenomeiaItemGuia(QTreeWidget& lista) {
    QTreeWidgetItem* item = Selecionado(lista);
    if (!item)
        return;
    frmCadEstudoNovoCampo prompt(this);
    prompt.peTipo = 2;
    prompt.psNovoCampoDescri = item->text(0);
    zk::ui::ShowModal(prompt);
    // A changed text is not compared with the other entries.
    if (prompt.pbEfetuouOperacao)
        item->setText(0, prompt.psNovoCampoDescri);
}

void frmCadGuias::RemoveItemGuia(QTreeWidget& lista) {
    if (QTreeWidgetItem* item = Selecionado(lista))
        delete item;
}

void frmCadGuias::Salva() {
    const QString sChave = ChaveEscolhida();
    if (sChave.isEmpty()) {
        zk::ui::ResetMousePointer();
        zk::ui::MsgBox(QStringLiteral("Nenhum modelo selecionado."), zk::ui::vbCritical, kTitulo);
        return;
    }
    bool bSalvou = false;
    {
        zk::ui::Hourglass ampulheta;
        bSalvou = mod_Hazop::SalvaGuiasTemplate(sChave, Guias());
    }
    if (bSalvou)
        zk::ui::MsgBox(QStringLiteral("Guias Salvas com sucesso."), zk::ui::vbInformation, kTitulo);
}

void frmCadGuias::NovoTemplate() {
    // Asked at each click: templates may have been added since the editor opened.
    if (!mod_Metodologia::AceitaNovoTemplate(mod_Hazop::kChaveMetodologia))
        return;
    frmNovoTemplate prompt(this);
    zk::ui::ShowModal(prompt);
    if (!prompt.mvarEfetuouOperacao)
        return;
    const int iResposta =
        zk::ui::MsgBox(QStringLiteral("Deseja manter as palavras atuais para este novo modelo ?"),
                       zk::ui::vbYesNo | zk::ui::vbQuestion, kTitulo);
    const QString sChave = mod_Hazop::CriaGuiaTemplate(prompt.mvarDescricao);
    if (sChave.isEmpty())
        return;
    if (iResposta == zk::ui::vbYes)
        mod_Hazop::SalvaGuiasTemplate(sChave, Guias());
    cboTemplates->addItem(prompt.mvarDescricao, sChave);
    // Selecting it reloads the lists from the database.
    cboTemplates->setCurrentIndex(cboTemplates->count() - 1);
}

void frmCadGuias::ExcluiModelo() {
    const QString sChave = ChaveEscolhida();
    switch (mod_Metodologia::VerificaExclusaoTemplate(sChave)) {
    case mod_Metodologia::ExclusaoTemplate::ConsultaFalhou:
        return; // the data layer showed why
    case mod_Metodologia::ExclusaoTemplate::Padrao:
        ReportError(-253, QString());
        return;
    case mod_Metodologia::ExclusaoTemplate::Permitida:
        break;
    }
    if (zk::ui::MsgBox(QStringLiteral("Serão excluídos todas as guias pertencentes ao modelo.\n"
                                      "Deseja realmente excluir este modelo ?"),
                       zk::ui::vbYesNo | zk::ui::vbInformation, kTitulo) != zk::ui::vbYes)
        return;
    if (!mod_Metodologia::ExcluiGuiaTemplate(sChave)) {
        ReportError(-250, QString());
        return;
    }
    {
        const QSignalBlocker bloqueio(cboTemplates);
        cboTemplates->removeItem(cboTemplates->currentIndex());
        cboTemplates->setCurrentIndex(-1);
    }
    cboTemplates->setCurrentIndex(cboTemplates->count() > 0 ? 0 : -1);
    if (cboTemplates->count() == 0)
        EscolheTemplate(-1);
}
