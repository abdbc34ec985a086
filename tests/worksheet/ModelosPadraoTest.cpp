// A study of each kind made in the wizard with its methodology's built-in field template as
// offered: the user picks the template, ticks nothing and takes every page's defaults. Both of
// its sheets must have columns to type in.
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/TecladoAbnt2.h"
#include "tests/support/ZuvFixture.h"
#include "tests/wizard/TelaAssistente.h"
#include "tests/worksheet/FolhasDoSetor.h"
#include "wizard/forms/InstalaAssistente.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"
#include "worksheet/FolhaRosto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using CelvixLib::Celvix;

class BuiltInFieldTemplate : public zk::test::ZuvFixture {
protected:
    void TearDown() override {
        resultados.reset();
        itens.reset();
        ZuvFixture::TearDown();
    }
    // Walks the wizard of methodology tipo with the built-in field template and nothing else
    // chosen (for a Check-List, bResultados ticks "Utilizar a Planilha de Resultados"), then
    // adds a sector to the new study.
    void CriaComOModeloPadrao(int tipo, bool bResultados) {
        path = folder.file(QStringLiteral("padrao%1%2.zuv").arg(tipo).arg(bResultados));
        {
            frmHAZOPCadEstudo frm;
            ConfiguraAssistente(frm);
            frm.MostraEstudo = [](const QString& sArquivo) { gEstudo->AbrirEstudo(sArquivo); };
            frm.peTipoEstudo = tipo;
            ui.fileAnswers.push_back(path);
            const int resultado =
                zk::test::MostraAssistente(ui, frm, [bResultados](frmHAZOPCadEstudo& f) {
                    f.cmdProximo->click();
                    f.txtEmpresa->setText("Refinaria d'Oeste");
                    f.txtPlanta->setText("Unidade 1");
                    f.cmdProximo->click();
                    ASSERT_EQ(zk::test::Pagina(f), 2);
                    f.cboTemplates->setCurrentIndex(0);
                    f.chkUsarResultados->setChecked(bResultados);
                    for (int i = 0; i < 12 && f.isVisible(); ++i)
                        f.cmdProximo->click();
                });
            ASSERT_EQ(resultado, QDialog::Accepted) << ui.lastPrompt().toStdString();
        }
        ASSERT_EQ(gEstudo->EstudoAtual(), tipo);
        gEstudo->SetPkeyRevisao("101");
        FolhaRosto::Setor s;
        s.descri = "Setor 1";
        s.data = QDateTime::currentDateTime();
        ASSERT_EQ(FolhaRosto::CriaSetor(s, {}, setor), FolhaRosto::Resultado::Ok);
        ui.clear();
    }
    void AbreItens() {
        itens = zk::test::AbreItensDoSetor(setor);
        itens->show();
    }
    void AbreResultados() {
        resultados = zk::test::AbreResultadosDoSetor(setor);
        resultados->show();
    }
    void Fecha() {
        if (itens)
            itens->SetItensSalvos(true);
        resultados.reset();
        itens.reset();
        gEstudo->FecharEstudo();
        zk::test::KeepOutput(path);
    }

    // The columns of a sheet the user sees and may type in, by field type.
    static QStringList Digitaveis(const Celvix& g) {
        QStringList tipos;
        for (qint16 c = 1; c < g.jvk_Cols(); ++c)
            if (g.jvk_GetColWidth(c) > 0 && g.jvk_GetControl(c) != CelvixLib::Control_None)
                tipos << g.jvk_GetHideValue2(0, c);
        return tipos;
    }
    static qint16 ColunaDoTitulo(const Celvix& g, const QString& titulo) {
        for (qint16 c = 1; c < g.jvk_Cols(); ++c)
            if (g.jvk_GetValue(0, c) == titulo)
                return c;
        return -1;
    }
    static qint16 ColunaDoTipo(const Celvix& g, const QString& tipo) {
        for (qint16 c = 1; c < g.jvk_Cols(); ++c)
            if (g.jvk_GetHideValue2(0, c) == tipo)
                return c;
        return -1;
    }
    // Types sTexto into cell (row, col) with the keyboard and leaves it with the right arrow.
    static void Digita(Celvix& g, qint16 row, qint16 col, const QString& sTexto) {
        g.jvk_GoTo(row, col);
        QTest::keyClick(g.jvk_oFlexGrid->view(), Qt::Key_Return);
        ASSERT_TRUE(g.IsEditing());
        for (QChar ch : sTexto)
            for (const zk::test::Tecla& t : TeclasAbnt2(ch, zk::test::Composicao::Teclas))
                zk::test::DigitaAbnt2(g.jvk_oTextBox, t);
        QTest::keyClick(g.jvk_oTextBox, Qt::Key_Right);
        ASSERT_FALSE(g.IsEditing());
    }
    // The text stored for the sector's one item in a column.
    QString Armazenado(const QString& sChaveColuna) {
        return gEstudo->Database->GetField(
            "itco_descri", "ItemConteudo inner join Item on itco_item_fkey = item_pkey",
            "item_seto_fkey = ? and itco_esco_fkey = ?", {setor, sChaveColuna});
    }

