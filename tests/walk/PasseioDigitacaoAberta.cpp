// The walk's step that types into a cell without leaving it, takes another step and types again,
// and its rule that every key typed stands in its cell. What the other step may do to the edit:
// - leave it whole, the second typing going on where the first left the caret: a layout (the
//   sheet's window or the main window maximised, restored, resized; the study panel hidden or
//   shown by its X, its menu item or its button), a control of the frame with nothing to do on
//   the sheet (Recortar with nothing chosen, Refazer with nothing to redo), Ir para o Setor given
//   up, a question answered No (the removal of the item, the sheet's own node of the tree), a
//   click on the study panel that opens nothing (a heading of the tree, the revision list given
//   up), the wheel over the tree, Insert, Ctrl+Y with nothing typed undone;
// - move the caret or the choice within it, the text as it was: Shift and an arrow, Ctrl+A (all
//   of it chosen), Space (a blank where the caret was); an arrow at the end of the text leaves
//   the cell, which keeps the text;
// - commit it, the cell keeping the text: a scroll by the user, Início and Fim da Planilha, a
//   double click (inside the edit it only moves the caret).
// Wherever an editor stands open after the step, the second typing goes where its caret is.
#include "tests/walk/Passeio.h"

#include "data/cls_AvancarVoltar.h"
#include "platform/ui/MsgBox.h"
#include "shell/MenuPrincipal.h"
#include "team_cost/forms/frmCustoPlanilha.h"
#include "worksheet/PlanilhaItens.h"
#include "worksheet/forms/frmCadItens.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTextCursor>

