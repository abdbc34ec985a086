/*
 * Builds the study creation wizard and prepares it for the methodology in peTipoEstudo. The
 * constructor creates the pages of all the methodologies in one tab widget, because the type is
 * not looked at before the window is shown. The first showing runs Form_Load, which hides the tabs
 * except the presentation, creates the study object for types 1 to 3, fills the combos and lists
 * of the type, and sets up the category grids. peTipoEstudo, and gEstudo where a study object is
 * needed, must therefore be in place before the showing.
 */
#include "wizard/forms/frmHAZOPCadEstudo.h"

#include "data/cls_Estudo.h"
#include "data/forms/FiltroMarcaLista.h"
#include "data/forms/mod_GenericForms.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "methodologies/pha/cls_Pha.h"
#include "shell/JanelaPequena.h"
#include "wizard/CamposAssistente.h"
#include "wizard/NavegacaoAssistente.h"
#include "wizard/TextosMetodologia.h"
#include "wizard/cls_CadCampos.h"
#include "wizard/forms/DelegadoDescricaoCampo.h"
#include "wizard/forms/WidgetsAssistente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace mod_NavegacaoAssistente;

using namespace mod_WidgetsAssistente;

frmHAZOPCadEstudo::frmHAZOPCadEstudo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHAZOPCadEstudo"));
    setWindowTitle(QStringLiteral("Assistente de Criação do Estudo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);

    tabCriaEstudo = new QTabWidget(this);
    tabCriaEstudo->setObjectName(QStringLiteral("tabCriaEstudo"));
    // Needs tabCriaEstudo to exist, since the pages are added to it.
    CriaPaginas();

    cmdAnterior = Botao(this, "cmdAnterior", QStringLiteral("&Anterior"));
    cmdProximo = Botao(this, "cmdProximo", QStringLiteral("&Próximo"));
    for (QPushButton* b : {cmdAnterior, cmdProximo}) {
        QFont negrito = b->font();
        negrito.setBold(true);
        b->setFont(negrito);
        b->setFixedSize(Px(1215), Px(495));
        // Enter on a navigation button presses it.
        b->setAutoDefault(true);
    }
    connect(cmdAnterior, &QPushButton::clicked, this, &frmHAZOPCadEstudo::cmdAnterior_Click);
    connect(cmdProximo, &QPushButton::clicked, this, &frmHAZOPCadEstudo::cmdProximo_Click);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdAnterior);
    botoes->addWidget(cmdProximo);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(tabCriaEstudo, 1);
    raiz->addLayout(botoes);
    resize(Px(10890), Px(5475));
    ObservaTeclas(this);
}

frmHAZOPCadEstudo::~frmHAZOPCadEstudo() = default;

