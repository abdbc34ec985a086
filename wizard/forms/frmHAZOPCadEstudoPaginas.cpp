// The wizard's field, guide, category and matrix pages.
#include "wizard/forms/frmCadCampos.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"

#include "data/CStr.h"
#include "data/forms/mod_GenericForms.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/cls_Metodologia.h"
#include "methodologies/hazop/mod_Hazop.h"
#include "methodologies/pha/TipoCampoPHA.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextoDigitado.h"
#include "platform/ui/UiHandler.h"
#include "wizard/CamposAssistente.h"
#include "wizard/VerificaAssistente.h"
#include "wizard/cls_CadCampos.h"
#include "wizard/forms/frmCadEstudoNovoCampo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include <iterator>

using namespace mod_CategoriasAssistente;

namespace {

const QString kTituloPaginas = QString::fromUtf8(zk::ui::kAppTitle);
// Both field lists keep the field type under this role in column 0, apart from the visible text,
// so renaming an entry leaves the type that CamposMarcados and Definicao read unchanged.
constexpr int kChave = Qt::UserRole;

// BGR colour of a list entry's text.
unsigned CorBgr(const QTreeWidgetItem& item) {
    // Red sits in the low byte and blue in the third: RGB (255, 128, 0) becomes 0x0080FF.
    const QColor c = item.foreground(0).color();
    return (unsigned(c.blue()) << 16) | (unsigned(c.green()) << 8) | unsigned(c.red());
}
// Inverse of CorBgr for 24-bit values, so a colour set through here compares equal when read back;
// 0 gives black.
QColor CorDeBgr(unsigned bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
// The text colour is the only mark of a fixed field. Code that moves an entry between the lists
// must carry its foreground along, and recolouring an entry for looks alone would change whether
// it can be removed.
bool Fixo(const QTreeWidgetItem& item) {
    return CorBgr(item) == mod_CamposAssistente::kCorCampoFixo;
}

// Reads top-level entries in display order, one text per entry, so the result has the same length
// for every column of a list.
QStringList Textos(const QTreeWidget& lista, int coluna = 0) {
    QStringList textos;
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        textos << lista.topLevelItem(i)->text(coluna);
    return textos;
}

// A list of several columns (the conformities) is filled from one list per column.
void PreencheColunas(QTreeWidget& lista, const QList<QStringList>& colunas) {
    // The first column sets the number of rows. A shorter column is padded with empty texts and a
    // longer one is cut: columns {a, b} and {x} give the rows (a, x) and (b, empty). With no
    // columns at all the list just ends up empty.
    lista.clear();
    const QStringList primeira = colunas.value(0);
    for (int i = 0; i < primeira.size(); ++i) {
        QStringList textos;
        for (const QStringList& coluna : colunas)
            textos << coluna.value(i);
        new QTreeWidgetItem(&lista, textos);
    }
}

// The grid takes 16-bit indexes while the loops here count in int; the cast checks nothing, so
// rows and columns must stay within 32767.
qint16 QPaginas(int v) {
    return static_cast<qint16>(v);
}

} // namespace

// ---- Field page ----------------------------------------------------------------------------

void frmHAZOPCadEstudo::CarregarCamposCriaEstudo(const QString& PKeyCampoTemplate) {
    // Raised while entries are built, because lvwCamposUtilizados_ItemCheck reads the same flag. A
    // fixed entry gets its colour before its check mark, and in between it would look like a fixed
    // field the user had just unchecked.
    carregandoCampos_ = true;
    lvwCamposUtilizados->clear();
    lvwCamposDisponiveis->clear();
    for (const auto& campo : mod_CamposAssistente::CamposDoTemplate(PKeyCampoTemplate)) {
        auto* item =
            new QTreeWidgetItem(lvwCamposUtilizados, QStringList{campo.descricao, campo.tipoDesc});
        item->setData(0, kChave, campo.tipo);
        item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        // Other fields get an explicit black instead of the default brush, so that CorBgr reads a
        // colour that was really set.
        item->setForeground(0, CorDeBgr(campo.fixo ? mod_CamposAssistente::kCorCampoFixo : 0));
        item->setCheckState(0, campo.fixo ? Qt::Checked : Qt::Unchecked);
    }
    carregandoCampos_ = false;
}

void frmHAZOPCadEstudo::cboTemplates_Click() {
    CarregarCamposCriaEstudo(cboTemplates->currentData().toString());
}

// Needs a selected template. The combo is refilled after the editor call because the templates may
// have changed there, and it is given the old position so the choice is kept.
void frmHAZOPCadEstudo::Command6_Click() {
    if (cboTemplates->currentIndex() < 0) {
        zk::ui::MsgBox(QStringLiteral("Selecione um modelo."), zk::ui::vbInformation,
                       kTituloPaginas);
        mod_Generic::FocaControle(cboTemplates);
        return;
    }
    // Both HAZOP kinds share one field-template list in the editor.
    const int i = cboTemplates->currentIndex();
    // Type 2 opens the editor as type 1, but the refill below still takes its key from the real
    // peTipoEstudo.
    frmCadCampos::Abre(peTipoEstudo == 2 ? 1 : peTipoEstudo, i);
    const QString chaveCampos = cls_CadCampos::ChaveMetodologia(peTipoEstudo);
    mod_Generic::CarregaCamposTemplate(*cboTemplates, chaveCampos, i);
    // Choosing the same entry again sends no change: reload its fields by hand.
    if (cboTemplates->currentIndex() == i)
        CarregarCamposCriaEstudo(cboTemplates->currentData().toString());
}

// Moves the selected field one step through mod_CamposAssistente::MoveCampo, which answers with a
// message to show, a destination of 0 for no move, or the new position.
void frmHAZOPCadEstudo::MoveCampo(bool bParaCima) {
    QTreeWidgetItem* atual = lvwCamposUtilizados->currentItem();
    if (!atual || !atual->isSelected())
        return;
    // Positions are counted from 1 here, as both MoveCampo and MoveItemListView take them; the
    // first entry is 1, which leaves 0 free to mean no move.
    const int i = lvwCamposUtilizados->indexOfTopLevelItem(atual) + 1;
    const auto m =
        mod_CamposAssistente::MoveCampo(i, lvwCamposUtilizados->topLevelItemCount(), bParaCima);
    if (!m.mensagem.isEmpty()) {
        zk::ui::MsgBox(m.mensagem, zk::ui::vbInformation, kTituloPaginas);
        return;
    }
    if (m.destino == 0)
        return;
    // The neighbour is taken out and put back on the other side of the selected entry.
    carregandoCampos_ = true;
    // The flag is up around this call because putting an entry back touches its check state, which
    // must not be taken for a click by the user.
    mod_Generic::MoveItemListView(*lvwCamposUtilizados, i, m.destino);
    carregandoCampos_ = false;
    // Back to Qt's count from 0: destination 3 is top-level item 2. The entry is selected again so
    // that repeated clicks keep moving the same field.
    QTreeWidgetItem* movido = lvwCamposUtilizados->topLevelItem(m.destino - 1);
    lvwCamposUtilizados->setCurrentItem(movido);
    movido->setSelected(true);
}

// Vetoes the unchecking of a fixed field by checking it again. Changes in other columns, changes
// made by the form itself and entries that are still checked pass without a message.
void frmHAZOPCadEstudo::lvwCamposUtilizados_ItemCheck(QTreeWidgetItem* item, int coluna) {
    if (carregandoCampos_ || coluna != 0 || !item || item->checkState(0) == Qt::Checked ||
        !Fixo(*item))
        return;
    zk::ui::MsgBox(QStringLiteral("Não é possível remover campos fixos ao estudo."),
                   zk::ui::vbInformation, kTituloPaginas);
    // Restoring the mark changes the item once more; with the flag up, the nested call returns at
    // once.
    carregandoCampos_ = true;
    item->setCheckState(0, Qt::Checked);
    carregandoCampos_ = false;
}

void frmHAZOPCadEstudo::cmdRemoveCampo_Click() {
    QTreeWidgetItem* item = lvwCamposUtilizados->currentItem();
    // Qt can keep a current item that is no longer selected, so both are tested before acting on
    // it.
    if (!item || !item->isSelected())
        return;
    if (Fixo(*item)) {
        zk::ui::MsgBox(QStringLiteral("Não é possível Remover campos fixos ao estudo."),
                       zk::ui::vbInformation, kTituloPaginas);
        return;
    }
    // Only the name, type and colour travel to the available list. The type description and the
    // check mark stay behind, which is why cmdInsereCampo_Click brings a field back unchecked and
    // with an empty second column.
    auto* disponivel = new QTreeWidgetItem(lvwCamposDisponiveis, QStringList{item->text(0)});
    disponivel->setData(0, kChave, item->data(0, kChave));
    disponivel->setForeground(0, item->foreground(0));
    // Deleting a QTreeWidgetItem also takes it out of its tree, so this must come after the last
    // read from it.
    delete item;
}

void frmHAZOPCadEstudo::cmdInsereCampo_Click() {
    QTreeWidgetItem* item = lvwCamposDisponiveis->currentItem();
    if (!item || !item->isSelected())
        return;
    // A name already in use stops the insertion; VerificaDadoListBox has then shown the message,
    // and the entry stays in the available list.
    if (!VerificaDadoListBox(item->text(0), *lvwCamposUtilizados))
        return;
    carregandoCampos_ = true;
    auto* novo = new QTreeWidgetItem(lvwCamposUtilizados, QStringList{item->text(0), QString()});
    novo->setData(0, kChave, item->data(0, kChave));
    novo->setForeground(0, item->foreground(0));
    novo->setFlags(novo->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    novo->setCheckState(0, Qt::Unchecked);
    carregandoCampos_ = false;
    delete item;
}

bool frmHAZOPCadEstudo::VerificaDadoListBox(const QString& sDado, QTreeWidget& lstDado) {
    return VerificaDadoListView(sDado, lstDado);
}

// Gives type and check mark in list order, for both the page check and the choice of category
// grids.
QList<CampoMarcado> frmHAZOPCadEstudo::CamposMarcados() const {
    QList<CampoMarcado> campos;
    for (int i = 0; i < lvwCamposUtilizados->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwCamposUtilizados->topLevelItem(i);
        campos.append({item->data(0, kChave).toString(), item->checkState(0) == Qt::Checked});
    }
    return campos;
}

// Returns true when the current page has nothing missing. Each case leaves a description of the
// gap in falta; a page without a case passes unchecked.
bool frmHAZOPCadEstudo::VerificaCampos() {
    using namespace mod_VerificaAssistente;
    QString falta;
    const int pagina = tabCriaEstudo->currentIndex();
    switch (pagina) {
    case 1:
        falta = FaltaDadosEstudo(txtEmpresa->text(), txtPlanta->text());
        break;
    case 2: {
        QList<bool> marcados;
        for (const CampoMarcado& c : CamposMarcados())
            marcados << c.marcado;
        falta = FaltaCampos(marcados);
        break;
    }
    case 4:
        // CelulasEditaveis leaves out the header row and the first column, so only the cells after
        // the code column are checked.
        falta = FaltaCelulas(CelulasEditaveis(*flxCategoriaFrequencia), kFaltaCategoria);
        break;
    case 5:
        falta = FaltaCelulas(CelulasEditaveis(*flxCategoriaSeveridade), kFaltaCategoria);
        break;
    case 6:
        falta = FaltaCelulas(CelulasEditaveis(*flxCategoriaRisco), kFaltaCategoria);
        break;
    case 7:
        falta = FaltaCelulas(CelulasEditaveis(*flxMatrizRisco), kFaltaMatriz);
        break;
    case 9:
        falta = VerificaQtdCategorias(txtQtdCategorias->text()).falta;
        break;
    case 13:
        falta = FaltaCelulas(CelulasEditaveis(*flxCatFalha), kFaltaCategoriaFalha);
        break;
    default:
        break;
    }
    // A text of spaces alone counts as nothing missing.
    if (TrimEspacos(falta).isEmpty())
        return true;
    zk::ui::MsgBox(MensagemFalta(falta), zk::ui::vbInformation, kTituloPaginas);
    if (pagina == 9)
        mod_Generic::FocaControle(txtQtdCategorias);
    return false;
}

// ---- Guide page ----------------------------------------------------------------------------

QTreeWidget* frmHAZOPCadEstudo::ListaDoIndice(int Index) const {
    // The FMEA events (10) keep their own handlers; 11 has no list; 17, the conformities, adds
    // through a prompt of its own.
    QTreeWidget* const listas[] = {lvwBancoEventos,    lvwBancoCausas,   lvwParametro,
                                   lvwPalavrasGuias,   lvwPerigoEvento,  lvwConsequencias,
                                   lvwCausas,          lvwPerigo,        lvwEvento,
                                   lvwFatores,         nullptr,          nullptr,
                                   lvwPerigoBiologico, lvwEventosWhatIf, lvwPerigosFisicos,
                                   lvwPerigosQuimicos, lvwPerigosOutros, lvwConformidade};
    // An index out of range gives null just like the empty places, and both button handlers then
    // do nothing.
    return Index >= 0 && Index < int(std::size(listas)) ? listas[Index] : nullptr;
}

// Pairs the template combo with the guide lists of the current methodology. The order of the lists
// is the order of the banks, both when a template is loaded and when the lists are read back. A
// type without a case returns no combo, which makes CarregaGuias stop early.
frmHAZOPCadEstudo::PaginaGuias frmHAZOPCadEstudo::GuiasDaMetodologia() const {
    switch (peTipoEstudo) {
    case 1:
    case 2:
        return {cboGuiasTemplate,
                {lvwParametro, lvwPalavrasGuias, lvwBancoCausas, lvwBancoEventos}};
    case 3:
        // lvwFatores is not among these, so loading a template leaves the factors alone; Definicao
        // reads them separately.
        return {cboGuiasTemplatePHA,
                {lvwPerigoEvento, lvwCausas, lvwConsequencias, lvwPerigo, lvwEvento}};
    case 5:
        return {cboGuiasTemplateHACCP,
                {lvwPerigoBiologico, lvwPerigosFisicos, lvwPerigosQuimicos, lvwPerigosOutros}};
    case 6:
        return {cboGuiasTemplateWhatIf, {lvwEventosWhatIf}};
    case 7:
        return {cboGuiasTemplateCHECKLIST, {lvwConformidade}};
    default:
        return {};
    }
}

void frmHAZOPCadEstudo::cboGuiasTemplate_Click() {
    CarregaGuias();
}

// Replaces the contents of the page's lists with those of the chosen template, including entries
// typed by hand.
void frmHAZOPCadEstudo::CarregaGuias() {
    const PaginaGuias pagina = GuiasDaMetodologia();
    cls_Metodologia* metodologia = MetodologiaDoCodigo(peTipoEstudo);
    if (!pagina.combo || !metodologia)
        return;
    const QList<QStringList> guias =
        metodologia->CarregaGuiasTemplate(pagina.combo->currentData().toString());
    // The methodology returns one flat run of texts per column, and i marks where the next list
    // starts. If a first list had three columns it would take runs 0 to 2, and the next list would
    // begin at 3. When the runs end early, mid returns fewer or none and the list is cleared.
    int i = 0;
    for (QTreeWidget* lista : pagina.listas) {
        const int colunas = lista->columnCount();
        PreencheColunas(*lista, guias.mid(i, colunas));
        i += colunas;
    }
}

// Drops the banks already in def and numbers the page's own from 1, so list 0 becomes bank 1.
// Definicao calls it after filling the HAZOP banks, which it thereby replaces.
void frmHAZOPCadEstudo::DefinicaoGuias(DefinicaoEstudo& def) const {
    // The page's lists are the methodology's banks 1, 2 …
    def.guias.clear();
    const QList<QStringList> listas = GuiasDaPagina();
    for (int i = 0; i < listas.size(); ++i)
        def.guias[i + 1] = listas[i];
}

// Counterpart of the slicing in CarregaGuias: one run per column, list after list, in the same
// order.
QList<QStringList> frmHAZOPCadEstudo::GuiasDaPagina() const {
    QList<QStringList> guias;
    for (const QTreeWidget* lista : GuiasDaMetodologia().listas)
        for (int c = 0; c < lista->columnCount(); ++c)
            guias << Textos(*lista, c);
    return guias;
}

// Covers only buttons 0 to 9 and skips those that do not exist; the buttons from 12 up are not
// touched.
void frmHAZOPCadEstudo::DesabilitaAdicionarRemoverGuias() {
    for (int i = 0; i <= 9; ++i) {
        if (cmdAdicionar[i])
            cmdAdicionar[i]->setEnabled(false);
        if (cmdRemover[i])
            cmdRemover[i]->setEnabled(false);
    }
}

// Starts from everything hidden and disabled, then opens the frame of the current tab with its
// buttons, so nothing from the previous tab stays active.
void frmHAZOPCadEstudo::tabGuia_Click() {
    fraParametros->setVisible(false);
    fraBancoCausas->setVisible(false);
    fraBancoEventos->setVisible(false);
    DesabilitaAdicionarRemoverGuias();
    // Has no null test of its own: buttons 0 to 3 must exist before this handler runs.
    auto habilita = [this](int i) {
        cmdAdicionar[i]->setEnabled(true);
        cmdRemover[i]->setEnabled(true);
    };
    switch (tabGuia->currentIndex()) {
    case 0:
        fraParametros->setVisible(true);
        // The first tab holds two lists, parameters (2) and guide words (3). On the other tabs the
        // button index does not follow the tab number: tab 1 uses button 1, tab 2 uses button 0.
        habilita(2);
        habilita(3);
        break;
    case 1:
        fraBancoCausas->setVisible(true);
        habilita(1);
        break;
    case 2:
        fraBancoEventos->setVisible(true);
        habilita(0);
        break;
    default:
        break;
    }
}

void frmHAZOPCadEstudo::cmdAdicionar_Click(int Index) {
    // Prompt titles by button index, in the order of ListaDoIndice; 10 and 11 are blank because no
    // list answers to them.
    static const char16_t* const kTitulos[] = {u"Novo Evento / Conseqüencia",
                                               u"Nova Causa",
                                               u"Novo Parâmetro",
                                               u"Nova Palavra Guia",
                                               u"Novo Perigo / Evento Indesejável",
                                               u"Nova Conseqüencia",
                                               u"Nova Causa",
                                               u"Novo Perigo",
                                               u"Novo Evento",
                                               u"Novo Fator",
                                               u"",
                                               u"",
                                               u"Novo Perigo Biológico",
                                               u"Novo Evento e Conseqüencia",
                                               u"Novo Perigo Físico",
                                               u"Novo Perigo Químico",
                                               u"Novo Perigo"};
    if (Index == 9)
        pbFatorAlterado = true;
    // Conformities have a prompt of their own.
    if (Index == 17) {
        // Returning here also keeps 17 away from kTitulos, whose last index is 16.
        AdicionaItemGuiaCHECKLIST(*lvwConformidade);
        return;
    }
    if (QTreeWidget* lista = ListaDoIndice(Index))
        InsereRemoveGuia(1, *lista, QString::fromUtf16(kTitulos[Index]));
}

void frmHAZOPCadEstudo::cmdRemover_Click(int Index) {
    if (Index == 9)
        pbFatorAlterado = true;
    if (QTreeWidget* lista = ListaDoIndice(Index))
        InsereRemoveGuia(2, *lista, QString());
}

// Operacao 1 adds through a prompt and 2 removes the selected entry; any other value does nothing.
void frmHAZOPCadEstudo::InsereRemoveGuia(int Operacao, QTreeWidget& lvwGuia,
                                         const QString& sTitulo) {
    if (Operacao == 1)
        AdicionaItemGuia(lvwGuia, sTitulo);
    else if (Operacao == 2)
        RemoveItemGuia(lvwGuia);
}

// Asks for a text and appends it if it is new. pbGuiaAlterada is set only after an entry has
// really been added, so neither a cancelled prompt nor a duplicate marks the guides as changed.
void frmHAZOPCadEstudo::AdicionaItemGuia(QTreeWidget& lvwGuia, const QString& sTitulo) {
    frmCadEstudoNovoCampo prompt(this);
    prompt.peTipo = 1;
    // An empty title leaves the prompt with the one it already has.
    if (!sTitulo.isEmpty())
        prompt.psTitulo = sTitulo;
    zk::ui::ShowModal(prompt);
    if (!prompt.pbEfetuouOperacao)
        return;
    if (!VerificaDadoListView(prompt.psNovoCampoDescri, lvwGuia))
        return;
    new QTreeWidgetItem(&lvwGuia, QStringList{prompt.psNovoCampoDescri});
    pbGuiaAlterada = true;
}

// Deletes without asking; with nothing selected the list and the changed flag stay as they are.
void frmHAZOPCadEstudo::RemoveItemGuia(QTreeWidget& lvwGuia) {
    QTreeWidgetItem* item = lvwGuia.currentItem();
    if (!item || !item->isSelected())
        return;
    delete item;
    pbGuiaAlterada = true;
}

// Returns true when the text may be added. It compares with the first column only and shows the
// message itself, so callers just return on false.
bool frmHAZOPCadEstudo::VerificaDadoListView(const QString& sDado, QTreeWidget& lvwDado) {
    if (mod_CamposAssistente::ItemNovo(sDado, Textos(lvwDado)))
        return true;
    zk::ui::MsgBox(QStringLiteral("Item Existente."), zk::ui::vbCritical, kTituloPaginas);
    return false;
}

// ---- Categories and matrix -----------------------------------------------------------------

ListaCategorias frmHAZOPCadEstudo::LeCategorias(const CelvixLib::Celvix& grade) {
    ListaCategorias lista;
    for (int r = 1; r < grade.jvk_Rows(); ++r)
        lista.append({grade.jvk_GetValue(QPaginas(r), 0), grade.jvk_GetValue(QPaginas(r), 1),
                      grade.jvk_GetValue(QPaginas(r), 2)});
    return lista;
}

void frmHAZOPCadEstudo::EscreveCategorias(CelvixLib::Celvix& grade, const ListaCategorias& lista) {
    // Cutting back to one row keeps the header and drops the old categories, so this replaces
    // where CategoriasFlex appends.
    grade.setJvk_Rows(1);
    for (const Categoria& c : lista) {
        qint16 r = 0;
        // The call hands back the index of the new row through r, which the three writes below
        // depend on.
        grade.jvk_AddRow(r);
        grade.jvk_SetValue(r, 0, c.codigo);
        grade.jvk_SetValue(r, 1, c.denominacao);
        grade.jvk_SetValue(r, 2, c.descricao);
    }
}

// Gives one list per data row without its first column: a matrix of 5 by 5 with its headers yields
// four lists of four cells.
QList<QStringList> frmHAZOPCadEstudo::CelulasEditaveis(const CelvixLib::Celvix& grade) {
    QList<QStringList> linhas;
    for (int r = 1; r < grade.jvk_Rows(); ++r) {
        QStringList linha;
        for (int c = 1; c < grade.jvk_Cols(); ++c)
            linha << grade.jvk_GetValue(QPaginas(r), QPaginas(c));
        linhas << linha;
    }
    return linhas;
}

// The three references are both input and output: their values go in through flags and come back
// as the rule for this methodology and the checked fields left them.
void frmHAZOPCadEstudo::VerificaCamposParaMatriz(bool& bFrequencia, bool& bSeveridade,
                                                 bool& bRisco) {
    FlagsCategorias flags{bFrequencia, bSeveridade, bRisco};
    mod_CategoriasAssistente::VerificaCamposParaMatriz(peTipoEstudo, CamposMarcados(), flags);
    bFrequencia = flags.bFrequencia;
    bSeveridade = flags.bSeveridade;
    bRisco = flags.bRisco;
}

// Fills the category grids with the suggested rows, discarding what the user had typed in them. A
// grid not in use keeps its content.
void frmHAZOPCadEstudo::SugereDefaults(bool bFrequencia, bool bSeveridade, bool bRisco) {
    const bool bCategoriaFalha = CategoriaFalhaSelecionada();
    const auto sugestoes =
        CategoriasSugeridas(FlagsCategorias{bFrequencia, bSeveridade, bRisco}, bCategoriaFalha);
    // Each grid in use is replaced by its suggestions, so coming back never doubles them.
    const struct {
        bool usado;
        const char* tipo;
        CelvixLib::Celvix* grade;
    } grades[] = {{bFrequencia, "fr", flxCategoriaFrequencia},
                  {bSeveridade, "se", flxCategoriaSeveridade},
                  {bRisco, "ri", flxCategoriaRisco}};
    for (const auto& g : grades) {
        const auto it = sugestoes.find(QLatin1String(g.tipo));
        if (g.usado && it != sugestoes.end())
            EscreveCategorias(*g.grade, *it);
    }
    const auto falhas = sugestoes.find(QStringLiteral("fa"));
    if (bCategoriaFalha && falhas != sugestoes.end()) {
        // This grid has only two columns, code and description, so EscreveCategorias, which writes
        // three, does not fit.
        flxCatFalha->setJvk_Rows(1);
        for (const Categoria& c : *falhas) {
            qint16 r = 0;
            flxCatFalha->jvk_AddRow(r);
            flxCatFalha->jvk_SetValue(r, 0, c.codigo);
            flxCatFalha->jvk_SetValue(r, 1, c.descricao);
        }
    }
}

// Unlike SugereDefaults, this keeps the rows already in the grids and only extends them. F, S and
// R are the letters passed for the codes of each grid.
void frmHAZOPCadEstudo::AlteraQtdCategorias(bool bFrequencia, bool bSeveridade, bool bRisco,
                                            int iQtdCategorias) {
    const auto sugestoes =
        CategoriasSugeridas(FlagsCategorias{bFrequencia, bSeveridade, bRisco}, false);
    if (bFrequencia)
        CategoriasFlex(*flxCategoriaFrequencia, QStringLiteral("F"), iQtdCategorias,
                       sugestoes.value(QStringLiteral("fr")));
    if (bSeveridade)
        CategoriasFlex(*flxCategoriaSeveridade, QStringLiteral("S"), iQtdCategorias,
                       sugestoes.value(QStringLiteral("se")));
    if (bRisco)
        CategoriasFlex(*flxCategoriaRisco, QStringLiteral("R"), iQtdCategorias,
                       sugestoes.value(QStringLiteral("ri")));
}

// Lets the shared rule extend a copy of the rows, then adds to the grid only what lies beyond the
// old length: with 3 rows and a list grown to 5, entries 3 and 4 are appended. Existing rows are
// never rewritten, and a list that comes back no longer adds nothing.
void frmHAZOPCadEstudo::CategoriasFlex(CelvixLib::Celvix& flxCategorias, const QString& sCategoria,
                                       int iQtdCategorias, const ListaCategorias& sugestoes) {
    ListaCategorias lista = LeCategorias(flxCategorias);
    const int antes = lista.size();
    mod_CategoriasAssistente::CategoriasFlex(lista, sCategoria, iQtdCategorias, sugestoes);
    for (int i = antes; i < lista.size(); ++i) {
        qint16 r = 0;
        flxCategorias.jvk_AddRow(r);
        flxCategorias.jvk_SetValue(r, 0, lista[i].codigo);
        flxCategorias.jvk_SetValue(r, 1, lista[i].denominacao);
        flxCategorias.jvk_SetValue(r, 2, lista[i].descricao);
    }
}

// Rebuilds the matrix from the codes in the three category grids, with severities across,
// frequencies down and risks as the choices in each cell. They must be filled first, and any risks
// already picked in the matrix are lost.
void frmHAZOPCadEstudo::CriaEstruturaMatrizRisco() {
    QStringList riscos;
    for (int r = 1; r < flxCategoriaRisco->jvk_Rows(); ++r)
        riscos << flxCategoriaRisco->jvk_GetValue(QPaginas(r), 0);
    const QStringList severidades = Codigos(LeCategorias(*flxCategoriaSeveridade));
    const QStringList frequencias = Codigos(LeCategorias(*flxCategoriaFrequencia));

    CelvixLib::Celvix& m = *flxMatrizRisco;
    CelvixLib::FlexGrid& interna = *m.jvk_oFlexGrid;
    // Removes the old columns and rows; the one row left is the header that takes the severity
    // codes.
    m.setJvk_Cols(0);
    m.setJvk_Rows(1);
    const QColor dica = QApplication::palette().color(QPalette::ToolTipBase);
    interna.setBackColor(qint32((dica.blue() << 16) | (dica.green() << 8) | dica.red()));
    m.setJvk_AutoSize(false);
    // This first column has a blank title and holds the frequency codes, so severities start at
    // column 1.
    m.jvk_AddCol(QStringLiteral(" "), {}, QStringLiteral("400"));
    for (const QString& s : severidades) {
        qint16 c = 0;
        m.jvk_AddCol(s, c, QStringLiteral("800"), 4);
        m.jvk_SetControl(c, CelvixLib::Control_ComboBox);
        m.jvk_SetCboValues(c, riscos);
        interna.setCellAlignment(4);
    }
    for (const QString& f : frequencias) {
        qint16 r = 0;
        m.jvk_AddRow(r);
        m.jvk_SetValue(r, 0, f);
        interna.setCellAlignment(4);
    }
    // Suggested risks exist here only for a 4 by 4 matrix; at any other size the cells stay empty
    // for the user to fill.
    if (frequencias.size() == 4 && severidades.size() == 4) {
        const QList<QStringList> sugerida = MatrizSugerida(4, 4, riscos);
        // Row and column 0 hold codes, hence the shift by one: cell (4, 1) takes sugerida[3][0].
        for (int r = 4; r >= 1; --r)
            for (int c = 1; c <= 4; ++c)
                m.jvk_SetValue(QPaginas(r), QPaginas(c), sugerida[r - 1][c - 1], QString(), false,
                               4);
    }
    // AjustaMatrizAsCelulas starts its width sum at the fixed column count, so this has to be set
    // before it is called.
    m.setJvk_FixedCols(1);
    for (int r = 0; r < m.jvk_Rows(); ++r)
        interna.setRowHeight(r, 650);
    for (int c = 0; c < m.jvk_Cols(); ++c)
        interna.setColWidth(c, 650);
    // The row count includes the header, so scrolling begins at five frequencies. The height limit
    // works out at 2835 / 15 = 189; 0 means no limit.
    const bool rola = m.jvk_Rows() >= 6;
    interna.setScrollBars(rola ? 2 : 0);
    AjustaMatrizAsCelulas(m, rola ? (4335 - 1500) / 15 : 0);
}

void frmHAZOPCadEstudo::AjustaMatrizAsCelulas(CelvixLib::Celvix& m, int iAlturaRolagem) {
    // The control holds every cell exactly, frames included: a pixel short and the view would
    // scroll a whole row or column away from its fixed headers, leaving the last ones out of
    // reach; with many rows only the vertical bar scrolls.
    auto* vista = m.jvk_oFlexGrid->findChild<QTableView*>(QStringLiteral("grdDadosView"));
    if (!vista)
        return;
    const int moldura = vista->frameWidth();
    // The viewport's offset already covers the left frame and the fixed header, so only the right
    // frame is added. With an offset of 44, a frame of 1 and four columns of 43, the width is 44 +
    // 1 + 172 = 217.
    int largura = vista->viewport()->x() + moldura;
    for (int c = m.jvk_FixedCols(); c < m.jvk_Cols(); ++c)
        largura += vista->columnWidth(c);
    int altura = vista->viewport()->y() + moldura;
    for (int r = m.jvk_FixedRows(); r < m.jvk_Rows(); ++r)
        altura += vista->rowHeight(r);
    // Once the height is cut, the vertical bar takes room inside the control; without the extra
    // width it would cover part of the last column.
    if (iAlturaRolagem > 0 && altura > iAlturaRolagem) {
        altura = iAlturaRolagem;
        largura += vista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vista);
    }
    m.setFixedSize(largura, altura);
    // Resizing can leave an old scroll position behind, so the view goes back to its first row and
    // column.
    vista->verticalScrollBar()->setValue(0);
    vista->horizontalScrollBar()->setValue(0);
}

// ---- What the study writer takes -----------------------------------------------------------

DefinicaoEstudo frmHAZOPCadEstudo::Definicao() const {
    DefinicaoEstudo def;
    def.empresa = txtEmpresa->text();
    def.planta = txtPlanta->text();
    // The document's line breaks become carriage return plus line feed in the stored description.
    def.descricao = zk::ui::TextoDe(*txtDescricao->document())
                        .replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // Unchecked fields are included too, each with its mark; only fields moved to the available
    // list are left out.
    for (int i = 0; i < lvwCamposUtilizados->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwCamposUtilizados->topLevelItem(i);
        def.campos.append(
            {item->text(0), item->data(0, kChave).toString(), item->checkState(0) == Qt::Checked});
    }
    if (peTipoEstudo == 3) {
        def.guias[TipoCampoPHA::GuiaPerigoEvento] = Textos(*lvwPerigoEvento);
        def.guias[TipoCampoPHA::GuiaCausas] = Textos(*lvwCausas);
        def.guias[TipoCampoPHA::GuiaConsequencias] = Textos(*lvwConsequencias);
        def.guias[TipoCampoPHA::GuiaPerigo] = Textos(*lvwPerigo);
        def.guias[TipoCampoPHA::GuiaEvento] = Textos(*lvwEvento);
        def.fatores = Textos(*lvwFatores);
        def.bExibirFatoresAutomatico = chkUtilizarFatoresAutomatico->isChecked();
    } else {
        // Runs for every type other than 3. For 5 and 6 these banks are only provisional, as
        // DefinicaoGuias clears them further down.
        def.guias[mod_Hazop::GuiaParametro] = Textos(*lvwParametro);
        def.guias[mod_Hazop::GuiaPalavraGuia] = Textos(*lvwPalavrasGuias);
        def.guias[mod_Hazop::GuiaCausas] = Textos(*lvwBancoCausas);
        def.guias[mod_Hazop::GuiaEventos] = Textos(*lvwBancoEventos);
    }
    // Keys 1, 2 and 3 stand for frequency, severity and risk, in that order.
    def.categorias[1] = LeCategorias(*flxCategoriaFrequencia);
    def.categorias[2] = LeCategorias(*flxCategoriaSeveridade);
    def.categorias[3] = LeCategorias(*flxCategoriaRisco);
    const CelvixLib::Celvix& m = *flxMatrizRisco;
    for (int c = 1; c < m.jvk_Cols(); ++c)
        def.matrizSeveridades << m.jvk_GetValue(0, QPaginas(c));
    // Each row adds one frequency and one list of risks, so matrizRiscos[i][j] belongs to
    // matrizFrequencias[i] and matrizSeveridades[j]. Three frequencies and four severities give
    // three lists of four.
    for (int r = 1; r < m.jvk_Rows(); ++r) {
        def.matrizFrequencias << m.jvk_GetValue(QPaginas(r), 0);
        QStringList linha;
        for (int c = 1; c < m.jvk_Cols(); ++c)
            linha << m.jvk_GetValue(QPaginas(r), QPaginas(c));
        def.matrizRiscos << linha;
    }
    if (peTipoEstudo == 4)
        DefinicaoFMEA(def);
    if (peTipoEstudo == 5 || peTipoEstudo == 6)
        DefinicaoGuias(def);
    if (peTipoEstudo == 7)
        DefinicaoCheckList(def);
    return def;
}
