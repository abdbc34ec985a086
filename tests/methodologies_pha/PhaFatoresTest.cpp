#include "data/cls_Database.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/pha/FatoresSetor.h"
#include "methodologies/pha/PlanilhaPHA.h"
#include "methodologies/pha/forms/frmCadFatoresPHA.h"
#include "methodologies/pha/forms/frmSetorFatores.h"
#include "platform/ui/MsgBox.h"
#include "shell/cls_Zuv.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/methodologies_pha/PhaStudy.h"
#include "tests/wizard/PromptScripts.h"
#include "worksheet/FolhaRosto.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

namespace tc = TipoCampoPHA;
using zk::ui::vbCritical;
using zk::ui::vbInformation;

QStringList TextosFatores(const QTreeWidget* lista) {
    QStringList v;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        v << lista->topLevelItem(i)->text(0);
    return v;
}

class PhaFactorEditor : public zk::test::ZuvFixture {
protected:
    cls_Database& Models() { return gZuv->Database; }
    int Count(const QString& table, const QString& where, const QVariantList& params = {}) {
        return Models().GetField("count(*)", table, where, params).toInt();
    }
    std::unique_ptr<frmCadFatoresPHA> Open() {
        auto frm = std::make_unique<frmCadFatoresPHA>();
        frm->show();
        return frm;
    }
    void Choose(frmCadFatoresPHA& frm, const QString& key) {
        const int i = frm.cboTemplates->findData(key);
        ASSERT_GE(i, 0);
        frm.cboTemplates->setCurrentIndex(i);
    }
};

TEST_F(PhaFactorEditor, ADefaultTemplateCannotBeDeletedButItsFactorsSave) {
    auto frm = Open();
    EXPECT_EQ(frm->windowTitle(), "Cadastro de Fatores");
    EXPECT_EQ(frm->cboTemplates->currentIndex(), -1);
    EXPECT_EQ(frm->lvwFatores->topLevelItemCount(), 0);
    Choose(*frm, "01");
    const QStringList padrao = TextosFatores(frm->lvwFatores);
    EXPECT_TRUE(padrao.contains("Fator humano"));
    frm->cmdExcluirModelo->click();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.lastPrompt(), "Não é possível excluir Modelos Padrões do Sistema.");
    EXPECT_EQ(ui.messages.last().style, vbInformation);
    EXPECT_EQ(Count("Fatores_Template", "fate_pkey = '01'"), 1);

    zk::test::TypeEntry(ui, "Ambiente");
    frm->cmdInsereParametro->click();
    frm->cmdSalvar->click();
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(frm->result(), QDialog::Accepted);
    QStringList esperado = padrao;
    esperado << "Ambiente";
    std::sort(esperado.begin(), esperado.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    EXPECT_EQ(mod_PHA::CarregaFatoresTemplate("01"), esperado);
}

TEST_F(PhaFactorEditor, AFailedSaveStaysOpenWithTheListAndKeepsTheOldFactors) {
    const QStringList antes = mod_PHA::CarregaFatoresTemplate("01");
    // A trigger stands in for a write the file refuses.
    ASSERT_TRUE(Models().sqlExec("create trigger recusa before insert on Fatores "
                                 "when new.fato_descri = 'Recusado' "
                                 "begin select raise(abort, 'x'); end"));
    auto frm = Open();
    Choose(*frm, "01");
    zk::test::TypeEntry(ui, "Recusado");
    frm->cmdInsereParametro->click();
    const QStringList tela = TextosFatores(frm->lvwFatores);
    QStringList erros;
    zk::test::RecordErrorWindows(ui, erros, 1);
    frm->cmdSalvar->click();
    EXPECT_EQ(erros.size(), 1);
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(TextosFatores(frm->lvwFatores), tela);
    EXPECT_EQ(mod_PHA::CarregaFatoresTemplate("01"), antes);
}

