// The walk's steps on the study panel: a click on a node of the tree that stands for no sheet (the
// revision's line, the study, a heading, a sector), a double click on any node, the wheel over the
// tree, a click on the revision list given up by Esc; and their rules. A click on the panel takes
// the keys when no cell is being typed in (the arrows then move the tree's choice and a letter
// types into no cell), and leaves an edit open whole when one is. A double click on a sheet's node
// leaves the keys with the sheet it opened; on a node with others under it, it opens or closes its
// branch. The wheel over the tree changes no cell.
#include "tests/walk/Passeio.h"

#include "data/cls_Estudo.h"
#include "tests/support/CliqueRapido.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace zk::test {

using CelvixLib::Celvix;

std::optional<EdicaoAberta> Passeio::EdicaoAtual() const {
    const std::optional<Folha> ativa = Ativa();
    Celvix* g = ativa ? Grade(*ativa) : nullptr;
    const std::optional<std::pair<int, int>> celula = g ? CelulaEditada(*g) : std::nullopt;
    if (!celula)
        return std::nullopt;
    EdicaoAberta e;
    e.grade = g;
    e.celula = *celula;
    e.lista = !g->jvk_oComboBox->isHidden();
    e.texto = TextoCelula(*g, celula->first, celula->second);
    if (!e.lista) {
        const QTextCursor cursor = g->jvk_oTextBox->textCursor();
        e.trecho = {cursor.selectionStart(), cursor.selectionEnd()};
    }
    return e;
}

QString Passeio::RegraDaEdicaoMantida(const EdicaoAberta& antes, const QString& passo) const {
    const QString onde = QStringLiteral("%1, with cell %2,%3 being typed in (\"%4\"), ")
                             .arg(passo)
                             .arg(antes.celula.first)
                             .arg(antes.celula.second)
                             .arg(antes.texto);
    if (!antes.grade)
        return onde + QStringLiteral("closed its sheet");
    const std::optional<std::pair<int, int>> agora = CelulaEditada(*antes.grade);
    const QString texto = TextoCelula(*antes.grade, antes.celula.first, antes.celula.second);
    if (agora != antes.celula)
        return onde + (agora
                           ? QStringLiteral("moved the edit to cell %1,%2")
                                 .arg(agora->first)
                                 .arg(agora->second)
                           : QStringLiteral("closed the edit, the cell holding \"%1\"").arg(texto));
    if (texto != antes.texto)
        return onde + QStringLiteral("changed it to \"%1\"").arg(texto);
    if (!antes.lista) {
        const QTextCursor cursor = antes.grade->jvk_oTextBox->textCursor();
        if (std::pair{cursor.selectionStart(), cursor.selectionEnd()} != antes.trecho)
            return onde + QStringLiteral("moved its caret from %1-%2 to %3-%4")
                              .arg(antes.trecho.first)
                              .arg(antes.trecho.second)
                              .arg(cursor.selectionStart())
                              .arg(cursor.selectionEnd());
    }
    if (!FocoNaFolha())
        return onde + QStringLiteral("left the keys in %1").arg(DestinoDasTeclas());
    return {};
}

QHash<int, QList<QStringList>> Passeio::TodasAsCelulas() const {
    QHash<int, QList<QStringList>> todas;
    for (Folha f : kFolhas)
        if (const Celvix* g = Grade(f))
            todas.insert(int(f), Celulas(*g));
    return todas;
}

QString Passeio::CelulaMudada(const QHash<int, QList<QStringList>>& antes, bool semBrancos) const {
    for (Folha f : kFolhas) {
        const Celvix* g = Grade(f);
        if (!g || !antes.contains(int(f)))
            continue;
        const QList<QStringList> agora = Celulas(*g);
        const QList<QStringList>& era = antes[int(f)];
        if (agora.size() != era.size())
            return QStringLiteral("the rows of the %1 from %2 to %3")
                .arg(Nome(f))
                .arg(era.size())
                .arg(agora.size());
        for (int r = 0; r < agora.size(); ++r)
            for (int c = 0; c < agora[r].size() && c < era[r].size(); ++c)
                if (semBrancos ? SemBrancos(agora[r][c]) != SemBrancos(era[r][c])
                               : agora[r][c] != era[r][c])
                    return QStringLiteral("the %1's cell %2,%3 from \"%4\" to \"%5\"")
                        .arg(Nome(f))
                        .arg(r)
                        .arg(c)
                        .arg(era[r][c], agora[r][c]);
    }
    return {};
}

QTreeWidgetItem* Passeio::NoDaArvore(const QString& chave) const {
    for (QTreeWidgetItemIterator it(w->trvEstudo); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == chave)
            return *it;
    return nullptr;
}

