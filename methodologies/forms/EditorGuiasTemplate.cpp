/*
 * Builds a guide-template editor from a table of pages, lists and buttons, and moves the entries
 * between the tree widgets and the methodology's store. The constructor creates the widgets, but
 * loading waits for the first show, because the caller sets the kind that picks the page after
 * construction. Choosing a template refills every list; edits then live only in the widgets until
 * they are saved or written to a new template. The widgets keep the order of the definition's
 * lists, which is what matches each one to its list in the store.
 */
#include "methodologies/forms/EditorGuiasTemplate.h"

#include "data/CStr.h"
#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "methodologies/GuiasEstudo.h"
#include "methodologies/cls_Metodologia.h"
#include "methodologies/forms/ListaGuias.h"
#include "methodologies/mod_Metodologia.h"
#include "platform/ui/UiHandler.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Template keys carry a 2-digit sequence.
constexpr int kMaxTemplatesCombo = 100;

} // namespace

EditorGuiasTemplate::EditorGuiasTemplate(const Definicao& def,
                                         std::unique_ptr<cls_Metodologia> loja, QWidget* parent)
    : QDialog(parent), m_def(def), m_loja(std::move(loja)) {
    setObjectName(QString::fromLatin1(def.nomeForm));
    setWindowTitle(QString::fromUtf8(def.titulo));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    QGroupBox* fraModelo =
        ListaGuias::NovoQuadroModelo(this, cboTemplates, cmdNovoTemplate, cmdExcluirModelo);

    tabGuias = new QTabWidget(this);
    tabGuias->setObjectName(QStringLiteral("tabGuias"));
    // Layouts are kept at the same index as their tabs, so l.pagina below serves for both. It must
    // be a valid index of def.paginas, as neither use checks it.
    std::vector<QHBoxLayout*> paginas;
    for (const char* sPagina : def.paginas) {
        auto* pagina = new QWidget(tabGuias);
        paginas.push_back(new QHBoxLayout(pagina));
        tabGuias->addTab(pagina, QString::fromUtf8(sPagina));
    }

    for (const Lista& l : def.listas) {
        QWidget* pagina = tabGuias->widget(l.pagina);
        QTreeWidget* lista = ListaGuias::NovaLista(pagina, QString::fromLatin1(l.nome),
                                                   QString::fromUtf8(l.cabecalho));
        lista->setSelectionMode(QAbstractItemView::SingleSelection);
        // The position here is the list's index in what the store loads and saves, so lists must
        // be added in the definition's order.
        m_listas.push_back(lista);
        auto* botoes = new QVBoxLayout;
        QPushButton* cmds[3];
        int i = 0;
        // This order fixes the meaning of cmds: 0 inserts, 1 renames and 2 removes, as connected
        // below.
        for (const Botao* b : {&l.insere, &l.altera, &l.remove}) {
            QPushButton* cmd = ListaGuias::NovoBotao(pagina, b->nome, QString::fromUtf8(b->texto),
                                                     def.bBotoesNegrito);
            botoes->addWidget(cmd);
            cmds[i++] = cmd;
        }
        botoes->addStretch(1);
        paginas[l.pagina]->addWidget(lista, 1);
        paginas[l.pagina]->addLayout(botoes);

        const QString sTitulo = QString::fromUtf8(l.titulo);
        connect(cmds[0], &QPushButton::clicked, this,
                [this, lista, sTitulo] { AdicionaItemGuia(*lista, sTitulo); });
        connect(cmds[1], &QPushButton::clicked, this, [this, lista] { RenomeiaItemGuia(*lista); });
        connect(cmds[2], &QPushButton::clicked, this, [this, lista] { RemoveItemGuia(*lista); });
        // Lists with this flag rename on a double-click and also on Enter, so keyboard and mouse
        // do the same.
        if (l.duploClique) {
            connect(lista, &QTreeWidget::itemDoubleClicked, this,
                    [this, lista] { RenomeiaItemGuia(*lista); });
            FiltroEscolhaLista::Instalar(*lista)->AoEnter(
                [this, lista] { RenomeiaItemGuia(*lista); });
        }
    }

    QHBoxLayout* rodape = ListaGuias::NovoRodape(this, cmdSalvar, cmdFechar);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(fraModelo);
    raiz->addWidget(tabGuias, 1);
    raiz->addLayout(rodape);
    resize(720, 480);

    // Connected before the combo is filled, which is why CarregaTemplates has to block its
    // signals.
    connect(cboTemplates, &QComboBox::currentIndexChanged, this,
            &EditorGuiasTemplate::EscolheTemplate);
    connect(cmdSalvar, &QPushButton::clicked, this, &EditorGuiasTemplate::Salva);
    connect(cmdNovoTemplate, &QPushButton::clicked, this, &EditorGuiasTemplate::NovoTemplate);
    connect(cmdExcluirModelo, &QPushButton::clicked, this, &EditorGuiasTemplate::ExcluiModelo);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    // No cancel button: Esc only moves back, so unsaved lists are never dropped by a key.
    FiltroEnterEsc::Instalar(*this, FiltroEnterEsc::EscVoltaSemFechar);
}

