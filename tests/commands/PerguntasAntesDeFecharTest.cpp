// A road that closes the sheets (Arquivo › Fechar Estudo, Abrir, a recent file, Novo to the end
// of the wizard, another revision in the selector, Sair) asks every sheet that holds unsaved
// data before any closes: a Não keeps the study, the revision and every sheet with its edits,
// and only when all agree do they close. Each sheet that asks is in sight, the active window and
// not an icon, with no window of ours over it, and its question names what goes: the sector of
// the items and results sheets asked among others, a cost sheet's analysis and title.
#include "data/ArquivosRecentes.h"
#include "tests/commands/FolhaNaFrente.h"
#include "tests/wizard/TelaAssistente.h"
#include "wizard/forms/InstalaAssistente.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"
#include "wizard/forms/frmSelecionaMetodologia.h"

namespace {

using namespace zk;
using namespace zk::test;

enum class Estrada { FecharEstudo, Abrir, Recente, Novo, Revisao, Sair };

struct Caso {
    Estrada estrada;
    const char* nome;
};

const Caso kEstradas[] = {
    {Estrada::FecharEstudo, "Arquivo › Fechar Estudo"},
    {Estrada::Abrir, "Arquivo › Abrir"},
    {Estrada::Recente, "a recent file"},
    {Estrada::Novo, "Arquivo › Novo to the end of the wizard"},
    {Estrada::Revisao, "another revision in the selector"},
    {Estrada::Sair, "Sair"},
};

// The answers the sheets give, in the order they ask.
struct Respostas {
    std::vector<int> respostas;
    const char* nome;
};

const Respostas kRespostas[] = {
    {{ui::vbNo}, "Não at the first sheet"},
    {{ui::vbYes, ui::vbNo}, "Sim, then Não at the second sheet"},
    {{ui::vbYes, ui::vbYes, ui::vbYes}, "Sim to every sheet"},
};

const char* const kItem = "novo item";
const char* const kResultado = "resultado novo";
const char* const kCusto = "linha nova";

class SheetsAskedFirst : public FolhaNaFrente {
protected:
    void SetUp() override {
        FolhaNaFrente::SetUp();
        InstalaAssistenteNovoEstudo();
    }

    QMdiSubWindow* Sub(Tela f) const { return Moldura(Grade(f)); }

    // texto typed into cell (r, c) of grade as a keyboard does, the edit left open.
    static void Escreve(Celvix& g, int r, int c, const char* texto) {
        g.jvk_GoTo(r, c);
        g.jvk_oFlexGrid->view()->setFocus();
        ASSERT_NO_FATAL_FAILURE(Digita(QString::fromUtf8(texto)));
        ASSERT_TRUE(g.IsEditing()) << "typing opened no editor";
    }

    // A What-If study in its second revision with its three sheets holding unsaved data: a
    // result typed, a cost row added and described on the organisation sheet, which is then
    // minimised, and a new item on the items sheet in front, its text still being typed.
    void TresFolhasNaoSalvas() {
        ASSERT_NO_FATAL_FAILURE(Analises());
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(6, true));
        for (const Tela f : {Tela::Itens, Tela::Resultados, Tela::CustoOrganizacao})
            ASSERT_NO_FATAL_FAILURE(AbreFolha(f));
        descricaoSetor =
            gEstudo->Database->GetField(QStringLiteral("seto_descri"), QStringLiteral("setor"),
                                        QStringLiteral("seto_pkey = ?"), {setor});
        ASSERT_FALSE(descricaoSetor.isEmpty());

        Janela(frmResultados::Aberta());
        Celvix* res = Grade(Tela::Resultados);
        colResultado = PrimeiraColunaDo(*res, CelvixLib::Control_TextBox);
        ASSERT_LT(colResultado, res->jvk_Cols());
        ASSERT_NO_FATAL_FAILURE(Escreve(*res, 1, colResultado, kResultado));
        frmResultados::Aberta()->ConfirmaEdicao();

        frmCustoPlanilha* custo = frmCustoPlanilha::Aberta(NomeCusto(Tela::CustoOrganizacao));
        Janela(custo);
        ASSERT_TRUE(custo->AddRow(true));
        linhaCusto = custo->Planilha().Linhas();
        ASSERT_NO_FATAL_FAILURE(Escreve(*custo->flxItem, linhaCusto, 1, kCusto));
        custo->ConfirmaEdicao();
        Sub(Tela::CustoOrganizacao)->showMinimized();

