// The walk's steps on the sheets: keys, typing, clicks, the clipboard, undo and redo by the
// band's buttons, saves, find and replace, the item operations of the band and the menus, and
// the writes of the pickers, the deviation wizard, the critical-control-point decision and the
// symbols; drawn and taken (the checks of their own in PasseioConferencias.cpp).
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
    {"Insert", Qt::Key_Insert, {}},
    {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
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
    int sorte = Sorteia(875);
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
    if ((sorte -= 120) < 0) {
        // Now and then with Shift or Ctrl held.
        std::optional<Passo> p = SorteiaClique(QStringLiteral("click"));
        if (p && Sorteia(8) == 0)
            p->args << (Sorteia(2) ? QStringLiteral("Shift") : QStringLiteral("Ctrl"));
        return p;
    }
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
    if ((sorte -= 40) < 0)
        return SorteiaEntrada();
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
    if ((p.verbo.startsWith(u"tree-") && p.verbo != u"tree-keys") || p.verbo == u"revision-list")
        return PainelExequivel(p);
    if (p.verbo == u"caption" || p.verbo == u"number" || p.verbo == u"type-break" ||
        p.verbo == u"clipboard-set")
        return EntradaExequivel(p);
    if (p.verbo == u"study-close" || p.verbo == u"study-open")
        return FechamentoExequivel(p);
    // Ctrl+Z and Ctrl+Y are the sheet's undo and redo where no cell is being typed in.
    if (p.verbo == u"undo-redo" && p.arg(1) == u"keys" &&
        (!FocoNaFolha() || QApplication::activePopupWidget() || Grade(*Ativa())->IsEditing()))
        return false;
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
    // Keys a click left with the study panel act there (the revision list's arrows choose another
    // revision): the walk types into the sheets.
    if (p.verbo == u"key" || p.verbo == u"type")
        return (FocoNaFolha() || (Ativa() && ForaDeVista(*Ativa()) && !teclasNoPainel)) &&
               !FalhaConhecida(p);
    // A menu reached by the keys: not while a list's drop-down takes them.
    if (p.verbo == u"menu" && p.arg(1) == u"keys" && QApplication::activePopupWidget())
        return false;
    // A list's open drop-down takes the keys, the shortcuts' included.
    if ((p.verbo == u"find" || p.verbo == u"replace") && p.args.last() == u"key" &&
        QApplication::activePopupWidget())
        return false;
    // The cells of a sheet out of sight, or of a view with no room for a row, take no click.
    if (p.verbo == u"click" || p.verbo == u"dclick")
        return Ativa().has_value() && !ForaDeVista(*Ativa()) &&
               CabeUmaLinha(*Grade(*Ativa()), p.num(0)) && CelulaAlcancavel(p.num(0), p.num(1)) &&
               !FalhaConhecida(p);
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
               CabeUmaLinha(*Grade(*Ativa()), p.num(0)) && p.num(0) < Grade(*Ativa())->jvk_Rows() &&
               !Grade(*Ativa())->jvk_VerifyMerge(qint16(p.num(0))) &&
               CelulaAlcancavel(p.num(0), p.num(1)) && !FalhaConhecida(p);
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
    // A fault the walk finds is left out of the draw here, with its kept walk, until it is
    // mended. None is known now.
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
    if (p.verbo.startsWith(u"tree-") && p.verbo != u"tree-keys")
        return ExecutaPainel(p);
    if (p.verbo == u"revision-list")
        return ExecutaPainel(p);
    if (p.verbo == u"clipboard-set")
        return ExecutaEntrada(p);
    if (p.verbo == u"menu" &&
        (p.arg(0) == u"mnuNavegarDadosEstudo" || p.arg(0) == u"mnuNavegarResultados"))
        return ExecutaJanela(p);
    if (p.verbo == u"key" || p.verbo == u"type" || p.verbo == u"click" || p.verbo == u"dclick" ||
        p.verbo == u"pick" || p.verbo == u"clipboard-empty" || p.verbo == u"button" ||
        p.verbo == u"menu" || p.verbo == u"novo" || p.verbo == u"undo-redo" ||
        p.verbo == u"replace" || p.verbo == u"find" || p.verbo == u"caption" ||
        p.verbo == u"number" || p.verbo == u"type-break")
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
        // Insert does nothing in a cell; Ctrl+Y in an edit redoes only the edit's own typing.
        if (a->k == Qt::Key_Insert || (a->k == Qt::Key_Y && NadaARefazerNaEdicao())) {
            NadaMuda(p.arg(0), [&] { Tecla(a->k, a->m); });
            return true;
        }
        if (a->k == Qt::Key_V && a->m == Qt::ControlModifier) {
            Cola([&] { Tecla(a->k, a->m); });
            return true;
        }
        Tecla(a->k, a->m);
        return true;
    }
    if (p.verbo == u"caption" || p.verbo == u"number" || p.verbo == u"type-break")
        return ExecutaEntrada(p);
    if (p.verbo == u"type") {
        Escreve(p.arg(0));
        return true;
    }
    if (p.verbo == u"click" || p.verbo == u"dclick") {
        const int r = p.num(0), c = p.num(1);
        const int vezes = p.verbo == u"dclick" ? 2 : 1;
        // Shift or Ctrl held through it.
        const Qt::KeyboardModifiers mods = p.arg(2) == u"Shift"  ? Qt::ShiftModifier
                                           : p.arg(2) == u"Ctrl" ? Qt::ControlModifier
                                                                 : Qt::NoModifier;
        bool feito = false;
        const auto clique = [&] {
            EscritaNaCelula(ativa.value_or(Folha::Itens), r, c,
                            [&] { return feito = ClicaCelula(r, c, vezes, mods); });
            return feito;
        };
        if (mods)
            CliqueComTecla(ativa.value_or(Folha::Itens), r, c, p.arg(2), clique);
        else
            clique();
        return feito;
    }
    if (p.verbo == u"pick")
        return Escolhe(p);
    if (p.verbo == u"clipboard-empty") {
        QGuiApplication::clipboard()->clear();
        return true;
    }
    if (p.verbo == u"undo-redo") {
        DesfazRefaz(p.num(0), p.arg(1) == u"keys");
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
        const int devida = ga && banda == u"mnuNavegarInicioPlanilha" ? 1
                           : ga                                       ? ga->jvk_Rows() - 1
                                                                      : 0;
        if (feito && erroDoPasso.isEmpty() && ga && ga->jvk_Rows() > 1 &&
            CabeUmaLinha(*ga, devida)) {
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

} // namespace zk::test
