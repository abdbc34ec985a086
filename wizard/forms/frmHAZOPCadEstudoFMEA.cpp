// The wizard's FMEA pages: the failure-mode library (12), the failure categories (13) and the
// events guide (17).
#include "wizard/forms/frmHAZOPCadEstudo.h"

#include "data/cls_Estudo.h"
#include "data/forms/mod_GenericForms.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/fmea/cls_FMEA.h"
#include "methodologies/fmea/mod_FMEA.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "wizard/forms/WidgetsAssistente.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace mod_WidgetsAssistente;

namespace {

const QString kTituloFmea = QString::fromUtf8(zk::ui::kAppTitle);
constexpr int kChaveFmea = Qt::UserRole;
// The pair of list buttons of the events list.
constexpr int kIndiceEventos = 10;

// Celvix takes its row numbers as qint16, while arithmetic on jvk_Rows() gives an int. The cast
// does no range check, so v must stay within 32767.
qint16 QFmea(int v) {
    return static_cast<qint16>(v);
}

} // namespace

// Returns a reference to one function-local object, so a hook assigned through it serves every
// wizard opened afterwards. It stays empty until assigned, and Command8_Click tests it before
// calling it with the index of the chosen template.
std::function<void(int)>& frmHAZOPCadEstudo::EditorModosFalha() {
    static std::function<void(int)> editor;
    return editor;
}

// Builds a chain of three controls: the template combo fills lvwEquipamentos, and the item chosen
// there fills lvwModosFalha and the label above it. The connections drive the chain, so loading
// code has only to change the combo's index.
QWidget* frmHAZOPCadEstudo::CriaPaginaModosFalha() {
    auto* pagina = new QWidget;
    cboModosFalha = new QComboBox(pagina);
    cboModosFalha->setObjectName(QStringLiteral("cboModosFalha"));
    Command8 = Botao(pagina, "Command8", QStringLiteral("&Editar"));
    lvwEquipamentos = Lista(pagina, "lvwEquipamentos", {QStringLiteral("Itens")});
    panItemDesc = new QLabel(pagina);
    panItemDesc->setObjectName(QStringLiteral("panItemDesc"));
    // Plain text keeps a description that contains markup characters from being rendered as rich
    // text.
    panItemDesc->setTextFormat(Qt::PlainText);
    panItemDesc->setFrameShape(QFrame::Panel);
    panItemDesc->setFrameShadow(QFrame::Sunken);
    lvwModosFalha =
        Lista(pagina, "lvwModosFalha", {QStringLiteral("Descrição dos Modos de Falha")});

    connect(cboModosFalha, &QComboBox::currentIndexChanged, this,
            &frmHAZOPCadEstudo::cboModosFalha_Click);
    // Two signals share one handler: itemClicked covers a click on the item that is already
    // current, currentItemChanged covers moves by keyboard. A click on another item runs the
    // handler twice, which does no harm because it clears the list before filling it.
    connect(lvwEquipamentos, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { lvwEquipamentos_ItemClick(item); });
    connect(lvwEquipamentos, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item, QTreeWidgetItem*) { lvwEquipamentos_ItemClick(item); });
    connect(Command8, &QPushButton::clicked, this, &frmHAZOPCadEstudo::Command8_Click);

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Modelo:"), pagina));
    topo->addWidget(cboModosFalha, 1);
    topo->addWidget(Command8);
    auto* direita = new QVBoxLayout;
    direita->addWidget(panItemDesc);
    direita->addWidget(lvwModosFalha, 1);
    auto* meio = new QHBoxLayout;
    meio->addWidget(lvwEquipamentos, 2);
    meio->addLayout(direita, 3);
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Cabecalho(pagina, QStringLiteral("Selecione um modelo de Modos de Falha "
                                                  "(Metodologia FMEA) para ser utilizado no "
                                                  "estudo")));
    l->addLayout(topo);
    l->addLayout(meio, 1);
    return pagina;
}

