// The walk's steps through windows: bringing a sheet forward, the study tree (another sector's
// sheets), closing a sheet window, reloading the study, a new sector, the revisions (closing
// one, opening the next, looking at a closed one), save-as and compaction.
#include "tests/walk/Passeio.h"

#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "platform/ui/MsgBox.h"
#include "shell/frmCompacta.h"
#include "team_cost/forms/frmCusto.h"
#include "team_cost/forms/frmListaMembrosCadastro.h"
#include "tests/support/OutputFiles.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmDataFinalRevisao.h"
#include "worksheet/forms/frmFolhaRosto.h"
#include "worksheet/forms/frmResultados.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace zk::test {

using CelvixLib::Celvix;

int Passeio::RevisoesNoArquivo(bool fechadas) const {
    return gEstudo->Database
        ->GetField("count(*)", "Revisao", fechadas ? "revi_fechado <> 0" : "revi_fechado = 0")
        .toInt();
}

std::optional<Passo> Passeio::SorteiaJanela() {
    const QStringList setores = SetoresDoArquivo();
    const int revisoes = w->cboRevisao->count();
    // Back to the open revision, most of the time, once a closed one was looked at.
    if (!RevisaoAberta() && revisoes > 0 && Sorteia(3) == 0)
        return Passo{"revision", {QString::number(revisoes - 1)}, {}};
    // Reloading, save-as and compaction take the longest (each opens files, whose key takes its
    // time): rarer than a user's other window steps.
    int sorte = Sorteia(344);
    // The keys' roads to a sheet: Navegar's items, Ir para o Setor, the tree.
    if ((sorte -= 20) < 0)
        return Passo{
            "menu", {Sorteia(2) ? "mnuNavegarDadosEstudo" : "mnuNavegarResultados", "keys"}, {}};
    if ((sorte -= 10) < 0)
        return Passo{"sector-go", {}, {}};
    if ((sorte -= 15) < 0)
        return Passo{"tree-keys",
                     {Sorteia(2) ? "DE" : "RS", setores.value(Sorteia(int(setores.size())))},
                     {}};
    if ((sorte -= 50) < 0) {
        const Folha f = Custo() && Sorteia(3) == 0 ? Folha::Custo
                        : Sorteia(2)               ? Folha::Itens
                                                   : Folha::Resultados;
        // An icon in front is brought back by its own entry.
        if (Janela(f) && (Ativa() != f || ForaDeVista(f)))
            return Passo{"window", {NomeCurto(f)}, {}};
        if (f == Folha::Custo)
            return std::nullopt;
        const QString setorDa =
            Janela(f) ? SetorDa(f) : setores.value(Sorteia(int(setores.size())));
        return Passo{"tree", {f == Folha::Itens ? "DE" : "RS", setorDa}, {}};
    }
    if ((sorte -= 40) < 0)
        return Passo{
            "tree", {Sorteia(2) ? "DE" : "RS", setores.value(Sorteia(int(setores.size())))}, {}};
    // The study panel's other clicks, double clicks and wheel.
    if ((sorte -= 40) < 0)
        return SorteiaPainelDoEstudo();
    if ((sorte -= 25) < 0) {
        if (!Ativa())
            return std::nullopt;
        return Passo{"close", {NomeCurto(*Ativa())}, {}};
    }
    // A cost analysis's sheet, people's or the organisation's, by Ferramentas or the band.
    if ((sorte -= 12) < 0)
        return Passo{
            "cost", {Sorteia(2) ? "pessoas" : "organizacao", Sorteia(2) ? "menu" : "button"}, {}};
    if ((sorte -= 10) < 0)
        return Passo{"reload", {Sorteia(2) ? "results-first" : "items-first"}, {}};
    if ((sorte -= 20) < 0) {
        if (setores.size() >= 3)
            return std::nullopt;
        return Passo{
            "sector-new",
            {QStringLiteral("Setor %1 ").arg(setores.size() + 1) + Palavras().section(' ', 0, 0)},
            {}};
    }
    if ((sorte -= 12) < 0)
        return Passo{"revision-close", {}, {}};
    if ((sorte -= 12) < 0)
        return Passo{"revision-new", {}, {}};
    if ((sorte -= 26) < 0) {
        if (revisoes < 2)
            return std::nullopt;
        return Passo{"revision", {QString::number(Sorteia(revisoes))}, {}};
    }
    // The main window's size and state, the study panel, an export.
    if ((sorte -= 12) < 0)
        return SorteiaPrincipal();
    if ((sorte -= 12) < 0)
        return SorteiaPainel();
    if ((sorte -= 3) < 0)
        return SorteiaExportacao();
    // The roads that close every sheet at once, with something unsaved.
    if ((sorte -= 10) < 0)
        return SorteiaFechamento();
    if ((sorte -= 4) < 0)
        return Passo{"save-as",
                     {QStringLiteral("copia-%1-%2.%3")
                          .arg(semente)
                          .arg(arquivos + 1)
                          .arg(QFileInfo(path).suffix())},
                     {}};
    if ((sorte -= 2) < 0)
        return Passo{"compact", {}, {}};
    return std::nullopt;
}