    QString path;
    QString setor;
    std::unique_ptr<frmCadItens> itens;
    std::unique_ptr<frmResultados> resultados;
};

TEST_F(BuiltInFieldTemplate, AStudyMadeAsOfferedHasColumnsToFillAndToFollowUp) {
    const struct {
        const char* nome;
        int tipo;
        bool bResultados;
        QStringList itens; // the items sheet's columns to type in, by field type
    } casos[] = {
        // Item, Desvio/Perigo, Causas, Eventos/Conseqüências, the free text, type 7.
        {"HAZOP baseado no conhecimento",
         1,
         false,
         {"esco0002", "esco0003", "esco0004", "esco0005", "esco0006", "esco0007"}},
        // The deviation is filled by the deviation wizard only.
        {"HAZOP tradicional",
         2,
         false,
         {"esco0002", "esco0004", "esco0005", "esco0006", "esco0007"}},
        // Hazard / event, causes, detection, consequences, field 6.
        {"PHA", 3, false, {"esco0101", "esco0102", "esco0104", "esco0103", "esco0105"}},
        // Component, failure modes, causes, effects, detection, safeguards, field 14.
        {"FMEA",
         4,
         false,
         {"esco0201", "esco0204", "esco0206", "esco0207", "esco0208", "esco0212", "esco0213"}},
        // Step, hazard, preventive measures, additional measures; the PCC has its decision.
        {"HACCP", 5, false, {"esco0301", "esco0302", "esco0305", "esco0307"}},
        // Item, question, events, safeguards, recommendations.
        {"What-If", 6, false, {"esco0401", "esco0402", "esco0404", "esco0409", "esco0408"}},
        // Without the results sheet the two results columns are the worksheet's own.
        {"Check-List",
         7,
         false,
         {"esco0501", "esco0503", "esco0504", "esco0505", "esco0507", "esco0508"}},
        {"Check-List with the results sheet",
         7,
         true,
         {"esco0501", "esco0503", "esco0504", "esco0505"}},
    };
    const QString acompanhamento[] = {QStringLiteral("Responsável"), QStringLiteral("Situação")};
    const QString textos[] = {QStringLiteral("Ana Luíza (manutenção)"),
                              QStringLiteral("Concluída")};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ASSERT_NO_FATAL_FAILURE(CriaComOModeloPadrao(caso.tipo, caso.bResultados));
        const bool bFolhaResultados = caso.tipo != 7 || caso.bResultados;

        AbreItens();
        Celvix& flx = *itens->flxItem;
        EXPECT_EQ(Digitaveis(flx), caso.itens);
        qint16 row = 0;
        ASSERT_TRUE(itens->NovoItem(row, true));
        const qint16 primeira = ColunaDoTipo(flx, caso.itens.first());
        ASSERT_GT(primeira, 0);
        ASSERT_NO_FATAL_FAILURE(Digita(flx, row, primeira, "Bomba B-01 d'água"));
        // The follow-up pair, on the worksheet when the study has no results sheet.
        Celvix* folha = &flx;
        if (bFolhaResultados) {
            ASSERT_TRUE(itens->SalvaItens());
            AbreResultados();
            folha = resultados->flxItem;
            EXPECT_EQ(Digitaveis(*folha).size(), 2);
            for (qint16 c = 0; c < folha->jvk_Cols(); ++c)
                EXPECT_FALSE(folha->jvk_GetValue(0, c).trimmed().isEmpty()) << c;
        }
        QList<qint16> colunas;
        for (const QString& titulo : acompanhamento) {
            const qint16 c = ColunaDoTitulo(*folha, titulo);
            ASSERT_GT(c, 0) << titulo.toStdString();
            EXPECT_GT(folha->jvk_GetColWidth(c), 0);
            EXPECT_EQ(folha->jvk_GetControl(c), CelvixLib::Control_TextBox);
            colunas << c;
        }
        for (int i = 0; i < 2; ++i)
            ASSERT_NO_FATAL_FAILURE(Digita(*folha, 1, colunas[i], textos[i]));
        ASSERT_TRUE(bFolhaResultados ? resultados->SalvaDadosResultado() : itens->SalvaItens());

        EXPECT_EQ(Armazenado(flx.jvk_GetHideValue(0, primeira)), "Bomba B-01 d'água");
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Armazenado(folha->jvk_GetHideValue(0, colunas[i])), textos[i]);
        Fecha();
    }
}

} // namespace