EditorGuiasTemplate::~EditorGuiasTemplate() = default;

// Looks a widget up by its object name, among all descendants, and gives null when none has it.
// With a repeated name the first found is returned, so names in the definition must be unique.
QTreeWidget* EditorGuiasTemplate::ListaDe(const char* nome) const {
    return findChild<QTreeWidget*>(QString::fromLatin1(nome));
}

QPushButton* EditorGuiasTemplate::BotaoDe(const char* nome) const {
    return findChild<QPushButton*>(QString::fromLatin1(nome));
}

void EditorGuiasTemplate::showEvent(QShowEvent* event) {
    // Loads before the base class handles the event, so the page and its buttons are settled
    // first.
    Carrega();
    QDialog::showEvent(event);
}

void EditorGuiasTemplate::Carrega() {
    // A dialog hidden and shown again gets another show event; the flag keeps that from reloading
    // the combo and losing the current choice.
    if (m_bCarregado)
        return;
    m_bCarregado = true;
    move(0, 0);
    tabGuias->setCurrentIndex(0);
    {
        zk::ui::Hourglass ampulheta;
        CarregaTemplates();
        HabilitaNovoModelo();
    }
    // All buttons start hidden and only those of the shown page come back below. A kind the
    // definition does not know therefore leaves every tab visible but no list button. The button
    // pointers are used unchecked, so each name must exist.
    for (const Lista& l : m_def.listas)
        for (const Botao* b : {&l.insere, &l.altera, &l.remove})
            BotaoDe(b->nome)->setVisible(false);
    const Cadastro* cadastro = nullptr;
    // The loop runs to the end, so with two entries of one kind the last decides.
    for (const Cadastro& c : m_def.cadastros)
        if (c.tipo == peTipoCadastroGuia)
            cadastro = &c;
    if (!cadastro)
        return;
    // Only the page of the kind is shown.
    for (int p = 0; p < tabGuias->count(); ++p) {
        // Hidden pages lose their caption in any case; the shown one keeps its own unless
        // bAbaSemTitulo is set.
        if (p != cadastro->pagina || m_def.bAbaSemTitulo)
            tabGuias->setTabText(p, QString());
        tabGuias->setTabVisible(p, p == cadastro->pagina);
    }
    tabGuias->setCurrentIndex(cadastro->pagina);
    for (const Lista& l : m_def.listas)
        if (l.pagina == cadastro->pagina)
            for (const Botao* b : {&l.insere, &l.altera, &l.remove})
                BotaoDe(b->nome)->setVisible(true);
}

void EditorGuiasTemplate::CarregaTemplates() {
    // Clearing the combo and adding its first item both change the current index, and each change
    // would run EscolheTemplate. With signals blocked, loading ends quietly at -1, with no
    // template chosen.
    const QSignalBlocker bloqueio(cboTemplates);
    cboTemplates->clear();
    for (const mod_Metodologia::TemplateGuias& t : m_loja->CarregaTemplates())
        cboTemplates->addItem(t.descricao, t.chave);
    cboTemplates->setCurrentIndex(-1);
}

void EditorGuiasTemplate::HabilitaNovoModelo() {
    // With 99 templates the button is enabled, with 100 it is not, as the two-digit sequence is
    // then used up.
    cmdNovoTemplate->setEnabled(cboTemplates->count() < kMaxTemplatesCombo);
}