bool Passeio::ExecutaJanela(Passo& p) {
    // A sheet that closes asks about what it holds unsaved.
    if (p.verbo != u"window" && p.verbo != u"sector-new" && p.verbo != u"compact")
        Espera({kPerguntaItens, kPerguntaResultados, kPerguntaItensSetor, kPerguntaResultadosSetor,
                kPerguntaCusto});
    if (p.verbo == u"menu") {
        Navega(p);
        return true;
    }
    if (p.verbo == u"sector-go") {
        IrParaSetor();
        return true;
    }
    if (p.verbo == u"tree-keys")
        return ArvorePorTeclas(p);
    if (p.verbo == u"window") {
        const Folha f = FolhaDe(p.arg(0));
        if (!EscolheJanela(Janela(f)))
            return false;
        if (ForaDeVista(f))
            erroDoPasso = QStringLiteral("Janela left the %1 out of sight").arg(Nome(f));
        return true;
    }
    if (p.verbo == u"tree")
        return ClicaNoArvore(p.arg(0) + p.arg(1));
    if (p.verbo == u"cost")
        return AbreCusto(p);
    if (p.verbo == u"close") {
        const Folha f = FolhaDe(p.arg(0));
        if (Ativa() != f)
            return false;
        // Closed by the user with unsaved data, a sheet asks first.
        if (!Salva(f))
            Exige(QString::fromUtf8(f == Folha::Resultados ? kPerguntaResultados
                                    : f == Folha::Custo    ? kPerguntaCusto
                                                           : kPerguntaItens));
        // The close box of the active sheet's window.
        w->mdiArea->closeActiveSubWindow();
        return true;
    }
    if (p.verbo == u"reload") {
        Recarrega(p);
        return true;
    }
    if (p.verbo == u"sector-new") {
        NovoSetor(p);
        return true;
    }
    if (p.verbo == u"revision-close") {
        FechaRevisao(p);
        return true;
    }
    if (p.verbo == u"revision-new") {
        const int antes = w->cboRevisao->count();
        // A new revision waits until every revision is closed.
        const bool aberta = RevisoesNoArquivo(false) > 0;
        if (aberta)
            Exige("Existe um revisão em aberto, feche-a antes de abrir uma nova revisão.");
        if (!EscolheMenu("mnuEstudoRevisaoAbrir"))
            return false;
        // With every revision closed and the sheets gone (none kept by its question, a cost
        // sheet's included), a new one is the current one.
        if (!aberta && !Janela(Folha::Itens) && !Janela(Folha::Resultados) && !Custo() &&
            (w->cboRevisao->count() != antes + 1 || !RevisaoAberta()) && erroDoPasso.isEmpty())
            erroDoPasso = QStringLiteral("no new revision was opened");
        return true;
    }
    if (p.verbo == u"revision") {
        const int i = p.num(0);
        if (i < 0 || i >= w->cboRevisao->count())
            return false;
        // The user picks the revision from the selector's list.
        return FechaTodas(QStringLiteral("the revision chosen from the list"), [&] {
            w->cboRevisao->setCurrentIndex(i);
            emit w->cboRevisao->activated(i);
            return true;
        });
    }
    if (p.verbo == u"study-close" || p.verbo == u"study-open")
        return FechaOuAbreEstudo(p);
    if (p.verbo == u"save-as") {
        SalvaComo(p);
        return true;
    }
    if (p.verbo == u"compact") {
        Compacta();
        return true;
    }
    return false;
}