// Creates the pages and adds them as tabs. The position in the array becomes the tab index, and
// code such as Form_Load reaches pages through index constants like PagApresentacao, so inserting
// or moving an entry shifts those after it: the presentation is 0, the risk matrix 7, the save
// page 8 and the FMEA guides 17. The entries are evaluated from top to bottom, each call also
// setting the form's pointers to its widgets.
void frmHAZOPCadEstudo::CriaPaginas() {
    struct Pagina {
        QWidget* pagina;
        const char16_t* titulo;
    };
    const Pagina paginas[] = {
        {CriaPaginaApresentacao(), u"Apresentação"},
        {CriaPaginaDadosEstudo(), u"Dados do Estudo"},
        {CriaPaginaCampos(), u"Definição dos Campos"},
        {CriaPaginaGuiasHazop(), u"Definição das Guias"},
        {CriaPaginaCategorias(
             flxCategoriaFrequencia, "flxCategoriaFrequencia",
             QStringLiteral("Informe os níveis de categorias utilizados para Frequência")),
         u"Frequência"},
        {CriaPaginaCategorias(
             flxCategoriaSeveridade, "flxCategoriaSeveridade",
             QStringLiteral("Informe os níveis de categorias utilizados para Severidade")),
         u"Severidade"},
        {CriaPaginaCategorias(
             flxCategoriaRisco, "flxCategoriaRisco",
             QStringLiteral("Informe os níveis de categorias utilizados para Risco")),
         u"Risco"},
        {CriaPaginaMatriz(), u"Matriz de Risco"},
        {CriaPaginaSalvar(), u"Salvar Arquivo"},
        {CriaPaginaQtdCategorias(), u"Níveis de Categorias"},
        {CriaPaginaGuiasPHA(), u"Definição das Guias"},
        {CriaPaginaFatores(), u"Fatores"},
        // The pages of the other methodologies come with their own studies.
        {CriaPaginaModosFalha(), u"Modos de Falha"},
        {CriaPaginaCategoriaFalha(), u"Categoria de Falha"},
        {CriaPaginaGuiaWhatIf(), u"Definição da Guia"},
        {CriaPaginaGuiasHACCP(), u"Definição das Guias"},
        {CriaPaginaConformidades(), u"Definição de Conformidades"},
        {CriaPaginaGuiasFMEA(), u"Definição das Guias"},
    };
    // The pages are created without a parent; addTab gives them to the tab widget, which then owns
    // them.
    for (const Pagina& p : paginas)
        tabCriaEstudo->addTab(p.pagina, QString::fromUtf16(p.titulo));
}

// Only lays out the two labels. Form_Load fills them, as the methodology is not known yet.
QWidget* frmHAZOPCadEstudo::CriaPaginaApresentacao() {
    auto* pagina = new QWidget;
    panMetodologia = new QLabel(pagina);
    panMetodologia->setObjectName(QStringLiteral("panMetodologia"));
    QFont grande = panMetodologia->font();
    grande.setBold(true);
    grande.setPointSize(14);
    panMetodologia->setFont(grande);
    panMetodologia->setAlignment(Qt::AlignCenter);
    panMetodologiaDesc = new QLabel(pagina);
    panMetodologiaDesc->setObjectName(QStringLiteral("panMetodologiaDesc"));
    panMetodologiaDesc->setWordWrap(true);
    panMetodologiaDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panMetodologiaDesc->setFrameShape(QFrame::Panel);
    panMetodologiaDesc->setFrameShadow(QFrame::Sunken);
    panMetodologiaDesc->setMargin(10);
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(panMetodologia);
    l->addWidget(panMetodologiaDesc, 1);
    return pagina;
}

