#include "shell/mdiPrincipal.h"

#include "data/cls_Estudo.h"
#include "data/cls_Model.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "data/forms/mod_GenericForms.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "shell/ImagensZuv.h"
#include "shell/JanelaEmVista.h"
#include "shell/JanelaPequena.h"
#include "shell/JanelasExternas.h"
#include "shell/MenuPrincipal.h"
#include "shell/PlanilhaEditavel.h"
#include "shell/TeclasNaEdicao.h"
#include "shell/cls_Zuv.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

using zk::ui::MsgBox;

namespace {

mdiPrincipal* gInstancia = nullptr;

constexpr int kTwipsPorPixel = 15;
constexpr int kCodigoSalvar = 3; // "Salvar": writes the active screen
const QString kTitulo = QString::fromUtf8(zk::ui::kAppTitle);
const QString kMsgRevisaoFechada =
    QStringLiteral("Não é possível adicionar novos itens em uma revisão fechada.");

int Pixels(int twips) {
    return twips / kTwipsPorPixel;
}

QString Q(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

mdiPrincipal::mdiPrincipal(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("mdiPrincipal"));
    setWindowTitle(QStringLiteral("ZUV-KEL"));
    setAcceptDrops(true);
    resize(Pixels(14235), Pixels(8250));
    PreparaTemaIcones();
    // Every window of the program, the sheets' MDI frames included, shows the program's icon.
    QApplication::setWindowIcon(IconePrograma());

    CriaMenus();
    CriaBandas();
    CriaPainel();
    CriaStatus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(60000);
    connect(Timer1, &QTimer::timeout, this, &mdiPrincipal::Timer1_Timer);

    gInstancia = this;
    SetMainWindow(this);
}

mdiPrincipal::~mdiPrincipal() {
    // The sheets go with the work area after this window's own members: they must not call back.
    mdiArea->disconnect(this);
    ReleaseMainWindow(this);
    if (gInstancia == this)
        gInstancia = nullptr;
}

mdiPrincipal* mdiPrincipal::Instancia() {
    return gInstancia;
}

// Menus ---------------------------------------------------------------------------------------

void mdiPrincipal::CriaMenus() {
    QHash<QString, QMenu*> submenus;
    for (const ItemMenuDef& item : ItensMenuPrincipal()) {
        const QString nome = Q(item.nome);
        QMenu* pai = item.pai ? submenus.value(Q(item.pai)) : nullptr;
        if (pai && (item.flags & kSeparadorAntes))
            pai->addSeparator();
        QAction* acao = nullptr;
        if (item.flags & kSubmenu) {
            auto* menu = pai ? pai->addMenu(Q(item.caption)) : menuBar()->addMenu(Q(item.caption));
            menu->setObjectName(nome);
            submenus.insert(nome, menu);
            acao = menu->menuAction();
        } else if (nome == u"mnuArquivoSep1") {
            acao = pai->addSeparator();
        } else {
            acao = pai->addAction(Q(item.caption));
        }
        acao->setObjectName(nome);
        if (item.tag)
            acao->setProperty("Tag", Q(item.tag));
        if (item.codigo)
            acao->setProperty("CodigoOperacao", item.codigo);
        if (item.atalho)
            acao->setShortcut(QKeySequence(Q(item.atalho)));
        acao->setEnabled(!(item.flags & kDesabilitado));
        acao->setVisible(!(item.flags & kOculto));
        if (item.flags & kMarcado) {
            acao->setCheckable(true);
            acao->setChecked(true);
        }
        menus_.insert(nome, acao);

        if (nome == u"mnuArquivo_Sair") {
            // Leaving asks each open sheet about unsaved data, as closing the window does.
            connect(acao, &QAction::triggered, this, &QWidget::close);
        } else if (nome == u"mnuEstudoDadosDadosNovoItemCopia") {
            connect(acao, &QAction::triggered, this,
                    [this] { ClickNovoItem(QStringLiteral("NOVOCOPIA")); });
        } else if (item.codigo && !(item.flags & kSubmenu)) {
            const int codigo = item.codigo;
            connect(acao, &QAction::triggered, this, [this, acao, codigo](bool marcado) {
                // The command sets the check marks itself; a click must not flip them first.
                if (acao->isCheckable())
                    acao->setChecked(!marcado);
                FazOperacao(codigo);
            });
        }
    }
    for (const char* nome : {"mnuExibirBarra", "mnuExibirEstrutura", "mnuExibirStatus",
                             "mnuExibirTamanhoIconesPequeno", "mnuExibirTamanhoIconesMedio",
                             "mnuExibirTamanhoIconesGrande", "mnuExibirLegenda",
                             "mnuUtilidadesAutoSalvamento", "mnuAjudaExibirMensagemInicial"})
        Menu(Q(nome))->setCheckable(true);

    // The frame's window list, made as the menu bar reaches "Janela" and before its menu opens:
    // entries changed while a menu opens are not drawn on an X display, so Alt+J showed none. A
    // menu bar the desktop draws itself never says it was reached, only that the menu opens:
    // the list is made then too, where it is not already the list of the windows open.
    QMenu* janela = submenus.value(QStringLiteral("mnuJanela"));
    connect(menuBar(), &QMenuBar::hovered, this, [this, janela](QAction* acao) {
        if (acao == janela->menuAction())
            CriaListaJanelas(*janela);
    });
    connect(janela, &QMenu::aboutToShow, this, [this, janela] { CriaListaJanelas(*janela); });
}

void mdiPrincipal::CriaListaJanelas(QMenu& janela) {
    const auto filhas = mdiArea->subWindowList();
    const auto entradas = janela.actions();
    const auto texto = [&](int i) {
        return QStringLiteral("&%1 %2").arg(i + 1).arg(filhas[i]->windowTitle());
    };
    bool igual = entradas.size() == filhas.size();
    for (int i = 0; igual && i < filhas.size(); ++i)
        igual = entradas[i]->text() == texto(i) &&
                entradas[i]->isChecked() == (filhas[i] == mdiArea->activeSubWindow()) &&
                entradas[i]->data().value<QMdiSubWindow*>() == filhas[i];
    if (igual)
        return;
    janela.clear();
    for (int i = 0; i < filhas.size(); ++i) {
        QMdiSubWindow* filha = filhas[i];
        QAction* a = janela.addAction(texto(i));
        a->setCheckable(true);
        a->setChecked(filha == mdiArea->activeSubWindow());
        a->setData(QVariant::fromValue(filha));
        connect(a, &QAction::triggered, mdiArea, [filha] { JanelaEmVista::Ativa(*filha); });
    }
}

QAction* mdiPrincipal::Menu(const QString& nome) const {
    return menus_.value(nome);
}

void mdiPrincipal::FazOperacao(int codigo) {
    if (gMenu)
        gMenu->FazOperacao(codigo);
}

void mdiPrincipal::mnuEditarColarItem_Click() {
    FazOperacao(24);
}

// Tool bands ----------------------------------------------------------------------------------

void mdiPrincipal::CriaBandas() {
    cBarPrincipal = new QToolBar(QStringLiteral("cBarPrincipal"), this);
    cBarPrincipal->setObjectName(QStringLiteral("cBarPrincipal"));
    cBarPrincipal->setMovable(false);
    addToolBar(Qt::TopToolBarArea, cBarPrincipal);

    for (const BandaDef& banda : BandasPrincipais()) {
        auto* tb = new QToolBar(cBarPrincipal);
        tb->setObjectName(Q(banda.toolbar));
        tb->setProperty("Key", Q(banda.chave));
        tb->setIconSize(QSize(24, 24));
        tb->setMinimumWidth(Pixels(banda.largura));
        tb->setProperty("LarguraTwips", banda.largura);
        tb->setProperty("AlturaMinimaTwips", 450);
        QAction* acaoBanda = cBarPrincipal->addWidget(tb);
        acaoBanda->setObjectName(Q(banda.toolbar) + QStringLiteral("_Banda"));
        acaoBanda->setVisible(banda.visivel);
        bandas_.insert(Q(banda.toolbar), acaoBanda);
        toolbars_.insert(Q(banda.toolbar), tb);
    }
    for (const BotaoDef& botao : BotoesBandas()) {
        QToolBar* tb = toolbars_.value(Q(botao.toolbar));
        const BandaDef* banda = BandaPorToolbar(botao.toolbar);
        QAction* a = tb->addAction(ImagemBarra(Q(botao.imagem)), QString());
        a->setToolTip(Q(botao.dica));
        a->setProperty("Key", Q(botao.chave));
        a->setProperty("Image", Q(botao.imagem));
        defBotoes_.insert(a, &botao);
        botoes_.insert(Q(botao.toolbar) + u'/' + Q(botao.chave), a);
        if (botao.acao == AcaoBotao::Estrutura)
            a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, banda, &botao] { ClickBotao(*banda, botao); });
    }
    // A keyboard user adds and removes a cost sheet's rows with the band's buttons.
    mod_Generic::BotoesNoTab(*toolbars_.value(QStringLiteral("tBarCusto")));
    // Voltar and Avançar have no menu entry: their keys reach them from the window itself, with
    // the band shown or hidden. An open cell editor keeps them for its own text.
    const struct {
        const char* chave;
        QList<QKeySequence> teclas;
    } historico[] = {
        {"UNDO", {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {"REDO",
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}}};
    for (const auto& h : historico)
        if (QAction* a = Botao(QStringLiteral("tbarRedoUndo"), Q(h.chave))) {
            a->setShortcuts(h.teclas);
            addAction(a);
        }
    // The drop-down of new-item variants.
    if (QAction* novo = Botao(QStringLiteral("tbarItens"), QStringLiteral("NOVO"))) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("mnuNovoItem"));
        for (const EntradaMenuDef& e : EntradasNovoItem()) {
            if (!e.chave) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(Q(e.caption));
            a->setProperty("Key", Q(e.chave));
            const QString chave = Q(e.chave);
            connect(a, &QAction::triggered, this, [this, chave] { ClickNovoItem(chave); });
        }
        novo->setMenu(menu);
        if (auto* b = qobject_cast<QToolButton*>(
                toolbars_.value(QStringLiteral("tbarItens"))->widgetForAction(novo)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
    }

    // The zoom buttons live in the main bar without a band and are never shown.
    auto* zoom = new QToolBar(cBarPrincipal);
    zoom->setObjectName(QStringLiteral("tBarZoom"));
    zoom->hide();
    for (const char* chave : {"ZOOMIN", "ZOOMOUT"}) {
        QAction* a = zoom->addAction(Q(chave) == u"ZOOMIN" ? QStringLiteral("Zoom In")
                                                           : QStringLiteral("Zoom Out"));
        a->setProperty("Key", Q(chave));
        botoes_.insert(QStringLiteral("tBarZoom/") + Q(chave), a);
        const bool aumenta = Q(chave) == u"ZOOMIN";
        connect(a, &QAction::triggered, this, [this, aumenta] { ClickZoom(aumenta); });
    }

    addToolBarBreak(Qt::TopToolBarArea);
    cBarCustom = new QToolBar(QStringLiteral("cBarCustom"), this);
    cBarCustom->setObjectName(QStringLiteral("cBarCustom"));
    cBarCustom->setMovable(false);
    tbarCustom = new QToolBar(cBarCustom);
    tbarCustom->setObjectName(QStringLiteral("tbarCustom"));
    cBarCustom->addWidget(tbarCustom);
    // Buttons the user adds or the study's toolbar rebuilds take the menu state at once.
    tbarCustom->installEventFilter(this);
    addToolBar(Qt::TopToolBarArea, cBarCustom);
    cBarCustom->hide();
    connect(tbarCustom, &QToolBar::actionTriggered, this, [this](QAction* a) {
        // Buttons are keyed "Op" and the operation code.
        const QString chave = a->property("Key").toString();
        bool ok = false;
        const int codigo = chave.mid(2).toInt(&ok);
        if (ok)
            FazOperacao(codigo);
    });

    addToolBarBreak(Qt::TopToolBarArea);
    cbarLegenda = new QToolBar(QStringLiteral("cbarLegenda"), this);
    cbarLegenda->setObjectName(QStringLiteral("cbarLegenda"));
    cbarLegenda->setMovable(false);
    auto* fra = new QFrame(cbarLegenda);
    fra->setObjectName(QStringLiteral("fraLegendaDadosEstudo"));
    auto* linha = new QHBoxLayout(fra);
    linha->setContentsMargins(4, 2, 4, 2);
    for (const LegendaDef& l : LegendaRevisao()) {
        auto* quadrado = new QFrame(fra);
        quadrado->setFixedSize(Pixels(195), Pixels(195));
        quadrado->setFrameShape(QFrame::Box);
        const int bgr = l.cor;
        quadrado->setStyleSheet(
            QStringLiteral("background-color: %1;")
                .arg(QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF).name()));
        linha->addWidget(quadrado);
        linha->addWidget(new QLabel(Q(l.rotulo), fra));
    }
    cbarLegenda->addWidget(fra);
    addToolBar(Qt::TopToolBarArea, cbarLegenda);
    cbarLegenda->hide();
}