namespace {

const char* const kSemSetor = "Não há nenhum setor selecionado.";

} // namespace

bool Passeio::Mantida(Folha f) const {
    return std::any_of(mensagens.cbegin(), mensagens.cend(), [f](const Mensagem& m) {
        return PerguntaDa(f, m.texto) && m.resposta != ui::vbYes;
    });
}

void Passeio::ExigeFolha(Folha f, const QString& setorDela) {
    // A sheet kept open by its question stays as it was.
    if (Mantida(f))
        return;
    if (erroDoPasso.isEmpty() && (Ativa() != f || SetorDa(f) != setorDela))
        erroDoPasso =
            QStringLiteral("the %1 of sector %2 is not the active window").arg(Nome(f), setorDela);
    // A sheet the user chose comes back from an icon.
    if (erroDoPasso.isEmpty() && ForaDeVista(f))
        erroDoPasso = QStringLiteral("the %1 the user chose is out of sight").arg(Nome(f));
}

void Passeio::Navega(const Passo& p) {
    const Folha f = p.arg(0) == u"mnuNavegarResultados" ? Folha::Resultados : Folha::Itens;
    // The current sector's sheet, or the refusal when no sector is current.
    const QString atual = gEstudo->PkeySetor().trimmed();
    if (atual.isEmpty())
        Exige(QString::fromUtf8(kSemSetor));
    if (EscolheMenu(p.arg(0), p.arg(1) == u"keys") && !atual.isEmpty())
        ExigeFolha(f, atual);
}

void Passeio::IrParaSetor() {
    setorEscolhido.reset();
    const qsizetype dialogos = ui.dialogs.size();
    Tecla(Qt::Key_F2);
    if (!erroDoPasso.isEmpty())
        return;
    if (ui.dialogs.size() == dialogos || ui.dialogs.last() != u"frmSetor") {
        erroDoPasso = QStringLiteral("F2 did not open \"Setores Disponíveis\"");
        return;
    }
    // The open sheets go first; one kept by its question keeps the sector as it was.
    if (std::any_of(std::begin(kFolhas), std::end(kFolhas), [this](Folha f) { return Mantida(f); }))
        return;
    if (setorEscolhido && gEstudo->PkeySetor() != *setorEscolhido)
        erroDoPasso =
            QStringLiteral("Ir para o Setor chose sector %1, the current sector is \"%2\"")
                .arg(*setorEscolhido, gEstudo->PkeySetor());
}

bool Passeio::ArvorePorTeclas(const Passo& p) {
    if (!NoArvorePorTeclas(p.arg(0) + p.arg(1)))
        return false;
    if (erroDoPasso.isEmpty())
        ExigeFolha(p.arg(0) == u"DE" ? Folha::Itens : Folha::Resultados, p.arg(1));
    return true;
}

namespace {

// Every row's texts as the sheet holds them: what a reload after a save must show again.
QString TextosDaFolha(const Celvix& g) {
    QStringList linhas;
    for (int r = 1; r < g.jvk_Rows(); ++r) {
        QStringList celulas;
        for (int c = 0; c < g.jvk_Cols(); ++c)
            celulas << g.jvk_GetValue(qint16(r), qint16(c));
        linhas << celulas.join(QLatin1Char('/'));
    }
    return linhas.join(QLatin1Char('|'));
}

} // namespace