std::optional<QPoint> Passeio::MostraNo(const QString& chave) {
    if (w->panZUV->isHidden() &&
        !ClicaBotao(QStringLiteral("tBarFile"), QStringLiteral("TreeView")))
        return std::nullopt;
    QTreeWidgetItem* no = NoDaArvore(chave);
    if (!no)
        return std::nullopt;
    for (QTreeWidgetItem* pai = no->parent(); pai; pai = pai->parent())
        pai->setExpanded(true);
    w->trvEstudo->scrollToItem(no);
    const QRect r = w->trvEstudo->visualItemRect(no);
    if (r.isEmpty())
        return std::nullopt;
    return r.center();
}

std::optional<Passo> Passeio::SorteiaPainelDoEstudo() {
    const QStringList setores = SetoresDoArquivo();
    const QString setorDe = setores.value(Sorteia(int(setores.size())));
    switch (Sorteia(4)) {
    case 0: {
        // The nodes that stand for no sheet, and a letter typed once the tree took the keys.
        static const char* const nos[] = {"WW", "PP", "RI", "RS", "SS"};
        const QString no = QString::fromLatin1(nos[Sorteia(5)]);
        return Passo{
            "tree-node", {no == u"SS" ? no + setorDe : no, QString(QChar(u'a' + Sorteia(26)))}, {}};
    }
    case 1: {
        // A sheet's node the likelier: the keys go with what it opens.
        static const char* const nos[] = {"DE", "RS", "DE", "RS", "SS", "PP", "RI"};
        const QString no = QString::fromLatin1(nos[Sorteia(7)]);
        return Passo{
            "tree-dclick", {no.size() == 2 && no != u"PP" && no != u"RI" ? no + setorDe : no}, {}};
    }
    case 2:
        return Passo{
            "tree-wheel", {Sorteia(2) ? "up" : "down", QString::number(1 + Sorteia(3))}, {}};
    default:
        return Passo{"revision-list", {}, {}};
    }
}

bool Passeio::PainelExequivel(const Passo& p) const {
    // An open list's drop-down holds the mouse.
    if (QApplication::activePopupWidget())
        return false;
    if (p.verbo == u"revision-list")
        return w->panZUV->isVisible() && w->cboRevisao->isVisible() && w->cboRevisao->isEnabled() &&
               w->cboRevisao->count() > 0;
    if (p.verbo == u"tree-wheel")
        return w->panZUV->isVisible() && w->trvEstudo->isVisible();
    const QTreeWidgetItem* no = NoDaArvore(p.arg(0));
    if (!no)
        return false;
    // A double click on a heading opens or closes its branch: one with nodes under it.
    const QString tipo = p.arg(0).left(2);
    const bool folha = tipo == u"DE" || (tipo == u"RS" && p.arg(0).size() == 5);
    return p.verbo == u"tree-node" ? !folha : folha || no->childCount() > 0;
}