TEST_F(PhaFactorEditor, WithoutATemplateSaveAndDeleteSayNoneIsSelected) {
    const int antes = Count("Fatores_Template", "1 = 1");
    auto frm = Open();
    for (QPushButton* cmd : {frm->cmdSalvar, frm->cmdExcluirModelo}) {
        ui.clear();
        cmd->click();
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.lastPrompt(), "Nenhum modelo selecionado.");
        EXPECT_EQ(ui.messages.last().style, vbCritical);
        EXPECT_EQ(ui.messages.last().title, "ZUV - KEL");
        EXPECT_TRUE(frm->isVisible());
    }
    EXPECT_EQ(Count("Fatores_Template", "1 = 1"), antes);
}

TEST_F(PhaFactorEditor, NewTemplatesStartEmptyRefuseDuplicatesAndDeleteWithTheirFactors) {
    auto frm = Open();
    Choose(*frm, "01");
    zk::test::NameTemplate(ui, "Meus fatores");
    frm->cmdNovoTemplate->click();
    const QString key = frm->cboTemplates->currentData().toString();
    EXPECT_EQ(key, "02");
    EXPECT_EQ(frm->lvwFatores->topLevelItemCount(), 0);
    for (const char* f : {"B", "A"}) {
        zk::test::TypeEntry(ui, f);
        frm->cmdInsereParametro->click();
    }
    for (const char* dup : {" a ", "b"}) {
        ui.clear();
        zk::test::TypeEntry(ui, dup);
        frm->cmdInsereParametro->click();
        EXPECT_EQ(ui.lastPrompt(), "Já existe este item.") << dup;
    }
    EXPECT_EQ(TextosFatores(frm->lvwFatores), QStringList({"B", "A"}));
    ASSERT_TRUE(mod_PHA::SalvaFatoresTemplate(key, TextosFatores(frm->lvwFatores)));
    EXPECT_EQ(Models().GetField("fato_descri", "Fatores", "fato_pkey = '0201'"), "B");
    frm->cboTemplates->setCurrentIndex(0);
    Choose(*frm, key);
    EXPECT_EQ(TextosFatores(frm->lvwFatores), QStringList({"A", "B"}));

    ui.messageAnswers.push_back(zk::ui::vbYes);
    frm->cmdExcluirModelo->click();
    EXPECT_EQ(Count("Fatores_Template", "fate_pkey = ?", {key}), 0);
    EXPECT_EQ(Count("Fatores", "fato_fate_fkey = ?", {key}), 0);
    EXPECT_EQ(frm->cboTemplates->findData(key), -1);
    EXPECT_EQ(frm->cboTemplates->currentIndex(), -1);
    EXPECT_EQ(frm->lvwFatores->topLevelItemCount(), 0);
}

TEST_F(PhaFactorEditor, NinetyNineTemplatesRefuseNovoModelo) {
    ASSERT_TRUE(Models().SetTransation(1));
    for (int i = 2; i <= 99; ++i)
        ASSERT_FALSE(mod_PHA::CriaFatoresTemplate(QString("Modelo %1").arg(i)).isEmpty()) << i;
    ASSERT_TRUE(Models().SetTransation(2));
    auto frm = Open();
    EXPECT_EQ(frm->cboTemplates->count(), 99);
    QStringList erros;
    zk::test::RecordErrorWindows(ui, erros, 1);
    frm->cmdNovoTemplate->click();
    EXPECT_EQ(erros, QStringList{"O número de modelos já chegou ao limite."});
    EXPECT_EQ(frm->cboTemplates->count(), 99);
    EXPECT_EQ(ui.dialogs, QStringList{"frmExibeErros"});
}