QWidget* frmHAZOPCadEstudo::CriaPaginaDadosEstudo() {
    auto* pagina = new QWidget;
    txtEmpresa = new QLineEdit(pagina);
    txtEmpresa->setObjectName(QStringLiteral("txtEmpresa"));
    txtPlanta = new QLineEdit(pagina);
    txtPlanta->setObjectName(QStringLiteral("txtPlanta"));
    txtDescricao = new QPlainTextEdit(pagina);
    txtDescricao->setObjectName(QStringLiteral("txtDescricao"));
    txtDescricao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab would otherwise insert a tab character, and the keyboard user could not leave the box
    // with it.
    txtDescricao->setTabChangesFocus(true);
    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Empresa"), pagina), 0, 0);
    grade->addWidget(txtEmpresa, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Projeto / Sistema"), pagina), 1, 0);
    grade->addWidget(txtPlanta, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Observações"), pagina), 2, 0, Qt::AlignTop);
    grade->addWidget(txtDescricao, 2, 1);
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Cabecalho(pagina, QStringLiteral("Informe os dados referentes ao estudo")));
    l->addLayout(grade, 1);
    return pagina;
}

// Page for choosing a field template and adjusting its fields: tick, rename, and move up or down.
// The template combo is filled by Form_Load, and Command6 is the button that leads to editing.
QWidget* frmHAZOPCadEstudo::CriaPaginaCampos() {
    auto* pagina = new QWidget;
    cboTemplates = new QComboBox(pagina);
    cboTemplates->setObjectName(QStringLiteral("cboTemplates"));
    Command6 = Botao(pagina, "Command6", QStringLiteral("&Editar"));
    lvwCamposUtilizados = Lista(pagina, "lvwCamposUtilizados",
                                {QStringLiteral("Descrição"), QStringLiteral("Tipo do Campo")});
    // A click on a field that is already selected opens its description for editing, and so does
    // the platform's edit key. The first click only selects.
    lvwCamposUtilizados->setEditTriggers(QAbstractItemView::SelectedClicked |
                                         QAbstractItemView::EditKeyPressed);
    lvwCamposUtilizados->header()->resizeSection(0, 260);
    DelegadoDescricaoCampo::Instala(*lvwCamposUtilizados);
    FiltroMarcaLista::Instalar(*lvwCamposUtilizados);
    Command1 = Botao(pagina, "Command1", QStringLiteral("▲"));
    Command1->setToolTip(QStringLiteral("Mover para cima"));
    Command7 = Botao(pagina, "Command7", QStringLiteral("▼"));
    Command7->setToolTip(QStringLiteral("Mover para baixo"));
    // This list and its two buttons are added to no layout below. Showing them would also mean
    // giving them a place on the page.
    lvwCamposDisponiveis =
        Lista(pagina, "lvwCamposDisponiveis", {QStringLiteral("Campos Utilizados")});
    cmdInsereCampo = Botao(pagina, "cmdInsereCampo", QStringLiteral("<<"));
    cmdRemoveCampo = Botao(pagina, "cmdRemoveCampo", QStringLiteral(">>"));
    // The list of available fields and its buttons stand under the field list.
    lvwCamposDisponiveis->hide();
    cmdInsereCampo->hide();
    cmdRemoveCampo->hide();
    chkUsarResultados = new QCheckBox(QStringLiteral("Utilizar a Planilha de Resultados"), pagina);
    chkUsarResultados->setObjectName(QStringLiteral("chkUsarResultados"));
    // Hidden here for all the types; Form_Load shows it again for type 7 only.
    chkUsarResultados->hide();

    // Choosing a template, also the one already chosen, reloads its fields.
    connect(cboTemplates, &QComboBox::activated, this, &frmHAZOPCadEstudo::cboTemplates_Click);
    // activated comes only from the user, also when the same entry is chosen again, while
    // currentIndexChanged also reports changes made by code. When the user picks a different entry
    // both fire, so cboTemplates_Click runs twice for it and a second run has to end in the same
    // state.
    connect(cboTemplates, &QComboBox::currentIndexChanged, this,
            &frmHAZOPCadEstudo::cboTemplates_Click);
    connect(Command6, &QPushButton::clicked, this, &frmHAZOPCadEstudo::Command6_Click);
    connect(Command1, &QPushButton::clicked, this, [this] { MoveCampo(true); });
    connect(Command7, &QPushButton::clicked, this, [this] { MoveCampo(false); });
    // itemChanged reports any change of an item, so the handler runs for a renamed description and
    // for items changed by code as well as for a tick.
    connect(lvwCamposUtilizados, &QTreeWidget::itemChanged, this,
            &frmHAZOPCadEstudo::lvwCamposUtilizados_ItemCheck);
    connect(cmdRemoveCampo, &QPushButton::clicked, this, &frmHAZOPCadEstudo::cmdRemoveCampo_Click);
    connect(cmdInsereCampo, &QPushButton::clicked, this, &frmHAZOPCadEstudo::cmdInsereCampo_Click);

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Modelo:"), pagina));
    topo->addWidget(cboTemplates, 1);
    topo->addWidget(Command6);
    auto* setas = new QVBoxLayout;
    setas->addWidget(Command1);
    setas->addWidget(Command7);
    setas->addStretch(1);
    auto* meio = new QHBoxLayout;
    meio->addWidget(lvwCamposUtilizados, 1);
    meio->addLayout(setas);
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Cabecalho(
        pagina, QStringLiteral("Selecione um modelo de campos para ser utilizado no estudo")));
    l->addLayout(topo);
    l->addLayout(meio, 1);
    l->addWidget(new QLabel(QStringLiteral("Clique em um Campo para renomeá-lo"), pagina));
    l->addWidget(chkUsarResultados);
    return pagina;
}