// Builds the category grid with two buttons that both work at its end: one appends a row, the
// other removes the last row after a question.
QWidget* frmHAZOPCadEstudo::CriaPaginaCategoriaFalha() {
    auto* pagina = new QWidget;
    flxCatFalha = new CelvixLib::Celvix(pagina);
    flxCatFalha->setObjectName(QStringLiteral("flxCatFalha"));
    cmdAdicionaCategoria = Botao(pagina, "cmdAdicionaCategoria", QStringLiteral("Adici&onar"));
    cmdRemoveCategoria = Botao(pagina, "cmdRemoveCategoria", QStringLiteral("Re&mover"));
    connect(cmdAdicionaCategoria, &QPushButton::clicked, this,
            &frmHAZOPCadEstudo::cmdAdicionaCategoria_Click);
    connect(cmdRemoveCategoria, &QPushButton::clicked, this,
            &frmHAZOPCadEstudo::cmdRemoveCategoria_Click);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdAdicionaCategoria);
    botoes->addWidget(cmdRemoveCategoria);
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Cabecalho(pagina, QStringLiteral("Informe os níveis de categorias de falha "
                                                  "(Metodologia FMEA) para serem utilizadas no "
                                                  "estudo")));
    l->addWidget(flxCatFalha, 1);
    l->addLayout(botoes);
    return pagina;
}

QWidget* frmHAZOPCadEstudo::CriaPaginaGuiasFMEA() {
    auto* pagina = new QWidget;
    cboGuiasTemplateFMEA = new QComboBox(pagina);
    cboGuiasTemplateFMEA->setObjectName(QStringLiteral("cboGuiasTemplateFMEA"));
    lvwBancoEventosFMEA =
        Lista(pagina, "lvwBancoEventosFMEA", {QStringLiteral("Banco de Eventos e Consequências")});
    // This page makes its own button pair instead of calling ListaComBotoes, but stores it in the
    // same cmdAdicionar and cmdRemover arrays, under index 10.
    const int i = kIndiceEventos;
    cmdAdicionar[i] = Botao(pagina, "", QStringLiteral("A&dicionar"));
    // The object name is built from the index, which gives cmdAdicionar_10 and cmdRemover_10 here.
    cmdAdicionar[i]->setObjectName(QStringLiteral("cmdAdicionar_%1").arg(i));
    cmdRemover[i] = Botao(pagina, "", QStringLiteral("&Remover"));
    cmdRemover[i]->setObjectName(QStringLiteral("cmdRemover_%1").arg(i));
    // The first argument of InsereRemoveGuia tells the two buttons apart: 1 from Adicionar, 2 from
    // Remover.
    connect(cmdAdicionar[i], &QPushButton::clicked, this, [this] {
        InsereRemoveGuia(1, *lvwBancoEventosFMEA, QStringLiteral("Novo Evento e Conseqüencia"));
    });
    connect(cmdRemover[i], &QPushButton::clicked, this,
            [this] { InsereRemoveGuia(2, *lvwBancoEventosFMEA, QString()); });
    connect(cboGuiasTemplateFMEA, &QComboBox::currentIndexChanged, this,
            &frmHAZOPCadEstudo::cboGuiasTemplateFMEA_Click);

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Modelo:"), pagina));
    topo->addWidget(cboGuiasTemplateFMEA, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdAdicionar[i]);
    botoes->addWidget(cmdRemover[i]);
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Cabecalho(pagina, QStringLiteral("Selecione um modelo de Eventos e "
                                                  "Conseqüências (Metodologia FMEA) para ser "
                                                  "utilizado no estudo")));
    l->addLayout(topo);
    l->addWidget(lvwBancoEventosFMEA, 1);
    l->addLayout(botoes);
    return pagina;
}