bool Passeio::ExecutaPainel(Passo& p) {
    if (p.verbo == u"tree-wheel")
        return RodaNaArvore(p);
    if (p.verbo == u"revision-list")
        return ClicaNaListaDeRevisoes();
    const QString chave = p.arg(0);
    const bool deFolha = chave.startsWith(u"DE") || (chave.startsWith(u"RS") && chave.size() == 5);
    const Folha f = chave.startsWith(u"DE") ? Folha::Itens : Folha::Resultados;
    // A sheet's node closes the sheet of its kind open, which asks about what it holds unsaved.
    if (deFolha)
        Espera({kPerguntaItens, kPerguntaResultados});
    const std::optional<EdicaoAberta> edicao = EdicaoAtual();
    const QHash<int, QList<QStringList>> celulas = TodasAsCelulas();
    const std::optional<QPoint> ponto = MostraNo(chave);
    QTreeWidgetItem* no = NoDaArvore(chave);
    if (!ponto || !no)
        return false;
    const QString nome = no->text(0);
    const bool aberto = no->isExpanded();
    const bool duplo = p.verbo == u"tree-dclick";
    QWidget* area = w->trvEstudo->viewport();
    if (duplo) {
        EnfileiraClique(area, *ponto, 2);
        QCoreApplication::processEvents();
    } else {
        CliqueRapido(area, *ponto);
    }
    if (!erroDoPasso.isEmpty())
        return true;
    const QString passo =
        QStringLiteral("the %1 on the study tree's node \"%2\"")
            .arg(duplo ? QStringLiteral("double click") : QStringLiteral("click"), nome);
    if (deFolha) {
        // The sheet it opened takes the keys, unless its question kept the one open.
        ExigeFolha(f, chave.mid(2));
        if (erroDoPasso.isEmpty() && !Mantida(f) && !FocoNaFolha())
            erroDoPasso = QStringLiteral("%1 opened the %2 and left the keys in %3")
                              .arg(passo, Nome(f), DestinoDasTeclas());
        if (Mantida(f) && Foco() == w->trvEstudo)
            teclasNoPainel = w->trvEstudo;
        return true;
    }
    // A heading opens or closes its branch by a double click.
    if (duplo && no->isExpanded() == aberto) {
        erroDoPasso = QStringLiteral("%1 left its branch %2")
                          .arg(passo, aberto ? QStringLiteral("open") : QStringLiteral("closed"));
        return true;
    }
    if (const QString m = CelulaMudada(celulas); !m.isEmpty()) {
        erroDoPasso = QStringLiteral("%1 changed %2").arg(passo, m);
        return true;
    }
    if (edicao) {
        erroDoPasso = RegraDaEdicaoMantida(*edicao, passo);
        return true;
    }
    // With no cell being typed in, the tree takes the keys.
    if (Foco() != w->trvEstudo) {
        erroDoPasso = QStringLiteral("%1, with no cell being typed in, left the keys in %2")
                          .arg(passo, DestinoDasTeclas());
        return true;
    }
    teclasNoPainel = w->trvEstudo;
    if (duplo)
        return true;
    // Down moves the tree's choice to the node below; a letter types into no cell.
    QTreeWidgetItem* abaixo = w->trvEstudo->itemBelow(no);
    Tecla(Qt::Key_Down);
    if (abaixo && w->trvEstudo->currentItem() != abaixo) {
        const QTreeWidgetItem* atual = w->trvEstudo->currentItem();
        erroDoPasso = QStringLiteral("Down after %1 chose \"%2\", not \"%3\" below it; the keys go "
                                     "to %4")
                          .arg(passo, atual ? atual->text(0) : QStringLiteral("nothing"),
                               abaixo->text(0), DestinoDasTeclas());
        return true;
    }
    Escreve(p.arg(1));
    if (const QString m = CelulaMudada(celulas); !m.isEmpty())
        erroDoPasso =
            QStringLiteral("Down and \"%1\" typed after %2 changed %3").arg(p.arg(1), passo, m);
    return true;
}

bool Passeio::RodaNaArvore(const Passo& p) {
    QWidget* area = w->trvEstudo->viewport();
    if (!area->isVisible())
        return false;
    const std::optional<EdicaoAberta> edicao = EdicaoAtual();
    const QHash<int, QList<QStringList>> celulas = TodasAsCelulas();
    const QWidget* foco = Foco();
    EnfileiraRoda(area, area->rect().center(), std::max(p.num(1), 1),
                  QPoint(0, p.arg(0) == u"up" ? 120 : -120));
    QCoreApplication::processEvents();
    const QString passo =
        QStringLiteral("the wheel %1 %2 notches over the study tree").arg(p.arg(0)).arg(p.num(1));
    if (const QString m = CelulaMudada(celulas); !m.isEmpty())
        erroDoPasso = QStringLiteral("%1 changed %2").arg(passo, m);
    else if (edicao)
        erroDoPasso = RegraDaEdicaoMantida(*edicao, passo);
    else if (Foco() != foco)
        erroDoPasso = QStringLiteral("%1 moved the keys to %2").arg(passo, DestinoDasTeclas());
    return true;
}

bool Passeio::ClicaNaListaDeRevisoes() {
    QComboBox* lista = w->cboRevisao;
    const std::optional<EdicaoAberta> edicao = EdicaoAtual();
    const QHash<int, QList<QStringList>> celulas = TodasAsCelulas();
    const QString revisao = gEstudo->PkeyRevisao();
    CliqueRapido(lista, lista->rect().center());
    const QString passo = QStringLiteral("the click on the revision list, given up by Esc");
    if (!QApplication::activePopupWidget()) {
        erroDoPasso = QStringLiteral("the click on the revision list dropped down none of its "
                                     "entries");
        return true;
    }
    Tecla(Qt::Key_Escape);
    if (QApplication::activePopupWidget())
        erroDoPasso = QStringLiteral("Esc left the revision list dropped down");
    else if (gEstudo->PkeyRevisao() != revisao)
        erroDoPasso = QStringLiteral("%1 changed the revision from %2 to %3")
                          .arg(passo, revisao, gEstudo->PkeyRevisao());
    else if (const QString m = CelulaMudada(celulas); !m.isEmpty())
        erroDoPasso = QStringLiteral("%1 changed %2").arg(passo, m);
    else if (edicao)
        erroDoPasso = RegraDaEdicaoMantida(*edicao, passo);
    else if (Foco() != lista)
        erroDoPasso = QStringLiteral("%1, with no cell being typed in, left the keys in %2")
                          .arg(passo, DestinoDasTeclas());
    else
        teclasNoPainel = lista;
    return true;
}

} // namespace zk::test
