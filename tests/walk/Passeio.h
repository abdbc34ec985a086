#pragma once

// A walk of the items worksheet and the results sheet of each methodology, every results column
// ticked, and of a cost sheet: steps a user could take, drawn at random from a fixed seed or given
// as a kept list, each through the program's own roads (keys, Alt and a letter, clicks, the main
// window's bands and menus by the mouse or the keys, the study tree, the dialogs and message boxes
// answered as a user would), with the program's rules checked after every step. The fixture
// (Passeio.cpp), the study file as the rules read it (PasseioArquivo.cpp), the rules
// (PasseioRegras.cpp), the answers to the program's boxes and dialogs (PasseioRespostas.cpp), the
// steps on the sheets (PasseioPassos.cpp) and the checks of their own (PasseioConferencias.cpp),
// those through windows (PasseioJanelas.cpp), the scroll roads (PasseioRolagem.cpp), typing across
// another step (PasseioDigitacaoAberta.cpp), the main window's own steps (PasseioPrincipal.cpp),
// the export (PasseioExportacao.cpp), the study panel's clicks and wheel (PasseioArvore.cpp), the
// input the grid takes in its own way (PasseioEntrada.cpp) and the roads that close every sheet
// (PasseioFechamento.cpp).

#include "gridcontrol/Celvix.h"
#include "platform/ui/UiHandler.h"
#include "tests/commands/ComandoFixture.h"
#include "tests/data/LocaleGuard.h"
#include "tests/walk/Passo.h"

#include <QDir>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <span>

class QAbstractButton;
class QAction;
class QDialog;
class QLineEdit;
class QMdiSubWindow;
class QPlainTextEdit;
class QPushButton;
class QTreeWidgetItem;
class frmCadItens;
class frmCustoPlanilha;
class frmResultados;