bool mdiPrincipal::eventFilter(QObject* obj, QEvent* event) {
    if (obj == tbarCustom && event->type() == QEvent::ActionAdded)
        AplicaEstadoBotao(static_cast<QActionEvent*>(event)->action());
    return QMainWindow::eventFilter(obj, event);
}

bool mdiPrincipal::ComandoDoEstudo(int codigo) {
    // The menus that ControlaMenu disables or hides without a study.
    static const char* const kDoEstudo[] = {
        "mnuArquivoSalvar1", "mnuArquivoSalvarComo", "mnuArquivoFechar", "mnuArquivoImprimir",
        "mnuEditar",         "mnuUtilidadesSeg",     "mnuNavegar",       "mnuEstudo",
    };
    for (const ItemMenuDef& item : ItensMenuPrincipal()) {
        if (item.codigo != codigo || (item.flags & kSubmenu))
            continue;
        for (const ItemMenuDef* i = &item; i; i = i->pai ? ItemMenuPorNome(i->pai) : nullptr)
            for (const char* nome : kDoEstudo)
                if (std::strcmp(i->nome, nome) == 0)
                    return true;
    }
    return false;
}

bool mdiPrincipal::EhPlanilhaCusto(const QString& sNomeForm) {
    const QString nome = sNomeForm.toUpper();
    return nome == u"FRMCUSTOPESSOAS" || nome == u"FRMCUSTOORGANIZACAO";
}

