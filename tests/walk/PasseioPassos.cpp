// The walk's steps on the sheets: keys, typing, clicks, the clipboard, undo and redo by the
// band's buttons, saves, find and replace, the item operations of the band and the menus, and
// the writes of the pickers, the deviation wizard, the critical-control-point decision and the
// symbols; drawn, taken, and the checks of their own.
#include "tests/walk/Passeio.h"

#include "commands/SeletorGuia.h"
#include "data/CorRevisao.h"
#include "data/cls_AvancarVoltar.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/cls_Metodologia.h"
#include "shell/MenuPrincipal.h"
#include "shell/frmFindReplace.h"
#include "team_cost/forms/frmCustoPlanilha.h"
#include "worksheet/PlanilhaItens.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace zk::test {

using CelvixLib::Celvix;

namespace {

struct Atalho {
    const char* nome;
    Qt::Key k;
    Qt::KeyboardModifiers m;
};

const Atalho kTeclas[] = {
    {"Left", Qt::Key_Left, {}},
    {"Right", Qt::Key_Right, {}},
    {"Up", Qt::Key_Up, {}},
    {"Down", Qt::Key_Down, {}},
    {"Home", Qt::Key_Home, {}},
    {"End", Qt::Key_End, {}},
    {"PgUp", Qt::Key_PageUp, {}},
    {"PgDn", Qt::Key_PageDown, {}},
    {"Enter", Qt::Key_Return, {}},
    {"Esc", Qt::Key_Escape, {}},
    {"Tab", Qt::Key_Tab, {}},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier},
    {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier},
    {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier},
    {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier},
    {"Shift+Up", Qt::Key_Up, Qt::ShiftModifier},
    {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier},
    {"Space", Qt::Key_Space, {}},
    {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
    {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
    {"Del", Qt::Key_Delete, {}},
    {"Backspace", Qt::Key_Backspace, {}},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
    {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
    {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
    {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
};
constexpr int kTeclasDeMover = 25; // the keys before the clipboard's

const Atalho* TeclaPorNome(const QString& nome) {
    for (const Atalho& a : kTeclas)
        if (nome == QLatin1String(a.nome))
            return &a;
    return nullptr;
}

// A new item may ask to continue the item above (traditional HAZOP, FMEA).
const char* const kContinuaHazop =
    "Existem mais parâmetros e/ou palavras-guia para o item anterior ?";
const char* const kContinuaFmea =
    "Existem mais modos de falha para este componente ou sub-componente ?";
const std::initializer_list<const char*> kContinua = {kContinuaHazop, kContinuaFmea};
const char* const kRevisaoFechada = "Não é possível adicionar novos itens em uma revisão fechada.";
const char* const kNaoAtiva = "A Planilha de Dados do Estudo não esta ativa.";
const char* const kNenhuma = "Nenhuma ocorrência encontrada.";
const char* const kPosicoesFechada =
    "Não é possível alterar as posições dos itens em uma revisão fechada.";
const char* const kJaExcluido = "Item já excluído.";
const char* const kRemover = "Voce deseja Remover o item ";
const char* const kSemGuias = "Esta campo não possui guias atreladas.";

// The picker commands that refuse a column they do not serve with a message; the others do
// nothing there.
bool RecusaColuna(int codigo) {
    return (codigo >= 99 && codigo <= 104) || codigo == 127 || codigo == 128;
}

} // namespace

void Passeio::ExigeContinuacao() {
    // Asked of a new row with an item row above it.
    const frmCadItens* itens = Itens();
    if (!itens || itens->flxItem->jvk_Rows() < 2)
        return;
    if (GetParam() == 2)
        Exige(QString::fromUtf8(kContinuaHazop));
    else if (GetParam() == 4)
        Exige(QString::fromUtf8(kContinuaFmea));
}

QList<int> Passeio::NumerosDosItens() const {
    QList<int> numeros;
    if (const Celvix* g = Grade(Folha::Itens))
        for (int r = 1; r < g->jvk_Rows(); ++r)
            if (!g->jvk_VerifyMerge(qint16(r)))
                numeros << g->jvk_GetValue(qint16(r), 0).trimmed().toInt();
    return numeros;
}

QString Passeio::Palavras() {
    static const char* const palavras[] = {
        "Pressão", "água",  "Ôx",    "d'Oeste", "válvula", "nível", "ção",   "Mais",
        "12,5",    "\"x\"", "Menos", "ÁÉÍÓÚ",   "ü",       "a",     "Causa", "k"};
    QStringList out;
    for (int i = 0, n = 1 + Sorteia(3); i < n; ++i)
        out << QString::fromUtf8(palavras[Sorteia(16)]);
    // Now and then a blank at the end, which a cell keeps as typed.
    return out.join(QLatin1Char(' ')) + (Sorteia(8) == 0 ? QStringLiteral(" ") : QString());
}

QString Passeio::Digitado() {
    // A cost sheet's amount takes digits, as its user types them there.
    const std::optional<Folha> ativa = Ativa();
    if (ativa == Folha::Custo) {
        qint16 r = 0, c = 0;
        Grade(Folha::Custo)->jvk_ReturnPosition(r, c);
        const auto& colunas = Custo()->Planilha().Definicao().colunas;
        if (c >= 0 && c < qint16(colunas.size()) &&
            colunas[size_t(c)].tipo != TipoColunaCusto::Descricao) {
            static const char* const valores[] = {"7", "12", "250", "2,5", "0"};
            return QString::fromLatin1(valores[Sorteia(5)]);
        }
    }
    return Palavras();
}

QList<Passeio::Guia> Passeio::GuiasDaMetodologia() const {
    QList<Guia> guias;
    cls_Metodologia* m = MetodologiaAtual();
    if (!m)
        return guias;
    auto botao = [](int codigo) -> std::pair<QString, QString> {
        for (const BotaoDef& b : BotoesBandas())
            if (b.acao == AcaoBotao::Codigo && b.codigo == codigo)
                return {QString::fromLatin1(b.toolbar), QString::fromLatin1(b.chave)};
        return {};
    };
    auto menu = [](int codigo) {
        for (const ItemMenuDef& i : ItensMenuPrincipal())
            if (i.codigo == codigo && !(i.flags & kSubmenu))
                return QString::fromLatin1(i.nome);
        return QString();
    };
    for (const GuiaComandoDef& g : GuiasComando()) {
        if (g.estudos[0] != GetParam() && g.estudos[1] != GetParam())
            continue;
        for (int i = 0; i < 3 && g.campos[i]; ++i) {
            const QString coluna = m->RetornaPkeyCampo(g.campos[i]).toUpper();
            if (coluna.trimmed().isEmpty())
                continue;
            const auto [banda, chave] = botao(g.codigo);
            guias << Guia{coluna, banda, chave, menu(g.codigo), g.codigo};
        }
    }
    if (GetParam() == 4) {
        guias << Guia{m->RetornaPkeyCampo(5).toUpper(), "tbarFMEA", "MODOS", {}};
        guias << Guia{m->RetornaPkeyCampo(6).toUpper(), "tbarFMEA", "CATFALHA", {}};
    }
    if (GetParam() == 5)
        guias << Guia{m->RetornaPkeyCampo(7).toUpper(), "tbarGuiasHACCP", "PCC",
                      "mnuEstudoDadosDadosGuiasHACCPDefinirPCC", 116};
    return guias;
}

// ---- the draw ----

Passo Passeio::SorteiaPasso() {
    // After a removal the user goes on by the keys alone, where the sheet left them.
    for (; soTeclas > 0; --soTeclas) {
        if (!FocoNaFolha())
            break;
        for (;;) {
            const std::optional<Passo> p = SorteiaNaFolha();
            if (p && (p->verbo == u"key" || p->verbo == u"type") && Exequivel(*p)) {
                --soTeclas;
                return *p;
            }
        }
    }
    soTeclas = 0;
    for (;;) {
        std::optional<Passo> p;
        const int sorte = Sorteia(1000);
        if (sorte < 80)
            p = SorteiaRolagem();
        else if (sorte < 780)
            p = SorteiaNaFolha();
        else
            p = SorteiaJanela();
        if (p && Exequivel(*p)) {
            if ((p->verbo == u"button" && p->arg(1) == u"REMOVER") ||
                (p->verbo == u"menu" && p->arg(0) == u"mnuEstudoDadosDadosExcluirItem"))
                soTeclas = 3;
            return *p;
        }
    }
}

std::optional<Passo> Passeio::SorteiaNaFolha() {
    const std::optional<Folha> ativa = Ativa();
    int sorte = Sorteia(835);
    if ((sorte -= 140) < 0)
        return Passo{"key", {QString::fromLatin1(kTeclas[Sorteia(kTeclasDeMover)].nome)}, {}};
    // Alt and a letter: a menu's, or one nothing takes, which types nothing.
    if ((sorte -= 30) < 0)
        return Passo{"key", {QStringLiteral("Alt+") + QChar(u'A' + Sorteia(26))}, {}};
    if ((sorte -= 135) < 0) {
        // Now and then the typing left open while another step is taken, and typed on.
        if (Sorteia(2) == 0)
            return SorteiaDigitacaoAberta();
        return Passo{"type", {Digitado()}, {}};
    }
    if ((sorte -= 35) < 0) {
        // An entry picked from a list column, by the mouse or the keys, then left by Enter,
        // Tab, or not yet.
        if (!ativa)
            return std::nullopt;
        const Celvix& g = *Grade(*ativa);
        QList<int> listas;
        for (int c : ColunasVisiveis(g))
            if (g.jvk_GetControl(qint16(c)) == CelvixLib::Control_ComboBox)
                listas << c;
        if (g.jvk_Rows() < 2 || listas.isEmpty())
            return std::nullopt;
        static const char* const estradas[] = {"mouse", "drop", "keys"};
        static const char* const saidas[] = {"Enter", "Tab", "-"};
        return Passo{"pick",
                     {QString::number(1 + Sorteia(g.jvk_Rows() - 1)),
                      QString::number(listas.at(Sorteia(int(listas.size())))),
                      QString::number(Sorteia(8)), QString::fromLatin1(estradas[Sorteia(3)]),
                      QString::fromLatin1(saidas[Sorteia(3)])},
                     {}};
    }
    if ((sorte -= 120) < 0)
        return SorteiaClique(QStringLiteral("click"));
    if ((sorte -= 25) < 0)
        return SorteiaClique(QStringLiteral("dclick"));
    if ((sorte -= 50) < 0) {
        if (Sorteia(6) == 0)
            return Passo{"clipboard-empty", {}, {}};
        return Passo{"key", {QString::fromLatin1(kTeclas[kTeclasDeMover + Sorteia(3)].nome)}, {}};
    }
    // All of an edit chosen; the work area's keys to the next or the previous window.
    if ((sorte -= 20) < 0) {
        static const char* const teclas[] = {"Ctrl+A", "Ctrl+Tab", "Ctrl+Shift+Tab"};
        return Passo{"key", {QString::fromLatin1(teclas[Sorteia(3)])}, {}};
    }
    if (ativa == Folha::Custo && (sorte -= 20) < 0)
        return Passo{"button", {"tBarCusto", Sorteia(3) ? "NOVO" : "REMOVER"}, {}};
    if ((sorte -= 40) < 0)
        return Passo{"button", {"tbarRedoUndo", "UNDO"}, {}};
    if ((sorte -= 30) < 0)
        return Passo{"button", {"tbarRedoUndo", "REDO"}, {}};
    if ((sorte -= 30) < 0)
        return Passo{"undo-redo", {QString::number(1 + Sorteia(3))}, {}};
    if ((sorte -= 40) < 0)
        return Sorteia(2) ? Passo{"button", {"tBarFile", "Save"}, {}}
                          : Passo{"menu", {"mnuArquivoSalvar1"}, {}};
    if ((sorte -= 25) < 0) {
        const QStringList estradas{"menu", "key"};
        return Passo{"replace",
                     {Palavras().section(' ', 0, 0),
                      Sorteia(5) ? Palavras().section(' ', 0, 0) : "", Sorteia(3) ? "todo" : "aqui",
                      Sorteia(4) ? "-" : "caso", estradas.at(Sorteia(2))},
                     {}};
    }
    if ((sorte -= 15) < 0) {
        const QStringList estradas{"menu", "key", "button"};
        return Passo{"find",
                     {Palavras().section(' ', 0, 0), Sorteia(3) ? "todo" : "aqui",
                      Sorteia(4) ? "-" : "caso", estradas.at(Sorteia(3))},
                     {}};
    }
    if ((sorte -= 10) < 0)
        return Passo{"menu", {"mnuEditarInserirSimbolo"}, {}};
    if ((sorte -= 10) < 0)
        return Passo{"menu",
                     {Sorteia(2) ? "mnuNavegarInicioPlanilha" : "mnuNavegarFimPlanilha", "keys"},
                     {}};
    return SorteiaOperacao();
}

std::optional<Passo> Passeio::SorteiaClique(const QString& verbo) {
    const std::optional<Folha> ativa = Ativa();
    if (!ativa)
        return std::nullopt;
    const Celvix& g = *Grade(*ativa);
    const QList<int> colunas = ColunasVisiveis(g);
    if (g.jvk_Rows() < 2 || colunas.isEmpty())
        return std::nullopt;
    // Now and then into a column with a picker, so that its command finds its cell.
    int c = colunas.at(Sorteia(int(colunas.size())));
    const QList<Guia> guias = GuiasDaMetodologia();
    if (*ativa == Folha::Itens && !guias.isEmpty() && Sorteia(3) == 0) {
        const int k = ColunaDaChave(g, guias.at(Sorteia(int(guias.size()))).coluna);
        if (k > 0 && g.jvk_GetColWidth(qint16(k)) > 0)
            c = k;
    }
    return Passo{verbo, {QString::number(1 + Sorteia(g.jvk_Rows() - 1)), QString::number(c)}, {}};
}

std::optional<Passo> Passeio::SorteiaOperacao() {
    if (Ativa() != Folha::Itens)
        return std::nullopt;
    const Celvix& g = *Grade(Folha::Itens);
    qint16 row = 0, col = 0;
    const_cast<Celvix&>(g).jvk_ReturnPosition(row, col);
    // A picker of the current column, when it has one, is the likelier step.
    const QList<Guia> guias = GuiasDaMetodologia();
    QList<Guia> daColuna;
    for (const Guia& guia : guias)
        if (guia.coluna == g.jvk_GetHideValue(0, col).toUpper())
            daColuna << guia;
    // A menu item, by the mouse or, now and then, by the keys.
    const auto menu = [this](const char* nome) {
        QStringList args{QString::fromLatin1(nome)};
        if (Sorteia(3) == 0)
            args << QStringLiteral("keys");
        return Passo{"menu", args, {}};
    };
    if ((!daColuna.isEmpty() && Sorteia(2)) || (!guias.isEmpty() && Sorteia(8) == 0)) {
        const Guia& guia = daColuna.isEmpty() ? guias.at(Sorteia(int(guias.size())))
                                              : daColuna.at(Sorteia(int(daColuna.size())));
        if (!guia.menu.isEmpty() && (guia.banda.isEmpty() || Sorteia(3) == 0))
            return menu(guia.menu.toLatin1().constData());
        return Passo{"button", {guia.banda, guia.chave}, {}};
    }
    const bool muitos = g.jvk_Rows() > 9;
    switch (Sorteia(12)) {
    case 0:
        return muitos ? std::nullopt
                      : std::optional<Passo>(Passo{"button", {"tbarItens", "NOVO"}, {}});
    case 1:
        return muitos ? std::nullopt : std::optional<Passo>(menu("mnuEstudoDadosDadosNovoItem1"));
    case 2: {
        static const char* const entradas[] = {"NOVO", "NOVOPOSICAO", "NOVOCOPIA", "NOVOITEM"};
        return muitos ? std::nullopt
                      : std::optional<Passo>(Passo{"novo", {entradas[Sorteia(4)]}, {}});
    }
    case 3:
    case 4:
        return Passo{"button", {"tbarItens", "REMOVER"}, {}};
    case 5:
        return menu("mnuEstudoDadosDadosExcluirItem");
    case 6:
        return Passo{"button", {"tbarItens", "REMANEJAR"}, {}};
    case 7:
        return menu("mnuEstudoDadosDadosRemanejar");
    case 8:
    case 9:
        return menu("mnuEditarCopiarItem");
    default:
        return menu("mnuEditarColarItem");
    }
}

bool Passeio::Exequivel(const Passo& p) const {
    if (p.verbo == u"type-across")
        return DigitacaoAbertaExequivel(p);
    if (p.verbo == u"main" || p.verbo == u"panel-x")
        return PrincipalExequivel(p);
    if (p.verbo == u"export")
        return !QApplication::activePopupWidget() && PodeEscolherMenu("mnuArquivoImprimir");
    // One cost sheet at a time.
    if (p.verbo == u"cost")
        return !Custo() && !QApplication::activePopupWidget() &&
               (p.arg(1) == u"button" ? PodeClicarBotao("tbarRedoUndo", "ANALISECUSTO")
                                      : PodeEscolherMenu("mnuFerramaentasAnaliseCusto"));
    if (Rolagem(p))
        return RolagemExequivel(p);
    if (p.verbo == u"novo")
        return EntradaNovo(p.arg(0)) != nullptr;
    // Keys go where the user works: a user first clicks into a sheet that lacks the focus. Alt
    // and a letter go to the window's menus, which an open list's drop-down keeps to itself.
    if (p.verbo == u"key" && p.arg(0).startsWith(u"Alt+") && p.arg(0).size() == 5 &&
        QApplication::activePopupWidget())
        return false;
    // On a cost sheet Tab goes on from the grid to the main window's controls, by design: the
    // keys would then leave the sheet in front.
    if (p.verbo == u"key" && (p.arg(0) == u"Tab" || p.arg(0) == u"Shift+Tab") &&
        Ativa() == Folha::Custo)
        return false;
    // The work area's keys choose a window, where no list's drop-down takes them.
    if (p.verbo == u"key" && p.arg(0).startsWith(u"Ctrl+") && p.arg(0).endsWith(u"Tab") &&
        QApplication::activePopupWidget())
        return false;
    // Typed into a sheet out of sight too, as a user may, wherever its keys go then.
    if (p.verbo == u"key" || p.verbo == u"type")
        return (FocoNaFolha() || (Ativa() && ForaDeVista(*Ativa()))) && !FalhaConhecida(p);
    // A menu reached by the keys: not while a list's drop-down takes them.
    if (p.verbo == u"menu" && p.arg(1) == u"keys" && QApplication::activePopupWidget())
        return false;
    // A list's open drop-down takes the keys, the shortcuts' included.
    if ((p.verbo == u"find" || p.verbo == u"replace") && p.args.last() == u"key" &&
        QApplication::activePopupWidget())
        return false;
    // The cells of a sheet out of sight take no click.
    if (p.verbo == u"click" || p.verbo == u"dclick")
        return Ativa().has_value() && !ForaDeVista(*Ativa()) && !FalhaConhecida(p);
    // A cost sheet has no find or replace of the study's, and takes no symbol into its amounts.
    if (Ativa() == Folha::Custo && (p.verbo == u"find" || p.verbo == u"replace" ||
                                    (p.verbo == u"menu" && p.arg(0) == u"mnuEditarInserirSimbolo")))
        return false;
    // The commit an undo makes first turns a cost sheet's amount into the number it stores,
    // which the check of undo and redo does not foresee.
    if (p.verbo == u"undo-redo" && Ativa() == Folha::Custo && Grade(Folha::Custo)->IsEditing())
        return false;
    if (p.verbo == u"undo-redo" || p.verbo == u"find" || p.verbo == u"replace")
        return Ativa().has_value() && !FalhaConhecida(p);
    // A list opens on a live row only.
    if (p.verbo == u"pick")
        return Ativa().has_value() && !ForaDeVista(*Ativa()) &&
               p.num(0) < Grade(*Ativa())->jvk_Rows() &&
               !Grade(*Ativa())->jvk_VerifyMerge(qint16(p.num(0))) && !FalhaConhecida(p);
    // The sheet's commands act on the active sheet: without one they have nothing to do.
    if (p.verbo == u"button" && (p.arg(0) == u"tbarRedoUndo" || p.arg(1) == u"Save"))
        return Ativa().has_value() && PodeClicarBotao(p.arg(0), p.arg(1));
    if (p.verbo == u"menu" && p.arg(0) == u"mnuArquivoSalvar1")
        return Ativa().has_value() && PodeEscolherMenu(p.arg(0));
    if (p.verbo == u"menu" && p.arg(0) == u"mnuEditarInserirSimbolo")
        return FocoNaFolha() && PodeEscolherMenu(p.arg(0));
    if (p.verbo == u"button")
        return PodeClicarBotao(p.arg(0), p.arg(1)) && !FalhaConhecida(p);
    if (p.verbo == u"menu")
        return PodeEscolherMenu(p.arg(0)) && !FalhaConhecida(p);
    // F2 and the tree's keys, where no list's drop-down takes the keys; the tree by Tab, which a
    // sheet keeps to itself.
    if (p.verbo == u"sector-go")
        return PodeEscolherMenu("mnuNavegarIrSetor") && !QApplication::activePopupWidget();
    if (p.verbo == u"tree-keys") {
        bool no = false;
        for (QTreeWidgetItemIterator it(w->trvEstudo); *it && !no; ++it)
            no = (*it)->data(0, Qt::UserRole).toString() == p.arg(0) + p.arg(1);
        return no && !Ativa() && !QApplication::activePopupWidget();
    }
    return true;
}

bool Passeio::FalhaConhecida(const Passo&) const {
    // None now: a fault the walk finds is left out of the draw here, with its kept walk, until it
    // is mended.
    return false;
}

// ---- taking the steps ----

bool Passeio::Executa(Passo& p) {
    if (p.verbo == u"type-across")
        return DigitaAtravesDoPasso(p);
    if (p.verbo == u"main" || p.verbo == u"panel-x")
        return ExecutaPrincipal(p);
    if (p.verbo == u"export") {
        Exporta(p);
        return true;
    }
    if (p.verbo == u"menu" &&
        (p.arg(0) == u"mnuNavegarDadosEstudo" || p.arg(0) == u"mnuNavegarResultados"))
        return ExecutaJanela(p);
    if (p.verbo == u"key" || p.verbo == u"type" || p.verbo == u"click" || p.verbo == u"dclick" ||
        p.verbo == u"pick" || p.verbo == u"clipboard-empty" || p.verbo == u"button" ||
        p.verbo == u"menu" || p.verbo == u"novo" || p.verbo == u"undo-redo" ||
        p.verbo == u"replace" || p.verbo == u"find")
        return ExecutaNaFolha(p);
    if (Rolagem(p))
        return ExecutaRolagem(p);
    return ExecutaJanela(p);
}

bool Passeio::ExecutaNaFolha(Passo& p) {
    const std::optional<Folha> ativa = Ativa();
    const bool itensAtiva = ativa == Folha::Itens;
    const bool aberta = RevisaoAberta();
    // Leaving the last row, or a new item, may ask to continue the item above.
    if (GetParam() == 2 || GetParam() == 4)
        Espera(kContinua);
    if (p.verbo == u"key" && p.arg(0).startsWith(u"Alt+") && p.arg(0).size() == 5 &&
        p.arg(0).back() >= u'A' && p.arg(0).back() <= u'Z') {
        TeclaAlt(p.arg(0).back());
        return true;
    }
    if (p.verbo == u"key") {
        const Atalho* a = TeclaPorNome(p.arg(0));
        if (!a)
            return false;
        if (a->k == Qt::Key_Tab || a->k == Qt::Key_Backtab)
            if (a->m & Qt::ControlModifier) {
                TrocaDeJanela(p.arg(0), [&] { Tecla(a->k, a->m); });
                return true;
            }
        if (a->k == Qt::Key_A && a->m == Qt::ControlModifier) {
            EscolheTudo([&] { Tecla(a->k, a->m); });
            return true;
        }
        if (a->k == Qt::Key_Space && !a->m) {
            Espaco([&] { Tecla(a->k, a->m); });
            return true;
        }
        Tecla(a->k, a->m);
        return true;
    }
    if (p.verbo == u"type") {
        Escreve(p.arg(0));
        return true;
    }
    if (p.verbo == u"click" || p.verbo == u"dclick") {
        const int r = p.num(0), c = p.num(1);
        const int vezes = p.verbo == u"dclick" ? 2 : 1;
        bool feito = false;
        EscritaNaCelula(ativa.value_or(Folha::Itens), r, c,
                        [&] { return feito = ClicaCelula(r, c, vezes); });
        return feito;
    }
    if (p.verbo == u"pick")
        return Escolhe(p);
    if (p.verbo == u"clipboard-empty") {
        QGuiApplication::clipboard()->clear();
        return true;
    }
    if (p.verbo == u"undo-redo") {
        DesfazRefaz(p.num(0));
        return true;
    }
    if (p.verbo == u"replace") {
        Substitui(p);
        return true;
    }
    if (p.verbo == u"find") {
        Localiza(p);
        return true;
    }
    // The current cell of the items sheet, where its commands act.
    Celvix* g = Grade(Folha::Itens);
    qint16 r = 0, c = 0;
    if (g)
        g->jvk_ReturnPosition(r, c);
    const bool linhaViva = g && r >= 1 && r < g->jvk_Rows() && !g->jvk_VerifyMerge(r);
    const bool linhaExcluida = g && r >= 1 && r < g->jvk_Rows() && g->jvk_VerifyMerge(r);
    if (p.verbo == u"novo") {
        // The drop-down refuses a closed revision; its NOVO entry is the band's new item.
        if (!aberta)
            Exige(kRevisaoFechada);
        else if (p.arg(0) == u"NOVO")
            ExigeContinuacao();
        return EscolheNovo(p.arg(0));
    }
    const bool botao = p.verbo == u"button";
    const QString banda = p.arg(0), chave = botao ? p.arg(1) : QString();
    const bool teclas = !botao && p.arg(1) == u"keys";
    const auto escolhe = [&] { return EscolheMenu(banda, teclas); };
    // A picker, the deviation wizard or the critical-control-point decision on the current
    // cell of the items sheet.
    const QList<Guia> guias = GuiasDaMetodologia();
    for (const Guia& guia : guias) {
        if (botao ? (guia.banda != banda || guia.chave != chave) : guia.menu != banda)
            continue;
        QSet<QString> servidas; // the columns the command serves
        for (const Guia& outra : guias)
            if (outra.banda == guia.banda && outra.chave == guia.chave && outra.menu == guia.menu)
                servidas << outra.coluna;
        // The guide bands refuse a closed revision, and so do the pickers' menu items (the
        // critical-control-point decision stops there by itself); the commands want the items
        // sheet active (the FMEA band's own pickers do nothing without it); the pickers that
        // refuse a column say so.
        if (!aberta && (botao || guia.codigo != 116))
            Exige(kRevisaoFechada);
        else if (!itensAtiva && guia.codigo != 0)
            Exige(kNaoAtiva);
        else if (aberta && linhaViva && RecusaColuna(guia.codigo) &&
                 !servidas.contains(g->jvk_GetHideValue(0, c).trimmed().toUpper()))
            Exige(kSemGuias);
        bool feito = false;
        EscritaNaCelula(Folha::Itens, r, c,
                        [&] { return feito = botao ? ClicaBotao(banda, chave) : escolhe(); });
        return feito;
    }
    // New item: refused in a closed revision, then without the items sheet active.
    auto novoItem = [&] {
        if (!aberta)
            Exige(kRevisaoFechada);
        else if (!itensAtiva)
            Exige(kNaoAtiva);
        else
            ExigeContinuacao();
    };
    // Remove item: asked on a live row, refused on a deleted one, nothing in a closed revision.
    auto removeItem = [&] {
        if (!itensAtiva)
            Exige(kNaoAtiva);
        else if (aberta && linhaExcluida)
            Exige(kJaExcluido);
        else if (aberta && linhaViva)
            Exige(kRemover);
    };
    // A removed row's place goes to the row after it (the last row when the last went), where
    // the current cell then is: the next removal asks about that row. A deleted item's row takes
    // no typing: the nearest live row below it has the place, else the nearest above.
    const int linhasAntes = g ? g->jvk_Rows() : 0;
    auto removido = [&](bool feito) {
        if (feito && erroDoPasso.isEmpty() && itensAtiva && linhaViva && Grade(Folha::Itens) == g &&
            g->jvk_Rows() == linhasAntes - 1 && g->jvk_Rows() > 1) {
            qint16 agora = 0, coluna = 0;
            g->jvk_ReturnPosition(agora, coluna);
            int devida = -1;
            for (int l = r; devida < 0 && l < g->jvk_Rows(); ++l)
                if (!g->jvk_VerifyMerge(qint16(l)))
                    devida = l;
            for (int l = std::min<int>(r, g->jvk_Rows() - 1); devida < 0 && l >= 1; --l)
                if (!g->jvk_VerifyMerge(qint16(l)))
                    devida = l;
            if (devida < 0)
                devida = std::min<int>(r, g->jvk_Rows() - 1);
            if (agora != devida)
                erroDoPasso = QStringLiteral("the item on row %1 was removed, and the current cell "
                                             "is on row %2, not on row %3 that took its place")
                                  .arg(r)
                                  .arg(agora)
                                  .arg(devida);
        }
        return feito;
    };
    // Move item: refused in a closed revision; the position's own refusal is the prompt's.
    auto remanejaItem = [&] {
        if (!aberta)
            Exige(kPosicoesFechada);
        else if (!itensAtiva)
            Exige(kNaoAtiva);
    };
    if (botao && banda == u"tbarItens") {
        if (chave == u"NOVO")
            novoItem();
        else if (chave == u"REMOVER")
            removeItem();
        else if (chave == u"REMANEJAR")
            remanejaItem();
        return chave == u"REMOVER" ? removido(ClicaBotao(banda, chave)) : ClicaBotao(banda, chave);
    }
    if (botao && banda == u"tbarRedoUndo")
        return ClicaBotao(banda, chave);
    // The cost band: a new row, or the current one removed once the user says so.
    if (botao && banda == u"tBarCusto") {
        Espera({kRemover, "Não é permitido a inclusão de mais de 99 itens."});
        return ClicaBotao(banda, chave);
    }
    if ((botao && chave == u"Save") || banda == u"mnuArquivoSalvar1") {
        const std::optional<Folha> salvar = aberta ? ativa : std::nullopt;
        const bool feito = botao ? ClicaBotao(banda, chave) : escolhe();
        if (feito && salvar && !Salva(*salvar) && erroDoPasso.isEmpty())
            erroDoPasso = QStringLiteral("the %1 save failed").arg(Nome(*salvar));
        if (feito && salvar)
            salvas << *salvar;
        return feito;
    }
    if (banda == u"mnuEditarInserirSimbolo") {
        bool feito = false;
        const Folha f = ativa.value_or(Folha::Itens);
        qint16 rf = 0, cf = 0;
        if (Celvix* gf = Grade(f))
            gf->jvk_ReturnPosition(rf, cf);
        EscritaNaCelula(f, rf, cf, [&] { return feito = escolhe(); });
        return feito;
    }
    if (banda == u"mnuEstudoDadosDadosNovoItem1") {
        novoItem();
        return escolhe();
    }
    if (banda == u"mnuEstudoDadosDadosExcluirItem") {
        removeItem();
        return removido(escolhe());
    }
    // The first or last row of the active sheet scrolled into view.
    if (banda == u"mnuNavegarInicioPlanilha" || banda == u"mnuNavegarFimPlanilha") {
        const bool feito = escolhe();
        Celvix* ga = ativa ? Grade(*ativa) : nullptr;
        if (feito && erroDoPasso.isEmpty() && ga && ga->jvk_Rows() > 1) {
            const int devida = banda == u"mnuNavegarInicioPlanilha" ? 1 : ga->jvk_Rows() - 1;
            ga->jvk_oFlexGrid->flushView();
            const QTableView* v = ga->jvk_oFlexGrid->view();
            const QRect linha = v->visualRect(v->model()->index(devida, ga->jvk_Cols() - 1)) |
                                v->visualRect(v->model()->index(devida, 1));
            if (v->viewport()->rect().intersected(linha).height() <= 0)
                erroDoPasso = QStringLiteral("%1 left row %2 out of view")
                                  .arg(w->Menu(banda)->text())
                                  .arg(devida);
        }
        return feito;
    }
    if (banda == u"mnuEstudoDadosDadosRemanejar") {
        remanejaItem();
        return escolhe();
    }
    if (banda == u"mnuEditarCopiarItem") {
        if (!itensAtiva)
            Exige(kNaoAtiva);
        else if (linhaExcluida)
            Exige("Não é possível copiar um item excluído!");
        return escolhe();
    }
    if (banda == u"mnuEditarColarItem") {
        if (!aberta)
            Exige(kRevisaoFechada);
        else if (!itensAtiva)
            Exige(kNaoAtiva);
        return escolhe();
    }
    if (banda == u"mnuExibirEstrutura" || (botao && chave == u"TreeView"))
        return AlternaPainel([&] { return botao ? ClicaBotao(banda, chave) : escolhe(); },
                             botao ? QStringLiteral("The band's Exibir/Ocultar a Estrutura")
                                   : QStringLiteral("Exibir › Estrutura do Estudo"));
    return botao ? ClicaBotao(banda, chave) : escolhe();
}

// ---- the checks of the steps ----

void Passeio::TeclaAlt(QChar letra) {
    // The menus of the menu bar this letter opens (Ajuda and Utilidades share theirs), unless a
    // list's drop-down holds the keys.
    QList<QAction*> menus;
    for (QAction* a : w->menuBar()->actions())
        if (a->isVisible() && a->isEnabled() && LetraDoMenu(a->text()) == letra &&
            !QApplication::activePopupWidget())
            menus << a;
    // An edit open stays open on its cell.
    const std::optional<std::pair<int, int>> editada =
        Ativa() ? CelulaEditada(*Grade(*Ativa())) : std::nullopt;
    const std::optional<Folha> ativa = Ativa();
    Celvix* g = ativa ? Grade(*ativa) : nullptr;
    const QList<QStringList> antes = g ? Celulas(*g) : QList<QStringList>();
    Tecla(Qt::Key(Qt::Key_A + (letra.unicode() - u'A')), Qt::AltModifier, QString(letra.toLower()));
    const auto* aberto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menus.isEmpty() && (!aberto || !menus.contains(aberto->menuAction())))
        erroDoPasso =
            QStringLiteral("Alt+%1 opened no menu \"%2\"%3")
                .arg(letra)
                .arg(menus.first()->text(),
                     aberto ? QStringLiteral(" (\"%1\" is open)").arg(aberto->title()) : QString());
    else if (menus.isEmpty() && aberto)
        erroDoPasso =
            QStringLiteral("Alt+%1 opened the menu \"%2\"").arg(letra).arg(aberto->title());
    // The user closes the menu again.
    FechaMenus();
    if (!erroDoPasso.isEmpty() || !g || Grade(*ativa) != g)
        return;
    // Whether a menu took the letter or nothing did, no cell took it.
    const QList<QStringList> depois = Celulas(*g);
    for (int r = 0; r < depois.size() && r < antes.size() && erroDoPasso.isEmpty(); ++r)
        for (int c = 0; c < depois[r].size() && c < antes[r].size(); ++c)
            if (depois[r][c] != antes[r][c]) {
                erroDoPasso = QStringLiteral("Alt+%1 changed the %2's cell (%3,%4) from \"%5\" to "
                                             "\"%6\"")
                                  .arg(letra)
                                  .arg(Nome(*ativa))
                                  .arg(r)
                                  .arg(c)
                                  .arg(antes[r][c], depois[r][c]);
                break;
            }
    if (erroDoPasso.isEmpty() && CelulaEditada(*g) != editada)
        erroDoPasso = QStringLiteral("Alt+%1 %2")
                          .arg(letra)
                          .arg(editada ? QStringLiteral("closed the edit open on (%1,%2)")
                                             .arg(editada->first)
                                             .arg(editada->second)
                                       : QStringLiteral("opened an editor"));
    if (erroDoPasso.isEmpty() && depois.size() != antes.size())
        erroDoPasso = QStringLiteral("Alt+%1 changed the rows of the %2 from %3 to %4")
                          .arg(letra)
                          .arg(Nome(*ativa))
                          .arg(antes.size())
                          .arg(depois.size());
}

QString Passeio::ConteudoDigitado(Folha f) const {
    const Celvix& g = *Grade(f);
    if (f != Folha::Custo)
        return Conteudo(g);
    // A cost sheet's totals follow its amounts as an edit is committed: what the user typed is
    // what undo and redo give back.
    const auto& colunas = Custo()->Planilha().Definicao().colunas;
    QStringList linhas;
    for (int r = 1; r < g.jvk_Rows() - 1; ++r) {
        QStringList celulas;
        for (int c = 0; c < g.jvk_Cols() && c < int(colunas.size()); ++c)
            if (colunas[size_t(c)].tipo != TipoColunaCusto::Produto &&
                colunas[size_t(c)].tipo != TipoColunaCusto::Parcial)
                celulas << TextoCelula(g, r, c);
        linhas << celulas.join(QLatin1Char('/'));
    }
    return linhas.join(QLatin1Char('|'));
}

void Passeio::DesfazRefaz(int n) {
    // Each redo gives back the sheet as it was before the undo it answers, an open edit
    // included. An undo counts by what the history did, not by what changed on screen: one may
    // change nothing there (two empty rows swapped).
    const std::optional<Folha> ativa = Ativa();
    if (!ativa)
        return;
    QStringList estados{ConteudoDigitado(*ativa)};
    int desfeitos = 0;
    for (int i = 0; i < n; ++i) {
        const auto antes = Historico(*ativa);
        ClicaBotao("tbarRedoUndo", "UNDO");
        const auto depois = Historico(*ativa);
        const QString estado = ConteudoDigitado(*ativa);
        // The results and cost histories hold changes shown on the sheet.
        const bool desfez = depois ? depois != antes : estado != estados.last();
        if (!desfez)
            break;
        estados << estado;
        ++desfeitos;
    }
    for (int i = desfeitos - 1; i >= 0 && erroDoPasso.isEmpty(); --i) {
        ClicaBotao("tbarRedoUndo", "REDO");
        const QString estado = ConteudoDigitado(*ativa);
        if (estado != estados[i])
            erroDoPasso = QStringLiteral("after %1 undos, redo %2 left\n  %3\nwhere was\n  %4")
                              .arg(desfeitos)
                              .arg(desfeitos - i)
                              .arg(estado, estados[i]);
    }
}

std::optional<const void*> Passeio::Historico(Folha f) const {
    if (f != Folha::Itens || !Itens())
        return std::nullopt;
    // The record a redo would use: an undo that did something put its own record there.
    return Itens()->Planilha().Historico().Registro(cls_AvancarVoltar::Avancar).get();
}

void Passeio::Substitui(const Passo& p) {
    const std::optional<Folha> ativa = Ativa();
    if (!ativa)
        return;
    const Folha f = *ativa;
    Celvix& g = *Grade(f);
    const QString de = p.arg(0), para = p.arg(1);
    const bool todo = p.arg(2) == u"todo", caso = p.arg(3) == u"caso";
    if (!RevisaoAberta())
        Exige("Não é possível substituir dados em um Revisão Fechada.");
    Espera(kNenhuma);
    // Every cell as it stands, the open edit included: replace commits it first.
    const QList<QStringList> antes = Celulas(g);
    qint16 row = 0, col = 0;
    g.jvk_ReturnPosition(row, col);
    ui.dialogScripts.push_back([de, para, todo, caso](QDialog& dlg) {
        auto& fr = static_cast<frmFindReplace&>(dlg);
        Preenche(fr.txtTextoProcurar, de);
        Preenche(fr.txtTextoSubstituir, para);
        Marca(todo ? fr.optTodoDocSubst : fr.optPontoSubst, true);
        Marca(fr.chkDiferenciarSubstituir, caso);
        QTest::mouseClick(fr.cmdSubstituir, Qt::LeftButton);
        QTest::mouseClick(fr.cmdCancelaSubstituir, Qt::LeftButton);
        return dlg.result();
    });
    const int nMensagens = int(mensagens.size());
    if (p.arg(4) == u"key")
        Tecla(Qt::Key_S, Qt::ControlModifier);
    else
        EscolheMenu("mnuEditarSubstituir");
    const bool abriu = ui.dialogScripts.empty();
    ui.dialogScripts.clear();
    if (!RevisaoAberta() || !erroDoPasso.isEmpty())
        return; // refused in a closed revision: the rules see that nothing changed
    if (!abriu) {
        erroDoPasso = QStringLiteral("Substituir did not open");
        return;
    }
    // Where replace starts: row 1 (all) or the current row, and each row from column 1 (all),
    // from the current column, or on the results sheet from its first results column, which
    // is the methodology's first column the user types results in.
    int iCol = todo ? 1 : col;
    const int iRow = todo ? 1 : row;
    if (f == Folha::Resultados) {
        iCol = g.jvk_Cols();
        for (int c = 1; c < g.jvk_Cols(); ++c)
            if (ColunaResultado(g, c)) {
                iCol = c;
                break;
            }
    }
    const Qt::CaseSensitivity cs = caso ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int escritas = 0;
    QSet<int> riscoPode; // rows whose risk may follow a replaced frequency or severity
    QStringList erros;
    // The captions (row 0) never change.
    for (int r = 0; r < g.jvk_Rows() && r < antes.size(); ++r) {
        const bool merged = r == 0 || g.jvk_VerifyMerge(qint16(r));
        for (int c = 1; c < g.jvk_Cols(); ++c) {
            QString esperado = antes[r][c];
            if (!merged && r >= iRow && c >= iCol && g.jvk_GetColWidth(qint16(c)) > 0 &&
                !de.isEmpty() && esperado.contains(de, cs)) {
                esperado.replace(de, para, cs);
                // A text that comes out as it was is not written.
                if (esperado != antes[r][c]) {
                    ++escritas;
                    if (g.jvk_GetControl(qint16(c)) == CelvixLib::Control_ComboBox)
                        riscoPode << r;
                }
            }
            const QString agora = TextoCelula(g, r, c);
            if (agora != esperado && erros.size() < 3)
                erros << QStringLiteral("(%1,%2) \"%3\" where \"%4\" was expected")
                             .arg(r)
                             .arg(c)
                             .arg(agora, esperado);
        }
    }
    // The risk cell of a row whose list column changed follows it.
    erros.removeIf([&](const QString& e) {
        for (int r : riscoPode)
            if (e.startsWith(QStringLiteral("(%1,").arg(r)))
                return true;
        return false;
    });
    if (!erros.isEmpty()) {
        erroDoPasso = QStringLiteral("replacing \"%1\" by \"%2\" on the %3 left %4")
                          .arg(de, para, Nome(f), erros.join(QStringLiteral(", ")));
        return;
    }
    bool nenhuma = false;
    for (int i = nMensagens; i < mensagens.size(); ++i)
        nenhuma = nenhuma || mensagens[i].texto == QString::fromUtf8(kNenhuma);
    if (nenhuma != (escritas == 0))
        erroDoPasso = QStringLiteral("replace wrote %1 cells %2 saying \"%3\"")
                          .arg(escritas)
                          .arg(nenhuma ? "while" : "without")
                          .arg(QString::fromUtf8(kNenhuma));
    else if (escritas > 0 && Salva(f))
        erroDoPasso = QStringLiteral("replace wrote %1 cells on the %2, which stays marked saved")
                          .arg(escritas)
                          .arg(Nome(f));
}

void Passeio::Localiza(const Passo& p) {
    const std::optional<Folha> ativa = Ativa();
    if (!ativa)
        return;
    Celvix& g = *Grade(*ativa);
    const QString texto = p.arg(0);
    const bool todo = p.arg(1) == u"todo", caso = p.arg(2) == u"caso";
    Espera(kNenhuma);
    // A click on the cell found may open what a click opens there.
    if (GetParam() == 2)
        Espera({"Palavra-Guia já utilizada", "Especifique o Desvio/Perigo."});
    const QList<QStringList> antes = Celulas(g);
    qint16 row = 0, col = 0;
    g.jvk_ReturnPosition(row, col);
    ui.dialogScripts.push_back([texto, todo, caso](QDialog& dlg) {
        auto& fr = static_cast<frmFindReplace&>(dlg);
        Preenche(fr.txtSearch, texto);
        Marca(todo ? fr.optTodoDoc : fr.optPonto, true);
        Marca(fr.chkDiferenciar, caso);
        QTest::mouseClick(fr.cmdLocalizar, Qt::LeftButton);
        if (dlg.isVisible())
            QTest::mouseClick(fr.cmdCancelar, Qt::LeftButton);
        return dlg.result();
    });
    if (p.arg(3) == u"key")
        Tecla(Qt::Key_F, Qt::ControlModifier);
    else if (p.arg(3) == u"button")
        ClicaBotao("tBarFile", "Search");
    else
        EscolheMenu("mnuEditarLocalizar");
    const bool abriu = ui.dialogScripts.empty();
    ui.dialogScripts.clear();
    if (!erroDoPasso.isEmpty())
        return;
    if (!abriu) {
        erroDoPasso = QStringLiteral("Localizar did not open");
        return;
    }
    // The first shown cell of a live row holding the text, in reading order from row 1, column
    // 1, or from the cell after the current one.
    int r0 = todo ? 1 : row, c0 = todo ? 1 : col + 1;
    if (c0 > g.jvk_Cols() - 1) {
        ++r0;
        c0 = 1;
    }
    const Qt::CaseSensitivity cs = caso ? Qt::CaseSensitive : Qt::CaseInsensitive;
    std::optional<std::pair<int, int>> achada;
    for (int r = r0; r < antes.size() && !achada; ++r) {
        if (g.jvk_VerifyMerge(qint16(r)))
            continue;
        for (int c = r == r0 ? c0 : 1; c < g.jvk_Cols() && !achada; ++c)
            if (g.jvk_GetColWidth(qint16(c)) > 0 && antes[r][c].contains(texto, cs))
                achada = std::pair{r, c};
    }
    bool nenhuma = false;
    for (const Mensagem& m : std::as_const(mensagens))
        nenhuma = nenhuma || m.texto == QString::fromUtf8(kNenhuma);
    g.jvk_ReturnPosition(row, col);
    if (!achada && !nenhuma)
        erroDoPasso = QStringLiteral("find \"%1\" found (%2,%3) where no cell holds it")
                          .arg(texto)
                          .arg(row)
                          .arg(col);
    else if (achada && nenhuma)
        erroDoPasso = QStringLiteral("find \"%1\" found nothing, cell (%2,%3) holds it")
                          .arg(texto)
                          .arg(achada->first)
                          .arg(achada->second);
    else if (achada && std::pair{int(row), int(col)} != *achada)
        erroDoPasso = QStringLiteral("find \"%1\" went to (%2,%3), the first cell holding it "
                                     "is (%4,%5)")
                          .arg(texto)
                          .arg(row)
                          .arg(col)
                          .arg(achada->first)
                          .arg(achada->second);
}

void Passeio::EscritaNaCelula(Folha f, int r, int c, const std::function<bool()>& acao) {
    Celvix* g = Grade(f);
    const QString antes = g && r > 0 && r < g->jvk_Rows() && c >= 0 && c < g->jvk_Cols()
                              ? TextoCelula(*g, r, c)
                              : QString();
    const QString gravado =
        g && r > 0 && r < g->jvk_Rows() ? Normaliza(g->jvk_GetValue(qint16(r), qint16(c))) : "";
    abertoNoDialogo.reset();
    escritoPeloDialogo.reset();
    desvioEsperado.reset();
    pccEsperado.reset();
    simboloEscolhido.reset();
    if (!acao() || !erroDoPasso.isEmpty())
        return;
    g = Grade(f);
    if (!g || r < 1 || r >= g->jvk_Rows() || c < 0 || c >= g->jvk_Cols())
        return;
    // The cell a dialog wrote shows what it gave back, its editor reopened on it included.
    QList<std::pair<int, QString>> escritas;
    if (escritoPeloDialogo)
        escritas << std::pair{c, *escritoPeloDialogo};
    // A symbol goes where the user can type: a text cell of a live row of an open revision;
    // anywhere else, or a code shown blank, the cell stays as it was.
    if (simboloEscolhido && c > 0)
        escritas << std::pair{c, RevisaoAberta() && !g->jvk_VerifyMerge(qint16(r)) &&
                                         !simboloEscolhido->isEmpty() &&
                                         simboloEscolhido->at(0).isPrint() &&
                                         g->jvk_GetControl(qint16(c)) == CelvixLib::Control_TextBox
                                     ? antes + *simboloEscolhido
                                     : antes};
    cls_Metodologia* m = MetodologiaAtual();
    if (desvioEsperado && m) {
        const DesvioEscrito& d = *desvioEsperado;
        const QString texto = d.campo == 3 ? d.desvio : d.campo == 12 ? d.parametro : d.palavraGuia;
        escritas << std::pair{ColunaDaChave(*g, m->RetornaPkeyCampo(d.campo)), texto};
    }
    if (pccEsperado && m) {
        escritas << std::pair{ColunaDaChave(*g, m->RetornaPkeyCampo(7)),
                              pccEsperado->first ? QStringLiteral("S") : QStringLiteral("N")};
        if (const int k = ColunaDaChave(*g, m->RetornaPkeyCampo(8)); k > 0)
            escritas << std::pair{k, pccEsperado->second};
    }
    // A picker opens on the cell's text, an edit still open on it included.
    if (abertoNoDialogo && abertoNoDialogo->trimmed() != antes.trimmed()) {
        erroDoPasso = QStringLiteral("the dialog opened on \"%1\" where the cell (%2,%3) of the %4 "
                                     "held \"%5\"")
                          .arg(*abertoNoDialogo)
                          .arg(r)
                          .arg(c)
                          .arg(Nome(f), antes);
        return;
    }
    bool mudou = false;
    for (const auto& [coluna, texto] : escritas) {
        if (coluna <= 0)
            continue;
        const QString agora = TextoCelula(*g, r, coluna);
        if (agora.trimmed() != texto.trimmed()) {
            erroDoPasso = QStringLiteral("after the dialog the %1's cell (%2,%3) holds \"%4\" "
                                         "where \"%5\" is due")
                              .arg(Nome(f))
                              .arg(r)
                              .arg(coluna)
                              .arg(agora, texto);
            return;
        }
        mudou = mudou || (coluna == c && texto.trimmed() != gravado.trimmed());
    }
    if (mudou && Salva(f))
        erroDoPasso = QStringLiteral("a dialog wrote the %1's cell (%2,%3), which stays marked "
                                     "saved")
                          .arg(Nome(f))
                          .arg(r)
                          .arg(c);
}

bool Passeio::Escolhe(const Passo& p) {
    const std::optional<Folha> ativa = Ativa();
    if (!ativa)
        return false;
    const Folha f = *ativa;
    const int r = p.num(0), c = p.num(1);
    bool feito = false;
    // The click that opens the list commits what was open before, as any click does.
    EscritaNaCelula(f, r, c, [&] { return feito = ClicaCelula(r, c); });
    Celvix* g = Grade(f);
    if (!feito || !erroDoPasso.isEmpty() || !g)
        return feito;
    QComboBox* lista = g->jvk_oComboBox;
    if (lista->isHidden() || CelulaEditada(*g) != std::pair{r, c}) {
        erroDoPasso = QStringLiteral("the click on (%1,%2) of the %3 opened no list")
                          .arg(r)
                          .arg(c)
                          .arg(Nome(f));
        return true;
    }
    if (lista->count() == 0)
        return true;
    const int i = p.num(2) % lista->count();
    QAbstractItemView* entradas = lista->view();
    const QString estrada = p.arg(3);
    if (estrada == u"mouse") {
        // The list pressed drops its entries down. A release in the moment after is taken as
        // the press's own, so the user's click on an entry comes a moment later. That moment
        // ends with a timer's event, which a wait cut short by a busy machine may not have taken
        // yet: the events due are taken once more before the click.
        QTest::mouseClick(lista, Qt::LeftButton);
        if (entradas->isVisible()) {
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QCoreApplication::processEvents();
            const QModelIndex entrada = entradas->model()->index(i, lista->modelColumn());
            entradas->scrollTo(entrada);
            // On the part of the entry the drop-down shows, which may be narrower than it.
            QTest::mouseClick(
                entradas->viewport(), Qt::LeftButton, {},
                (entradas->visualRect(entrada) & entradas->viewport()->rect()).center());
        }
    } else if (estrada == u"drop") {
        QTest::keyClick(lista, Qt::Key_Down, Qt::AltModifier);
        if (entradas->isVisible()) {
            QTest::keyClick(entradas, Qt::Key_Home);
            for (int k = 0; k < i; ++k)
                QTest::keyClick(entradas, Qt::Key_Down);
            // Enter on the entries is the list editor's Enter: the entry is committed, and the
            // keys go on from the grid.
            const QString escolhida = lista->itemText(i);
            QTest::keyClick(entradas, Qt::Key_Return);
            if (const QString agora = TextoCelula(*g, r, c);
                QApplication::activePopupWidget() || !lista->isHidden() || agora != escolhida)
                erroDoPasso =
                    QStringLiteral("after Enter on the entry %1 \"%2\" the list is %3 and "
                                   "the %4's cell (%5,%6) holds \"%7\"")
                        .arg(i)
                        .arg(escolhida,
                             lista->isHidden() ? QStringLiteral("closed") : QStringLiteral("open"),
                             Nome(f))
                        .arg(r)
                        .arg(c)
                        .arg(agora);
            return true;
        }
    } else {
        // The keys on the list as it stands, closed.
        QTest::keyClick(lista, Qt::Key_Home);
        for (int k = 0; k < i; ++k)
            QTest::keyClick(lista, Qt::Key_Down);
    }
    const QString escolhida = lista->itemText(i);
    if (QApplication::activePopupWidget() || lista->isHidden() || lista->currentIndex() != i) {
        erroDoPasso =
            QStringLiteral("entry %1 \"%2\" picked by the %3, the list %4")
                .arg(i)
                .arg(escolhida, estrada,
                     lista->isHidden() ? QStringLiteral("closed")
                                       : QStringLiteral("shows \"%1\"%2")
                                             .arg(lista->currentText(),
                                                  QApplication::activePopupWidget()
                                                      ? QStringLiteral(" and stays dropped down")
                                                      : QString()));
        return true;
    }
    if (p.arg(4) == u"-")
        return true;
    QTest::keyClick(lista, p.arg(4) == u"Tab" ? Qt::Key_Tab : Qt::Key_Return);
    if (const QString agora = TextoCelula(*g, r, c); agora != escolhida)
        erroDoPasso = QStringLiteral("after the pick and %1 the %2's cell (%3,%4) holds \"%5\" "
                                     "where \"%6\" was picked")
                          .arg(p.arg(4), Nome(f))
                          .arg(r)
                          .arg(c)
                          .arg(agora, escolhida);
    return true;
}

} // namespace zk::test
