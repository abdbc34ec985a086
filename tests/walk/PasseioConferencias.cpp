// The checks of the walk's steps that have their own: Alt and a letter, undo and redo, replace
// and find, the writes of a dialog into a cell, and a list's entry picked.
#include "tests/walk/Passeio.h"

#include "data/cls_AvancarVoltar.h"
#include "data/cls_Estudo.h"
#include "methodologies/cls_Metodologia.h"
#include "shell/MenuPrincipal.h"
#include "shell/frmFindReplace.h"
#include "team_cost/forms/frmCustoPlanilha.h"
#include "tests/support/CliqueRapido.h"
#include "worksheet/PlanilhaItens.h"
#include "worksheet/forms/frmCadItens.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

namespace zk::test {

using CelvixLib::Celvix;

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

void Passeio::DesfazRefaz(int n, bool teclas) {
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
        if (teclas)
            Tecla(Qt::Key_Z, Qt::ControlModifier);
        else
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
        if (teclas)
            Tecla(Qt::Key_Y, Qt::ControlModifier);
        else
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
        Clica(fr.cmdSubstituir);
        Clica(fr.cmdCancelaSubstituir);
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
        Clica(fr.cmdLocalizar);
        if (dlg.isVisible())
            Clica(fr.cmdCancelar);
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
    // A list already open there took the click itself, which dropped its entries down: Esc
    // closes them, and each road starts from the list closed.
    if (entradas->isVisible())
        Tecla(Qt::Key_Escape);
    // The mouse reaches the list where the user sees it: a list whose cell lies under the edge
    // of a small window, or beyond the work area, is taken by the keys.
    const QRegion vista = QRegion(lista->rect()) & lista->visibleRegion();
    const QString estrada =
        p.arg(3) == u"mouse" && vista.isEmpty() ? QStringLiteral("keys") : p.arg(3);
    if (estrada == u"mouse") {
        // The list pressed drops its entries down. A release in the moment after is taken as
        // the press's own, so the user's click on an entry comes a moment later. That moment
        // ends with a timer's event, which a wait cut short by a busy machine may not have taken
        // yet: the events due are taken once more before the click.
        CliqueRapido(lista, vista.begin()->center());
        if (entradas->isVisible()) {
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QCoreApplication::processEvents();
            const QModelIndex entrada = entradas->model()->index(i, lista->modelColumn());
            entradas->scrollTo(entrada);
            // On the part of the entry the drop-down shows, which may be narrower than it.
            CliqueRapido(entradas->viewport(),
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