// Puts a new cls_FMEA into the open study, if there is one, and reloads both template combos. The
// failure-mode combo ends with nothing chosen, the events combo on its first template.
void frmHAZOPCadEstudo::CarregaPaginasFMEA() {
    if (gEstudo)
        gEstudo->Estudo_FMEA = std::make_shared<cls_FMEA>();
    CarregaComboModosFalha();
    // Held back so that clear and the first addItem do not each trigger a load of the events.
    cboGuiasTemplateFMEA->blockSignals(true);
    cboGuiasTemplateFMEA->clear();
    for (const auto& t : mod_FMEA::CarregaTemplates())
        cboGuiasTemplateFMEA->addItem(t.descricao, t.chave);
    cboGuiasTemplateFMEA->blockSignals(false);
    // The first template stays chosen, its events listed.
    if (cboGuiasTemplateFMEA->count() > 0) {
        // The first addItem has already made index 0 current while signals were blocked, so
        // choosing 0 alone would change nothing and emit nothing. Passing through -1 runs the
        // handler twice, and the second run lists the events of template 0.
        cboGuiasTemplateFMEA->setCurrentIndex(-1);
        cboGuiasTemplateFMEA->setCurrentIndex(0);
    }
}

// Refills the combo silently and leaves nothing chosen. The lists below are not touched, which
// Command8_Click relies on after the editor has run.
void frmHAZOPCadEstudo::CarregaComboModosFalha() {
    cboModosFalha->blockSignals(true);
    cboModosFalha->clear();
    for (const auto& t : mod_FMEA::CarregaComboModosFalhaTemplate())
        cboModosFalha->addItem(t.descricao, t.chave);
    // Undoes the selection QComboBox makes by itself on the first addItem; it must come before
    // signals are unblocked, or cboModosFalha_Click would run.
    cboModosFalha->setCurrentIndex(-1);
    cboModosFalha->blockSignals(false);
}

// Runs on every signalled change of the combo's index. Everything that depends on the old template
// is cleared first, so no failure modes remain listed for an item that is gone.
void frmHAZOPCadEstudo::cboModosFalha_Click() {
    lvwEquipamentos->clear();
    lvwModosFalha->clear();
    panItemDesc->clear();
    for (const auto& e :
         mod_FMEA::CarregaEquipamentosTemplate(cboModosFalha->currentData().toString())) {
        auto* item = new QTreeWidgetItem(lvwEquipamentos, QStringList{e.descricao});
        // The key travels with the row, because the visible text is just the description;
        // lvwEquipamentos_ItemClick reads it back from the same column and role.
        item->setData(0, kChaveFmea, e.chave);
    }
    // Leaves no item current, so the failure modes and the label stay empty until the user picks
    // one.
    lvwEquipamentos->setCurrentItem(nullptr);
}

// Shows the failure modes of one item. A null item can arrive from currentItemChanged when the
// list loses its current item; it is ignored, and the lists stay as they are.
void frmHAZOPCadEstudo::lvwEquipamentos_ItemClick(QTreeWidgetItem* item) {
    if (!item)
        return;
    lvwModosFalha->clear();
    for (const QString& modo :
         mod_FMEA::CarregaModosFalhaEquipamento(item->data(0, kChaveFmea).toString()))
        new QTreeWidgetItem(lvwModosFalha, QStringList{modo});
    panItemDesc->setText(QStringLiteral("Item: ") + item->text(0));
}

// Opens the editor on the chosen template, then reloads the combo because the edit may have
// changed the templates. With nothing chosen it shows a message, focuses the combo and stops.
void frmHAZOPCadEstudo::Command8_Click() {
    const int i = cboModosFalha->currentIndex();
    if (i < 0) {
        zk::ui::MsgBox(QStringLiteral("Selecione um Modelo."), zk::ui::vbInformation, kTituloFmea);
        mod_Generic::FocaControle(cboModosFalha);
        return;
    }
    if (EditorModosFalha())
        EditorModosFalha()(i);
    panItemDesc->clear();
    // The lists keep what they showed; the template is chosen again by the user.
    CarregaComboModosFalha();
}