void mdiPrincipal::AplicaEstadoBotao(QAction* botao) {
    if (!botao || botao->isSeparator())
        return;
    // A button whose command has nothing to act on without a study is disabled with its menu
    // item, never left to do nothing. The cost sheets belong to no study: while one is the
    // active screen, saving, undo, redo and its own band act on it.
    bool doEstudo = false;
    bool daPlanilhaCusto = false;
    const QString chave = botao->property("Key").toString();
    if (const BotaoDef* def = defBotoes_.value(botao)) {
        doEstudo = def->acao == AcaoBotao::Codigo ? ComandoDoEstudo(def->codigo)
                                                  : def->acao != AcaoBotao::Estrutura;
        switch (def->acao) {
        case AcaoBotao::Codigo:
            daPlanilhaCusto = def->codigo == kCodigoSalvar;
            break;
        case AcaoBotao::Voltar:
        case AcaoBotao::Avancar:
        case AcaoBotao::CustoNovo:
        case AcaoBotao::CustoRemover:
            daPlanilhaCusto = true;
            break;
        default:
            break;
        }
    } else if (chave.startsWith(QLatin1String("Op"))) {
        bool ok = false;
        const int codigo = chave.mid(2).toInt(&ok);
        doEstudo = ok && ComandoDoEstudo(codigo);
        daPlanilhaCusto = ok && codigo == kCodigoSalvar;
    }
    if (doEstudo)
        botao->setEnabled(estudoNoMenu_ || (daPlanilhaCusto && PlanilhaCustoAtiva()));
}