// HAZOP guide page: a template combo, a tab bar and three frames with lists. A QTabBar has no
// pages of its own, so the frames stand one under another in the same column and their visibility
// makes them look like tab pages. Form_Load starts with fraParametros visible and the other two
// hidden, to match tab 0.
QWidget* frmHAZOPCadEstudo::CriaPaginaGuiasHazop() {
    auto* pagina = new QWidget;
    cboGuiasTemplate = new QComboBox(pagina);
    cboGuiasTemplate->setObjectName(QStringLiteral("cboGuiasTemplate"));
    tabGuia = new QTabBar(pagina);
    tabGuia->setObjectName(QStringLiteral("tabGuia"));
    tabGuia->addTab(QStringLiteral("Parâmetros e Palavras Guias"));
    tabGuia->addTab(QStringLiteral("Banco de Causas"));
    tabGuia->addTab(QStringLiteral("Banco de Eventos e Consequências"));

    fraParametros = new QFrame(pagina);
    fraParametros->setObjectName(QStringLiteral("fraParametros"));
    fraBancoCausas = new QFrame(pagina);
    fraBancoCausas->setObjectName(QStringLiteral("fraBancoCausas"));
    fraBancoEventos = new QFrame(pagina);
    fraBancoEventos->setObjectName(QStringLiteral("fraBancoEventos"));
    // Creates one list with its buttons inside a frame and returns the layout to be placed there.
    // lista is a reference to the form's pointer, so the call also sets the member. The last
    // argument is the button index, which need not follow the screen order: parameters use 2,
    // guide words 3, causes 1 and events 0.
    auto coluna = [this](QFrame* moldura, QTreeWidget*& lista, const char* nome,
                         const char16_t* titulo, int indice) {
        QLayout* l = nullptr;
        lista = ListaComBotoes(moldura, l, nome, QString::fromUtf16(titulo), indice);
        return l;
    };
    auto* param = new QHBoxLayout(fraParametros);
    param->setContentsMargins(0, 0, 0, 0);
    param->addLayout(coluna(fraParametros, lvwParametro, "lvwParametro", u"Parâmetros", 2));
    param->addLayout(
        coluna(fraParametros, lvwPalavrasGuias, "lvwPalavrasGuias", u"Palavras Guias", 3));
    auto* causas = new QHBoxLayout(fraBancoCausas);
    causas->setContentsMargins(0, 0, 0, 0);
    causas->addLayout(
        coluna(fraBancoCausas, lvwBancoCausas, "lvwBancoCausas", u"Banco de Causas", 1));
    auto* eventos = new QHBoxLayout(fraBancoEventos);
    eventos->setContentsMargins(0, 0, 0, 0);
    eventos->addLayout(coluna(fraBancoEventos, lvwBancoEventos, "lvwBancoEventos",
                              u"Banco de Eventos e Consequências", 0));

    connect(cboGuiasTemplate, &QComboBox::currentIndexChanged, this,
            &frmHAZOPCadEstudo::cboGuiasTemplate_Click);
    // tabBarClicked also comes for the tab that is already current, where currentChanged stays
    // silent. On a click on another tab, setCurrentIndex runs tabGuia_Click through currentChanged
    // and the direct call runs it again, so the handler must bear a repeated call.
    connect(tabGuia, &QTabBar::tabBarClicked, this, [this](int i) {
        tabGuia->setCurrentIndex(i);
        tabGuia_Click();
    });
    // Covers the changes without a click, from the keyboard or from code.
    connect(tabGuia, &QTabBar::currentChanged, this, [this](int) { tabGuia_Click(); });

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Modelo:"), pagina));
    topo->addWidget(cboGuiasTemplate, 1);
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Cabecalho(pagina, QStringLiteral("Selecione um modelo de guias (Metodologia "
                                                  "HAZOP) para ser utilizado no estudo")));
    l->addLayout(topo);
    l->addWidget(tabGuia);
    l->addWidget(fraParametros, 1);
    l->addWidget(fraBancoCausas, 1);
    l->addWidget(fraBancoEventos, 1);
    return pagina;
}

