// The walk's answers to the program's message boxes and dialogs, as a user gives them: each box a
// step meets must be one the step may meet, and each answer, drawn or kept, is written into the
// step so that a kept walk gives it again.
#include "tests/walk/Passeio.h"

#include "methodologies/fmea/forms/frmCategoriasFalhas.h"
#include "methodologies/fmea/forms/frmModosFalha.h"
#include "methodologies/forms/SeletorGuias.h"
#include "methodologies/haccp/forms/frmHACCP.h"
#include "methodologies/haccp/forms/frmHACCPMedProtAdicionais.h"
#include "methodologies/hazop/forms/frmGuiasHazopPalavraGuia.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextoDigitado.h"
#include "shell/frmSimbolos.h"
#include "tests/support/CliqueRapido.h"
#include "worksheet/forms/frmCadItensInserir.h"
#include "worksheet/forms/frmSetor.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace zk::test {

namespace {

const QStringList kRespostasMensagem{"Sim", "Não", "Cancelar", "OK"};

// A click on an entry of a list, and a double-click when asked, as the mouse gives them.
void ClicaEntrada(QTreeWidget& lista, int i, bool duplo) {
    QTreeWidgetItem* item = lista.topLevelItem(i);
    if (!item)
        return;
    lista.scrollToItem(item);
    // On the entry's first column, where its text and tick are.
    const QPoint p = lista.visualRect(lista.model()->index(i, 0)).center();
    CliqueRapido(lista.viewport(), p);
    if (duplo) {
        EnfileiraClique(lista.viewport(), p, 2);
        QCoreApplication::processEvents();
    }
}

// A dialog the window system made the active window, whose keys (Alt and a letter included) go
// to it, as the user sees it come up.
void AtivaDialogo(QDialog& dlg) {
    dlg.activateWindow();
    QApplication::setActiveWindow(&dlg);
    [[maybe_unused]] const bool ativa = QTest::qWaitForWindowActive(&dlg);
}

// The end of a text box's text, where typing goes on.
void AoFim(QPlainTextEdit& caixa) {
    caixa.setFocus();
    QTest::keyClick(&caixa, Qt::Key_End, Qt::ControlModifier);
}

// An answer that gives up: its button pressed.
bool Cancela(const QStringList& r, QPushButton* cancelar) {
    if (!r.value(1).isEmpty() && r.value(1) != u"cancelar")
        return false;
    Clica(cancelar);
    return true;
}

} // namespace

QStringList Passeio::Resposta(const QString& tipo, const std::function<QStringList()>& sorteia) {
    auto deste = [&](const QStringList& r) {
        return tipo == u"msg" ? kRespostasMensagem.contains(r.value(0)) : r.value(0) == tipo;
    };
    // A kept step gives its answers in order; a box or dialog it has none for gets the
    // default answer, or is cancelled (a kept walk may run in methodologies that ask less).
    if (refazendo)
        return !respostas.isEmpty() && deste(respostas.first()) ? respostas.takeFirst()
                                                                : QStringList();
    const QStringList r = sorteia();
    if (passoAtual)
        passoAtual->respostas << r;
    return r;
}

