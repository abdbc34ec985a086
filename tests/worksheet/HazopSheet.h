/*
 * Builds a complete HAZOP study in a temporary file and gives tests the means to open, fill and
 * read its sheets. Cria comes first, because the other helpers work on the study it opens and on
 * the sector key it leaves in setor. Planilha and Resultados each build a new grid from the
 * database, so an edit made on one grid shows on another only after a save. Coluna, NovaLinha and
 * Digita then work on such a grid by field type or by cell.
 */
#pragma once

#include "data/MethodologyFactory.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "methodologies/hazop/mod_Hazop.h"
#include "methodologies/hazop/mod_HazopPlanilha.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/support/ZuvFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace zk::test {

// Risk of a frequency and a severity in the fixture's matrix.
inline QString RiscoEsperado(int f, int s) {
    // The sum wraps round three risks: F1 with S1 gives 2 % 3 + 1 = R3, with S2 R1 and with S3 R2.
    return QStringLiteral("R%1").arg((f + s) % 3 + 1);
}

// A HAZOP study of the given kind with every sheet column, three categories of each kind and a
// full risk matrix, open in revision "101" on one sector.
class HazopSheet : public ZuvFixture {
protected:
    // A failing ASSERT leaves only this function, and the calling test goes on unless it checks
    // for the failure itself.
    void Cria(int kind, const QString& nome = "planilha.hzp") {
        path = folder.file(nome);
        ASSERT_TRUE(gEstudo->CriaArquivo(path, kind));
        gEstudo->AbreArquivoDados(path);
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, kind));
        DefinicaoEstudo def;
        def.empresa = "Refinaria d'Oeste";
        def.planta = "Unidade 1";
        def.descricao = "Fracionamento";
        const std::pair<const char*, const char*> campos[] = {
            {"Nº", "esco0001"},        {"Nó", "esco0002"},
            {"Parâmetro", "esco0012"}, {"Palavra-Guia", "esco0008"},
            {"Desvio", "esco0003"},    {"Causas", "esco0004"},
            {"Freq.", "esco0010"},     {"Sev.", "esco0009"},
            {"Risco", "esco0011"},     {"Recomendações", "esco0007"},
            {"Ação", "esco0013"},      {"Prazo", "esco0014"},
        };
        // The column key is the prefix followed by the type, as in "mtdo000000esco0002". The
        // twelve entries become the sheet's twelve columns, with "Nº" as column 0.
        for (const auto& [caption, type] : campos)
            def.campos.append({caption, QString("mtdo000000") + type, true});
        def.guias[mod_Hazop::GuiaPalavraGuia] = {"Mais"};
        def.guias[mod_Hazop::GuiaParametro] = {"Pressão"};
        def.guias[mod_Hazop::GuiaCausas] = {"Falha"};
        def.guias[mod_Hazop::GuiaEventos] = {"Vazamento"};
        // Kinds 1, 2 and 3 pick F, S and R, giving F1 to F3, S1 to S3 and R1 to R3.
        // CarregaCategorias numbers them differently: there 2 is frequency and 3 severity.
        for (int kindCat = 1; kindCat <= 3; ++kindCat)
            for (int i = 1; i <= 3; ++i)
                def.categorias[kindCat].append(
                    {QStringLiteral("%1%2").arg(QChar("FSR"[kindCat - 1])).arg(i), "N", "D"});
        for (int i = 1; i <= 3; ++i) {
            def.matrizFrequencias << QStringLiteral("F%1").arg(i);
            def.matrizSeveridades << QStringLiteral("S%1").arg(i);
        }
        // A row stands for a frequency and its columns for severities, so the first row is R3, R1,
        // R2.
        for (int f = 1; f <= 3; ++f) {
            QStringList row;
            for (int s = 1; s <= 3; ++s)
                row << RiscoEsperado(f, s);
            def.matrizRiscos << row;
        }
        ASSERT_TRUE(mod_Hazop::CriaEstudo(def, true, true, true, kind));
        gEstudo->SetEstudoAtual(kind);
        gEstudo->SetPkeyRevisao(QStringLiteral("101"));
        ASSERT_TRUE(gEstudo->SalvaSetor("Setor 1", "Doc", QDateTime::currentDateTime(), "", setor,
                                        QDateTime(QDate(1001, 1, 1), QTime())));
    }

    // A freshly built items worksheet of the sector (the fixture's by default).
    std::unique_ptr<CelvixLib::Celvix> Planilha(const QString& sSetor = QString()) {
        auto flx = std::make_unique<CelvixLib::Celvix>();
        mod_Hazop::MontaPlanilhaItens(*flx, sSetor.isEmpty() ? setor : sSetor);
        return flx;
    }
    // A freshly built results sheet, of the fixture's sector if none is named. Items have to be
    // saved before they show here.
    std::unique_ptr<CelvixLib::Celvix> Resultados(const QString& sSetor = QString()) {
        auto flx = std::make_unique<CelvixLib::Celvix>();
        mod_Hazop::MontaPlanilhaResultados(*flx, sSetor.isEmpty() ? setor : sSetor);
        return flx;
    }
    // Grid column of a field type on a sheet.
    static int Coluna(const CelvixLib::Celvix& flx, const QString& tipo) {
        for (int c = 0; c < flx.jvk_Cols(); ++c)
            if (flx.jvk_GetHideValue2(0, c) == tipo)
                return c;
        // A type the sheet lacks gives -1, which is no valid column, so check it before use where
        // the type may be missing.
        return -1;
    }
    // Appends an item row with texts for field types.
    static int NovaLinha(CelvixLib::Celvix& flx, const QList<std::pair<QString, QString>>& textos) {
        // AddRow hands back the new row's index in row. On a sheet with only its heading that is
        // 1, which also becomes the item's number.
        qint16 row = 0;
        flx.jvk_AddRow(row);
        flx.jvk_SetValue(row, 0, QString::number(row));
        for (const auto& [tipo, texto] : textos)
            flx.jvk_SetValue(row, Coluna(flx, tipo), texto);
        return row;
    }
    // What the grid raises when the user edits a cell and commits sTexto.
    static void Digita(CelvixLib::Celvix& flx, qint16 row, qint16 col, const QString& sTexto,
                       bool combo = false) {
        // The cell is written only after the validate signal, so a handler still finds the old
        // text in the grid and gets the new one as its argument.
        QString antes = flx.jvk_GetValue(row, col);
        bool ok = true;
        if (combo)
            emit flx.jvkBeforeEditComboBox(row, col, antes, ok);
        else
            emit flx.jvkBeforeEditTextBox(row, col, antes, ok);
        ASSERT_TRUE(ok);
        QString texto = sTexto;
        if (combo)
            emit flx.jvkValidateComboBox(row, col, texto, ok);
        else
            emit flx.jvkValidateTextBox(row, col, texto, ok);
        flx.jvk_SetValue(row, col, texto);
    }
    cls_Database& Db() { return *gEstudo->Database; }
    // The empty condition counts the whole table, across all sectors and revisions.
    int Count(const QString& table) { return Db().GetField("count(*)", table, QString()).toInt(); }

    QString path;
    QString setor;
};

} // namespace zk::test