void Passeio::Recarrega(const Passo& p) {
    // Each open sheet brought forward and saved (a cost sheet too, whatever the revision), the
    // study closed and opened again from the recent files, the study's sheets opened again from
    // the tree: each shows what it showed.
    const bool resultadosPrimeiro = p.arg(0) == u"results-first";
    for (Folha f :
         resultadosPrimeiro
             ? std::initializer_list<Folha>{Folha::Custo, Folha::Resultados, Folha::Itens}
             : std::initializer_list<Folha>{Folha::Custo, Folha::Itens, Folha::Resultados}) {
        if (!Janela(f) || (!RevisaoAberta() && f != Folha::Custo))
            continue;
        if (Ativa() != f)
            EscolheJanela(Janela(f));
        ClicaBotao("tBarFile", "Save");
        if (!Salva(f)) {
            erroDoPasso = QStringLiteral("the %1 save failed").arg(Nome(f));
            return;
        }
    }
    // Both saved, nothing is left to ask about.
    if (RevisaoAberta())
        for (Folha f : {Folha::Itens, Folha::Resultados})
            if (Janela(f) && !Salva(f)) {
                erroDoPasso =
                    QStringLiteral("the %1 is unsaved after both sheets were saved").arg(Nome(f));
                return;
            }
    const QString revisao = gEstudo->PkeyRevisao();
    std::optional<std::pair<QString, QString>> itens, res; // sector, what it showed
    if (Grade(Folha::Itens))
        itens = std::pair{SetorDa(Folha::Itens), TextosDaFolha(*Grade(Folha::Itens))};
    if (Grade(Folha::Resultados))
        res = std::pair{SetorDa(Folha::Resultados), TextosDaFolha(*Grade(Folha::Resultados))};
    if (!EscolheMenu("mnuArquivoFechar") || gEstudo->EstudoAtual() != 0) {
        erroDoPasso = QStringLiteral("the study did not close");
        return;
    }
    if (!ReabreDosRecentes())
        return;
    // The newest revision is shown; the one looked at before is chosen again.
    if (gEstudo->PkeyRevisao() != revisao) {
        const int i = w->cboRevisao->findData(revisao);
        w->cboRevisao->setCurrentIndex(i);
        emit w->cboRevisao->activated(i);
    }
    if (res)
        ClicaNoArvore(QStringLiteral("RS") + res->first);
    if (itens)
        ClicaNoArvore(QStringLiteral("DE") + itens->first);
    if (itens && (!Grade(Folha::Itens) || TextosDaFolha(*Grade(Folha::Itens)) != itens->second))
        erroDoPasso = QStringLiteral("reloaded items sheet:\n  %1\nbefore:\n  %2")
                          .arg(Grade(Folha::Itens) ? TextosDaFolha(*Grade(Folha::Itens)) : "(none)",
                               itens->second);
    else if (res &&
             (!Grade(Folha::Resultados) || TextosDaFolha(*Grade(Folha::Resultados)) != res->second))
        erroDoPasso =
            QStringLiteral("reloaded results sheet:\n  %1\nbefore:\n  %2")
                .arg(Grade(Folha::Resultados) ? TextosDaFolha(*Grade(Folha::Resultados)) : "(none)",
                     res->second);
}

bool Passeio::ReabreDosRecentes() {
    KeepOutput(path);
    // The study just closed heads the recent files.
    auto* arquivo = qobject_cast<QMenu*>(w->Menu(QStringLiteral("mnuArquivo"))->menu());
    QAction* recente = nullptr;
    for (QAction* a : arquivo->actions())
        if (a->objectName() == u"mnuArquivoSep1_1")
            recente = a;
    if (!recente || recente->data().toString() != path) {
        erroDoPasso = QStringLiteral("the recent files do not begin with %1").arg(path);
        return false;
    }
    recente->trigger();
    if (gEstudo->EstudoAtual() == 0) {
        erroDoPasso = QStringLiteral("the study did not open again");
        return false;
    }
    return true;
}

void Passeio::NovoSetor(const Passo& p) {
    // Once a revision was closed, the study's sectors stay as they are.
    const bool fechada = RevisoesNoArquivo(true) > 0;
    if (fechada)
        Exige("A Revisão 0 esta fechada. Não é possível incluir novos setores.");
    const QStringList antes = SetoresDoArquivo();
    const QString nome = p.arg(0);
    // The cover sheet of the new sector: its name, a document, one member, Salvar.
    ui.dialogScripts.push_back([nome](QDialog& dlg) {
        auto& f = static_cast<frmFolhaRosto&>(dlg);
        Preenche(f.txtSetor, nome);
        Preenche(f.txtDocumento, QStringLiteral("Doc ") + nome);
        Clica(f.cmdAdicionar);
        Clica(f.cmdSalvar);
        if (dlg.isVisible())
            Clica(f.cmdFechar);
        return dlg.result();
    });
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmListaMembrosCadastro&>(dlg);
        Preenche(f.txtNome, QStringLiteral("Ana Lúcia"));
        Preenche(f.txtFuncao, QStringLiteral("Engenheira"));
        Clica(f.cmdOk);
        return dlg.result();
    });
    const bool escolheu = EscolheMenu("mnuEstudoNovoSetor");
    ui.dialogScripts.clear();
    if (!escolheu || !erroDoPasso.isEmpty() || fechada)
        return;
    if (SetoresDoArquivo().size() != antes.size() + 1)
        erroDoPasso = QStringLiteral("no sector \"%1\" was made").arg(nome);
}