namespace zk::test {

using CelvixLib::Celvix;

namespace {

// What the step in the middle may do to an edit left open.
enum class Efeito {
    Nenhum,   // it answers for the edit itself (a removal or a reload said Yes to)
    Mantem,   // whole: text, caret and choice
    Move,     // the text stays, the caret or the choice moves, or the cell is left
    Espaco,   // a blank typed where the caret was
    Confirma, // committed, the cell keeping the text
};

} // namespace

std::optional<Passo> Passeio::SorteiaDigitacaoAberta() {
    const std::optional<Folha> ativa = Ativa();
    const QMdiSubWindow* sub = ativa ? Moldura(*ativa) : nullptr;
    if (!sub)
        return std::nullopt;
    const Celvix& g = *Grade(*ativa);
    std::optional<Passo> meio;
    switch (Sorteia(10)) {
    case 0: {
        // Whatever the sheet's window is now, a change it can take.
        static const int largura[] = {-40, -40, -13, 40, 80};
        static const int altura[] = {-40, 0, 0, 40};
        if (sub->isMaximized())
            meio = Passo{"frame", {"restore"}, {}};
        else if (Sorteia(3) == 0)
            meio = Passo{"frame", {"maximize"}, {}};
        else
            meio = Passo{"frame",
                         {"resize", QString::number(largura[Sorteia(5)]),
                          QString::number(altura[Sorteia(4)])},
                         {}};
        break;
    }
    case 1:
        meio = SorteiaPrincipal();
        break;
    case 2:
        meio = SorteiaPainel();
        break;
    case 3: {
        // The frame's controls with nothing to do on the sheet: Recortar with nothing chosen,
        // Refazer with nothing to redo (what the items sheet's history holds is known).
        const bool nadaARefazer =
            ativa == Folha::Itens &&
            !Itens()->Planilha().Historico().Registro(cls_AvancarVoltar::Avancar);
        meio = nadaARefazer && Sorteia(2) ? Passo{"button", {"tbarRedoUndo", "REDO"}, {}}
                                          : Passo{"button", {"tBarFile", "Cut"}, {}};
        break;
    }
    case 4: {
        // A question the user may answer No: the removal of the item or the cost row, the
        // sheet's own node of the tree.
        if (ativa == Folha::Custo)
            meio = Sorteia(2) ? Passo{"button", {"tBarCusto", "REMOVER"}, {}}
                              : Passo{"sector-go", {}, {}};
        else if (ativa == Folha::Itens && Sorteia(2))
            meio = Passo{"button", {"tbarItens", "REMOVER"}, {}};
        else
            meio = Sorteia(2)
                       ? Passo{"tree", {ativa == Folha::Itens ? "DE" : "RS", SetorDa(*ativa)}, {}}
                       : Passo{"sector-go", {}, {}};
        break;
    }
    case 5: {
        static const char* const teclas[] = {"Shift+Left", "Shift+Right", "Shift+Up",
                                             "Shift+Down", "Ctrl+A",      "Space"};
        meio = Passo{"key", {QString::fromLatin1(teclas[Sorteia(6)])}, {}};
        break;
    }
    case 6:
    case 7: {
        // A scroll by the user: the wheel or a scroll bar, Início or Fim da Planilha.
        for (int i = 0; i < 4 && !meio; ++i)
            if (std::optional<Passo> r = SorteiaRolagem();
                r && r->verbo != u"frame" && r->verbo != u"zoom" && r->verbo != u"menu")
                meio = r;
        if (!meio || Sorteia(4) == 0)
            meio = Passo{
                "menu", {Sorteia(2) ? "mnuNavegarInicioPlanilha" : "mnuNavegarFimPlanilha"}, {}};
        break;
    }
    case 8: {
        // The study panel and the keys that leave an edit as it is.
        static const char* const nos[] = {"PP", "RI", "WW"};
        switch (Sorteia(5)) {
        case 0:
            meio = Passo{"key", {"Insert"}, {}};
            break;
        case 1:
            meio = Passo{"key", {"Ctrl+Y"}, {}};
            break;
        case 2:
            meio = Passo{"tree-node", {QString::fromLatin1(nos[Sorteia(3)]), "k"}, {}};
            break;
        case 3:
            meio = Passo{"revision-list", {}, {}};
            break;
        default:
            meio = Passo{"tree-wheel", {Sorteia(2) ? "up" : "down", "2"}, {}};
            break;
        }
        break;
    }
    default:
        // A double click, now and then on the cell typed into.
        meio = SorteiaClique(QStringLiteral("dclick"));
        if (meio && Sorteia(3) == 0) {
            qint16 r = 0, c = 0;
            const_cast<Celvix&>(g).jvk_ReturnPosition(r, c);
            meio->args = QStringList{QString::number(r), QString::number(c)};
        }
        break;
    }
    if (!meio || !Exequivel(*meio))
        return std::nullopt;
    return Passo{"type-across", QStringList{Digitado(), Digitado(), meio->verbo} + meio->args, {}};
}

bool Passeio::Guardavel(Folha f, const QString& texto, int coluna) const {
    // A cost sheet's amount keeps only a text its user's locale reads as an amount it holds
    // whole: another is refused as the edit is committed.
    if (f != Folha::Custo)
        return true;
    const auto& colunas = Custo()->Planilha().Definicao().colunas;
    if (coluna < 0 || coluna >= int(colunas.size()) ||
        colunas[size_t(coluna)].tipo != TipoColunaCusto::Valor)
        return true;
    static const QRegularExpression valor(QStringLiteral("^ *[0-9]{1,9}(,[0-9]{1,2})? *$"));
    return valor.match(texto).hasMatch();
}

bool Passeio::DigitacaoAbertaExequivel(const Passo&) const {
    const std::optional<Folha> ativa = Ativa();
    if (!ativa || !RevisaoAberta() || !FocoNaFolha() || QApplication::activePopupWidget())
        return false;
    // Typed on a cell that takes text, or into its text editor already open.
    const Celvix& g = *Grade(*ativa);
    if (!g.jvk_oComboBox->isHidden())
        return false;
    qint16 r = 0, c = 0;
    const_cast<Celvix&>(g).jvk_ReturnPosition(r, c);
    return r >= 1 && r < g.jvk_Rows() && !g.jvk_VerifyMerge(r) &&
           g.jvk_GetControl(c) == CelvixLib::Control_TextBox && g.jvk_GetColWidth(c) > 0;
}

namespace {

// What the step meio did to the edit, by what it is and the answers its questions got (in
// mensagens); setorEscolhido: Ir para o Setor chose one.
Efeito EfeitoNaEdicao(const Passo& meio, std::span<const Mensagem> mensagens, bool setorEscolhido) {
    // The answer the step's question got: Yes gives the edit up with what it answers for.
    const auto respondida = [&](const QString& pergunta) -> std::optional<bool> {
        for (const Mensagem& m : mensagens)
            if (m.texto.startsWith(pergunta))
                return m.resposta == ui::vbYes;
        return std::nullopt;
    };
    const QString v = meio.verbo;
    if (v == u"frame" || v == u"main" || v == u"panel-x")
        return Efeito::Mantem;
    if (v == u"menu" && meio.arg(0) == u"mnuExibirEstrutura")
        return Efeito::Mantem;
    if (v == u"menu")
        return Efeito::Confirma; // Início, Fim da Planilha
    if (v == u"button" && meio.arg(1) == u"REMOVER") {
        const std::optional<bool> sim = respondida(QStringLiteral("Voce deseja Remover o item "));
        return sim && !*sim ? Efeito::Mantem : Efeito::Nenhum;
    }
    if (v == u"button")
        return Efeito::Mantem; // the panel's button, Recortar, Refazer with nothing to do
    if (v == u"tree") {
        const std::optional<bool> sim = respondida(
            QString::fromUtf8(meio.arg(0) == u"DE" ? kPerguntaItens : kPerguntaResultados));
        return sim && !*sim ? Efeito::Mantem : Efeito::Nenhum;
    }
    if (v == u"sector-go")
        return setorEscolhido ? Efeito::Nenhum : Efeito::Mantem;
    if (v == u"tree-node" || v == u"revision-list" || v == u"tree-wheel" ||
        (v == u"key" && (meio.arg(0) == u"Insert" || meio.arg(0) == u"Ctrl+Y")))
        return Efeito::Mantem;
    if (v == u"key")
        return meio.arg(0) == u"Space" ? Efeito::Espaco : Efeito::Move;
    return Efeito::Confirma; // the wheel, the scroll bars, a double click
}

} // namespace

bool Passeio::DigitaAtravesDoPasso(Passo& p) {
    const std::optional<Folha> ativa = Ativa();
    if (!ativa)
        return false;
    const QPointer<Celvix> g = Grade(*ativa);
    Escreve(p.arg(0));
    // The edit the first typing left open: its cell and the row's item, what it holds, and where
    // the next typing goes in.
    const std::optional<std::pair<int, int>> celula =
        g->jvk_oTextBox->isHidden() ? std::nullopt : CelulaEditada(*g);
    if (!celula) {
        // Nothing typed stands open (a host that took the keys elsewhere): the step goes on
        // as two typings.
        Passo meio{p.arg(2), p.args.mid(3), {}};
        if (Exequivel(meio))
            Executa(meio);
        Reativa(Janela(*ativa));
        RegraDaRolagem();
        Escreve(p.arg(1));
        return true;
    }
    const QString item = g->jvk_GetHideValue(qint16(celula->first), 0);
    const QString antes = TextoCelula(*g, celula->first, celula->second);
    const QTextCursor cursor = g->jvk_oTextBox->textCursor();
    const std::pair<int, int> trecho{cursor.selectionStart(), cursor.selectionEnd()};
    Passo meio{p.arg(2), p.args.mid(3), {}};
    // Recortar and Refazer that find something to do act on the sheet: no rule for the edit.
    const bool nadaAFazer =
        meio.verbo != u"button" || (meio.arg(1) == u"Cut" && trecho.first == trecho.second) ||
        (meio.arg(1) == u"REDO" && ativa == Folha::Itens &&
         !Itens()->Planilha().Historico().Registro(cls_AvancarVoltar::Avancar)) ||
        (meio.arg(1) != u"Cut" && meio.arg(1) != u"REDO");
    const qsizetype nMensagens = mensagens.size();
    if (Exequivel(meio) && !Executa(meio))
        return false;
    // The window manager gives the activation back as a dialog closes; the view stays where a
    // scroll put it.
    Reativa(Janela(*ativa));
    if (const QString erro = RegraDaRolagem(); erroDoPasso.isEmpty())
        erroDoPasso = erro;
    if (!erroDoPasso.isEmpty())
        return true;
    // The step as the failure tells it, with the answers its questions got.
    QString descricao = meio.Texto();
    for (qsizetype i = nMensagens; i < mensagens.size(); ++i)
        descricao +=
            QStringLiteral(", \"%1\" answered %2")
                .arg(mensagens[i].texto.left(40))
                .arg(mensagens[i].resposta == ui::vbYes  ? QStringLiteral("Sim")
                     : mensagens[i].resposta == ui::vbNo ? QStringLiteral("Não")
                                                         : QString::number(mensagens[i].resposta));
    const Efeito efeito =
        nadaAFazer ? EfeitoNaEdicao(meio, std::span(mensagens).subspan(size_t(nMensagens)),
                                    setorEscolhido.has_value())
                   : Efeito::Nenhum;
    // The cell typed into is still there, on the row of its item.
    const bool mesma = g && Grade(*ativa) == g && celula->first < g->jvk_Rows() &&
                       g->jvk_GetHideValue(qint16(celula->first), 0) == item;
    if (efeito == Efeito::Nenhum || !mesma) {
        Escreve(p.arg(1));
        return true;
    }
    const auto onde = [&] {
        return QStringLiteral("\"%1\" typed into cell %2,%3, then %4: ")
            .arg(antes)
            .arg(celula->first)
            .arg(celula->second)
            .arg(descricao);
    };
    const std::optional<std::pair<int, int>> aberta =
        g->jvk_oTextBox->isHidden() ? std::nullopt : CelulaEditada(*g);
    const QString agora = TextoCelula(*g, celula->first, celula->second);
    const QTextCursor depois = g->jvk_oTextBox->textCursor();
    const std::pair<int, int> trechoDepois{depois.selectionStart(), depois.selectionEnd()};
    // What the cell must hold now, its edit open or not.
    const QString devido =
        efeito == Efeito::Espaco && aberta == celula
            ? antes.left(trecho.first) + QLatin1Char(' ') + antes.mid(trecho.second)
            : antes;
    if (efeito == Efeito::Mantem && aberta != celula)
        erroDoPasso =
            onde() + (aberta
                          ? QStringLiteral("the edit moved to cell %1,%2")
                                .arg(aberta->first)
                                .arg(aberta->second)
                          : QStringLiteral("its edit closed, the cell holding \"%1\"").arg(agora));
    else if (aberta == celula ? agora != devido
                              : SemBrancos(agora) != SemBrancos(devido) &&
                                    Guardavel(*ativa, devido, celula->second))
        erroDoPasso =
            onde() + QStringLiteral("the cell holds \"%1\", not \"%2\"%3")
                         .arg(agora, devido,
                              aberta == celula ? QString() : QStringLiteral(", its edit closed"));
    else if (efeito == Efeito::Mantem && trechoDepois != trecho)
        erroDoPasso = onde() + QStringLiteral("the caret went from %1-%2 to %3-%4")
                                   .arg(trecho.first)
                                   .arg(trecho.second)
                                   .arg(trechoDepois.first)
                                   .arg(trechoDepois.second);
    else if (meio.arg(0) == u"Ctrl+A" && aberta == celula &&
             trechoDepois != std::pair{0, int(antes.size())})
        erroDoPasso = onde() + QStringLiteral("%1-%2 is chosen, not all of it")
                                   .arg(trechoDepois.first)
                                   .arg(trechoDepois.second);
    if (!erroDoPasso.isEmpty())
        return true;
    // The second typing goes where the caret of the editor open now is: the one typed into, or
    // one a double click opened elsewhere.
    const std::optional<std::pair<int, int>> seguinte =
        g->jvk_oTextBox->isHidden() ? std::nullopt : CelulaEditada(*g);
    const QString base = seguinte ? TextoCelula(*g, seguinte->first, seguinte->second) : QString();
    Escreve(p.arg(1));
    if (seguinte && erroDoPasso.isEmpty())
        erroDoPasso =
            RegraDasDuasDigitacoes(*g, *seguinte, base, trechoDepois, p.arg(1), descricao);
    return true;
}

void Passeio::EscolheTudo(const std::function<void()>& tecla) {
    // In an edit Ctrl+A chooses all of its text, which stays as it was; elsewhere it is Abrir
    // Estudo's, which the walk gives up at its file dialog.
    const std::optional<Folha> ativa = Ativa();
    const QPointer<Celvix> g = ativa && FocoNaFolha() ? Grade(*ativa) : nullptr;
    const std::optional<std::pair<int, int>> celula =
        g && !g->jvk_oTextBox->isHidden() ? CelulaEditada(*g) : std::nullopt;
    const QString antes = celula ? TextoCelula(*g, celula->first, celula->second) : QString();
    tecla();
    if (!celula || !erroDoPasso.isEmpty() || !g)
        return;
    const QTextCursor cursor = g->jvk_oTextBox->textCursor();
    const QString agora = TextoCelula(*g, celula->first, celula->second);
    if (g->jvk_oTextBox->isHidden() || CelulaEditada(*g) != celula)
        erroDoPasso = QStringLiteral("Ctrl+A closed the edit of cell %1,%2, which holds \"%3\"")
                          .arg(celula->first)
                          .arg(celula->second)
                          .arg(agora);
    else if (agora != antes)
        erroDoPasso = QStringLiteral("Ctrl+A changed the edit of cell %1,%2 from \"%3\" to \"%4\"")
                          .arg(celula->first)
                          .arg(celula->second)
                          .arg(antes, agora);
    else if (cursor.selectionStart() != 0 || cursor.selectionEnd() != antes.size())
        erroDoPasso = QStringLiteral("Ctrl+A chose %1-%2 of \"%3\" in cell %4,%5, not all of it")
                          .arg(cursor.selectionStart())
                          .arg(cursor.selectionEnd())
                          .arg(antes)
                          .arg(celula->first)
                          .arg(celula->second);
}

void Passeio::Espaco(const std::function<void()>& tecla) {
    // Space on a cell with no edit open opens one on the cell's text: the cell keeps it. (In an
    // edit it types a blank, as any key types its letter.)
    const std::optional<Folha> ativa = Ativa();
    const QPointer<Celvix> g =
        ativa && FocoNaFolha() && !ForaDeVista(*ativa) ? Grade(*ativa) : nullptr;
    qint16 r = 0, c = 0;
    if (g)
        g->jvk_ReturnPosition(r, c);
    const bool livre = g && !g->IsEditing() && r >= 1 && r < g->jvk_Rows();
    const QString item = livre ? g->jvk_GetHideValue(r, 0) : QString();
    const QString antes = livre ? TextoCelula(*g, r, c) : QString();
    const qsizetype dialogos = ui.dialogs.size(), nMensagens = mensagens.size();
    tecla();
    // A dialog the cell opens on a key (a picker) writes what it gives back.
    if (!livre || !g || !erroDoPasso.isEmpty() || ui.dialogs.size() != dialogos ||
        mensagens.size() != nMensagens || r >= g->jvk_Rows() || g->jvk_GetHideValue(r, 0) != item)
        return;
    if (const QString agora = TextoCelula(*g, r, c); agora != antes)
        erroDoPasso = QStringLiteral("Space on cell %1,%2 with no edit open changed it from "
                                     "\"%3\" to \"%4\"")
                          .arg(r)
                          .arg(c)
                          .arg(antes, agora);
}

QString Passeio::RegraDasDuasDigitacoes(const Celvix& g, std::pair<int, int> celula,
                                        const QString& antes, std::pair<int, int> trecho,
                                        const QString& depois, const QString& meio) const {
    const QString devido = antes.left(trecho.first) + depois + antes.mid(trecho.second);
    const QString agora = TextoCelula(g, celula.first, celula.second);
    if (agora == devido)
        return {};
    return QStringLiteral("\"%1\" in cell %2,%3 after %4, then \"%5\" typed at %6: the cell holds "
                          "\"%7\", not \"%8\"%9")
        .arg(antes)
        .arg(celula.first)
        .arg(celula.second)
        .arg(meio, depois)
        .arg(trecho.first)
        .arg(agora, devido, g.IsEditing() ? QString() : QStringLiteral(", its edit closed"));
}

} // namespace zk::test