// Creates a list with an add and a remove button beneath it. indice is the slot in cmdAdicionar
// and cmdRemover, the suffix of the object names and the argument of both click handlers: 2 gives
// cmdAdicionar_2 and calls cmdAdicionar_Click(2). Each list needs an index of its own, since a
// repeated one would overwrite the earlier pointers while the old buttons went on calling the
// handler with that number.
QTreeWidget* frmHAZOPCadEstudo::ListaComBotoes(QWidget* pai, QLayout*& layout, const char* nome,
                                               const QString& titulo, int indice) {
    QTreeWidget* lista = Lista(pai, nome, {titulo});
    // Botao gets an empty name because the real one, with the index, is set on the next line.
    cmdAdicionar[indice] = Botao(pai, "", QStringLiteral("A&dicionar"));
    cmdAdicionar[indice]->setObjectName(QStringLiteral("cmdAdicionar_%1").arg(indice));
    cmdRemover[indice] = Botao(pai, "", QStringLiteral("&Remover"));
    cmdRemover[indice]->setObjectName(QStringLiteral("cmdRemover_%1").arg(indice));
    connect(cmdAdicionar[indice], &QPushButton::clicked, this,
            [this, indice] { cmdAdicionar_Click(indice); });
    connect(cmdRemover[indice], &QPushButton::clicked, this,
            [this, indice] { cmdRemover_Click(indice); });
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdAdicionar[indice]);
    botoes->addWidget(cmdRemover[indice]);
    auto* l = new QVBoxLayout;
    l->addWidget(lista, 1);
    l->addLayout(botoes);
    // The layout goes back without a parent. The caller has to add it to a layout of pai, which
    // then owns it and places the widgets.
    layout = l;
    return lista;
}

// Common builder for guide pages made of a template combo, a tab bar and one frame per list. It
// hands the combo and the tab bar back through the reference parameters and connects neither of
// them, so the caller has to add those connections. Only the add and remove buttons are already
// wired, through ListaComBotoes.
QWidget* frmHAZOPCadEstudo::CriaPaginaGuiasAbas(const QString& sCabecalho, QComboBox*& combo,
                                                const char* nomeCombo, QTabBar*& abas,
                                                const char* nomeAbas,
                                                const QList<const char16_t*>& vAbas,
                                                const QList<MolduraGuia>& molduras) {
    auto* pagina = new QWidget;
    combo = new QComboBox(pagina);
    combo->setObjectName(QLatin1String(nomeCombo));
    abas = new QTabBar(pagina);
    abas->setObjectName(QLatin1String(nomeAbas));
    for (const char16_t* aba : vAbas)
        abas->addTab(QString::fromUtf16(aba));
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Cabecalho(pagina, sCabecalho));
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Modelo:"), pagina));
    topo->addWidget(combo, 1);
    l->addLayout(topo);
    l->addWidget(abas);
    // All the frames go into one column with the same stretch and would share its height if shown
    // together. Which of them is seen is a matter of visibility, set outside this builder.
    for (const MolduraGuia& m : molduras) {
        m.moldura = new QFrame(pagina);
        m.moldura->setObjectName(QLatin1String(m.nomeMoldura));
        QLayout* colunas = nullptr;
        m.lista =
            ListaComBotoes(m.moldura, colunas, m.nome, QString::fromUtf16(m.titulo), m.indice);
        auto* dentro = new QHBoxLayout(m.moldura);
        dentro->setContentsMargins(0, 0, 0, 0);
        dentro->addLayout(colunas);
        l->addWidget(m.moldura, 1);
    }
    return pagina;
}

