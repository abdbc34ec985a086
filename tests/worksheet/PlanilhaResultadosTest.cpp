#include "tests/worksheet/HazopSheet.h"

#include "data/MethodologyFactory.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/CamposResultado.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/cls_Metodologia.h"
#include "tests/support/OutputFiles.h"
#include "worksheet/FolhaRosto.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTableView>

#include <memory>

namespace {

using CelvixLib::Celvix;

const int kMetodologias[] = {1, 2, 3, 4, 5, 6, 7};

// A study of each methodology (the HAZOP fixture lends its sheet helpers) with every field of its
// list ticked (Check-List using its results sheet), open in revision "101" on one sector made
// through the cover sheet.
class ResultsSheetOfEachMethodology : public zk::test::HazopSheet {
protected:
    void TearDown() override {
        resultados.reset();
        itens.reset();
        HazopSheet::TearDown();
    }
    void CriaDaMetodologia(int tipo) {
        resultados.reset();
        itens.reset();
        if (!path.isEmpty())
            gEstudo->FecharEstudo();
        path = folder.file(QStringLiteral("resultados%1.zuv").arg(tipo));
        ASSERT_TRUE(gEstudo->CriaArquivo(path, tipo));
        gEstudo->AbreArquivoDados(path);
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, tipo));
        cls_Metodologia* metodologia = MetodologiaDoCodigo(tipo);
        ASSERT_NE(metodologia, nullptr);
        DefinicaoEstudo def;
        def.empresa = "Refinaria d'Oeste";
        def.planta = "Unidade 1";
        def.descricao = "Resultados";
        for (int n = 1; !metodologia->RetornaPkeyTipoCampo(n).isEmpty(); ++n)
            def.campos.append({n == 1 ? QStringLiteral("Nº") : QStringLiteral("Campo %1").arg(n),
                               "mtdo000000" + metodologia->RetornaPkeyTipoCampo(n), true});
        for (int kind = 1; kind <= 3; ++kind)
            for (int i = 1; i <= 2; ++i)
                def.categorias[kind].append(
                    {QStringLiteral("%1%2").arg(QChar("FSR"[kind - 1])).arg(i), "N", "D"});
        def.matrizFrequencias = {"F1", "F2"};
        def.matrizSeveridades = {"S1", "S2"};
        def.matrizRiscos = {{"R1", "R2"}, {"R2", "R1"}};
        def.conformidadeTemplate = "00";
        def.conformidadeTemplateNome = "Padrão CHECK-LIST";
        def.conformidades = {{"C", "Conforme"}, {"NC", "Não conforme"}};
        def.bUtilizarResultados = true;
        ASSERT_TRUE(metodologia->CriaEstudo(def, true, true, true, tipo));
        gEstudo->SetEstudoAtual(tipo);
        gEstudo->SetPkeyRevisao("101");
        FolhaRosto::Setor s;
        s.descri = "Setor 1";
        s.data = QDateTime::currentDateTime();
        ASSERT_EQ(FolhaRosto::CriaSetor(s, {}, setor), FolhaRosto::Resultado::Ok);
        ui.clear();
    }
    void AbreItens() {
        itens = std::make_unique<frmCadItens>();
        itens->psPkeySetor = setor;
        itens->psSetorDesc = "Setor 1";
        itens->Carrega();
    }
    void AbreResultados() {
        resultados = std::make_unique<frmResultados>();
        resultados->psPkeySetor = setor;
        resultados->Carrega();
    }
    // A study of the methodology with one saved item, open on both sheets.
    void AbreAsDuasComUmItem(int tipo) {
        CriaDaMetodologia(tipo);
        AbreItens();
        qint16 row = 0;
        ASSERT_TRUE(itens->NovoItem(row, true));
        ASSERT_TRUE(itens->SalvaItens());
        AbreResultados();
    }
    QVariant Largura(const QString& sChaveColuna, const char* planilha) {
        return Db().GetField("esct_width_value", "EstudoColunaTamanhos",
                             "esct_esco_fkey = ? and esct_tipo_fkey = ?",
                             {sChaveColuna, QString::fromLatin1(planilha)});
    }

    std::unique_ptr<frmCadItens> itens;
    std::unique_ptr<frmResultados> resultados;
};