bool mdiPrincipal::PlanilhaCustoAtiva() {
    return gEstudo && EhPlanilhaCusto(gEstudo->TelaAtiva());
}

void mdiPrincipal::AplicaEstadoBotoes() {
    // The menu item saves what the tool bar's Save saves: an active cost sheet too.
    if (QAction* salvar = Menu(QStringLiteral("mnuArquivoSalvar1")))
        salvar->setEnabled(estudoNoMenu_ || PlanilhaCustoAtiva());
    for (QAction* botao : std::as_const(botoes_))
        AplicaEstadoBotao(botao);
    for (QAction* botao : tbarCustom->actions())
        AplicaEstadoBotao(botao);
}

void mdiPrincipal::TelaAtivaEspecificada() {
    AplicaEstadoBotoes();
}

QAction* mdiPrincipal::Botao(const QString& toolbar, const QString& chave) const {
    return botoes_.value(toolbar + u'/' + chave);
}

QAction* mdiPrincipal::Banda(const QString& toolbar) const {
    return bandas_.value(toolbar);
}

void mdiPrincipal::SetToolBandVisible(const QString& sKey, bool bVisible) {
    for (const BandaDef& banda : BandasPrincipais())
        if (sKey.compare(Q(banda.chave), Qt::CaseInsensitive) == 0 && !sKey.isEmpty())
            Banda(Q(banda.toolbar))->setVisible(bVisible);
}

void mdiPrincipal::ClearCustomToolbar() {
    tbarCustom->clear();
    cBarCustom->hide();
}

bool mdiPrincipal::RevisaoFechadaRecusa() {
    if (gEstudo && gEstudo->StatusRevisao() == 2) {
        MsgBox(kMsgRevisaoFechada, zk::ui::vbInformation, kTitulo);
        return true;
    }
    return false;
}

void mdiPrincipal::ClickBotao(const BandaDef& banda, const BotaoDef& botao) {
    if (banda.guardaRevisao && RevisaoFechadaRecusa())
        return;
    // The bands' own commands change the sheet in front (undo, redo, the FMEA pickers, the cost
    // rows): the user sees it first. The coded ones go where their code says.
    if (botao.acao != AcaoBotao::Codigo && botao.acao != AcaoBotao::EnviarEmail &&
        botao.acao != AcaoBotao::Estrutura)
        if (QMdiSubWindow* ativa = mdiArea->activeSubWindow())
            JanelaEmVista::Ativa(*ativa);
    switch (botao.acao) {
    case AcaoBotao::Codigo:
        FazOperacao(botao.codigo);
        break;
    case AcaoBotao::EnviarEmail:
        EnviarEmail();
        break;
    case AcaoBotao::Estrutura: {
        QAction* a = Botao(QStringLiteral("tBarFile"), QStringLiteral("TreeView"));
        if (!gEstudo || gEstudo->EstudoAtual() == 0) {
            MsgBox(QStringLiteral("Não há nenhum estudo em aberto."), zk::ui::vbInformation,
                   kTitulo);
            a->setChecked(false);
            break;
        }
        MostraPainel(a->isChecked());
        break;
    }
    case AcaoBotao::Voltar:
    case AcaoBotao::Avancar:
        if (QMdiSubWindow* ativa = mdiArea->activeSubWindow())
            if (auto* planilha = dynamic_cast<PlanilhaMdi*>(ativa->widget())) {
                if (botao.acao == AcaoBotao::Voltar)
                    planilha->OperacaoVoltar();
                else
                    planilha->operacaoAvancar();
            }
        break;
    case AcaoBotao::ModosFalha:
    case AcaoBotao::CategoriaFalha:
        ClickSeletorFMEA(botao.acao == AcaoBotao::CategoriaFalha);
        break;
    case AcaoBotao::CustoNovo:
    case AcaoBotao::CustoRemover:
        ClickCusto(botao.acao == AcaoBotao::CustoRemover);
        break;
    }
}

int mdiPrincipal::TamanhoBarraFerramentas() {
    const QString valor = gEstudo ? gEstudo->GetSetting(QStringLiteral("02")) : QString();
    const double numero =
        gModel ? gModel->Functions.dbNumber(valor, 2, 4).toDouble() : valor.toDouble();
    tamanho_ = static_cast<int>(numero) == 3 ? 3 : 2;
    return tamanho_;
}

void mdiPrincipal::SetTamanhoBarraFerramentas(int iTamanho) {
    AjustaBandasBarra(iTamanho);
    if (gEstudo)
        gEstudo->SetSetting(QStringLiteral("02"), QString::number(iTamanho));
    tamanho_ = iTamanho;
}