int Passeio::Responde(const ui::MessageRequest& m) {
    bool esperada = false;
    for (const QString& e : std::as_const(esperadas))
        esperada = esperada || m.prompt.startsWith(e);
    if (!esperada && erroDoPasso.isEmpty())
        erroDoPasso = QStringLiteral("unexpected message \"%1\"").arg(m.prompt);
    if (const QString e = RegraDaPerguntaDoCusto(m); !e.isEmpty() && erroDoPasso.isEmpty())
        erroDoPasso = e;
    const int botoes = ui::buttonsOf(m.style);
    int resposta = ui::vbOK;
    if (botoes == ui::vbYesNo || botoes == ui::vbYesNoCancel || botoes == ui::vbOKCancel) {
        const QStringList r = Resposta(QStringLiteral("msg"), [&]() -> QStringList {
            if (botoes == ui::vbOKCancel)
                return {Sorteia(3) ? "OK" : "Cancelar"};
            const int n = Sorteia(botoes == ui::vbYesNoCancel ? 6 : 3);
            return {n < 2 ? "Sim" : n < 3 ? "Não" : n < 5 ? "Cancelar" : "Não"};
        });
        const QString a = r.value(0);
        const bool cancela = botoes == ui::vbYesNo ? false : a == u"Cancelar";
        resposta = a.isEmpty()   ? (botoes == ui::vbOKCancel       ? ui::vbCancel
                                    : ui::defaultButtonOf(m.style) ? ui::vbNo
                                                                   : ui::vbYes)
                   : cancela     ? ui::vbCancel
                   : a == u"OK"  ? ui::vbOK
                   : a == u"Sim" ? ui::vbYes
                                 : ui::vbNo;
    }
    mensagens << Mensagem{m.prompt, resposta};
    return resposta;
}

int Passeio::Dialogo(QDialog& dlg) {
    const QString nome = dlg.objectName();
    // What a dialog that writes into the sheet gives can never be saved in a closed revision: it
    // does not open there. (Inserir Símbolo serves any text box, so it opens; Setores
    // Disponíveis, the failure categories and the report's write nothing into the sheet.)
    const bool grade = nome == u"frmCadCatFalhasEstudo" || nome == u"frmCadCatFalhasDefault";
    const bool impressao =
        nome == u"frmPrint" || nome == u"frmPrintExport" || nome == u"frmPrintInformaTemplate";
    if (!RevisaoAberta() && nome != u"frmSimbolos" && nome != u"frmSetor" && !grade && !impressao &&
        erroDoPasso.isEmpty())
        erroDoPasso = QStringLiteral("dialog %1 \"%2\" opened in a closed revision")
                          .arg(nome, dlg.windowTitle());
    if (nome == u"frmCadItensInserir")
        return DialogoPosicao(dlg);
    if (qobject_cast<SeletorGuias*>(&dlg))
        return DialogoSeletor(dlg);
    if (nome == u"frmModosFalha")
        return DialogoModosFalha(dlg);
    if (nome == u"frmCategoriasFalhas")
        return DialogoCategorias(dlg);
    if (nome == u"frmGuiasHazopPalavraGuia")
        return DialogoDesvio(dlg);
    if (nome == u"frmHACCP")
        return DialogoPCC(dlg);
    if (nome == u"frmHACCPMedProtAdicionais")
        return DialogoMedidas(dlg);
    if (nome == u"frmSimbolos")
        return DialogoSimbolos(dlg);
    if (nome == u"frmSetor")
        return DialogoSetor(dlg);
    if (grade)
        return DialogoGrade(dlg);
    if (nome == u"frmPrint")
        return DialogoImpressao(dlg);
    if (nome == u"frmPrintExport")
        return DialogoExportacao(dlg);
    if (nome == u"frmPrintInformaTemplate")
        return DialogoModeloImpressao(dlg);
    if (erroDoPasso.isEmpty())
        erroDoPasso = QStringLiteral("unexpected dialog %1 \"%2\"").arg(nome, dlg.windowTitle());
    dlg.reject();
    return QDialog::Rejected;
}