// Replaces the events list, edits by the user included, with the guides of the template now
// chosen. The key is an empty string when the index is -1.
void frmHAZOPCadEstudo::cboGuiasTemplateFMEA_Click() {
    lvwBancoEventosFMEA->clear();
    for (const QString& e :
         mod_FMEA::CarregaGuiasTemplate(cboGuiasTemplateFMEA->currentData().toString()))
        new QTreeWidgetItem(lvwBancoEventosFMEA, QStringList{e});
}

// Appends a category and names it after its row number. As row 0 is not a category, the first one
// is row 1 and gets C1, the next C2.
void frmHAZOPCadEstudo::cmdAdicionaCategoria_Click() {
    qint16 r = 0;
    flxCatFalha->jvk_AddRow(r);
    flxCatFalha->jvk_SetValue(r, 0, QStringLiteral("C") + QString::number(r));
}

// Removes the last category after a question. One row is the minimum, since row 0 holds no
// category: with 4 rows the question is asked and row 3 goes, with 1 row nothing happens.
void frmHAZOPCadEstudo::cmdRemoveCategoria_Click() {
    if (flxCatFalha->jvk_Rows() <= 1)
        return;
    if (zk::ui::MsgBox(QStringLiteral("Deseja remover a última categoria de falha ?"),
                       zk::ui::vbQuestion | zk::ui::vbYesNo, kTituloFmea) != zk::ui::vbYes)
        return;
    // Taking the last row keeps the names given by cmdAdicionaCategoria_Click in step with the row
    // numbers: removing C3 and adding again gives C3.
    qint16 r = QFmea(flxCatFalha->jvk_Rows() - 1);
    flxCatFalha->jvk_RemoveRow(r);
}

// Tells the page walk whether the failure category field is in use. The answer is false for any
// study type but 4, the FMEA one, without looking at the fields.
bool frmHAZOPCadEstudo::CategoriaFalhaSelecionada() const {
    bool bCategoriaFalha = false;
    if (peTipoEstudo != 4)
        return false;
    QList<DefinicaoEstudo::Campo> campos;
    // Just the last eight characters of the type are passed on as the field's key; a shorter text
    // is kept whole.
    for (const auto& c : CamposMarcados())
        campos.append({QString(), c.tipo.right(8), c.marcado});
    mod_FMEA::VerificaCategoriaFalhaSelecionada(campos, bCategoriaFalha);
    return bCategoriaFalha;
}

// Gathers the FMEA pages into def: the events, the key of the failure-mode template and the
// categories. The failure modes themselves are not copied, just the template key.
void frmHAZOPCadEstudo::DefinicaoFMEA(DefinicaoEstudo& def) const {
    // Drops every guide def held before, so the events list is the one entry left in it.
    def.guias.clear();
    QStringList eventos;
    for (int i = 0; i < lvwBancoEventosFMEA->topLevelItemCount(); ++i)
        eventos << lvwBancoEventosFMEA->topLevelItem(i)->text(0);
    def.guias[mod_FMEA::kGuiaEventos] = eventos;
    def.modosFalhaTemplate = cboModosFalha->currentData().toString();
    QList<DefinicaoEstudo::Categoria> categorias;
    // Starts at 1 to pass over row 0. With 4 rows this gives 3 categories, each with grid column 0
    // as its first member, an empty second one and column 1 as its third.
    for (int r = 1; r < flxCatFalha->jvk_Rows(); ++r)
        categorias.append({flxCatFalha->jvk_GetValue(QFmea(r), 0), QString(),
                           flxCatFalha->jvk_GetValue(QFmea(r), 1)});
    // Index 4 is the study type that CategoriaFalhaSelecionada tests for.
    def.categorias[4] = categorias;
}