// The checklist of a sector in a PHA study with two factors and two sectors.
class PhaSectorChecklist : public zk::test::PhaStudy {
protected:
    void SetUp() override {
        PhaStudy::SetUp();
        ASSERT_TRUE(mod_PHA::CriaEstudo(Definicao({tc::Numero, tc::PerigoEvento, tc::Causas}, 4,
                                                  {"Manutenção", "Fator humano", "Água"}),
                                        false, false, false, 3));
        gEstudo->SetEstudoAtual(3);
        gEstudo->SetPkeyRevisao("101");
        setor = NovoSetor("Esferas");
        outro = NovoSetor("Tanques");
    }
    QString NovoSetor(const QString& nome) {
        FolhaRosto::Setor s;
        s.descri = nome;
        s.data = QDateTime::currentDateTime();
        QString chave;
        EXPECT_EQ(FolhaRosto::CriaSetor(s, {}, chave), FolhaRosto::Resultado::Ok);
        return chave;
    }
    // Opens the checklist of a sector; acao drives it.
    void Abre(const QString& sPkeySetor, const std::function<void(frmSetorFatores&)>& acao) {
        frmSetorFatores form(sPkeySetor, "Esferas");
        ui.dialogScripts.push_back([acao](QDialog& dlg) {
            acao(static_cast<frmSetorFatores&>(dlg));
            return dlg.result();
        });
        zk::ui::ShowModal(form);
    }
    static void Marca(frmSetorFatores& f, const QString& texto, bool marcado = true) {
        const auto itens = f.lvwFatores->findItems(texto, Qt::MatchExactly, 0);
        ASSERT_EQ(itens.size(), 1);
        itens.first()->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
    }
    static QStringList Marcados(const frmSetorFatores& f) {
        QStringList v;
        for (int i = 0; i < f.lvwFatores->topLevelItemCount(); ++i)
            if (f.lvwFatores->topLevelItem(i)->checkState(0) == Qt::Checked)
                v << f.lvwFatores->topLevelItem(i)->text(0);
        return v;
    }
    QStringList MarcadosDe(const QString& sPkeySetor) {
        QStringList v;
        Abre(sPkeySetor, [&](frmSetorFatores& f) {
            v = Marcados(f);
            f.reject();
        });
        return v;
    }

    QString setor, outro;
};