QStringList Passeio::AltLivre(const QDialog& dlg) {
    // The letters the dialog's controls take with Alt.
    QSet<QChar> tomadas;
    for (const QAbstractButton* b : dlg.findChildren<QAbstractButton*>())
        tomadas << LetraDoMenu(b->text());
    for (const QLabel* l : dlg.findChildren<QLabel*>())
        if (l->buddy())
            tomadas << LetraDoMenu(l->text());
    for (const QTabWidget* t : dlg.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            tomadas << LetraDoMenu(t->tabText(i));
    QList<QChar> livres;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        if (!tomadas.contains(QChar(c)))
            livres << QChar(c);
    // Now and then.
    if (livres.isEmpty() || Sorteia(3) != 0)
        return {};
    return {QString(livres.at(Sorteia(int(livres.size()))))};
}

int Passeio::Conclui(QDialog& dlg, QPlainTextEdit& caixa, const QString& texto, QPushButton* ok,
                     const std::function<std::optional<QString>()>& saida, const QString& alt) {
    AoFim(caixa);
    EscreveEm(&caixa, texto);
    // Alt and a letter no control of the dialog takes types nothing.
    if (alt.size() == 1 && alt.at(0) >= u'A' && alt.at(0) <= u'Z') {
        AtivaDialogo(dlg);
        const QString antes = caixa.toPlainText();
        QTest::sendKeyEvent(QTest::Click, &caixa, Qt::Key(Qt::Key_A + (alt.at(0).unicode() - u'A')),
                            alt.toLower(), Qt::AltModifier);
        if (caixa.toPlainText() != antes && erroDoPasso.isEmpty())
            erroDoPasso =
                QStringLiteral("Alt+%1, which no control of \"%2\" takes, changed its text "
                               "from \"%3\" to \"%4\"")
                    .arg(alt, dlg.windowTitle(), antes, caixa.toPlainText());
    }
    Clica(ok);
    if (const std::optional<QString> escrito = saida())
        escritoPeloDialogo = Normaliza(*escrito);
    return dlg.result();
}

// "posicao <n>": the position typed and Ok; "posicao cancelar".
int Passeio::DialogoPosicao(QDialog& dlg) {
    auto& f = static_cast<frmCadItensInserir&>(dlg);
    const int linhas = Itens() ? Itens()->flxItem->jvk_Rows() : 2;
    const QStringList r = Resposta(QStringLiteral("posicao"), [&]() -> QStringList {
        if (Sorteia(8) == 0)
            return {"posicao", "cancelar"};
        // Now and then a position past the last item, which is refused.
        return {"posicao", QString::number(1 + Sorteia(linhas + (Sorteia(6) == 0 ? 3 : 0)))};
    });
    if (Cancela(r, f.cmdCancelar))
        return dlg.result();
    // The prompt refuses what is no position, or the item's own; the move, a position no item
    // on the sheet holds (the new item at a position takes the next number, which none holds).
    bool numero = false;
    const int posicao = r.value(1).trimmed().toInt(&numero);
    if (!numero || posicao <= 0 || posicao == f.piPosicaoAtual ||
        !NumerosDosItens().contains(posicao))
        Exige("Posição Inválida.");
    Preenche(f.txtPosicao, r.value(1));
    // A refused position leaves the prompt open: the user gives up.
    return OkOuDesiste(dlg, f.cmdOK, f.cmdCancelar);
}

// "guia <list> <entry> <text> [<letter>]": a double-click on an entry of a list (-1: none), the
// text typed at the end, Alt and the letter, Inserir; "guia cancelar".
int Passeio::DialogoSeletor(QDialog& dlg) {
    auto& f = static_cast<SeletorGuias&>(dlg);
    QList<QTreeWidget*> listas;
    for (QTreeWidget* l : dlg.findChildren<QTreeWidget*>())
        if (l->isVisible())
            listas << l;
    abertoNoDialogo = Normaliza(f.psTexto);
    const QStringList r = Resposta(QStringLiteral("guia"), [&]() -> QStringList {
        if (Sorteia(6) == 0)
            return {"guia", "cancelar"};
        const int lista = listas.isEmpty() ? -1 : Sorteia(int(listas.size()));
        const int n = lista < 0 ? 0 : listas[lista]->topLevelItemCount();
        return QStringList{"guia", QString::number(lista), QString::number(n ? Sorteia(n) : -1),
                           Sorteia(2) ? Palavras() : QString()} +
               AltLivre(dlg);
    });
    if (Cancela(r, f.cmdFechar))
        return dlg.result();
    if (QTreeWidget* l = listas.value(r.value(1).toInt()); l && r.value(2).toInt() >= 0)
        ClicaEntrada(*l, r.value(2).toInt(), true);
    return Conclui(
        dlg, *f.txtDescricao, r.value(3), f.cmdRetorna,
        [&f] { return f.pbEfetuouOperacao ? std::optional(f.psTexto) : std::nullopt; }, r.value(4));
}

// "modos <equipment> <mode> <text> [<letter>]": the equipment clicked, a mode double-clicked, the
// text typed at the end, Alt and the letter, Retornar; "modos cancelar".
int Passeio::DialogoModosFalha(QDialog& dlg) {
    auto& f = static_cast<frmModosFalha&>(dlg);
    abertoNoDialogo = Normaliza(zk::ui::TextoDe(*f.txtDescricao->document()));
    const QStringList r = Resposta(QStringLiteral("modos"), [&]() -> QStringList {
        if (Sorteia(6) == 0)
            return {"modos", "cancelar"};
        const int n = f.lvwEquipamentos->topLevelItemCount();
        return QStringList{"modos", QString::number(n ? Sorteia(n) : -1),
                           QString::number(Sorteia(3)), Sorteia(2) ? Palavras() : QString()} +
               AltLivre(dlg);
    });
    if (Cancela(r, f.cmdFechar))
        return dlg.result();
    if (r.value(1).toInt() >= 0) {
        ClicaEntrada(*f.lvwEquipamentos, r.value(1).toInt(), false);
        if (r.value(2).toInt() < f.lvwGuia1->topLevelItemCount())
            ClicaEntrada(*f.lvwGuia1, r.value(2).toInt(), true);
    }
    return Conclui(
        dlg, *f.txtDescricao, r.value(3), f.cmdRetorna,
        [&f] { return f.pbEfetuouOperacao ? std::optional(f.psTexto) : std::nullopt; }, r.value(4));
}

// "categorias <ticks>": each category ticked (1) or not (0), Ok; "categorias cancelar".
int Passeio::DialogoCategorias(QDialog& dlg) {
    auto& f = static_cast<frmCategoriasFalhas&>(dlg);
    abertoNoDialogo = Normaliza(f.psTexto);
    const int n = f.lvwCatFalhas->topLevelItemCount();
    const QStringList r = Resposta(QStringLiteral("categorias"), [&]() -> QStringList {
        if (Sorteia(6) == 0)
            return {"categorias", "cancelar"};
        QString marcas;
        for (int i = 0; i < n; ++i)
            marcas += Sorteia(2) ? '1' : '0';
        return {"categorias", marcas.isEmpty() ? QStringLiteral("-") : marcas};
    });
    if (Cancela(r, f.cmdCancelar))
        return dlg.result();
    // Each category clicked, then Space where its tick must change.
    for (int i = 0; i < n && i < r.value(1).size(); ++i) {
        QTreeWidgetItem* item = f.lvwCatFalhas->topLevelItem(i);
        const Qt::CheckState marca = r.value(1)[i] == u'1' ? Qt::Checked : Qt::Unchecked;
        ClicaEntrada(*f.lvwCatFalhas, i, false);
        if (item->checkState(0) != marca)
            QTest::keyClick(f.lvwCatFalhas, Qt::Key_Space);
    }
    Clica(f.cmdOK);
    if (f.pbEfetuouOperacao)
        escritoPeloDialogo = Normaliza(f.psTexto);
    return dlg.result();
}

// "desvio <parameter> <guide word> <text>": the parameter chosen, Próximo, the guide word
// chosen, Próximo, the text typed at the end of the wording, Concluir, as far as each step is
// shown; "desvio cancelar".
int Passeio::DialogoDesvio(QDialog& dlg) {
    auto& f = static_cast<frmGuiasHazopPalavraGuia&>(dlg);
    const QStringList r = Resposta(QStringLiteral("desvio"), [&]() -> QStringList {
        if (Sorteia(6) == 0)
            return {"desvio", "cancelar"};
        const int p = f.lvwParametro->topLevelItemCount();
        const int g = f.lvwPalavraGuia->topLevelItemCount();
        return {"desvio", QString::number(p ? Sorteia(p) : -1),
                QString::number(g ? Sorteia(g) : -1), Sorteia(3) ? QString() : Palavras()};
    });
    Espera({"Palavra-Guia já utilizada", "Especifique o Desvio/Perigo."});
    if (!r.value(1).isEmpty() && r.value(1) != u"cancelar") {
        for (int passo = 0; passo < 4 && dlg.isVisible(); ++passo) {
            const int aba = f.tabGuias->currentIndex();
            if (aba == 0 && r.value(1).toInt() >= 0)
                ClicaEntrada(*f.lvwParametro, r.value(1).toInt(), false);
            else if (aba == 1 && r.value(2).toInt() >= 0)
                ClicaEntrada(*f.lvwPalavraGuia, r.value(2).toInt(), false);
            else if (aba == 2) {
                AoFim(*f.txtDesvioPerigo);
                EscreveEm(f.txtDesvioPerigo, r.value(3));
            }
            Clica(f.cmdProximo);
        }
    }
    // Anterior back to the first step, and from there out.
    for (int i = 0; i < 4 && dlg.isVisible(); ++i)
        Clica(f.cmdAnterior);
    if (f.pbEfetuouOperacao)
        desvioEsperado = {f.pCampo, f.psParametro, f.psPalavraGuia, f.psDesvioPerigoDesc};
    return dlg.result();
}

// "pcc <answers>": Sim (S) or Não (N) to each question while it is asked, then Cancelar if it
// still is; "pcc cancelar".
int Passeio::DialogoPCC(QDialog& dlg) {
    auto& f = static_cast<frmHACCP&>(dlg);
    const QStringList r = Resposta(QStringLiteral("pcc"), [&]() -> QStringList {
        if (Sorteia(6) == 0)
            return {"pcc", "cancelar"};
        QString sn;
        for (int i = 0; i < 5; ++i)
            sn += Sorteia(2) ? 'S' : 'N';
        return {"pcc", sn};
    });
    if (r.value(1) != u"cancelar")
        for (const QChar c : r.value(1)) {
            if (!dlg.isVisible())
                break;
            Clica(c == u'S' ? f.cmdSim : f.cmdNao);
        }
    if (dlg.isVisible())
        Clica(f.cmdCancelar);
    if (f.mvarbEfetuouOperacao)
        pccEsperado = std::pair{f.mvarbPossuiPCC, Normaliza(f.mvarsMedProtAdicionais)};
    return dlg.result();
}

// "medidas <text>": the text typed at the end of the measures, Retornar; "medidas cancelar".
int Passeio::DialogoMedidas(QDialog& dlg) {
    auto& f = static_cast<frmHACCPMedProtAdicionais&>(dlg);
    const QStringList r = Resposta(QStringLiteral("medidas"), [&]() -> QStringList {
        if (Sorteia(5) == 0)
            return {"medidas", "cancelar"};
        return {"medidas", Palavras()};
    });
    if (Cancela(r, f.cmdCancelar))
        return dlg.result();
    AoFim(*f.txtMedProtAdicionais);
    EscreveEm(f.txtMedProtAdicionais, r.value(1));
    Clica(f.cmdRetornar);
    return dlg.result();
}

// "simbolo <n>": the n-th symbol clicked, Ok; "simbolo cancelar".
int Passeio::DialogoSimbolos(QDialog& dlg) {
    auto& f = static_cast<frmSimbolos&>(dlg);
    const int n = f.lvwSimbolos->count();
    const QStringList r = Resposta(QStringLiteral("simbolo"), [&]() -> QStringList {
        if (Sorteia(6) == 0)
            return {"simbolo", "cancelar"};
        // Not the codes the code page leaves undefined, shown blank: they insert nothing, and a
        // step that does nothing is no step (KeptWalk.InsertsNoControlCharacter walks one).
        QList<int> visiveis;
        for (int i = 0; i < n; ++i)
            if (f.lvwSimbolos->item(i)->text().at(0).isPrint())
                visiveis << i;
        return {"simbolo",
                QString::number(visiveis.value(Sorteia(std::max(int(visiveis.size()), 1))))};
    });
    if (Cancela(r, f.cmdCancelar))
        return dlg.result();
    if (QListWidgetItem* item = f.lvwSimbolos->item(r.value(1).toInt())) {
        f.lvwSimbolos->scrollToItem(item);
        CliqueRapido(f.lvwSimbolos->viewport(), f.lvwSimbolos->visualItemRect(item).center());
    }
    Clica(f.cmdOK);
    if (f.pbEfetuouOperacao)
        simboloEscolhido = f.psSimbolo;
    return dlg.result();
}

// "setor <entry> <enter|ok>": the list reached by Tab, the entry by Home and Down, then Enter or
// Alt+O; "setor cancelar": Esc.
int Passeio::DialogoSetor(QDialog& dlg) {
    auto& f = static_cast<frmSetor&>(dlg);
    const int n = f.lvwSetores->topLevelItemCount();
    const QStringList r = Resposta(QStringLiteral("setor"), [&]() -> QStringList {
        if (Sorteia(6) == 0 || n == 0)
            return {"setor", "cancelar"};
        return {"setor", QString::number(Sorteia(n)), Sorteia(2) ? "enter" : "ok"};
    });
    AtivaDialogo(dlg);
    for (int i = 0; i < 4 && QApplication::focusWidget() != f.lvwSetores; ++i)
        Tecla(Qt::Key_Tab);
    const int i = r.value(1).toInt();
    QTreeWidgetItem* entrada = f.lvwSetores->topLevelItem(i);
    if (r.value(1).isEmpty() || r.value(1) == u"cancelar" || !entrada) {
        Tecla(Qt::Key_Escape);
    } else if (QApplication::focusWidget() != f.lvwSetores) {
        erroDoPasso = QStringLiteral("Tab never reached the list of \"Setores Disponíveis\"");
    } else {
        Tecla(Qt::Key_Home);
        for (int k = 0; k < i; ++k)
            Tecla(Qt::Key_Down);
        if (r.value(2) == u"ok") {
            // A button's letter clicks it a moment later, as its press shows.
            Tecla(Qt::Key_O, Qt::AltModifier, QStringLiteral("o"));
            if (!QTest::qWaitFor([&dlg] { return !dlg.isVisible(); }, 1000))
                erroDoPasso = QStringLiteral("Alt+O did not answer \"Setores Disponíveis\"");
        } else {
            // Enter on the entry, or on Ok where Enter took the keys.
            Tecla(Qt::Key_Return);
            if (dlg.isVisible() && QApplication::focusWidget() == f.cmdOK)
                Tecla(Qt::Key_Return);
        }
        const QString chave = entrada->data(0, Qt::UserRole).toString();
        if (dlg.isVisible())
            erroDoPasso = QStringLiteral("\"Setores Disponíveis\" stayed open after entry %1 "
                                         "\"%2\" and %3")
                              .arg(i)
                              .arg(entrada->text(0), r.value(2) == u"ok" ? QStringLiteral("Alt+O")
                                                                         : QStringLiteral("Enter"));
        else if (!f.pbEfetuouOperacao || f.psPkeySetor != chave)
            erroDoPasso = QStringLiteral("\"Setores Disponíveis\" gave back \"%1\" where "
                                         "entry %2 (sector %3) was chosen")
                              .arg(f.pbEfetuouOperacao ? f.psPkeySetor : QStringLiteral("nothing"))
                              .arg(i)
                              .arg(chave);
        else
            setorEscolhido = chave;
    }
    if (dlg.isVisible())
        dlg.reject();
    return dlg.result();
}

} // namespace zk::test