        Janela(frmCadItens::Aberta());
        linhaItem = frmCadItens::Aberta()->IncluiItem();
        ASSERT_GT(linhaItem, 0);
        Celvix* itens = Grade(Tela::Itens);
        colItem = PrimeiraColunaDo(*itens, CelvixLib::Control_TextBox);
        ASSERT_LT(colItem, itens->jvk_Cols());
        ASSERT_NO_FATAL_FAILURE(Escreve(*itens, linhaItem, colItem, kItem));
        QCoreApplication::processEvents();
        ASSERT_EQ(w->NomeJanelaAtiva(), "frmCadItens");
        ASSERT_TRUE(Sub(Tela::CustoOrganizacao)->isMinimized());
    }

    // The sheet a question names in the words it asks among others; none for other words.
    std::optional<Tela> Nomeada(const QString& pergunta) const {
        const QString itens = QStringLiteral("Atenção, os Dados do Estudo do setor '%1' não foram "
                                             "salvos. Deseja sair mesmo assim ?")
                                  .arg(descricaoSetor);
        const QString res = QStringLiteral("Atenção, os dados de Resultados do setor '%1' não "
                                           "foram salvos. Deseja sair mesmo assim ?")
                                .arg(descricaoSetor);
        const QString custo =
            QStringLiteral("Atenção, os dados de 'Custo da organização do estudo' da Análise de "
                           "Custo '0001 - A - x' não foram salvos. Deseja sair mesmo assim ?");
        if (pergunta == itens)
            return Tela::Itens;
        if (pergunta == res)
            return Tela::Resultados;
        if (pergunta == custo)
            return Tela::CustoOrganizacao;
        return std::nullopt;
    }