// Serves the frequency, severity and risk pages, which differ in grid, name and heading. grade is
// a reference to the form's pointer and is set here; the grid has no columns until Form_Load
// passes it to ConfiguraGradeCategorias.
QWidget* frmHAZOPCadEstudo::CriaPaginaCategorias(CelvixLib::Celvix*& grade, const char* nome,
                                                 const QString& cabecalho) {
    auto* pagina = new QWidget;
    grade = new CelvixLib::Celvix(pagina);
    grade->setObjectName(QLatin1String(nome));
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Cabecalho(pagina, cabecalho));
    l->addWidget(grade, 1);
    return pagina;
}

// Page with the risk matrix alone. The grid is created without content here.
QWidget* frmHAZOPCadEstudo::CriaPaginaMatriz() {
    auto* pagina = new QWidget;
    fraMatrizRisco = new QFrame(pagina);
    fraMatrizRisco->setObjectName(QStringLiteral("fraMatrizRisco"));
    flxMatrizRisco = new CelvixLib::Celvix(fraMatrizRisco);
    flxMatrizRisco->setObjectName(QStringLiteral("flxMatrizRisco"));
    // One click opens a cell's list. A code chosen there is centred like the suggested ones: the
    // grid aligns the cell by its list alignment after the host has seen the choice.
    flxMatrizRisco->setJvk_AutoEditMode(true);
    flxMatrizRisco->setJvk_cboAlign(4);
    // Equal stretches on both sides keep the matrix in the middle, whatever width it takes.
    auto* centro = new QHBoxLayout(fraMatrizRisco);
    centro->addStretch(1);
    centro->addWidget(flxMatrizRisco);
    centro->addStretch(1);
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Cabecalho(pagina, QStringLiteral("Informe a Matriz de Risco")));
    l->addWidget(fraMatrizRisco, 1);
    return pagina;
}

// Last message before the file is saved. The text given here remains only for a type outside 1 to
// 7, as Form_Load replaces it for the others.
QWidget* frmHAZOPCadEstudo::CriaPaginaSalvar() {
    auto* pagina = new QWidget;
    lblTexto = new QLabel(QStringLiteral("Os Dados para a Metodologia foram Informados, clique em "
                                         "<Próximo> para salvar o arquivo"),
                          pagina);
    lblTexto->setObjectName(QStringLiteral("lblTexto"));
    lblTexto->setWordWrap(true);
    // Plain text is forced because <Próximo> in angle brackets could be taken for a markup tag and
    // vanish from the label.
    lblTexto->setTextFormat(Qt::PlainText);
    QFont fonte = lblTexto->font();
    fonte.setBold(true);
    fonte.setPointSize(11);
    lblTexto->setFont(fonte);
    lblTexto->setAlignment(Qt::AlignCenter);
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(lblTexto, 1);
    return pagina;
}

// Page asking how many category levels the study uses, with 4 as the starting value.
QWidget* frmHAZOPCadEstudo::CriaPaginaQtdCategorias() {
    auto* pagina = new QWidget;
    txtQtdCategorias = new QLineEdit(QStringLiteral("4"), pagina);
    txtQtdCategorias->setObjectName(QStringLiteral("txtQtdCategorias"));
    // One character is enough for 3 to 8. The box itself limits only the length and not the range,
    // so a 9 or a letter can also be typed.
    txtQtdCategorias->setMaxLength(1);
    txtQtdCategorias->setAlignment(Qt::AlignCenter);
    txtQtdCategorias->setFixedWidth(40);
    QFont fonte = txtQtdCategorias->font();
    fonte.setBold(true);
    fonte.setPointSize(12);
    txtQtdCategorias->setFont(fonte);
    auto* dica = new QLabel(QStringLiteral("<3 a 8 Categorias>"), pagina);
    // Without this the hint in angle brackets could be read as markup and not be shown.
    dica->setTextFormat(Qt::PlainText);
    dica->setStyleSheet(QStringLiteral("color: #FF0000"));
    auto* linha = new QHBoxLayout;
    linha->addStretch(1);
    linha->addWidget(txtQtdCategorias);
    linha->addWidget(new QLabel(QStringLiteral("Categorias"), pagina));
    linha->addWidget(dica);
    linha->addStretch(1);
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Cabecalho(pagina, QStringLiteral("Informe os níveis de categorias para "
                                                  "Frequência, Severidade e Risco")));
    l->addStretch(1);
    l->addLayout(linha);
    l->addStretch(2);
    return pagina;
}