void mdiPrincipal::AjustaBandasBarra(int iTamanho) {
    const bool grande = iTamanho == 3;
    const int pixels = grande ? 32 : 24;
    for (const BandaDef& banda : BandasPrincipais()) {
        QToolBar* tb = toolbars_.value(Q(banda.toolbar));
        tb->setIconSize(QSize(pixels, pixels));
        const int largura = grande ? banda.largura3 : banda.largura2;
        const int altura = grande ? banda.altura3 : banda.altura2;
        if (largura) {
            tb->setMinimumWidth(Pixels(largura));
            tb->setProperty("LarguraTwips", largura);
        }
        if (altura) {
            tb->setMinimumHeight(Pixels(altura));
            tb->setProperty("AlturaMinimaTwips", altura);
        }
    }
}

void mdiPrincipal::RefreshIcones() {
    for (const char* nome : {"mnuExibirTamanhoIconesPequeno", "mnuExibirTamanhoIconesMedio",
                             "mnuExibirTamanhoIconesGrande"}) {
        QAction* a = Menu(Q(nome));
        if (a->isChecked()) {
            a->trigger();
            return;
        }
    }
}

void mdiPrincipal::AplicaTamanhoInicial() {
    zk::ui::TrabalhoLongo trabalho;
    cBarCustom->hide();
    tbarCustom->hide();
    zk::ui::DoEvents();
    QAction* medio = Menu(QStringLiteral("mnuExibirTamanhoIconesMedio"));
    QAction* grande = Menu(QStringLiteral("mnuExibirTamanhoIconesGrande"));
    medio->setChecked(false);
    grande->setChecked(false);
    const int tamanho = gZuv ? gZuv->Setting(QStringLiteral("TamanhoBFerramentas")).toInt() : 0;
    medio->setChecked(tamanho == 2);
    grande->setChecked(tamanho == 3);
    if ((tamanho == 2 || tamanho == 3) && gMenu)
        gMenu->CriarMenu(tbarCustom, tamanho == 3 ? 32 : 24, gEstudo ? gEstudo->EstudoAtual() : 0);
    tbarCustom->setVisible(cBarCustom->isVisible());
    zk::ui::DoEvents();
}

void mdiPrincipal::ConstroiBarraPersonalizada() {
    if (!gMenu || !gEstudo)
        return;
    const int tamanho = TamanhoBarraFerramentas();
    gMenu->CriarMenu(tbarCustom, tamanho == 3 ? 32 : 24, gEstudo->EstudoAtual());
}

// Panel and status bar ------------------------------------------------------------------------

