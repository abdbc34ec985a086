#include "tests/walk/Passeio.h"

#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/CamposResultado.h"
#include "methodologies/CamposRisco.h"
#include "methodologies/cls_Metodologia.h"
#include "methodologies/fmea/forms/JanelasFmea.h"
#include "methodologies/haccp/forms/JanelasHaccp.h"
#include "methodologies/hazop/forms/JanelasHazop.h"
#include "methodologies/mod_Metodologia.h"
#include "methodologies/pha/forms/JanelasPha.h"
#include "methodologies/whatif_checklist/forms/JanelasWhatIfCheckList.h"
#include "platform/db/Recordset.h"
#include "platform/ui/TextoDigitado.h"
#include "reports/config/forms/frmPrint.h"
#include "shell/JanelasShell.h"
#include "shell/MenuPrincipal.h"
#include "shell/cls_Zuv.h"
#include "team_cost/forms/JanelasCusto.h"
#include "team_cost/forms/frmCustoPlanilha.h"
#include "tests/support/CliqueRapido.h"
#include "tests/support/EstudoCompleto.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/TecladoAbnt2.h"
#include "tests/support/TextoVisivel.h"
#include "worksheet/forms/JanelasPlanilha.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <csignal>
#include <string>
#include <unistd.h>

namespace zk::test {

using CelvixLib::Celvix;

namespace {

// The steps taken so far, written out if the program dies on the way.
std::string gPassos;

void EscrevePassos(int sinal) {
    const char titulo[] = "\nThe walk died on a signal after these steps:\n";
    [[maybe_unused]] ssize_t n = write(STDERR_FILENO, titulo, sizeof titulo - 1);
    n = write(STDERR_FILENO, gPassos.data(), gPassos.size());
    std::signal(sinal, SIG_DFL);
    std::raise(sinal);
}

// A step as a line of a kept walk: a C++ string literal.
QString Literal(const QString& texto) {
    QString s = texto;
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), "\\\"");
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

QChar LetraDoMenu(const QString& texto) {
    for (qsizetype i = 0; i + 1 < texto.size(); ++i)
        if (texto[i] == u'&') {
            if (texto[i + 1] != u'&')
                return texto[i + 1].toUpper();
            ++i;
        }
    return {};
}

bool VigiaFechamento::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Close && aoFechar)
        aoFechar(o);
    return false;
}