// Gives an empty category grid its columns and leaves it with the header row only. With
// bDenominacao there are three columns, otherwise two, and the widths add up to the same total
// either way: 1200 + 2000 + 4800 = 8000 and 1200 + 6800 = 8000. It adds columns without removing
// earlier ones, so it must run once per grid.
void frmHAZOPCadEstudo::ConfiguraGradeCategorias(CelvixLib::Celvix& grade, bool bDenominacao) {
    struct Coluna {
        QString titulo;
        const char* largura;
    };
    // The failure categories have no name: their description takes its room.
    const QList<Coluna> colunas = bDenominacao
                                      ? QList<Coluna>{{QStringLiteral("CATEGORIA        "), "1200"},
                                                      {QStringLiteral("DENOMINAÇÃO"), "2000"},
                                                      {QStringLiteral("DESCRIÇÃO"), "4800"}}
                                      : QList<Coluna>{{QStringLiteral("CATEGORIA        "), "1200"},
                                                      {QStringLiteral("DESCRIÇÃO"), "6800"}};
    for (const Coluna& c : colunas) {
        // jvk_AddCol hands the index of the new column back through iCol, and the calls below use
        // it.
        qint16 iCol = 0;
        grade.jvk_AddCol(c.titulo, iCol, QLatin1String(c.largura), 3);
        // The first column, the category itself, gets no editor; the user types only in the
        // others.
        grade.jvk_SetControl(iCol,
                             iCol == 0 ? CelvixLib::Control_None : CelvixLib::Control_TextBox);
        // Row 0 is the header.
        grade.jvk_oFlexGrid->setCellFontBoldAt(0, iCol, true);
    }
    grade.setJvk_NavegacaoAutomatica(true);
    grade.setJvk_AutoSize(true);
    // The fixed column needs a row below the header.
    grade.jvk_AddRow();
    // The order matters: the row just added allows the fixed column, and only then is the grid cut
    // back to one row, the header.
    grade.setJvk_FixedCols(1);
    grade.setJvk_Rows(1);
}