void mdiPrincipal::CriaPainel() {
    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("picSplitter"));
    setCentralWidget(splitter);

    panZUV = new QFrame(splitter);
    panZUV->setObjectName(QStringLiteral("panZUV"));
    panZUV->setFrameShape(QFrame::StyledPanel);
    auto* coluna = new QVBoxLayout(panZUV);
    coluna->setContentsMargins(Pixels(120), 0, Pixels(120), Pixels(120));

    auto* titulo = new QHBoxLayout;
    panTituloArvore = new QLabel(QStringLiteral("Estrutura do Estudo"), panZUV);
    panTituloArvore->setObjectName(QStringLiteral("panTituloArvore"));
    panTituloArvore->setFrameShape(QFrame::Panel);
    titulo->addWidget(panTituloArvore, 1);
    cmdFecharArvoreEstudo = new QPushButton(QStringLiteral("X"), panZUV);
    cmdFecharArvoreEstudo->setObjectName(QStringLiteral("cmdFecharArvoreEstudo"));
    QFont fonte(QStringLiteral("Tahoma"), 8);
    fonte.setBold(true);
    cmdFecharArvoreEstudo->setFont(fonte);
    cmdFecharArvoreEstudo->setFixedSize(Pixels(255) + 4, Pixels(255) + 4);
    // It takes no typing: a click on it leaves the keys where they were, in a cell being typed
    // in above all.
    cmdFecharArvoreEstudo->setFocusPolicy(Qt::TabFocus);
    titulo->addWidget(cmdFecharArvoreEstudo);
    coluna->addLayout(titulo);
    connect(cmdFecharArvoreEstudo, &QPushButton::clicked, this,
            [this] { Menu(QStringLiteral("mnuExibirEstrutura"))->trigger(); });

    cboRevisao = new QComboBox(panZUV);
    cboRevisao->setObjectName(QStringLiteral("cboRevisao"));
    cboRevisao->setEditable(false);
    coluna->addWidget(cboRevisao);
    connect(cboRevisao, &QComboBox::activated, this, [this] { cboRevisao_Click(); });
    TeclasNaEdicao::Mantem(*cboRevisao);

    trvEstudo = new QTreeWidget(panZUV);
    trvEstudo->setObjectName(QStringLiteral("trvEstudo"));
    trvEstudo->setHeaderHidden(true);
    trvEstudo->setFont(QFont(QStringLiteral("Arial")));
    // Long labels scroll sideways instead of being cut off.
    trvEstudo->header()->setStretchLastSection(false);
    trvEstudo->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    coluna->addWidget(trvEstudo, 1);
    // A node that opens a sheet leaves the keys to the sheet, through every press of a double
    // click too.
    TeclasNaEdicao::Mantem(*trvEstudo, [this](const QPoint& tela) {
        return NoAbreJanela(trvEstudo->itemAt(trvEstudo->viewport()->mapFromGlobal(tela)));
    });
    connect(trvEstudo, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { trvEstudo_NodeClick(item); });
    // Enter on the node the arrows reached does what its click does. The arrows alone only
    // move: passing a sector's nodes opens none of its sheets nor its cover sheet.
    FiltroEscolhaLista::Instalar(*trvEstudo)->AoEnter([this] {
        trvEstudo_NodeClick(trvEstudo->currentItem());
    });
    // Nodes with an expanded image show it while open.
    connect(trvEstudo, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* i) {
        const QString img = i->data(0, Qt::UserRole + 2).toString();
        if (!img.isEmpty())
            i->setIcon(0, ImagemArvore(img));
    });
    connect(trvEstudo, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* i) {
        const QString img = i->data(0, Qt::UserRole + 1).toString();
        if (!img.isEmpty())
            i->setIcon(0, ImagemArvore(img));
    });

    mdiArea = new QMdiArea(splitter);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(QColor(0xE0, 0xE0, 0xE0));
    // Windows beyond a narrowed work area stay within reach, the active one in sight.
    JanelaEmVista::Acompanha(*mdiArea);
    // A sheet hears when it becomes or stops being the active child: it sets the menus and the
    // active screen.
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        QWidget* nova = sub ? sub->widget() : nullptr;
        if (nova == folhaAtiva_)
            return;
        if (auto* anterior = dynamic_cast<PlanilhaMdi*>(folhaAtiva_.data())) {
            anterior->Ativada(false);
            anterior->Atras();
        }
        folhaAtiva_ = nova;
        if (auto* planilha = dynamic_cast<PlanilhaMdi*>(nova)) {
            planilha->Ativada(true);
            planilha->Frente();
        }
        // Whatever brought it forward, the user sees the window the keys now go to.
        if (sub)
            JanelaEmVista::Traz(*sub);
    });

    // The frame of the sheet in front takes no keys, yet the window system's activation given
    // back to the main window (a dialog closed over the sheet, a menu) may leave them there.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        auto* sub = qobject_cast<QMdiSubWindow*>(agora);
        if (!sub || sub != mdiArea->activeSubWindow() || !dynamic_cast<PlanilhaMdi*>(sub->widget()))
            return;
        // Once the frame has done with the focus it took; not while it closes.
        QTimer::singleShot(0, sub, [sub] {
            if (QApplication::focusWidget() == sub && sub->isVisible())
                if (auto* planilha = dynamic_cast<PlanilhaMdi*>(sub->widget()))
                    planilha->Frente();
        });
    });

    splitter->addWidget(panZUV);
    splitter->addWidget(mdiArea);
    splitter->setStretchFactor(1, 1);
    // The width the user last dragged the panel to, else one that shows the usual labels.
    const int guardada = gZuv ? gZuv->Setting(QStringLiteral("LarguraArvore")).toInt() : 0;
    larguraPainel_ = guardada > 0 ? guardada : Pixels(3900);
    panZUV->hide();
    connect(splitter, &QSplitter::splitterMoved, this, [this] {
        if (panZUV->isHidden() || panZUV->width() <= 0)
            return;
        larguraPainel_ = panZUV->width();
        if (gZuv)
            gZuv->SetSetting(QStringLiteral("LarguraArvore"), QString::number(larguraPainel_));
    });
}

void mdiPrincipal::MostraPainel(bool visivel) {
    if (visivel && panZUV->isHidden()) {
        panZUV->show();
        const int total = splitter->width();
        splitter->setSizes({larguraPainel_, std::max(total - larguraPainel_, 0)});
    }
    panZUV->setVisible(visivel);
    Menu(QStringLiteral("mnuExibirEstrutura"))->setChecked(visivel);
    Botao(QStringLiteral("tBarFile"), QStringLiteral("TreeView"))->setChecked(visivel);
}