TEST_F(ResultsSheetOfEachMethodology, ASavedResultLeavesTheWorksheetsResultsOnlyColumnsHidden) {
    const QString texto = QStringLiteral("Responsável: equipe de manutenção da unidade");
    for (int tipo : kMetodologias) {
        SCOPED_TRACE(tipo);
        ASSERT_NO_FATAL_FAILURE(AbreAsDuasComUmItem(tipo));
        Celvix& res = *resultados->flxItem;
        ASSERT_EQ(res.jvk_Rows(), 2);
        for (qint16 c = 1; c < res.jvk_Cols(); ++c)
            if (res.jvk_GetControl(c) != CelvixLib::Control_None)
                Digita(res, 1, c, texto);
        ASSERT_TRUE(resultados->SalvaDadosResultado());

        // The worksheet holds the saved texts in its hidden columns, still hidden.
        Celvix& flx = *itens->flxItem;
        QStringList ocultas;
        for (qint16 c = 1; c < flx.jvk_Cols(); ++c) {
            if (!TipoSomenteResultado(tipo, flx.jvk_GetHideValue2(0, c)))
                continue;
            SCOPED_TRACE(flx.jvk_GetHideValue2(0, c).toStdString());
            ocultas << flx.jvk_GetHideValue(0, c);
            EXPECT_EQ(flx.jvk_GetValue(1, c), texto);
            EXPECT_EQ(flx.jvk_GetColWidth(c), 0);
        }
        EXPECT_EQ(ocultas.size(), 2);
        // Its next save stores them hidden.
        ASSERT_TRUE(itens->SalvaItens());
        for (const QString& chave : ocultas)
            EXPECT_EQ(Largura(chave, "plan0001").toInt(), 0) << chave.toStdString();
        zk::test::KeepOutput(path);
    }
}

TEST_F(ResultsSheetOfEachMethodology, ItemNumberColumnTakesItsStoredWidthButOnAPHASheet) {
    for (int tipo : kMetodologias) {
        SCOPED_TRACE(tipo);
        CriaDaMetodologia(tipo);
        const QString numero = MetodologiaDoCodigo(tipo)->RetornaPkeyCampo(1);
        ASSERT_FALSE(numero.isEmpty());
        ASSERT_TRUE(gEstudo->Database->sqlExec(
            "update EstudoColunaTamanhos set esct_width_value = 900 where esct_esco_fkey = ? "
            "and esct_tipo_fkey = 'plan0002'",
            {numero}));
        ASSERT_EQ(Largura(numero, "plan0002").toInt(), 900);
        AbreResultados();
        EXPECT_EQ(resultados->flxItem->jvk_GetColWidth(0), tipo == 3 ? 400 : 900);
    }
}

TEST_F(ResultsSheetOfEachMethodology, BothSheetsDrawInArialAndTheResultsGridIsFlatAndBorderless) {
    for (int tipo : kMetodologias) {
        SCOPED_TRACE(tipo);
        ASSERT_NO_FATAL_FAILURE(AbreAsDuasComUmItem(tipo));
        const std::pair<const char*, Celvix*> folhas[] = {{"itens", itens->flxItem},
                                                          {"resultados", resultados->flxItem}};
        for (const auto& [nome, flx] : folhas) {
            SCOPED_TRACE(nome);
            CelvixLib::FlexGrid& grade = *flx->jvk_oFlexGrid;
            EXPECT_EQ(grade.Font()->Name(), QStringLiteral("Arial"));
            // Drawn and measured in Arial's metric twin, not in the desktop's face.
            EXPECT_EQ(QFontInfo(grade.view()->font()).family(), QStringLiteral("Liberation Sans"));
        }
        CelvixLib::FlexGrid& grade = *resultados->flxItem->jvk_oFlexGrid;
        EXPECT_EQ(grade.Appearance(), 0);
        EXPECT_EQ(grade.BorderStyle(), 0);
        EXPECT_EQ(grade.view()->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(grade.view()->frameWidth(), 0);
        // A reload builds a new grid, which loads the same way.
        resultados->Recarrega();
        EXPECT_EQ(resultados->flxItem->jvk_oFlexGrid->Font()->Name(), QStringLiteral("Arial"));
        EXPECT_EQ(resultados->flxItem->jvk_oFlexGrid->BorderStyle(), 0);
    }
}

} // namespace