TEST_F(PhaSectorChecklist, ShowsConfirmedMarksAgainForThatSectorOnly) {
    Abre(setor, [](frmSetorFatores& f) {
        EXPECT_EQ(f.windowTitle(), "Fatores Estudados para o Setor: Esferas");
        EXPECT_EQ(TextosFatores(f.lvwFatores), QStringList({"Água", "Fator humano", "Manutenção"}));
        // The factor key is each entry's data.
        EXPECT_EQ(f.lvwFatores->topLevelItem(0)->data(0, Qt::UserRole).toString(), "03");
        EXPECT_TRUE(Marcados(f).isEmpty());
        Marca(f, "Água");
        Marca(f, "Manutenção");
        f.cmdOK->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(MarcadosDe(setor), QStringList({"Água", "Manutenção"}));
    EXPECT_TRUE(MarcadosDe(outro).isEmpty());
    EXPECT_EQ(Count("SetorFatores", "Sefa_Checked <> 0"), 2);

    // Cancel after changes stores nothing.
    for (const bool esc : {false, true})
        Abre(setor, [esc](frmSetorFatores& f) {
            Marca(f, "Água", false);
            Marca(f, "Fator humano");
            if (esc) {
                f.lvwFatores->setFocus();
                QTest::keyClick(f.lvwFatores, Qt::Key_Escape);
            } else {
                f.cmdCancelar->click();
            }
            EXPECT_FALSE(f.isVisible());
        });
    EXPECT_EQ(MarcadosDe(setor), QStringList({"Água", "Manutenção"}));
}

TEST_F(PhaSectorChecklist, AClosedRevisionShowsTheMarksAndStoresNothing) {
    Abre(setor, [](frmSetorFatores& f) {
        Marca(f, "Água");
        f.cmdOK->click();
    });
    ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "Fim"));
    gEstudo->SetPkeyRevisao("101");
    ASSERT_EQ(gEstudo->StatusRevisao(), 2);
    ui.clear();
    Abre(setor, [](frmSetorFatores& f) {
        EXPECT_EQ(Marcados(f), QStringList{"Água"});
        // The user's own toggle (Space on an entry) changes no mark.
        f.lvwFatores->setFocus();
        for (int i = 0; i < f.lvwFatores->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = f.lvwFatores->topLevelItem(i);
            EXPECT_FALSE(item->flags().testFlag(Qt::ItemIsUserCheckable)) << i;
            f.lvwFatores->setCurrentItem(item);
            QTest::keyClick(f.lvwFatores, Qt::Key_Space);
        }
        EXPECT_EQ(Marcados(f), QStringList{"Água"});
        // Whatever the list shows, Ok writes nothing and closes.
        Marca(f, "Manutenção");
        f.cmdOK->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(MarcadosDe(setor), QStringList{"Água"});
    EXPECT_EQ(Count("SetorFatores", "Sefa_Checked <> 0"), 1);
}

TEST_F(PhaSectorChecklist, AFactorWithoutARowKeepsItsMark) {
    ASSERT_TRUE(Db().sqlExec("delete from SetorFatores where Sefa_Seto_Fkey = ? and "
                             "Sefa_Fato_Fkey = '02'",
                             {setor}));
    Abre(setor, [](frmSetorFatores& f) {
        Marca(f, "Fator humano");
        f.cmdOK->click();
    });
    EXPECT_EQ(MarcadosDe(setor), QStringList{"Fator humano"});
    EXPECT_EQ(Field("Sefa_Fato_Fkey", "SetorFatores", "Sefa_Pkey = ?", {setor + "02"}), "02");
    EXPECT_EQ(Count("SetorFatores", "Sefa_Seto_Fkey = ?", {setor}), 3);
}

TEST_F(PhaSectorChecklist, AFailedSaveSaysSoAndStaysOpenWithItsMarks) {
    // A trigger stands in for a write the file refuses.
    ASSERT_TRUE(Db().sqlExec("create trigger recusa before update on SetorFatores "
                             "when new.Sefa_Fato_Fkey = '03' begin select raise(abort, 'x'); end"));
    QStringList erros;
    Abre(setor, [&](frmSetorFatores& f) {
        Marca(f, "Manutenção");
        Marca(f, "Água");
        ui.messages.clear();
        ui.dialogScripts.push_back([&erros](QDialog& dlg) {
            if (auto* janela = qobject_cast<frmExibeErros*>(&dlg))
                erros << janela->ErrDesc + " / " + janela->VBErrDesc;
            return int(QDialog::Accepted);
        });
        f.cmdOK->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(Marcados(f), QStringList({"Água", "Manutenção"}));
        f.reject();
    });
    // The data layer's box names the refused statement; the error window then speaks of the
    // factors, as every factor save does, and not of the items worksheet.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages.first().style & 0xF0, zk::ui::vbCritical);
    EXPECT_TRUE(ui.messages.first().prompt.contains("SetorFatores"))
        << ui.messages.first().prompt.toStdString();
    EXPECT_EQ(erros, QStringList{"Ocorreu um erro durante a execução do programa. / "
                                 "Erro ao Salvar Fatores"});
    EXPECT_EQ(Count("SetorFatores", "Sefa_Checked <> 0"), 0);
}

TEST_F(PhaSectorChecklist, AHazardCellClickOpensItOnlyWhileTheSettingIsOn) {
    PlanilhaPHA planilha;
    CelvixLib::Celvix flx;
    planilha.MontaPlanilhaItens(flx, setor);
    qint16 row = 0;
    flx.jvk_AddRow(row);
    int colPerigo = -1, colCausas = -1;
    for (int c = 0; c < flx.jvk_Cols(); ++c) {
        if (flx.jvk_GetHideValue2(0, c) == tc::Chave(tc::PerigoEvento))
            colPerigo = c;
        if (flx.jvk_GetHideValue2(0, c) == tc::Chave(tc::Causas))
            colCausas = c;
    }
    ASSERT_GT(colPerigo, 0);
    int abertas = 0;
    PlanilhaPHA::AbreFatoresSetor() = [&] { ++abertas; };
    for (const bool ligado : {true, false}) {
        SCOPED_TRACE(ligado);
        abertas = 0;
        ASSERT_TRUE(Pha().SetExibirFatoresAutomatico(ligado));
        EXPECT_FALSE(planilha.ClicaCelula(flx, row, colPerigo));
        EXPECT_FALSE(planilha.ClicaCelula(flx, row, colCausas));
        EXPECT_FALSE(planilha.ClicaCelula(flx, 0, colPerigo));
        EXPECT_EQ(abertas, ligado ? 1 : 0);
    }
    PlanilhaPHA::AbreFatoresSetor() = nullptr;
}

} // namespace