void mdiPrincipal::CriaStatus() {
    stbZUV = statusBar();
    stbZUV->setObjectName(QStringLiteral("stbZUV"));
    for (int i = 0; i < 4; ++i) {
        paineis_[i] = new QLabel(stbZUV);
        paineis_[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        paineis_[i]->setFrameShape(QFrame::StyledPanel);
        stbZUV->addWidget(paineis_[i], i == 2 ? 1 : 0);
    }
    paineis_[0]->setText(QStringLiteral("ZUV-KEL"));
}

QLabel* mdiPrincipal::Painel(int iPos) const {
    return (iPos >= 1 && iPos <= 4) ? paineis_[iPos - 1] : nullptr;
}

void mdiPrincipal::InformaStatus(int iPos, const QString& sDesc) {
    QLabel* painel = Painel(iPos);
    if (!painel)
        return;
    if (iPos == 2)
        painel->setVisible(!sDesc.trimmed().isEmpty());
    painel->setText(sDesc);
    // Shown at once, before the work that follows ("Salvando....."); painted where it stands
    // rather than by a turn of the event loop, which would run timers and posted work inside
    // whatever called it (a focus change, a key).
    if (painel->isVisible())
        painel->repaint();
}

QString mdiPrincipal::TextoStatus(int iPos) const {
    const QLabel* painel = Painel(iPos);
    return painel ? painel->text() : QString();
}

// Load, timer, windows, closing ---------------------------------------------------------------

void mdiPrincipal::Carrega(const QString& sLinhaComando) {
    if (gEstudo)
        gEstudo->SetCoolBarPrincipal(cBarPrincipal);
    ControlaMenu(2);
    CarregaArquivosRecentes();

    QAction* auto_ = Menu(QStringLiteral("mnuUtilidadesAutoSalvamento"));
    const QString minutos = gZuv ? gZuv->MinutosAutoSalvamento() : QStringLiteral("0");
    if (minutos != u"0" && ContadorAutoSalvamento::Minutos(minutos)) {
        auto_->setChecked(true);
        Timer1->setInterval(60000);
        Timer1->start();
        contador_.Inicia();
    } else {
        auto_->setChecked(false);
        Timer1->stop();
        if (gZuv)
            gZuv->SetMinutosAutoSalvamento(QStringLiteral("0"));
    }

    Menu(QStringLiteral("mnuExibirBarra"))->setChecked(true);
    Menu(QStringLiteral("mnuExibirStatus"))->setChecked(true);
    Menu(QStringLiteral("mnuAjudaExibirMensagemInicial"))
        ->setChecked(gZuv && gZuv->Setting(QStringLiteral("ShowInitMessage")) == u"1");
    Painel(2)->hide();

    QString arquivo = sLinhaComando.trimmed();
    if (!arquivo.isEmpty())
        Abre(arquivo);
}

void mdiPrincipal::Timer1_Timer() {
    // Never while the configuration object is being re-created, a dialog is up or a cell is
    // being edited: the save would run under the user's hands.
    if (!gZuv || QApplication::activeModalWidget())
        return;
    QMdiSubWindow* ativa = mdiArea->activeSubWindow();
    if (!ativa || !ativa->widget())
        return;
    if (auto* planilha = dynamic_cast<PlanilhaMdi*>(ativa->widget()))
        if (planilha->EditandoCelula())
            return;
    if (!contador_.Tick(ativa->widget()->objectName(), gZuv->MinutosAutoSalvamento()))
        return;
    InformaStatus(4, QStringLiteral("Salvando....."));
    if (Janelas().SalvaTelaAtiva)
        Janelas().SalvaTelaAtiva();
    InformaStatus(4, QString());
}

QMdiSubWindow* mdiPrincipal::MostraFilha(QWidget* w) {
    // A sheet shown again (a cost sheet reloaded for another analysis) keeps its window.
    QMdiSubWindow* sub = nullptr;
    for (QMdiSubWindow* s : mdiArea->subWindowList())
        if (s->widget() == w)
            sub = s;
    if (!sub) {
        sub = mdiArea->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        if (auto* planilha = dynamic_cast<PlanilhaMdi*>(w)) {
            // Restored from maximised, a sheet takes its design size, else its window would
            // keep the size of its layout's hint, too small for a row of its grid. The frame's
            // title bar and borders are its margins.
            if (const QSize t = planilha->PixelsProjeto(); !t.isEmpty())
                sub->resize(t.grownBy(sub->contentsMargins()));
            // However narrow the work area, the sheet fits in it: its captions give way and its
            // grid scrolls, the buttons beside them and the grid's scroll bars in sight.
            w->setMinimumSize(1, 1);
        }
        // Restored, a window comes back whole into the work area, its right side and its
        // title bar's buttons within reach, whatever size the work area has now.
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                [this, sub](Qt::WindowStates antes, Qt::WindowStates agora) {
                    constexpr Qt::WindowStates kCheia = Qt::WindowMaximized | Qt::WindowMinimized;
                    if ((antes & kCheia) && !(agora & kCheia)) {
                        Encaixa(*sub);
                        // Again once the work area has shown the scroll bars that reach the
                        // windows beyond it, which take their room from what is in sight; not
                        // once the window was placed anew.
                        QTimer::singleShot(0, sub, [this, sub, onde = sub->geometry()] {
                            if (!(sub->windowState() & kCheia) && sub->geometry() == onde)
                                Encaixa(*sub);
                        });
                    }
                });
        // Sheets open filling the work area.
        sub->showMaximized();
    }
    // One the user minimised comes back, as the road that shows it chose it.
    JanelaEmVista::Restaura(*sub);
    mdiArea->setActiveSubWindow(sub);
    // A sheet takes the keys in its grid, on a cell the user sees.
    if (auto* planilha = dynamic_cast<PlanilhaMdi*>(w))
        planilha->Mostrada();
    else
        w->setFocus();
    JanelaEmVista::Traz(*sub);
    return sub;
}

void mdiPrincipal::Encaixa(QMdiSubWindow& sub) {
    const QSize area = mdiArea->viewport()->size();
    QRect g = sub.geometry();
    g.setSize(g.size().boundedTo(area).expandedTo(sub.minimumSizeHint()));
    g.moveTo(JanelaPequena::DentroDe(QRect(QPoint(), area), g.size(), g.topLeft()));
    if (g != sub.geometry())
        sub.setGeometry(g);
}

QString mdiPrincipal::NomeJanelaAtiva() const {
    QMdiSubWindow* ativa = mdiArea->activeSubWindow();
    return ativa && ativa->widget() ? ativa->widget()->objectName() : QString();
}

bool mdiPrincipal::VerificaFormCarregado(const QString& sNomeForm) const {
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == sNomeForm)
            return true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->objectName() == sNomeForm && w->isVisible())
            return true;
    return false;
}