QString EditorGuiasTemplate::ChaveEscolhida() const {
    const int i = cboTemplates->currentIndex();
    // The key is the item's data, stored beside its description, so equal descriptions still lead
    // to the right template. An empty text stands for no choice.
    return i >= 0 ? cboTemplates->itemData(i).toString() : QString();
}

void EditorGuiasTemplate::EscolheTemplate(int) {
    // The definition decides whether the limit is judged again here; otherwise the state set at
    // opening stays.
    if (m_def.bLimiteAoEscolher)
        HabilitaNovoModelo();
    // Unsaved changes of the previous template are dropped.
    const QString sChave = ChaveEscolhida();
    if (TrimEspacos(sChave).isEmpty()) {
        for (QTreeWidget* lista : m_listas)
            lista->clear();
        return;
    }
    CarregaGuias(sChave);
}

void EditorGuiasTemplate::CarregaGuias(const QString& sChaveTemplate) {
    for (QTreeWidget* lista : m_listas)
        lista->clear();
    zk::ui::Hourglass ampulheta;
    const QList<QStringList> vListas = m_loja->CarregaGuiasTemplate(sChaveTemplate);
    // Lists are matched by position. When the store returns fewer than the editor has, value gives
    // an empty list and the remaining widgets stay empty.
    for (size_t i = 0; i < m_listas.size(); ++i)
        ListaGuias::Preenche(*m_listas[i], vListas.value(static_cast<qsizetype>(i)));
}

QList<QStringList> EditorGuiasTemplate::Listas() const {
    QList<QStringList> v;
    // Lists on hidden pages are included, so saving from one page also writes back what was loaded
    // for the others.
    for (const QTreeWidget* lista : m_listas)
        v.append(ListaGuias::Textos(*lista));
    return v;
}

bool EditorGuiasTemplate::VerificaDadoListBox(const QString& sDado, const QTreeWidget& lista) {
    return GuiasEstudo::VerificaDadoListBox(sDado, ListaGuias::Textos(lista));
}

void EditorGuiasTemplate::AdicionaItemGuia(QTreeWidget& lista, const QString& sTitulo) {
    ListaGuias::AdicionaItem(this, lista, sTitulo);
}

void EditorGuiasTemplate::RenomeiaItemGuia(QTreeWidget& lista) {
    ListaGuias::RenomeiaItem(this, lista);
}

void EditorGuiasTemplate::RemoveItemGuia(QTreeWidget& lista) {
    ListaGuias::RemoveItem(lista);
}

void EditorGuiasTemplate::Salva() {
    // The lists are read inside the callback, so what is stored is their state at the moment of
    // writing, under the key handed in.
    ListaGuias::SalvaModelo(
        *cboTemplates,
        [this](const QString& sChave) { return m_loja->SalvaGuiasTemplate(sChave, Listas()); },
        QStringLiteral("Guias Salvas com sucesso."));
}

void EditorGuiasTemplate::NovoTemplate() {
    // Asked at each click: templates may have been added since the editor opened.
    if (!mod_Metodologia::AceitaNovoTemplate(m_def.chaveMetodologia))
        return;
    // The first callback creates the template and the second stores the lists on screen under the
    // new key, so the new template takes over the entries shown at that moment.
    ListaGuias::NovoModelo(
        this, *cboTemplates,
        [this](const QString& sDescricao) { return m_loja->CriaGuiaTemplate(sDescricao); },
        [this](const QString& sChave) { m_loja->SalvaGuiasTemplate(sChave, Listas()); });
}

void EditorGuiasTemplate::ExcluiModelo() {
    const QString sChave = ChaveEscolhida();
    // The outcome has three cases: a failed query ends here, a default template is passed on as a
    // flag, and for the rest the callback does the deletion.
    const auto verificacao = mod_Metodologia::VerificaExclusaoTemplate(sChave);
    if (verificacao == mod_Metodologia::ExclusaoTemplate::ConsultaFalhou)
        return; // the data layer showed why
    // Once the last template is gone nothing is left to choose, so the lists are emptied by a
    // direct call. EscolheTemplate ignores its argument and reads the combo, whose index is then
    // -1.
    if (ListaGuias::ExcluiModelo(
            *cboTemplates, verificacao == mod_Metodologia::ExclusaoTemplate::Padrao,
            [&sChave] { return mod_Metodologia::ExcluiGuiaTemplate(sChave); }) &&
        cboTemplates->count() == 0)
        EscolheTemplate(-1);
}