    // Answers the sheets' questions from respostas, checking as each comes that the sheet it
    // names is in sight: the active window, not an icon, no dialog of ours over it.
    void Responde(std::deque<int> respostas) {
        perguntadas.clear();
        ui.messageAnswerer = [this, respostas](const ui::MessageRequest& m) mutable {
            const std::optional<Tela> f = Nomeada(m.prompt);
            EXPECT_TRUE(f.has_value()) << "asked " << m.prompt.toStdString();
            perguntadas.push_back(f.value_or(Tela::CustoPessoas));
            if (f) {
                QMdiSubWindow* sub = Sub(*f);
                EXPECT_EQ(w->mdiArea->activeSubWindow(), sub)
                    << NomeDa(*f) << " asked behind " << NomeDe(w->mdiArea->activeSubWindow());
                EXPECT_FALSE(sub->isMinimized()) << NomeDa(*f) << " asked as an icon";
            }
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr)
                << "asked under " << NomeDe(QApplication::activeModalWidget());
            if (respostas.empty())
                return int(ui::vbNo);
            const int r = respostas.front();
            respostas.pop_front();
            return r;
        };
    }

    // The road's own steps; its dialogs answered so that it goes to its end.
    void Segue(Estrada e) {
        switch (e) {
        case Estrada::FecharEstudo:
            Faz(5);
            break;
        case Estrada::Abrir:
            ui.fileAnswers.push_back(outro);
            Faz(2);
            break;
        case Estrada::Recente: {
            QAction* recente = nullptr;
            for (QAction* a : w->findChildren<QAction*>())
                if (a->objectName().startsWith(QStringLiteral("mnuArquivoSep1_")) &&
                    a->data().toString() == outro)
                    recente = a;
            ASSERT_NE(recente, nullptr) << "the other study is not listed";
            recente->trigger();
            break;
        }
        case Estrada::Novo:
            ui.dialogScripts.push_back([](QDialog& dlg) {
                static_cast<frmSelecionaMetodologia&>(dlg).cmdHazop->click();
                return dlg.result();
            });
            ui.dialogScripts.push_back([](QDialog& dlg) {
                QApplication::setActiveWindow(&dlg);
                auto& f = static_cast<frmHAZOPCadEstudo&>(dlg);
                CaminhaAteCriar(f);
                if (f.result() != QDialog::Accepted)
                    f.reject();
                return dlg.result();
            });
            ui.fileAnswers.push_back(novo);
            Faz(1);
            break;
        case Estrada::Revisao: {
            const int i = w->cboRevisao->findData(QStringLiteral("101"));
            ASSERT_GE(i, 0);
            w->cboRevisao->setCurrentIndex(i);
            emit w->cboRevisao->activated(i);
            break;
        }
        case Estrada::Sair:
            Faz(8);
            break;
        }
        QCoreApplication::processEvents();
    }

    // The road went to its end, every sheet closed.
    void Foi(Estrada e) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w->mdiArea->subWindowList().isEmpty());
        EXPECT_EQ(frmCadItens::Aberta(), nullptr);
        EXPECT_EQ(frmResultados::Aberta(), nullptr);
        EXPECT_EQ(frmCustoPlanilha::Aberta(NomeCusto(Tela::CustoOrganizacao)), nullptr);
        switch (e) {
        case Estrada::FecharEstudo:
            EXPECT_EQ(gEstudo->EstudoAtual(), 0);
            break;
        case Estrada::Abrir:
        case Estrada::Recente:
            EXPECT_EQ(gEstudo->FileName(), outro);
            break;
        case Estrada::Novo:
            EXPECT_EQ(gEstudo->FileName(), novo);
            break;
        case Estrada::Revisao:
            EXPECT_EQ(gEstudo->PkeyRevisao(), "101");
            break;
        case Estrada::Sair:
            EXPECT_FALSE(w->isVisible());
            break;
        }
    }

    // Nothing went: the study, its revision, the main window and the three sheets with what
    // they held; the sheet that said Não in front. Each sheet's save then stores its edit.
    void Ficou(Tela naoDisse) {
        EXPECT_EQ(gEstudo->FileName(), path);
        EXPECT_NE(gEstudo->EstudoAtual(), 0);
        EXPECT_EQ(gEstudo->PkeyRevisao(), "102");
        EXPECT_EQ(w->cboRevisao->currentData().toString(), "102");
        EXPECT_TRUE(w->isVisible());
        ASSERT_EQ(w->mdiArea->subWindowList().size(), 3);
        for (const Tela f : {Tela::Itens, Tela::Resultados, Tela::CustoOrganizacao})
            ASSERT_NE(Grade(f), nullptr) << NomeDa(f) << " closed";
        EXPECT_EQ(w->mdiArea->activeSubWindow(), Sub(naoDisse));
        EXPECT_FALSE(Sub(naoDisse)->isMinimized());
        // A sheet never asked is as it was: the cost sheet an icon, the items sheet's text still
        // being typed.
        if (std::find(perguntadas.begin(), perguntadas.end(), Tela::CustoOrganizacao) ==
            perguntadas.end())
            EXPECT_TRUE(Sub(Tela::CustoOrganizacao)->isMinimized());
        if (naoDisse == Tela::Itens) {
            Celvix* g = Grade(Tela::Itens);
            EXPECT_TRUE(g->IsEditing()) << "the edit closed";
            EXPECT_EQ(g->jvk_oTextBox->toPlainText().toStdString(), kItem);
        }

        const struct {
            Tela f;
            int linha;
            int coluna;
            const char* texto;
        } editadas[] = {
            {Tela::Itens, linhaItem, colItem, kItem},
            {Tela::Resultados, 1, colResultado, kResultado},
            {Tela::CustoOrganizacao, linhaCusto, 1, kCusto},
        };
        for (const auto& e : editadas) {
            SCOPED_TRACE(NomeDa(e.f));
            Janela(Grade(e.f)->parentWidget());
            Faz(3);
            EXPECT_EQ(Guardado(e.f, e.linha, e.coluna).toStdString(), e.texto);
        }
    }

    void Corre(const Caso& caso, const Respostas& r) {
        SCOPED_TRACE(std::string(caso.nome) + ", " + r.nome);
        ASSERT_NO_FATAL_FAILURE(TresFolhasNaoSalvas());
        outro = folder.file(QStringLiteral("outro%1.zuv").arg(++estudos));
        novo = folder.file(QStringLiteral("novo%1.zuv").arg(estudos));
        ASSERT_TRUE(QFile::copy(modeloOutro, outro));
        mod_Generic::RegistraArquivoRecente(gZuv->Database, outro);
        w->CarregaArquivosRecentes();
        ui.clear();
        Responde({r.respostas.begin(), r.respostas.end()});

        ASSERT_NO_FATAL_FAILURE(Segue(caso.estrada));

        const bool todas = r.respostas.size() == 3;
        EXPECT_EQ(perguntadas.size(), r.respostas.size()) << "questions asked";
        // The sheet in front first, then as Janela lists them.
        const std::vector<Tela> ordem = {Tela::Itens, Tela::Resultados, Tela::CustoOrganizacao};
        EXPECT_TRUE(std::equal(perguntadas.begin(), perguntadas.end(), ordem.begin()))
            << "asked in another order";
        if (todas)
            Foi(caso.estrada);
        else
            Ficou(ordem[r.respostas.size() - 1]);
        // Novo asks before its windows: on a Não none opened.
        if (caso.estrada == Estrada::Novo && !todas)
            EXPECT_TRUE(ui.dialogs.isEmpty()) << "the new study's windows opened";
    }

    void Limpa() {
        ui.messageAnswerer = nullptr;
        ui.dialogScripts.clear();
        ui.fileAnswers.clear();
        DescartaCustos();
        DescartaPlanilhas();
        Fecha();
    }

    QString descricaoSetor;
    QString outro;
    QString novo;
    QString modeloOutro;
    int linhaItem = 0;
    int colItem = 0;
    int colResultado = 0;
    int linhaCusto = 0;
    std::vector<Tela> perguntadas;
};