// The preparation must run only once. A second run would add the grid columns again and throw away
// the choices already made on the pages.
void frmHAZOPCadEstudo::showEvent(QShowEvent* event) {
    if (!carregado_) {
        carregado_ = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

// Prepares the wizard for peTipoEstudo at the first showing. The study object comes before the
// combos that read its templates, and the move to the presentation page comes last, when the lists
// and grids are ready.
void frmHAZOPCadEstudo::Form_Load() {
    pbGuiaAlterada = false;
    pbFatorAlterado = false;
    pbCriouEstudo = true;
    // Centred on the main window, where the chooser before it stood.
    if (const QWidget* dono = parentWidget(); dono && dono->isVisible())
        JanelaPequena::CentralizaNaTela(*this, dono);

    // Starts at 1 so that the presentation, at index 0, is not hidden and the tab widget keeps a
    // visible page throughout.
    for (int i = 1; i < tabCriaEstudo->count(); ++i)
        tabCriaEstudo->setTabVisible(i, false);
    tabCriaEstudo->setTabVisible(PagApresentacao, true);
    tabCriaEstudo->setCurrentIndex(PagApresentacao);

    panMetodologia->setText(mod_TextosMetodologia::NomeMetodologia(peTipoEstudo));
    panMetodologiaDesc->setText(mod_TextosMetodologia::DescricaoMetodologia(peTipoEstudo));
    // Outside 1 to 7 the label keeps the text it got in CriaPaginaSalvar.
    if (peTipoEstudo >= 1 && peTipoEstudo <= 7)
        lblTexto->setText(mod_TextosMetodologia::TextoFinal(peTipoEstudo));
    // Types 1 and 2 share the HAZOP class and its guide page. The new object replaces one left in
    // gEstudo from before and has to exist before CarregaCombosGuias asks for the methodology.
    if (peTipoEstudo == 1 || peTipoEstudo == 2) {
        if (gEstudo)
            gEstudo->Estudo_HAZOP = std::make_shared<cls_Hazop>();
        CarregaCombosGuias();
    } else if (peTipoEstudo == 3) {
        // As with HAZOP, the object is created before the combos are filled. This type has factors
        // as well as guides, so it fills two sets of combos.
        if (gEstudo)
            gEstudo->Estudo_PHA = std::make_shared<cls_Pha>();
        CarregaCombosGuias();
        CarregaCombosFatores();
    }
    const QString chaveCampos = cls_CadCampos::ChaveMetodologia(peTipoEstudo);
    // An empty key means that the type has no field templates, and the combo is then left as it
    // is.
    if (!chaveCampos.isEmpty())
        mod_Generic::CarregaCamposTemplate(*cboTemplates, chaveCampos, -1);
    chkUsarResultados->setVisible(peTipoEstudo == 7);
    // Types 4 to 7 have loaders of their own, and at most one of these four tests holds. Types 1
    // to 3 were dealt with above.
    if (peTipoEstudo == 4)
        CarregaPaginasFMEA();
    if (peTipoEstudo == 5)
        CarregaPaginasHACCP();
    if (peTipoEstudo == 6)
        CarregaPaginasWhatIf();
    if (peTipoEstudo == 7)
        CarregaPaginasCheckList();

    // Brings the HAZOP frames into line with the first tab of tabGuia, whatever the type of study.
    fraParametros->setVisible(true);
    fraBancoCausas->setVisible(false);
    fraBancoEventos->setVisible(false);
    tbsGuia->setCurrentIndex(0);
    // Called directly because a tab bar that already stands on index 0 reports no change.
    tbsGuia_Click();

    // The three grids share the layout with category, name and description. All are set up for any
    // type, so the pages can rely on their columns.
    for (CelvixLib::Celvix* grade :
         {flxCategoriaFrequencia, flxCategoriaSeveridade, flxCategoriaRisco})
        ConfiguraGradeCategorias(*grade);
    // The failure categories use the layout with two columns, without a name.
    ConfiguraGradeCategorias(*flxCatFalha, false);
    MudaTab(PagApresentacao);
}

// Fills the guide template combo of the current methodology, with the description as the visible
// text and the template's key as the item data, so that a handler can find the template without
// relying on its position.
void frmHAZOPCadEstudo::CarregaCombosGuias() {
    cls_Metodologia* metodologia = MetodologiaDoCodigo(peTipoEstudo);
    QComboBox* combo = GuiasDaMetodologia().combo;
    // Without a methodology object or a guide combo for the type there is nothing to fill. For
    // types 1 to 3 this is the case when gEstudo was null in Form_Load and no object could be
    // created.
    if (!metodologia || !combo)
        return;
    // Clearing the combo and adding the first item both change the current index. With the signals
    // blocked, the handler does not run on a half-filled list.
    combo->blockSignals(true);
    combo->clear();
    for (const auto& t : metodologia->CarregaTemplates())
        combo->addItem(t.descricao, t.chave);
    combo->blockSignals(false);
    // The first template is chosen and its lists loaded; then the choice is left to the user.
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
    combo->setCurrentIndex(-1);
}

// The flag is cleared before the base class handles the close, because that calls reject(), and
// whatever runs from there already finds no guide change pending.
void frmHAZOPCadEstudo::closeEvent(QCloseEvent* event) {
    pbGuiaAlterada = false;
    QDialog::closeEvent(event);
}