namespace zk::test {

// The items worksheet, the results sheet, and a cost sheet (people's or the organisation's, one
// at a time), which belongs to no study.
enum class Folha { Itens, Resultados, Custo };
constexpr Folha kFolhas[] = {Folha::Itens, Folha::Resultados, Folha::Custo};

// The questions a sheet with unsaved data asks before it closes; asked among others on one road,
// the items and results sheets name their sector, and a cost sheet always names its analysis.
inline const char* const kPerguntaItens =
    "Atenção, os Dados do Estudo não foram salvos. Deseja sair mesmo assim ?";
inline const char* const kPerguntaResultados =
    "Atenção, os dados de Resultados não foram salvos. Deseja sair mesmo assim ?";
inline const char* const kPerguntaItensSetor = "Atenção, os Dados do Estudo do setor '";
inline const char* const kPerguntaResultadosSetor = "Atenção, os dados de Resultados do setor '";
inline const char* const kPerguntaCusto = "Atenção, os dados de '";
// Whether texto is the question of sheet f, alone or among others.
inline bool PerguntaDa(Folha f, const QString& texto) {
    if (f == Folha::Custo)
        return texto.startsWith(QString::fromUtf8(kPerguntaCusto));
    const bool itens = f == Folha::Itens;
    return texto.startsWith(QString::fromUtf8(itens ? kPerguntaItens : kPerguntaResultados)) ||
           texto.startsWith(
               QString::fromUtf8(itens ? kPerguntaItensSetor : kPerguntaResultadosSetor));
}
// What find and replace say when no cell holds the text.
inline const char* const kNenhuma = "Nenhuma ocorrência encontrada.";

// A cell's text with the line breaks an editor gives.
inline QString Normaliza(QString s) {
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A text without the blanks at its ends, which a commit does not keep.
inline QString SemBrancos(const QString& s) {
    qsizetype i = 0, j = s.size();
    while (i < j && s[i] == u' ')
        ++i;
    while (j > i && s[j - 1] == u' ')
        --j;
    return s.mid(i, j - i);
}

// The letter Alt takes for a caption ("E&studo": S), upper case; none when it has none.
QChar LetraDoMenu(const QString& texto);

// A click on a dialog's button, when the user sees it and may press it.
void Clica(QPushButton* b);
// A window maximised, restored or resized ("maximize", "restore", "resize <width> <height>", the
// change in pixels, within minimo and maximo) as the window manager does at its buttons and
// borders; false for another change or a maximised window's resize.
bool MudaJanela(QWidget& janela, const QStringList& args, QSize minimo, QSize maximo);
// Ok clicked; a dialog that refuses to close then is given up by its Cancel. Its result.
int OkOuDesiste(QDialog& dlg, QPushButton* ok, QPushButton* cancelar);
// Types texto into caixa as a Brazilian keyboard does, the accented letters through the input
// method.
void EscreveEm(QWidget* caixa, const QString& texto);
// A line box's text replaced by typing: all of it selected, then texto typed.
void Preenche(QLineEdit* caixa, const QString& texto);
// A check box or option button brought to marcado by a click, when it is not.
void Marca(QAbstractButton* b, bool marcado);

// Whether g's view has room for a row (row's, or one of the grid's own height): a view with none
// shows no cell, wherever it scrolls.
bool CabeUmaLinha(const CelvixLib::Celvix& g, int row);

// item key -> column key -> text, blanks at the ends left out and empty texts dropped.
using Resultados = QHash<QString, QHash<QString, QString>>;

// One item of a sector as the study file holds it.
struct ItemArquivo {
    QString chave;                  // item_pkey, upper case
    QString numero;                 // item_descri: the number the sheets show
    bool excluido = false;          // a deleted item of a later revision
    QHash<QString, QString> textos; // column key (upper case) -> text, as stored
};

// What the study file must hold for a text a sheet shows: its line breaks as CR LF, nothing else
// changed.
inline QString Guardado(const QString& mostrado) {
    return Normaliza(mostrado).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// A message box a step met and the answer it got.
struct Mensagem {
    QString texto;
    int resposta = 0;
};

// What the deviation wizard gave back: the field type it was opened on and its outputs.
struct DesvioEscrito {
    int campo = 0;
    QString parametro, palavraGuia, desvio;
};

// An open sheet as it stood before a step.
struct RetratoFolha {
    QPointer<QWidget> janela;
    QString setor;
    QString revisao;
    bool salva = true;
    bool editando = false;     // an edit open: a save asked for commits it first
    QList<QStringList> linhas; // each row's texts from column 1 as shown, an open edit included
    QStringList chaves;        // each row's item key, upper case
    QList<bool> excluidas;     // each row: a deleted item
    QStringList colunas;       // each column's key from column 1, upper case
};

// The edit open on the sheet in front: its cell, what it holds and, in a text edit, what is chosen
// of it (the caret when nothing is).
struct EdicaoAberta {
    QPointer<CelvixLib::Celvix> grade;
    std::pair<int, int> celula;
    bool lista = false;
    QString texto;
    std::pair<int, int> trecho;
};

// Hears a sheet window asked to close, before it asks anything.
class VigiaFechamento : public QObject {
public:
    std::function<void(QObject*)> aoFechar;
    bool eventFilter(QObject* o, QEvent* e) override;
};

class Passeio : public ComandoFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override;
    void TearDown() override;

    // ---- the walks (Passeio.cpp) ----

    // A walk of passos steps drawn from seed; false once a rule broke (the failure reported).
    bool Caminha(int seed, int passos);
    // Takes a step and checks the rules after it: what broke, or nothing. onde names the walk.
    QString DaUmPasso(Passo& p, const QString& onde);
    // A kept walk: its steps as lines of text; false once a rule broke. antes, when given, runs
    // once the study is open, before the first step: the geometry the walk met, where its fault
    // needs one.
    bool Refaz(std::span<const char* const> linhas, const std::function<void()>& antes = {});
    // The study the walks start from: sector 1 with three saved items, the first two with
    // their results saved; its items worksheet open.
    void Prepara(const QString& nome);
    // The extension of a study file of methodology iTipo.
    static QString Extensao(int iTipo);
    // Entries for every picker of the open study.
    void SemeiaGuias();

    // ---- the sheets ----

    frmCadItens* Itens() const;
    frmResultados* Res() const;
    frmCustoPlanilha* Custo() const;
    QWidget* Janela(Folha f) const;
    CelvixLib::Celvix* Grade(Folha f) const;
    std::optional<Folha> Ativa() const;
    // The sector shown by an open sheet.
    QString SetorDa(Folha f) const;
    bool Salva(Folha f) const;
    bool RevisaoAberta() const;
    // A sheet as a step names it: "items", "results", "cost".
    static QString NomeCurto(Folha f) {
        return f == Folha::Itens ? "items" : f == Folha::Resultados ? "results" : "cost";
    }
    static Folha FolhaDe(const QString& nome) {
        return nome == u"items"     ? Folha::Itens
               : nome == u"results" ? Folha::Resultados
                                    : Folha::Custo;
    }
    QString Nome(Folha f) const {
        return f == Folha::Itens        ? "items sheet"
               : f == Folha::Resultados ? "results sheet"
                                        : "cost sheet";
    }
    // A cell's text, or the text of an editor still open over it: what a save would store. A
    // list left open over a frequency or severity brings the risk it gives into the risk cell.
    QString TextoCelula(const CelvixLib::Celvix& g, int r, int c) const;
    // The cell an open editor lies over; nothing when none is open.
    std::optional<std::pair<int, int>> CelulaEditada(const CelvixLib::Celvix& g) const;
    QString Conteudo(const CelvixLib::Celvix& g) const;
    // Every cell's text by row, the captions' row first, an open edit included.
    QList<QStringList> Celulas(const CelvixLib::Celvix& g) const;
    bool ColunaResultado(const CelvixLib::Celvix& g, int c) const;
    // The first column of a field type (second hidden value of its header), or of a column key
    // (first hidden value); -1 when none.
    int ColunaDoTipo(const CelvixLib::Celvix& g, const QString& sTipo) const;
    int ColunaDaChave(const CelvixLib::Celvix& g, const QString& sChave) const;
    QList<int> ColunasVisiveis(const CelvixLib::Celvix& g) const;
    // The results a row shows (an open edit included), by column key.
    QHash<QString, QString> ResultadosDaLinha(const CelvixLib::Celvix& g, int r) const;
    Resultados ResultadosDaFolha(const CelvixLib::Celvix& g) const;
    RetratoFolha Retrata(Folha f) const;
    static QString Descreve(const Resultados& r);

    // ---- the user's hands (Passeio.cpp) ----

    // The widget a key goes to, as the window system delivers it: an open popup's focus (or the
    // popup), else the focus, else the active window.
    QWidget* Foco() const;
    // What the keys go to, for a failure's text: its class and name.
    QString DestinoDasTeclas() const;
    // Whether the keys reach the active sheet: its grid, a cell editor on it or the entries its
    // list dropped down have the focus.
    bool FocoNaFolha() const;
    // A key pressed and released where the window system delivers it; texto is what it types.
    void Tecla(Qt::Key k, Qt::KeyboardModifiers mods = {}, const QString& texto = {});
    void Escreve(const QString& texto);
    // A click (or vezes clicks, a double click) on a shown cell of the active sheet, scrolled
    // into view as a user would; Shift or Ctrl held when mods says so.
    // Whether a click on cell (r, c) of the active sheet lands on it: its grid's view shows it on
    // the screen, or shows whole wherever its scroll takes the cell.
    bool CelulaAlcancavel(int r, int c) const;
    bool ClicaCelula(int r, int c, int vezes = 1, Qt::KeyboardModifiers mods = {});
    // A click on a band's button; false when the user cannot reach it (band hidden, disabled).
    bool ClicaBotao(const QString& banda, const QString& chave);
    bool PodeClicarBotao(const QString& banda, const QString& chave) const;
    // A menu item chosen, by the mouse or by the keys (Alt and its menu's letter, the arrows to
    // it, Enter): false when it, or a menu above it, is hidden or disabled.
    bool EscolheMenu(const QString& nome, bool porTeclas = false);
    bool PodeEscolherMenu(const QString& nome) const;
    // Esc until no menu is open and the menu bar has let the keys go.
    void FechaMenus();
    // An entry of the items band's NOVO drop-down; null when the user cannot reach it.
    QAction* EntradaNovo(const QString& chave) const;
    bool EscolheNovo(const QString& chave);
    // A click on a node of the study tree, its panel shown and its branch opened first.
    bool ClicaNoArvore(const QString& chave);
    // A node of the study tree reached by the keys (the tree shown by Exibir's menu, Tab into
    // it, Home, the arrows) and Enter on it; false when the tree has no such node.
    bool NoArvorePorTeclas(const QString& chave);
    // The Janela menu's entry of a sheet window.
    bool EscolheJanela(QWidget* janela);
    // Gives the activation back to the main window once a dialog closed, as a window manager
    // does.
    void Reativa(QWidget* ativaAntes);

    // ---- the study file (PasseioArquivo.cpp) ----

    QStringList SetoresDoArquivo() const;
    // A sector's items of the current revision, or of the revision given.
    QList<ItemArquivo> ItensDoArquivo(const QString& setor, const QString& revisao = {}) const;
    // Live items of the sectors before setor in the current revision.
    int ItensAntes(const QString& setor) const;
    // What differs between an open sheet and the file: everything (inteira), or what must hold
    // while it is unsaved (its items' keys and numbers on the results sheet, the results on
    // the items sheet). Each text byte for byte as it must be stored (exata: just saved), or
    // with the blanks at its ends aside, which are no change to a sheet. Empty when nothing
    // differs.
    QString DiferencaDoArquivo(Folha f, bool inteira, bool exata) const;
    // What a sheet held before a step and the file holds now differ in; empty when nothing.
    QString TextoPerdido(Folha f, const RetratoFolha& antes) const;
    // Every item and cell of the current revision, as one text.
    QString Revisao() const;
    // The study's revisions closed, or open.
    int RevisoesNoArquivo(bool fechadas) const;

    // ---- the rules (PasseioRegras.cpp) ----

    // What breaks a rule after a step, or nothing.
    QString Regras(const RetratoFolha& itensAntes, const RetratoFolha& resAntes,
                   const QString& revisaoAntes);
    // exata: the sheet was saved or opened in the step, so each text is in the file byte for
    // byte as it must be stored.
    QString RegrasDaFolha(Folha f, bool exata);
    // The revision colours of a sheet's cells, each as the previous revision's text gives it.
    QString RegrasDasCores(Folha f) const;
    // An items save in the step: the results typed and not yet saved follow their items.
    QString RegrasDoSalvamento(const RetratoFolha& itensAntes, const RetratoFolha& resAntes);
    // A sheet's current cell is shown: on a row of the sheet, in a shown scrolling column that
    // takes typing (or where the user's own moves put it), within the view. The active sheet
    // takes the keys: its grid has the focus.
    QString RegrasDaCelulaAtual(Folha f) const;
    QString RegrasDoFoco() const;
    // The captions and numbers of the sheet in front stand with their cells: each caption over
    // its own column, each number beside its own row, the last column whole at the end.
    QString RegrasDoAlinhamento() const;

    // ---- answers to the program's boxes and dialogs (PasseioRespostas.cpp) ----

    int Responde(const ui::MessageRequest& m);
    int Dialogo(QDialog& dlg);
    // The answer a kept step gives next, or one drawn and recorded now; sorteia draws it.
    QStringList Resposta(const QString& tipo, const std::function<QStringList()>& sorteia);
    // A picker's end: texto typed at the end of caixa, Alt and the letter alt (none when empty),
    // then ok; what it gave back (saida, read once it closed) is what the cell must show.
    int Conclui(QDialog& dlg, QPlainTextEdit& caixa, const QString& texto, QPushButton* ok,
                const std::function<std::optional<QString>()>& saida, const QString& alt);
    // Now and then a letter that no control of dlg takes with Alt, drawn; else nothing.
    QStringList AltLivre(const QDialog& dlg);
    int DialogoPosicao(QDialog& dlg);
    int DialogoSeletor(QDialog& dlg);
    int DialogoModosFalha(QDialog& dlg);
    int DialogoCategorias(QDialog& dlg);
    int DialogoDesvio(QDialog& dlg);
    int DialogoPCC(QDialog& dlg);
    int DialogoMedidas(QDialog& dlg);
    int DialogoSimbolos(QDialog& dlg);
    int DialogoSetor(QDialog& dlg);
    // A window whose grid the user scrolls before closing it (FMEA's failure categories).
    int DialogoGrade(QDialog& dlg);

    // ---- the steps (PasseioPassos.cpp, PasseioJanelas.cpp) ----

    // A command that writes a cell of the items sheet from a dialog: the column it writes, the
    // band button that runs it and its menu item (either may be empty).
    struct Guia {
        QString coluna;
        QString banda, chave;
        QString menu;
        int codigo = 0; // the command's code; 0 for a band button of its own (the FMEA pickers)
    };
    QList<Guia> GuiasDaMetodologia() const;

    int Sorteia(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    QString Palavras();
    // What the user types into the current cell: words, or an amount on a cost sheet.
    QString Digitado();
    // A step that does something now, drawn.
    Passo SorteiaPasso();
    std::optional<Passo> SorteiaNaFolha();
    std::optional<Passo> SorteiaOperacao();
    std::optional<Passo> SorteiaJanela();
    // A scroll road on the sheet in front: the wheel, the scroll bars, its window, the zoom.
    std::optional<Passo> SorteiaRolagem();
    // A step the draw leaves out while a fault it meets is not mended; each has a kept walk.
    bool FalhaConhecida(const Passo& p) const;
    // Whether the user can take the step now (its button shown and enabled ...).
    bool Exequivel(const Passo& p) const;
    // Takes a step; false when it could not be taken (the failure in erroDoPasso).
    bool Executa(Passo& p);
    bool ExecutaNaFolha(Passo& p);
    bool ExecutaJanela(Passo& p);
    bool ExecutaRolagem(Passo& p);
    bool RolagemExequivel(const Passo& p) const;
    // A click or a double click on a shown cell of the sheet in front, drawn.
    std::optional<Passo> SorteiaClique(const QString& verbo);
    // Typing left open in a cell, another step taken, typing again (PasseioDigitacaoAberta.cpp).
    std::optional<Passo> SorteiaDigitacaoAberta();
    bool DigitacaoAbertaExequivel(const Passo& p) const;
    bool DigitaAtravesDoPasso(Passo& p);
    // Whether a commit keeps texto in column coluna of sheet f as it was typed.
    bool Guardavel(Folha f, const QString& texto, int coluna) const;
    // The second typing stands in the cell: over trecho (what was chosen, or the caret) of the
    // text antes the edit held after the step meio. Empty when it does.
    QString RegraDasDuasDigitacoes(const CelvixLib::Celvix& g, std::pair<int, int> celula,
                                   const QString& antes, std::pair<int, int> trecho,
                                   const QString& depois, const QString& meio) const;
    // Ctrl+A and Space (tecla presses them), with their rules.
    void EscolheTudo(const std::function<void()>& tecla);
    void Espaco(const std::function<void()>& tecla);
    // The main window's own steps: its size and state, the study panel, the work area's keys
    // (PasseioPrincipal.cpp).
    std::optional<Passo> SorteiaPrincipal();
    std::optional<Passo> SorteiaPainel();
    bool PrincipalExequivel(const Passo& p) const;
    bool ExecutaPrincipal(Passo& p);
    // Exibir's item or the band's button (estrada takes it), which show the panel or hide it.
    bool AlternaPainel(const std::function<bool()>& estrada, const QString& nome);
    // Ctrl+Tab or Ctrl+Shift+Tab (teclas press them): another window comes to the front.
    void TrocaDeJanela(const QString& nome, const std::function<void()>& teclas);
    // The study panel's steps: a click on a node of the tree that opens no sheet, a double click
    // on a node, the wheel over the tree, the revision list clicked and given up
    // (PasseioArvore.cpp).
    std::optional<Passo> SorteiaPainelDoEstudo();
    bool PainelExequivel(const Passo& p) const;
    bool ExecutaPainel(Passo& p);
    bool RodaNaArvore(const Passo& p);
    bool ClicaNaListaDeRevisoes();
    QTreeWidgetItem* NoDaArvore(const QString& chave) const;
    // A node of the study tree brought into sight (its panel shown by the band's button, its
    // branch opened, scrolled to): where to click it; nothing when the user cannot.
    std::optional<QPoint> MostraNo(const QString& chave);
    // The edit open on the sheet in front, if any.
    std::optional<EdicaoAberta> EdicaoAtual() const;
    // After passo, which must leave the edit antes whole (its cell, text and caret, the keys in
    // it): what breaks that, or nothing.
    QString RegraDaEdicaoMantida(const EdicaoAberta& antes, const QString& passo) const;
    // Every open sheet's cells by sheet, an open edit included; the first that differs from
    // antes, as a failure tells it (empty when none); semBrancos: blanks at a text's ends aside,
    // which a commit does not keep.
    QHash<int, QList<QStringList>> TodasAsCelulas() const;
    QString CelulaMudada(const QHash<int, QList<QStringList>>& antes,
                         bool semBrancos = false) const;
    // Input the grid takes in its own way: a click on a caption or a number, Shift or Ctrl held
    // through a click, Insert and Ctrl+Y, a line break typed, text from another program pasted
    // (PasseioEntrada.cpp).
    std::optional<Passo> SorteiaEntrada();
    bool EntradaExequivel(const Passo& p) const;
    bool ExecutaEntrada(Passo& p);
    bool ClicaNaMargem(const Passo& p);
    // A click on cell (r, c) of sheet f with tecla ("Shift", "Ctrl") held, which clique gives.
    void CliqueComTecla(Folha f, int r, int c, const QString& tecla,
                        const std::function<bool()>& clique);
    // A key (tecla presses it) that must change nothing: no cell, no edit open, no current cell.
    void NadaMuda(const QString& nome, const std::function<void()>& tecla);
    // A text edit is open with nothing of its own to redo.
    bool NadaARefazerNaEdicao() const;
    // Ctrl+V (tecla presses it), with its rule.
    void Cola(const std::function<void()>& tecla);
    // The roads that close every sheet at once: Fechar Estudo, Abrir Estudo, another revision
    // (PasseioFechamento.cpp). FechaTodas takes one (acao) with its rule; estrada names it.
    std::optional<Passo> SorteiaFechamento();
    bool FechamentoExequivel(const Passo& p) const;
    bool FechaOuAbreEstudo(const Passo& p);
    bool FechaTodas(const QString& estrada, const std::function<bool()>& acao);
    // The study just closed opened again from the recent files.
    bool ReabreDosRecentes();
    // A cost sheet asks about its unsaved data in sight: what breaks that as m is asked.
    QString RegraDaPerguntaDoCusto(const ui::MessageRequest& m) const;
    // The report exported into a folder of the user's files (PasseioExportacao.cpp).
    std::optional<Passo> SorteiaExportacao();
    QDir PastaDosRelatorios();
    void Exporta(const Passo& p);
    int DialogoImpressao(QDialog& dlg);
    int DialogoModeloImpressao(QDialog& dlg);
    int DialogoExportacao(QDialog& dlg);
    // The view stays where the user's wheel, scroll bar arrow, groove or thumb put it, as the
    // scroll road under way watches it: what breaks that, or nothing.
    QString RegraDaRolagem();
    static bool Rolagem(const Passo& p) {
        return p.verbo == u"wheel" || p.verbo == u"bar" || p.verbo == u"thumb" ||
               p.verbo == u"frame" || p.verbo == u"zoom";
    }
    // A step by which the user scrolls the view away from its current cell: the scroll roads
    // (a window's layout is none) and Navegar's Início and Fim da Planilha, which only scroll;
    // one taken between two typings too.
    static bool RolagemDoUsuario(const Passo& p) {
        if (p.verbo == u"type-across")
            return RolagemDoUsuario(Passo{p.arg(2), p.args.mid(3), {}});
        return (Rolagem(p) && p.verbo != u"frame") ||
               (p.verbo == u"menu" &&
                (p.arg(0) == u"mnuNavegarInicioPlanilha" || p.arg(0) == u"mnuNavegarFimPlanilha"));
    }
    // The sheet's window in the work area.
    QMdiSubWindow* Moldura(Folha f) const;
    // Whether the user sees nothing of an open sheet: its window minimised to an icon, or hidden.
    bool ForaDeVista(Folha f) const;
    // The steps with checks of their own.
    // n undos then as many redos, by the band's buttons or by Ctrl+Z and Ctrl+Y (teclas).
    void DesfazRefaz(int n, bool teclas = false);
    // What undo and redo give back of sheet f: every cell, but a cost sheet's totals.
    QString ConteudoDigitado(Folha f) const;
    // The items sheet's record a redo would use; nothing on the results sheet.
    std::optional<const void*> Historico(Folha f) const;
    void Substitui(const Passo& p);
    void Localiza(const Passo& p);
    // An entry of a list column picked, and the list left as the step says.
    bool Escolhe(const Passo& p);
    // A step (acao) that may write cell (r, c) of sheet f and its row through a dialog: the
    // dialog opened on the cell's text, the cells show what it gave back, the sheet is unsaved.
    void EscritaNaCelula(Folha f, int r, int c, const std::function<bool()>& acao);
    // Alt and a letter: the menu of the window with that letter opens (and Esc closes it), or,
    // when none has it, nothing happens and nothing is typed.
    void TeclaAlt(QChar letra);
    // Navegar's Dados do Estudo and Resultados: the current sector's sheet opens, or the
    // refusal when there is none.
    void Navega(const Passo& p);
    // Whether the step met sheet f's question about its unsaved data and kept it open.
    bool Mantida(Folha f) const;
    // After a road that opens sector setorDela's sheet f: it is the active window, unless its
    // question kept the sheet that was open.
    void ExigeFolha(Folha f, const QString& setorDela);
    // Ir para o Setor (F2), answered by the keys: the sector chosen is the current one.
    void IrParaSetor();
    // A sheet opened from the study tree by the keys.
    bool ArvorePorTeclas(const Passo& p);
    void Recarrega(const Passo& p);
    void NovoSetor(const Passo& p);
    void FechaRevisao(const Passo& p);
    void SalvaComo(const Passo& p);
    // A cost analysis's sheet opened by the chooser (Ferramentas or the band), its analysis and
    // kind chosen, Configurar Custo: the sheet in front.
    bool AbreCusto(const Passo& p);
    void Compacta();
    // The messages a step may meet: each a text the message starts with.
    void Espera(std::initializer_list<const char*> textos);
    void Espera(const QString& texto);
    // A message the step must meet (and so may): a confirmation or refusal due where it stands.
    void Exige(const QString& texto);
    // The question whether a new item continues the one above, due where it is asked.
    void ExigeContinuacao();
    // The live item numbers the items sheet shows.
    QList<int> NumerosDosItens() const;

    // ---- state ----

    std::optional<LocaleGuard> brasil;
    std::mt19937 rng;
    QString path;
    QString setor;                 // the first sector's key
    QStringList colunasResultado;  // the result columns' keys, upper case
    QStringList ocultasResultados; // the results sheet's hidden columns' keys, upper case
    QString erroDoPasso;
    QList<Folha> salvas;       // the sheets the step saved
    QStringList esperadas;     // the messages the step may meet
    QStringList exigidas;      // those it must meet
    QList<Mensagem> mensagens; // those it met
    // The answers of the step under way: kept ones are taken from the front, drawn ones added.
    QList<QStringList> respostas;
    bool refazendo = false;
    // Each sheet as it stood when last asked to close in the step under way.
    VigiaFechamento vigia;
    std::optional<RetratoFolha> fechandoItens, fechandoRes;
    QPointer<QObject> fechandoAgora; // the window last asked to close in the step
    QStringList feitos;              // the steps taken, numbered, with the sheet each left active
    QStringList literais;            // the same as the lines of a kept walk
    Passo* passoAtual = nullptr;
    // What the last writing dialog gave back (a picker's text), and the text it was opened on.
    std::optional<QString> escritoPeloDialogo;
    std::optional<QString> abertoNoDialogo;
    std::optional<DesvioEscrito> desvioEsperado;
    std::optional<std::pair<bool, QString>> pccEsperado; // a critical control point, measures
    std::optional<QString> simboloEscolhido;
    int arquivos = 0; // the save-as copies made
    // Each item of a closed revision read by the colour rule: column key -> text.
    mutable QHash<QString, QHash<QString, QString>> textosAnteriores;
    QString semente; // the walk's seed, "k" for a kept walk: its files' names
    // Where the user's own moves (keys, clicks, a find) put a sheet's current cell: a column
    // that takes no typing is the user's choice there, not a place the program may leave it.
    struct CelulaDoUsuario {
        QPointer<CelvixLib::Celvix> grade;
        int row = 0, col = 0;
    };
    std::optional<CelulaDoUsuario> celulaDoUsuario[std::size(kFolhas)];
    // Where the current cell was as the user last scrolled a sheet's view by the wheel, a scroll
    // bar, its window or the zoom: the view is theirs until the cell moves or an edit opens.
    std::optional<CelulaDoUsuario> vistaDoUsuario[std::size(kFolhas)];
    int soTeclas = 0; // steps still drawn from the keys alone, after a removal
    // The study panel's tree or revision list, while it holds the keys a click of the user's gave
    // it with no cell being typed in.
    QPointer<QWidget> teclasNoPainel;
    std::optional<QString> setorEscolhido; // what Setores Disponíveis gave back
    std::optional<int> exportando;         // the format of the export under way
    // The rule of the scroll road under way, the road, and the messages met before it.
    std::function<QString()> regraDaRolagem;
    QString passoDaRolagem;
    qsizetype mensagensAntesDaRolagem = 0;
};

// The name of a methodology's instance of a walk test.
inline std::string NomeDaMetodologia(const testing::TestParamInfo<int>& info) {
    static const char* const nomes[] = {
        "", "HazopConhecimento", "HazopTradicional", "Pha", "Fmea", "Haccp", "WhatIf", "CheckList"};
    return nomes[info.param];
}

} // namespace zk::test