TEST_F(SheetsAskedFirst, ANaoKeepsTheStudyAndEverySheetOnEveryRoad) {
    // The study the other roads open: a What-If study of its own.
    ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(6, true));
    modeloOutro = folder.file(QStringLiteral("modelo-outro.zuv"));
    ASSERT_TRUE(QFile::copy(path, modeloOutro));
    Limpa();
    for (const Caso& caso : kEstradas)
        for (const Respostas& r : kRespostas) {
            EXPECT_NO_FATAL_FAILURE(Corre(caso, r));
            Limpa();
        }
}

// A cost sheet with an unsaved row, an icon behind the saved items sheet: each road that asks it
// brings it back into sight, the active window with nothing of ours over it, and asks in its own
// words. Novo asks before the chooser and the wizard open, and its Sim then lets the row go at
// the wizard's end without a second question.
TEST_F(SheetsAskedFirst, AMinimisedCostSheetAsksInSightNamingItsAnalysis) {
    ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(6, true));
    modeloOutro = folder.file(QStringLiteral("modelo-outro.zuv"));
    ASSERT_TRUE(QFile::copy(path, modeloOutro));
    Limpa();
    const QString pergunta =
        QStringLiteral("Atenção, os dados de 'Custo da organização do estudo' da Análise de Custo "
                       "'0001 - A - x' não foram salvos. Deseja sair mesmo assim ?");
    struct Vez {
        Estrada estrada;
        int resposta;
    };
    std::vector<Vez> vezes;
    for (const Caso& caso : kEstradas)
        vezes.push_back({caso.estrada, ui::vbNo});
    vezes.push_back({Estrada::Novo, ui::vbYes});
    for (const Vez& vez : vezes) {
        SCOPED_TRACE(std::string(kEstradas[int(vez.estrada)].nome) +
                     (vez.resposta == ui::vbYes ? ", Sim" : ", Não"));
        ASSERT_NO_FATAL_FAILURE(Analises());
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(6, true));
        for (const Tela f : {Tela::Itens, Tela::CustoOrganizacao})
            ASSERT_NO_FATAL_FAILURE(AbreFolha(f));
        frmCustoPlanilha* custo = frmCustoPlanilha::Aberta(NomeCusto(Tela::CustoOrganizacao));
        ASSERT_TRUE(custo->AddRow(true));
        linhaCusto = custo->Planilha().Linhas();
        ASSERT_NO_FATAL_FAILURE(Escreve(*custo->flxItem, linhaCusto, 1, kCusto));
        custo->ConfirmaEdicao();
        QMdiSubWindow* sub = Sub(Tela::CustoOrganizacao);
        sub->showMinimized();
        Janela(frmCadItens::Aberta());
        ASSERT_EQ(w->NomeJanelaAtiva(), "frmCadItens");
        outro = folder.file(QStringLiteral("outro%1.zuv").arg(++estudos));
        novo = folder.file(QStringLiteral("novo%1.zuv").arg(estudos));
        ASSERT_TRUE(QFile::copy(modeloOutro, outro));
        mod_Generic::RegistraArquivoRecente(gZuv->Database, outro);
        w->CarregaArquivosRecentes();
        ui.clear();
        int perguntas = 0;
        ui.messageAnswerer = [&](const ui::MessageRequest& m) {
            ++perguntas;
            EXPECT_EQ(m.prompt, pergunta);
            EXPECT_FALSE(sub->isMinimized()) << "asked as an icon";
            EXPECT_EQ(w->mdiArea->activeSubWindow(), sub)
                << "asked behind " << NomeDe(w->mdiArea->activeSubWindow());
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr)
                << "asked under " << NomeDe(QApplication::activeModalWidget());
            return vez.resposta;
        };

        ASSERT_NO_FATAL_FAILURE(Segue(vez.estrada));

        EXPECT_EQ(perguntas, 1);
        if (vez.resposta == ui::vbYes) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(gEstudo->FileName(), novo);
            EXPECT_EQ(frmCustoPlanilha::Aberta(NomeCusto(Tela::CustoOrganizacao)), nullptr);
        } else {
            EXPECT_EQ(gEstudo->FileName(), path);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->mdiArea->subWindowList().size(), 2);
            ASSERT_EQ(frmCustoPlanilha::Aberta(NomeCusto(Tela::CustoOrganizacao)), custo);
            EXPECT_EQ(w->mdiArea->activeSubWindow(), sub);
            EXPECT_EQ(custo->flxItem->jvk_GetValue(linhaCusto, 1).toStdString(), kCusto);
        }
        Limpa();
    }
}

} // namespace