void Passeio::SetUp() {
    ComandoFixture::SetUp();
    // The windows the program's start-up hands to the main window and the commands.
    InstalaJanelasShell();
    InstalaJanelasHazop();
    InstalaJanelasPha();
    InstalaJanelasHaccp();
    InstalaJanelasFmea();
    InstalaJanelasWhatIfCheckList();
    InstalaJanelasPlanilha();
    InstalaJanelasCusto();
    InstalaImpressao();
    brasil.emplace(LocaleGuard::Brasil());
    w->resize(1580, 980);
    w->show();
    QApplication::setActiveWindow(w.get());
    ui.messageAnswerer = [this](const ui::MessageRequest& m) { return Responde(m); };
    ui.dialogRunner = [this](QDialog& dlg) { return Dialogo(dlg); };
    vigia.aoFechar = [this](QObject* janela) {
        fechandoAgora = janela;
        if (janela == Itens())
            fechandoItens = Retrata(Folha::Itens);
        else if (janela == Res())
            fechandoRes = Retrata(Folha::Resultados);
    };
    struct sigaction acao = {};
    acao.sa_handler = EscrevePassos;
    for (int sinal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
        sigaction(sinal, &acao, nullptr);
}

void Passeio::TearDown() {
    for (int sinal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
        std::signal(sinal, SIG_DFL);
    ui.messageAnswerer = {};
    ui.dialogRunner = {};
    DescartaPlanilhas();
    // No study object when the set-up failed before making it.
    if (gEstudo && gEstudo->EstudoAtual() != 0)
        gEstudo->FecharEstudo();
    brasil.reset();
    ComandoFixture::TearDown();
}

// ---- the sheets ----

frmCadItens* Passeio::Itens() const {
    return frmCadItens::Aberta();
}

frmResultados* Passeio::Res() const {
    return frmResultados::Aberta();
}

frmCustoPlanilha* Passeio::Custo() const {
    for (const char* nome : {"frmCustoPessoas", "frmCustoOrganizacao"})
        if (frmCustoPlanilha* p = frmCustoPlanilha::Aberta(QString::fromLatin1(nome)))
            return p;
    return nullptr;
}

QWidget* Passeio::Janela(Folha f) const {
    switch (f) {
    case Folha::Itens:
        return Itens();
    case Folha::Resultados:
        return Res();
    default:
        return Custo();
    }
}

Celvix* Passeio::Grade(Folha f) const {
    switch (f) {
    case Folha::Itens:
        return Itens() ? Itens()->flxItem : nullptr;
    case Folha::Resultados:
        return Res() ? Res()->flxItem : nullptr;
    default:
        return Custo() ? Custo()->flxItem : nullptr;
    }
}

std::optional<Folha> Passeio::Ativa() const {
    QMdiSubWindow* sub = w->mdiArea->activeSubWindow();
    if (!sub || !sub->widget())
        return std::nullopt;
    if (sub->widget() == Itens())
        return Folha::Itens;
    if (sub->widget() == Res())
        return Folha::Resultados;
    if (sub->widget() && sub->widget() == Custo())
        return Folha::Custo;
    return std::nullopt;
}

QString Passeio::SetorDa(Folha f) const {
    if (f == Folha::Itens)
        return Itens() ? Itens()->psPkeySetor : QString();
    if (f == Folha::Resultados)
        return Res() ? Res()->psPkeySetor : QString();
    return {};
}

bool Passeio::Salva(Folha f) const {
    if (f == Folha::Itens)
        return !Itens() || Itens()->bItensSalvos();
    if (f == Folha::Resultados)
        return !Res() || Res()->bResultadosSalvos;
    return !Custo() || !Custo()->Planilha().Alterada();
}

bool Passeio::RevisaoAberta() const {
    return gEstudo->StatusRevisao() == 1;
}

std::optional<std::pair<int, int>> Passeio::CelulaEditada(const Celvix& g) const {
    // The editor lies over its own cell, wherever the current cell has gone since.
    qint16 r = 0, c = 0;
    if (!g.openEditorCell(r, c))
        return std::nullopt;
    return std::pair{int(r), int(c)};
}

QString Passeio::TextoCelula(const Celvix& g, int r, int c) const {
    if (const auto editada = CelulaEditada(g); editada && editada->first == r) {
        const bool lista = !g.jvk_oComboBox->isHidden();
        if (editada->second == c) {
            if (!lista)
                return zk::ui::TextoDe(*g.jvk_oTextBox->document());
            // A list left with no entry chosen changes nothing.
            if (g.jvk_oComboBox->currentIndex() >= 0)
                return g.jvk_oComboBox->currentText();
        } else if (lista && g.jvk_oComboBox->currentIndex() >= 0) {
            // The list's entry, once committed, brings its risk into the row's risk cell.
            const int estudo = gEstudo->EstudoAtual();
            const CamposRisco campos = CamposRiscoDaMetodologia(estudo);
            cls_Metodologia* m = MetodologiaAtual();
            if (m && campos.risco) {
                const int colF = ColunaDoTipo(g, m->RetornaPkeyTipoCampo(campos.frequencia));
                const int colS = ColunaDoTipo(g, m->RetornaPkeyTipoCampo(campos.severidade));
                const int colR = ColunaDoTipo(g, m->RetornaPkeyTipoCampo(campos.risco));
                const int e = editada->second;
                auto valor = [&](int col) {
                    return col <= 0   ? QString()
                           : col == e ? g.jvk_oComboBox->currentText()
                                      : g.jvk_GetValue(qint16(r), qint16(col));
                };
                // A PHA study writes its risk on every list's commit; the others on a
                // frequency or severity with both set.
                const bool escreve =
                    estudo == 3 || ((e == colF || e == colS) && !valor(colF).trimmed().isEmpty() &&
                                    !valor(colS).trimmed().isEmpty());
                if (c == colR && colR > 0 && escreve) {
                    QString risco;
                    if (m->RetornaRisco(valor(colF), valor(colS), risco))
                        return risco;
                }
            }
        }
    }
    return Normaliza(g.jvk_GetValue(qint16(r), qint16(c)));
}

QString Passeio::Conteudo(const Celvix& g) const {
    QStringList linhas;
    for (int r = 1; r < g.jvk_Rows(); ++r) {
        QStringList celulas;
        for (int c = 0; c < g.jvk_Cols(); ++c)
            celulas << TextoCelula(g, r, c);
        linhas << celulas.join(QLatin1Char('/'));
    }
    return linhas.join(QLatin1Char('|'));
}

QList<QStringList> Passeio::Celulas(const Celvix& g) const {
    QList<QStringList> celulas;
    for (int r = 0; r < g.jvk_Rows(); ++r) {
        QStringList linha;
        for (int c = 0; c < g.jvk_Cols(); ++c)
            linha << TextoCelula(g, r, c);
        celulas << linha;
    }
    return celulas;
}

bool Passeio::ColunaResultado(const Celvix& g, int c) const {
    return colunasResultado.contains(g.jvk_GetHideValue(0, qint16(c)).toUpper());
}

int Passeio::ColunaDoTipo(const Celvix& g, const QString& sTipo) const {
    if (sTipo.trimmed().isEmpty())
        return -1;
    for (int c = 1; c < g.jvk_Cols(); ++c)
        if (g.jvk_GetHideValue2(0, qint16(c))
                .trimmed()
                .compare(sTipo.trimmed(), Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

int Passeio::ColunaDaChave(const Celvix& g, const QString& sChave) const {
    if (sChave.trimmed().isEmpty())
        return -1;
    for (int c = 1; c < g.jvk_Cols(); ++c)
        if (g.jvk_GetHideValue(0, qint16(c))
                .trimmed()
                .compare(sChave.trimmed(), Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QList<int> Passeio::ColunasVisiveis(const Celvix& g) const {
    QList<int> colunas;
    for (int c = 1; c < g.jvk_Cols(); ++c)
        if (g.jvk_GetColWidth(qint16(c)) > 0)
            colunas << c;
    return colunas;
}

QHash<QString, QString> Passeio::ResultadosDaLinha(const Celvix& g, int r) const {
    QHash<QString, QString> linha;
    for (int c = 1; c < g.jvk_Cols(); ++c)
        if (ColunaResultado(g, c)) {
            // Blanks at the ends are no change to the sheets.
            const QString texto = TextoCelula(g, r, c).trimmed();
            if (!texto.isEmpty())
                linha[g.jvk_GetHideValue(0, qint16(c)).toUpper()] = texto;
        }
    return linha;
}

Resultados Passeio::ResultadosDaFolha(const Celvix& g) const {
    Resultados r;
    for (int row = 1; row < g.jvk_Rows(); ++row)
        if (!g.jvk_VerifyMerge(qint16(row)))
            r[g.jvk_GetHideValue(qint16(row), 0).toUpper()] = ResultadosDaLinha(g, row);
    return r;
}

RetratoFolha Passeio::Retrata(Folha f) const {
    RetratoFolha r;
    const Celvix* g = Grade(f);
    if (!g)
        return r;
    r.janela = Janela(f);
    r.setor = SetorDa(f);
    r.revisao = gEstudo->PkeyRevisao();
    r.salva = Salva(f);
    r.editando = CelulaEditada(*g).has_value();
    for (int c = 1; c < g->jvk_Cols(); ++c)
        r.colunas << g->jvk_GetHideValue(0, qint16(c)).toUpper();
    for (int row = 1; row < g->jvk_Rows(); ++row) {
        QStringList celulas;
        for (int c = 1; c < g->jvk_Cols(); ++c)
            celulas << TextoCelula(*g, row, c);
        r.linhas << celulas;
        r.chaves << g->jvk_GetHideValue(qint16(row), 0).toUpper();
        r.excluidas << g->jvk_VerifyMerge(qint16(row));
    }
    return r;
}

QString Passeio::Descreve(const Resultados& r) {
    QStringList itens = r.keys();
    itens.sort();
    QStringList out;
    for (const QString& item : itens) {
        QStringList colunas = r[item].keys();
        colunas.sort();
        for (const QString& c : colunas)
            out << item + ':' + c + '=' + r[item][c];
    }
    return out.join(QStringLiteral(", "));
}

// ---- the user's hands ----

void Clica(QPushButton* b) {
    if (b && b->isVisible() && b->isEnabled())
        CliqueRapido(b, b->rect().center());
}

int OkOuDesiste(QDialog& dlg, QPushButton* ok, QPushButton* cancelar) {
    Clica(ok);
    if (dlg.isVisible())
        Clica(cancelar);
    return dlg.result();
}

QWidget* Passeio::Foco() const {
    // As the window system delivers a key: to an open popup, else to the focus.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* f = QApplication::focusWidget())
        return f;
    return QApplication::activeWindow();
}

QString Passeio::DestinoDasTeclas() const {
    const QWidget* f = Foco();
    return f ? QStringLiteral("%1 \"%2\"").arg(f->metaObject()->className(), f->objectName())
             : QStringLiteral("nothing");
}

bool Passeio::FocoNaFolha() const {
    const std::optional<Folha> ativa = Ativa();
    if (!ativa)
        return false;
    // The grid, a cell editor on it, or the entries its list dropped down; on view, since a
    // hidden widget that kept the focus takes keys that reach no cell.
    const QWidget* foco = QApplication::focusWidget();
    if (!foco || !foco->isVisible())
        return false;
    for (const QWidget* f = foco; f; f = f->parentWidget())
        if (f == Grade(*ativa))
            return true;
    return false;
}

void Passeio::Tecla(Qt::Key k, Qt::KeyboardModifiers mods, const QString& texto) {
    if (QWidget* f = Foco()) {
        if (texto.isEmpty())
            QTest::keyClick(f, k, mods);
        else
            QTest::sendKeyEvent(QTest::Click, f, k, texto, mods);
    }
    // A menu never takes the activation from the window it drops from, as on a desktop: the
    // offscreen platform gives it the activation as it opens (once the events due are taken)
    // and leaves it there once it closed.
    if (qobject_cast<const QMenu*>(QApplication::activePopupWidget()) ||
        qobject_cast<const QMenu*>(QApplication::activeWindow()))
        QApplication::processEvents();
    if (qobject_cast<const QMenu*>(QApplication::activeWindow()))
        QApplication::setActiveWindow(w.get());
}

void Preenche(QLineEdit* caixa, const QString& texto) {
    caixa->setFocus();
    QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(caixa, Qt::Key_Delete);
    EscreveEm(caixa, texto);
}

void Marca(QAbstractButton* b, bool marcado) {
    if (b->isChecked() != marcado)
        CliqueRapido(b, b->rect().center());
}

void EscreveEm(QWidget* caixa, const QString& texto) {
    // As on a Brazilian keyboard, the accented letters through the input method.
    for (const QChar ch : texto)
        for (const auto& t : TeclasAbnt2(ch, Composicao::MetodoEntrada))
            if (caixa)
                DigitaAbnt2(caixa, t);
}

void Passeio::Escreve(const QString& texto) {
    // Whatever takes the keys after each one takes the next.
    for (const QChar ch : texto)
        for (const auto& t : TeclasAbnt2(ch, Composicao::MetodoEntrada))
            if (QWidget* f = Foco())
                DigitaAbnt2(f, t);
}

bool Passeio::CelulaAlcancavel(int r, int c) const {
    const std::optional<Folha> ativa = Ativa();
    if (!ativa)
        return false;
    const Celvix& g = *Grade(*ativa);
    if (r < 1 || r >= g.jvk_Rows() || c < 1 || c >= g.jvk_Cols())
        return false;
    const QTableView* v = g.jvk_oFlexGrid->view();
    const QWidget* vista = v->viewport();
    if ((QRegion(vista->rect()) - vista->visibleRegion()).isEmpty())
        return true;
    g.jvk_oFlexGrid->flushView();
    const QRect celula = v->visualRect(v->model()->index(r, c));
    return vista->rect().contains(celula) && !(QRegion(celula) & vista->visibleRegion()).isEmpty();
}

bool Passeio::ClicaCelula(int r, int c, int vezes, Qt::KeyboardModifiers mods) {
    const std::optional<Folha> ativa = Ativa();
    if (!ativa)
        return false;
    Celvix& g = *Grade(*ativa);
    if (r < 1 || r >= g.jvk_Rows() || c < 1 || c >= g.jvk_Cols() || g.jvk_GetColWidth(c) == 0)
        return false;
    QTableView* v = g.jvk_oFlexGrid->view();
    g.jvk_oFlexGrid->flushView();
    v->scrollTo(v->model()->index(r, c));
    // Where the user sees the cell: a window partly beyond the work area, or under another one,
    // shows only part of it, and a click elsewhere lands on what lies there.
    const QRegion vista = QRegion(v->visualRect(v->model()->index(r, c)) & v->viewport()->rect()) &
                          v->viewport()->visibleRegion();
    if (vista.isEmpty())
        return false;
    const QRect celula = *vista.begin();
    if (vezes == 1) {
        // A list's drop-down open takes the first click, which only closes it: the user clicks
        // again.
        if (QApplication::activePopupWidget())
            CliqueRapido(v->viewport(), celula.center());
        CliqueRapido(v->viewport(), celula.center(), mods);
        return true;
    }
    // A double click through the window system, as a mouse gives it: the second press comes
    // with the double click's own event. A dialog the first click opened takes the second.
    const qsizetype dialogos = ui.dialogs.size();
    EnfileiraClique(v->viewport(), celula.center());
    QCoreApplication::processEvents();
    for (int i = 1; i < vezes && ui.dialogs.size() == dialogos; ++i) {
        EnfileiraCliqueEmSeguida(v->viewport(), celula.center());
        QCoreApplication::processEvents();
    }
    return true;
}

bool Passeio::PodeClicarBotao(const QString& banda, const QString& chave) const {
    QAction* a = w->Botao(banda, chave);
    const auto* tb = w->findChild<QToolBar*>(banda);
    QWidget* b = a && tb ? tb->widgetForAction(a) : nullptr;
    return b && b->isVisible() && b->isEnabled() && a->isEnabled();
}

bool Passeio::ClicaBotao(const QString& banda, const QString& chave) {
    if (!PodeClicarBotao(banda, chave))
        return false;
    QWidget* b = w->findChild<QToolBar*>(banda)->widgetForAction(w->Botao(banda, chave));
    // A list's drop-down left open closes as the press lands outside it, and the press goes on
    // to the button, as a mouse's does: a click sent to the button alone would leave it open.
    if (QWidget* lista = QApplication::activePopupWidget(); lista && !qobject_cast<QMenu*>(lista))
        lista->close();
    // Left of a drop-down button's arrow, through the window system as every click of the walk
    // goes: one clock for all, so that two clicks make a double click only where the walk means
    // one.
    CliqueRapido(b, QPoint(b->width() / 3, b->height() / 2));
    return true;
}

bool Passeio::PodeEscolherMenu(const QString& nome) const {
    for (const ItemMenuDef* item = ItemMenuPorNome(nome.toLatin1().constData()); item;
         item = item->pai ? ItemMenuPorNome(item->pai) : nullptr) {
        const QAction* a = w->Menu(QString::fromLatin1(item->nome));
        if (!a || !a->isVisible() || !a->isEnabled())
            return false;
    }
    return ItemMenuPorNome(nome.toLatin1().constData()) != nullptr;
}

bool Passeio::EscolheMenu(const QString& nome, bool porTeclas) {
    if (!PodeEscolherMenu(nome))
        return false;
    if (!porTeclas) {
        w->Menu(nome)->trigger();
        return true;
    }
    // The menus from the menu bar down to the item.
    QList<QAction*> caminho;
    for (const ItemMenuDef* item = ItemMenuPorNome(nome.toLatin1().constData()); item;
         item = item->pai ? ItemMenuPorNome(item->pai) : nullptr)
        caminho.prepend(w->Menu(QString::fromLatin1(item->nome)));
    const QChar letra = LetraDoMenu(caminho.first()->text());
    if (letra.isNull()) {
        erroDoPasso = QStringLiteral("the menu \"%1\" has no letter").arg(caminho.first()->text());
        return true;
    }
    Tecla(Qt::Key(Qt::Key_A + (letra.unicode() - u'A')), Qt::AltModifier, QString(letra.toLower()));
    const auto aberto = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    // Two menus may share a letter: the arrows go on to the one wanted.
    const int menus = int(w->menuBar()->actions().size());
    for (int i = 0; i < menus && aberto() && aberto()->menuAction() != caminho.first(); ++i)
        Tecla(Qt::Key_Right);
    for (int nivel = 1; nivel < caminho.size(); ++nivel) {
        QMenu* menu = aberto();
        if (!menu || menu->menuAction() != caminho[nivel - 1]) {
            erroDoPasso = QStringLiteral("Alt+%1 and the arrows did not open the menu \"%2\"")
                              .arg(letra)
                              .arg(caminho[nivel - 1]->text());
            break;
        }
        for (qsizetype i = 0; i <= menu->actions().size() && menu->activeAction() != caminho[nivel];
             ++i)
            Tecla(Qt::Key_Down);
        if (menu->activeAction() != caminho[nivel]) {
            erroDoPasso = QStringLiteral("Down never reached \"%1\" in the menu \"%2\"")
                              .arg(caminho[nivel]->text(), menu->title());
            break;
        }
        // Right opens a menu inside, Enter chooses the item.
        Tecla(nivel + 1 < caminho.size() ? Qt::Key_Right : Qt::Key_Return);
    }
    FechaMenus();
    return true;
}

void Passeio::FechaMenus() {
    // Esc closes each open menu, and once more leaves the menu bar for where the keys were.
    for (int i = 0; i < 6 && qobject_cast<QMenu*>(QApplication::activePopupWidget()); ++i)
        Tecla(Qt::Key_Escape);
    if (qobject_cast<QMenuBar*>(QApplication::focusWidget()))
        Tecla(Qt::Key_Escape);
}

QAction* Passeio::EntradaNovo(const QString& chave) const {
    if (!PodeClicarBotao(QStringLiteral("tbarItens"), QStringLiteral("NOVO")))
        return nullptr;
    QAction* novo = w->Botao(QStringLiteral("tbarItens"), QStringLiteral("NOVO"));
    for (QAction* a : novo->menu()->actions())
        if (a->property("Key").toString() == chave && a->isVisible() && a->isEnabled())
            return a;
    return nullptr;
}

bool Passeio::EscolheNovo(const QString& chave) {
    QAction* a = EntradaNovo(chave);
    if (a)
        a->trigger();
    return a != nullptr;
}

bool Passeio::ClicaNoArvore(const QString& chave) {
    if (w->panZUV->isHidden() &&
        !ClicaBotao(QStringLiteral("tBarFile"), QStringLiteral("TreeView")))
        return false;
    QTreeWidgetItem* no = nullptr;
    for (QTreeWidgetItemIterator it(w->trvEstudo); *it && !no; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == chave)
            no = *it;
    if (!no)
        return false;
    for (QTreeWidgetItem* pai = no->parent(); pai; pai = pai->parent())
        pai->setExpanded(true);
    w->trvEstudo->scrollToItem(no);
    const QRect r = w->trvEstudo->visualItemRect(no);
    if (r.isEmpty())
        return false;
    // Its press and release together, as a touchpad's tap gives them. A list's drop-down open
    // takes the first click, which only closes it: the user clicks again.
    if (QApplication::activePopupWidget())
        CliqueRapido(w->trvEstudo->viewport(), r.center());
    CliqueRapido(w->trvEstudo->viewport(), r.center());
    return true;
}

bool Passeio::NoArvorePorTeclas(const QString& chave) {
    QTreeWidget* arvore = w->trvEstudo;
    QTreeWidgetItem* no = nullptr;
    for (QTreeWidgetItemIterator it(arvore); *it && !no; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == chave)
            no = *it;
    if (!no)
        return false;
    // Exibir › Estrutura do Estudo shows the tree's panel.
    if (w->panZUV->isHidden() &&
        (!EscolheMenu(QStringLiteral("mnuExibirEstrutura"), true) || !erroDoPasso.isEmpty()))
        return !erroDoPasso.isEmpty();
    if (!arvore->isVisible()) {
        erroDoPasso = QStringLiteral("Exibir › Estrutura do Estudo did not show the study tree");
        return true;
    }
    // Tab goes round the main window's controls to the tree (a sheet keeps its Tab).
    for (int i = 0; i < 8 && !arvore->hasFocus(); ++i)
        Tecla(Qt::Key_Tab);
    if (!arvore->hasFocus()) {
        erroDoPasso = QStringLiteral("Tab never reached the study tree; the keys go to %1")
                          .arg(DestinoDasTeclas());
        return true;
    }
    // From the top, down the shown nodes, a closed branch on the way opened by Right.
    Tecla(Qt::Key_Home);
    for (int i = 0; i < 60 && arvore->currentItem() != no; ++i) {
        QTreeWidgetItem* atual = arvore->currentItem();
        bool acima = false;
        for (QTreeWidgetItem* pai = no->parent(); pai && !acima; pai = pai->parent())
            acima = pai == atual;
        Tecla(acima && !atual->isExpanded() ? Qt::Key_Right : Qt::Key_Down);
        if (arvore->currentItem() == atual && !(acima && atual->isExpanded()))
            break;
    }
    if (arvore->currentItem() != no) {
        erroDoPasso =
            QStringLiteral("the arrows never reached the tree's node \"%1\"").arg(no->text(0));
        return true;
    }
    Tecla(Qt::Key_Return);
    return true;
}

bool Passeio::EscolheJanela(QWidget* janela) {
    auto* menu = qobject_cast<QMenu*>(w->Menu(QStringLiteral("mnuJanela"))->menu());
    const auto subs = w->mdiArea->subWindowList();
    if (!menu || !janela)
        return false;
    // The frame fills its window list as the menu bar reaches "Janela".
    emit w->menuBar()->hovered(menu->menuAction());
    emit menu->aboutToShow();
    const auto entradas = menu->actions();
    for (int i = 0; i < subs.size() && i < entradas.size(); ++i)
        if (subs[i]->widget() == janela) {
            entradas[i]->trigger();
            return true;
        }
    return false;
}

void Passeio::Reativa(QWidget* ativaAntes) {
    // The window system's own word on the activation comes first, and windows closed go, as
    // once back in the event loop.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (QApplication::activeWindow() != w.get()) {
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
    }
    for (QMdiSubWindow* sub : w->mdiArea->subWindowList())
        if (!w->mdiArea->activeSubWindow() && sub->widget() == ativaAntes)
            w->mdiArea->setActiveSubWindow(sub);
}

// ---- the walks ----

void Passeio::SemeiaGuias() {
    // Every column gets banks 1 to 4 (parameters and guide words of a deviation, a hazard's
    // classes ...), each with two entries, so that each picker has something to offer.
    cls_Database& db = *gEstudo->Database;
    static const char* const entradas[][2] = {
        {"Pressão", "Nível"}, {"Mais", "Menos"}, {"Vazamento", "Ruptura"}, {"Calor", "Ruído"}};
    Recordset rst;
    QStringList colunas;
    db.OpenRst(rst, "select esco_pkey from EstudoColuna");
    for (; rst && !rst->eof(); rst->moveNext())
        colunas << rst->value(0).toString();
    for (const QString& coluna : colunas)
        for (int banco = 1; banco <= 4; ++banco) {
            QString chave = coluna + QString::number(banco);
            if (db.GetField("count(*)", "Guia", "guia_Pkey = ?", {chave}).toInt() == 0)
                ASSERT_TRUE(mod_Metodologia::SalvaGuia(db, coluna, QString::number(banco),
                                                       QStringLiteral("Banco"), chave));
            for (const char* e : entradas[banco - 1])
                ASSERT_TRUE(mod_Metodologia::SalvaGuiaItem(db, chave, QString::fromUtf8(e)));
        }
    if (GetParam() != 4)
        return;
    // FMEA: failure categories, and an equipment item with two failure modes.
    const QString categoria = MetodologiaAtual()->RetornaPkeyCampo(6);
    for (const char* c : {"A", "B", "C"})
        ASSERT_TRUE(mod_Metodologia::SalvaCategoria(db, categoria, QString::fromLatin1(c),
                                                    QStringLiteral("Falha %1").arg(c),
                                                    QStringLiteral("Categoria %1").arg(c)));
    if (db.GetField("count(*)", "ModosFalha_Template", "mote_Pkey = '99'").toInt() == 0)
        ASSERT_TRUE(db.sqlExec("insert into ModosFalha_Template (mote_Pkey, mote_Desc) "
                               "values ('99', 'Passeio')"));
    ASSERT_TRUE(db.sqlExec("insert into ModosFalha_Equipamento (moeq_Pkey, moeq_mote_Fkey, "
                           "moeq_Sequen, moeq_Desc) values ('99001', '99', '001', 'Bomba')"));
    ASSERT_TRUE(db.sqlExec("insert into ModosFalha (mofa_Pkey, mofa_moeq_fkey, mofa_Sequen, "
                           "mofa_Desc) values ('99001001', '99001', '001', 'Vazamento'), "
                           "('99001002', '99001', '002', 'Travamento')"));
}

QString Passeio::Extensao(int iTipo) {
    static const char* const extensoes[] = {"", "zuv", "zuv", "pha", "fme", "hac", "whf", "chl"};
    return QString::fromLatin1(extensoes[iTipo]);
}

void Passeio::Prepara(const QString& nome) {
    DescartaPlanilhas();
    if (gEstudo->EstudoAtual() != 0)
        gEstudo->FecharEstudo();
    // Each walk starts from the same desk, whatever the one before left: the main window at its
    // size with its panel, an empty clipboard. A seed then replays alone what it did after others.
    w->showNormal();
    w->resize(1580, 980);
    w->MostraPainel(true);
    QGuiApplication::clipboard()->clear();
    QApplication::processEvents();
    // The cost analysis the walks open, its rows as each walk first finds them: the models
    // database outlives the studies.
    for (const char* sql :
         {"DELETE FROM custos_pessoas", "DELETE FROM custos_organizacao", "DELETE FROM Custos",
          "INSERT INTO Custos VALUES ('0001', 'Planta do passeio', 'Unidade 1', 'Análise')",
          "INSERT INTO custos_pessoas (cupe_pkey, cupe_cuto_fkey, cupe_sequen, cupe_desc, "
          "cupe_Periodo, cupe_Custo) VALUES ('000101', '0001', '01', 'Engenheira', 8, 120), "
          "('000102', '0001', '02', 'Técnico', 4, 80)",
          "INSERT INTO custos_organizacao (cuor_pkey, cuor_cuto_fkey, cuor_sequen, cuor_desc, "
          "cuor_custo) VALUES ('000101', '0001', '01', 'Sala de reunião', 300), "
          "('000102', '0001', '02', 'Cópias', 45)"})
        ASSERT_TRUE(gZuv->Database.sqlExec(QString::fromUtf8(sql))) << sql;
    static QHash<QString, QString> modelos; // methodology and program folder -> model study
    const QString chaveModelo = QString::number(GetParam()) + folder.path();
    const QString extensao = Extensao(GetParam());
    if (!modelos.contains(chaveModelo)) {
        const QString modelo =
            folder.file(QStringLiteral("modelo-%1.%2").arg(GetParam()).arg(extensao));
        ASSERT_NO_FATAL_FAILURE(CriaEstudoCompleto(modelo, GetParam(), setor));
        ASSERT_NO_FATAL_FAILURE(SemeiaGuias());
        gEstudo->FecharEstudo();
        ComandoFixture::Abre(modelo);
        ClicaNo(QStringLiteral("DE") + setor);
        frmCadItens* itens = Itens();
        ASSERT_NE(itens, nullptr);
        Celvix& g = *itens->flxItem;
        for (const char* texto : {"Um", "Dois", "Três"}) {
            qint16 row = 0;
            ASSERT_TRUE(itens->NovoItem(row, false));
            for (qint16 c = 1; c < g.jvk_Cols(); ++c)
                if (g.jvk_GetColWidth(c) > 0 && g.jvk_GetControl(c) == CelvixLib::Control_TextBox)
                    g.jvk_SetValue(row, c, QString::fromUtf8(texto) + QStringLiteral(" %1").arg(c));
        }
        ASSERT_TRUE(itens->SalvaItens());
        ClicaNo(QStringLiteral("RS") + setor);
        frmResultados* res = Res();
        ASSERT_NE(res, nullptr);
        ASSERT_EQ(res->flxItem->jvk_Rows(), 4);
        for (qint16 r = 1; r <= 2; ++r)
            for (qint16 c = 1; c < res->flxItem->jvk_Cols(); ++c)
                if (res->flxItem->jvk_GetControl(c) == CelvixLib::Control_TextBox &&
                    res->flxItem->jvk_GetColWidth(c) > 0)
                    res->flxItem->jvk_SetValue(r, c, QStringLiteral("Concluída %1").arg(r));
        ASSERT_TRUE(res->SalvaDadosResultado());
        DescartaPlanilhas();
        gEstudo->FecharEstudo();
        modelos.insert(chaveModelo, modelo);
    }
    path = folder.file(nome + '.' + extensao);
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(modelos.value(chaveModelo), path));
    ComandoFixture::Abre(path);
    setor = SetoresDoArquivo().value(0);
    ASSERT_TRUE(ClicaNoArvore(QStringLiteral("RS") + setor));
    ASSERT_TRUE(ClicaNoArvore(QStringLiteral("DE") + setor));
    ASSERT_NE(Itens(), nullptr);
    ASSERT_NE(Res(), nullptr);
    colunasResultado.clear();
    const Celvix& g = *Grade(Folha::Itens);
    for (int c = 1; c < g.jvk_Cols(); ++c)
        if (TipoSomenteResultado(GetParam(), g.jvk_GetHideValue2(0, qint16(c))))
            colunasResultado << g.jvk_GetHideValue(0, qint16(c)).toUpper();
    ocultasResultados.clear();
    const Celvix& res = *Grade(Folha::Resultados);
    for (int c = 0; c < res.jvk_Cols(); ++c)
        if (res.jvk_GetColWidth(qint16(c)) == 0)
            ocultasResultados << res.jvk_GetHideValue(0, qint16(c)).toUpper();
    ASSERT_FALSE(colunasResultado.isEmpty());
    arquivos = 0;
    textosAnteriores.clear();
    for (auto& c : celulaDoUsuario)
        c.reset();
    for (auto& v : vistaDoUsuario)
        v.reset();
    soTeclas = 0;
    teclasNoPainel = nullptr;
    ui.clear();
}

QString Passeio::DaUmPasso(Passo& p, const QString& onde) {
    // The event loop between two steps: the bands laid out, the windows shown.
    QApplication::processEvents();
    erroDoPasso.clear();
    esperadas.clear();
    exigidas.clear();
    mensagens.clear();
    salvas.clear();
    respostas = refazendo ? p.respostas : QList<QStringList>();
    if (!refazendo)
        p.respostas.clear();
    gPassos = (feitos.join('\n') + QStringLiteral("\n%1. %2 (%3: the walk died here)\n")
                                       .arg(feitos.size() + 1)
                                       .arg(p.Texto(), onde))
                  .toStdString();
    const RetratoFolha itensAntes = Retrata(Folha::Itens);
    const RetratoFolha resAntes = Retrata(Folha::Resultados);
    fechandoItens.reset();
    fechandoRes.reset();
    fechandoAgora = nullptr;
    for (Folha f : kFolhas)
        if (QWidget* janela = Janela(f))
            janela->installEventFilter(&vigia);
    const QString revisaoAntes =
        RevisaoAberta() ? QString() : gEstudo->PkeyRevisao() + '\n' + Revisao();
    QWidget* ativaAntes =
        w->mdiArea->activeSubWindow() ? w->mdiArea->activeSubWindow()->widget() : nullptr;
    const std::optional<Folha> oculta =
        Ativa() && ForaDeVista(*Ativa()) ? Ativa() : std::optional<Folha>();
    const RetratoFolha ocultaAntes = oculta ? Retrata(*oculta) : RetratoFolha();
    passoAtual = &p;
    const bool feito = Executa(p);
    passoAtual = nullptr;
    Reativa(ativaAntes);
    // The view stays where the user's scroll put it.
    if (const QString erro = RegraDaRolagem(); erroDoPasso.isEmpty())
        erroDoPasso = erro;
    // Typing lands only where the user sees it: a sheet out of sight that stays so takes none.
    if (oculta && (p.verbo == u"key" || p.verbo == u"type") && erroDoPasso.isEmpty() &&
        Janela(*oculta) == ativaAntes && ForaDeVista(*oculta)) {
        const RetratoFolha agora = Retrata(*oculta);
        if (agora.linhas != ocultaAntes.linhas || agora.editando != ocultaAntes.editando)
            erroDoPasso = QStringLiteral("the %1, out of sight, took what was typed: %2")
                              .arg(Nome(*oculta), Conteudo(*Grade(*oculta)));
    }
    // Where the user's own moves put the current cell of the sheet in front (a step taken
    // between two typings among them). Início and Fim da Planilha move no cell: they scroll, as
    // the wheel does.
    const QString verbo = p.verbo == u"type-across" ? p.arg(2) : p.verbo;
    const bool movida = verbo == u"key" || verbo == u"click" || verbo == u"dclick" ||
                        verbo == u"pick" || verbo == u"find" || verbo == u"caption" ||
                        verbo == u"number" || verbo == u"type-break";
    if (const std::optional<Folha> ativa = Ativa(); movida && ativa) {
        qint16 row = 0, col = 0;
        Grade(*ativa)->jvk_ReturnPosition(row, col);
        celulaDoUsuario[int(*ativa)] = CelulaDoUsuario{Grade(*ativa), int(row), int(col)};
    }
    // A view the user scrolled away from the current cell. A window restored or resized is no
    // scroll: a view made smaller keeps its current cell in sight.
    for (Folha f : kFolhas)
        if (Celvix* g = Grade(f); g && RolagemDoUsuario(p) && Ativa() == f) {
            qint16 row = 0, col = 0;
            g->jvk_ReturnPosition(row, col);
            vistaDoUsuario[int(f)] = CelulaDoUsuario{g, int(row), int(col)};
        }
    // The study panel holds the keys a click gave it until they go elsewhere.
    if (FocoNaFolha() || Foco() != teclasNoPainel)
        teclasNoPainel = nullptr;
    // A step the user could not take is no step.
    if (!feito && erroDoPasso.isEmpty())
        erroDoPasso = QStringLiteral("the step could not be taken");
    if (erroDoPasso.isEmpty() && !respostas.isEmpty())
        erroDoPasso = QStringLiteral("the step met no box or dialog for its answer \"%1\"")
                          .arg(respostas.first().join(' '));
    for (const QString& e : std::as_const(exigidas))
        if (erroDoPasso.isEmpty() &&
            std::none_of(mensagens.cbegin(), mensagens.cend(),
                         [&e](const Mensagem& m) { return m.texto.startsWith(e); }))
            erroDoPasso = QStringLiteral("the step showed no message \"%1\"").arg(e);
    const QString folha = Ativa() ? NomeCurto(*Ativa()) : QStringLiteral("no sheet");
    feitos << QStringLiteral("%1. %2 [%3]").arg(feitos.size() + 1).arg(p.Texto(), folha);
    literais << QStringLiteral("        %1, // %2").arg(Literal(p.Texto())).arg(feitos.size());
    gPassos = feitos.join('\n').toStdString() + '\n';
    if (qEnvironmentVariableIsSet("ZUVKEL_WALK_LOG"))
        if (const std::optional<Folha> ativa = Ativa()) {
            qint16 row = 0, col = 0;
            Grade(*ativa)->jvk_ReturnPosition(row, col);
            // Where the view stands: its scroll bars' values over their ends, and its size.
            const QTableView* v = Grade(*ativa)->jvk_oFlexGrid->view();
            const QScrollBar *h = v->horizontalScrollBar(), *vb = v->verticalScrollBar();
            fprintf(stderr, "%s (%d,%d) view %d/%d,%d/%d %dx%d%s%s\n  %s\n",
                    qPrintable(feitos.last()), row, col, h->value(), h->maximum(), vb->value(),
                    vb->maximum(), v->viewport()->width(), v->viewport()->height(),
                    Grade(*ativa)->IsEditing() ? " editing" : "",
                    FocoNaFolha() ? "" : qPrintable(" keys to " + DestinoDasTeclas()),
                    qPrintable(Conteudo(*Grade(*ativa))));
        }
    return erroDoPasso.isEmpty() ? Regras(itensAntes, resAntes, revisaoAntes) : erroDoPasso;
}

bool Passeio::Caminha(int seed, int passos) {
    // The methodology mixed into the seed: the seven walks of one seed go their own ways from
    // the first step, and the seed printed with a failure still replays its walk.
    std::seed_seq mistura{seed, GetParam()};
    rng.seed(mistura);
    semente = QString::number(seed);
    Prepara(QStringLiteral("passeio-%1-%2").arg(GetParam()).arg(seed));
    if (testing::Test::HasFatalFailure())
        return false;
    refazendo = false;
    feitos.clear();
    literais.clear();
    const QString onde = QStringLiteral("methodology %1, seed %2").arg(GetParam()).arg(seed);
    for (int i = 0; i < passos; ++i) {
        Passo p = SorteiaPasso();
        if (const QString erro = DaUmPasso(p, onde); !erro.isEmpty()) {
            ADD_FAILURE() << onde.toStdString() << ", step " << i + 1 << ": " << Visivel(erro)
                          << "\nreplay with ZUVKEL_WALK_SEED=" << seed
                          << " ZUVKEL_WALK_STEPS=" << i + 1 << "; the steps:\n"
                          << gPassos << "as a kept walk:\n"
                          << literais.join('\n').toStdString() << '\n';
            return false;
        }
    }
    return true;
}

bool Passeio::Refaz(std::span<const char* const> linhas, const std::function<void()>& antes) {
    rng.seed(1);
    semente = QStringLiteral("k");
    Prepara(QStringLiteral("caso-%1").arg(GetParam()));
    if (testing::Test::HasFatalFailure())
        return false;
    if (antes) {
        antes();
        if (testing::Test::HasFatalFailure())
            return false;
    }
    refazendo = true;
    feitos.clear();
    literais.clear();
    const QString onde = QStringLiteral("methodology %1, kept walk").arg(GetParam());
    for (size_t i = 0; i < linhas.size(); ++i) {
        std::optional<Passo> p = Passo::Le(QString::fromUtf8(linhas[i]));
        if (!p) {
            ADD_FAILURE() << "step " << i + 1 << " is no step: " << linhas[i];
            return false;
        }
        if (const QString erro = DaUmPasso(*p, onde); !erro.isEmpty()) {
            ADD_FAILURE() << onde.toStdString() << ", step " << i + 1 << ": " << Visivel(erro)
                          << "\nthe steps:\n"
                          << gPassos;
            return false;
        }
    }
    return true;
}

void Passeio::Espera(std::initializer_list<const char*> textos) {
    for (const char* t : textos)
        esperadas << QString::fromUtf8(t);
}

void Passeio::Espera(const QString& texto) {
    esperadas << texto;
}

void Passeio::Exige(const QString& texto) {
    esperadas << texto;
    exigidas << texto;
}

} // namespace zk::test