QList<QMdiSubWindow*> mdiPrincipal::OrdemDasPerguntas() const {
    // The sheet in front first: asking it moves nothing; then as Janela lists them.
    QList<QMdiSubWindow*> janelas = mdiArea->subWindowList();
    if (QMdiSubWindow* ativa = mdiArea->activeSubWindow(); ativa && janelas.removeOne(ativa))
        janelas.prepend(ativa);
    return janelas;
}

bool mdiPrincipal::ConsultaJanelas() {
    QList<QPointer<QMdiSubWindow>> pendentes;
    for (QMdiSubWindow* sub : OrdemDasPerguntas())
        if (auto* planilha = dynamic_cast<PlanilhaMdi*>(sub->widget());
            planilha && planilha->Pendente())
            pendentes.append(sub);
    for (const QPointer<QMdiSubWindow>& sub : std::as_const(pendentes)) {
        auto* planilha = sub ? dynamic_cast<PlanilhaMdi*>(sub->widget()) : nullptr;
        if (planilha && !planilha->Consente(pendentes.size() > 1)) {
            DesisteJanelas();
            return false;
        }
    }
    return true;
}

void mdiPrincipal::DesisteJanelas() {
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (auto* planilha = dynamic_cast<PlanilhaMdi*>(sub->widget()))
            planilha->Desiste();
}

bool mdiPrincipal::DescarregaJanelas() {
    const DescarregandoJanelas descarregando(*this);
    // Every sheet is asked before any closes: a Não keeps them all as they are.
    if (!ConsultaJanelas())
        return false;
    // Other windows ask as they close, before the sheets that agreed go.
    QList<QMdiSubWindow*> ordem, planilhas;
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        (dynamic_cast<PlanilhaMdi*>(sub->widget()) ? planilhas : ordem).append(sub);
    ordem += planilhas;
    for (QMdiSubWindow* sub : std::as_const(ordem))
        if (!sub->close()) {
            DesisteJanelas();
            return false;
        }
    // Closed windows go at once, so a sheet of the next study never meets the old one.
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (!sub->isVisible())
            delete sub;
    return mdiArea->subWindowList().isEmpty();
}

bool mdiPrincipal::FechaFilha(const QString& sNome) {
    const DescarregandoJanelas descarregando(*this);
    for (QMdiSubWindow* sub : mdiArea->subWindowList()) {
        if (!sub->widget() || sub->widget()->objectName() != sNome)
            continue;
        if (!sub->close())
            return false;
        delete sub;
    }
    return true;
}

void mdiPrincipal::closeEvent(QCloseEvent* event) {
    if (!DescarregaJanelas()) {
        event->ignore();
        return;
    }
    Timer1->stop();
    event->accept();
}

bool mdiPrincipal::focusNextPrevChild(bool next) {
    return mod_Planilha::FocoAdiante(*this, next);
}

void mdiPrincipal::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void mdiPrincipal::dropEvent(QDropEvent* event) {
    const auto urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    QString arquivo = urls.first().toLocalFile();
    Abre(arquivo);
}

// Menu state ----------------------------------------------------------------------------------

void mdiPrincipal::ControlaMenu(int menu) {
    static const char* const kArquivo[] = {
        "mnuArquivoSalvar1", "mnuArquivoSalvarComo", "mnuEditar",
        "mnuArquivoFechar",  "mnuEditarColar1",      "mnuEditarRecortar",
        "mnuEditarCopiar1",  "mnuArquivoImprimir",   "mnuUtilidadesSeg",
    };
    if (menu != 1 && menu != 2)
        return;
    const bool aberto = menu == 1;
    estudoNoMenu_ = aberto;
    for (const char* nome : kArquivo)
        Menu(Q(nome))->setEnabled(aberto);
    Menu(QStringLiteral("mnuNavegar"))->setVisible(aberto);
    Menu(QStringLiteral("mnuEstudo"))->setVisible(aberto);
    AplicaEstadoBotoes();
    if (!aberto)
        return;

    Menu(QStringLiteral("mnuEstudoDadosDados"))->setEnabled(false);
    Botao(QStringLiteral("tbarItens"), QStringLiteral("CLASSIFICACAO"))->setVisible(true);
    Menu(QStringLiteral("mnuEstudoClassRisco"))->setVisible(true);

    static const char* const kMetodologias[] = {"mnuEstudoHAZOP",  "mnuEstudoPHA",
                                                "mnuEstudoFMEA",   "mnuEstudoHACCP",
                                                "mnuEstudoWhatIf", "mnuEstudoCHECKLIST"};
    const int codigo = gEstudo ? gEstudo->EstudoAtual() : 0;
    const int indice = codigo <= 2 ? 0 : codigo - 2; // 1 and 2 are both HAZOP
    if (codigo < 1 || codigo > 7)
        return;
    for (int i = 0; i < 6; ++i)
        Menu(Q(kMetodologias[i]))->setVisible(i == indice);
    if (codigo == 7) {
        Botao(QStringLiteral("tbarItens"), QStringLiteral("CLASSIFICACAO"))->setVisible(false);
        Menu(QStringLiteral("mnuEstudoClassRisco"))->setVisible(false);
    }
}