void Passeio::FechaRevisao(const Passo&) {
    Exige(RevisaoAberta() ? "Deseja fechar a revisão atual ?" : "A revisão atual já esta fechada.");
    ui.dialogScripts.push_back([](QDialog& dlg) {
        Clica(static_cast<frmDataFinalRevisao&>(dlg).cmdOK);
        return dlg.result();
    });
    EscolheMenu("mnuEstudoRevisaoFechar");
    ui.dialogScripts.clear();
}

void Passeio::SalvaComo(const Passo& p) {
    const QString novo = folder.file(p.arg(0));
    // Over a file that holds something, the user is asked.
    if (QFileInfo(novo).size() > 0)
        Exige("Deseja substituir o arquivo existente?");
    // The sheet in front is saved into the copy, an edit still open on it included, as Salvar
    // saves it.
    const std::optional<Folha> salvar = RevisaoAberta() ? Ativa() : std::nullopt;
    ui.fileAnswers.push_back(novo);
    const bool escolheu = EscolheMenu("mnuArquivoSalvarComo");
    ui.fileAnswers.clear();
    if (!escolheu || !erroDoPasso.isEmpty())
        return;
    ++arquivos;
    KeepOutput(path);
    // Not over a file the user would keep.
    for (const Mensagem& m : std::as_const(mensagens))
        if (m.texto.startsWith(QStringLiteral("Deseja substituir")) && m.resposta != ui::vbYes)
            return;
    // The study goes on in the copy.
    if (QFileInfo(gEstudo->FileName()).absoluteFilePath() != QFileInfo(novo).absoluteFilePath()) {
        erroDoPasso =
            QStringLiteral("after save-as the study is %1, not %2").arg(gEstudo->FileName(), novo);
        return;
    }
    path = novo;
    if (!salvar)
        return;
    if (!Salva(*salvar))
        erroDoPasso = QStringLiteral("the %1 save failed").arg(Nome(*salvar));
    salvas << *salvar;
}

bool Passeio::AbreCusto(const Passo& p) {
    if (p.arg(1) == u"button" ? !ClicaBotao("tbarRedoUndo", "ANALISECUSTO")
                              : !EscolheMenu("mnuFerramaentasAnaliseCusto"))
        return false;
    // The chooser goes as it closes.
    QPointer<frmCusto> escolha;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == u"frmCusto" && t->isVisible())
            escolha = qobject_cast<frmCusto*>(t);
    if (!escolha) {
        erroDoPasso = QStringLiteral("Análise de Custo do Estudo showed no chooser");
        return true;
    }
    escolha->cboAnalises->setCurrentIndex(escolha->cboAnalises->findData(QStringLiteral("0001")));
    Marca(p.arg(0) == u"pessoas" ? escolha->optCustoPessoas : escolha->optCustoOrganizacao, true);
    Clica(escolha->cmdConfigurar);
    // The window manager gives the activation back to the main window as the chooser goes.
    Reativa(nullptr);
    if (escolha && escolha->isVisible())
        erroDoPasso = QStringLiteral("Configurar Custo left the chooser open");
    else if (Ativa() != Folha::Custo)
        erroDoPasso = QStringLiteral("the cost sheet Configurar Custo opened is not in front");
    return true;
}

void Passeio::Compacta() {
    QString progresso;
    ui.dialogScripts.push_back([&progresso](QDialog& dlg) {
        auto& f = static_cast<frmCompacta&>(dlg);
        Clica(f.cmdCompacta);
        progresso = f.lblProgress->text();
        Clica(f.cmdFechar);
        return dlg.result();
    });
    const bool escolheu = EscolheMenu("mnuUtilidadesCompacta");
    ui.dialogScripts.clear();
    if (escolheu && erroDoPasso.isEmpty() && progresso != u"Arquivos Compactados com Sucesso")
        erroDoPasso = QStringLiteral("the compaction ended with \"%1\"").arg(progresso);
}

} // namespace zk::test
