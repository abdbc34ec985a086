/*
 * Gives the drawing tests a known study to read: SetUp empties the identification, revision and
 * user tables and fills them again, so expected texts can be fixed strings. These rows go on top
 * of what PrintFixture::SetUp leaves, which is why that runs first. The two helpers add header
 * slots and logo sizes when a test needs them.
 */
#pragma once

#include "tests/platform_word/DocxReader.h"
#include "tests/reports_config/PrintFixture.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>

namespace zk::test {

// A study with its identification, two revisions (101 open, 102 closed), the user company's
// copy and a worksheet section, for the report's drawing operations.
class EngineFixture : public PrintFixture {
protected:
    static inline const QString kPlanilhas = QStringLiteral("mtdo000001prin000401");

    void SetUp() override {
        PrintFixture::SetUp();
        Exec(Estudo(), "DELETE FROM Estudo");
        Exec(Estudo(), "INSERT INTO Estudo (estu_Pkey, estu_empresa, estu_planta, estu_numRel) "
                       "VALUES ('1', 'Contratante SA', 'Planta Norte', 'RT-7')");
        Exec(Estudo(), "DELETE FROM Revisao");
        Exec(Estudo(),
             "INSERT INTO Revisao (revi_pkey, revi_sequen, revi_fechado, revi_dtFechado) "
             "VALUES ('101', '01', 1, ?), ('102', '02', 0, Null)",
             {QDateTime(QDate(2024, 3, 5), QTime(14, 30))});
        Exec(Estudo(), "DELETE FROM DadosUsuario");
        Exec(Estudo(), "INSERT INTO DadosUsuario (daus_Pkey, daus_nome) VALUES (1, 'Contratada "
                       "Ltda')");
        Secao(kPlanilhas, "prin0004", 1);
    }

    // Slot rows: position "01" to "06" and content code.
    void Slots(const std::vector<std::pair<QString, QString>>& vagas) {
        // Old slots go first, so a second call replaces the layout. The key joins position and
        // code, as in 05prcr0008; the same pair twice would repeat a key.
        Exec(Estudo(), "DELETE FROM Print_CabecalhoRodape");
        for (const auto& [posicao, codigo] : vagas)
            Exec(Estudo(),
                 "INSERT INTO Print_CabecalhoRodape (prcr_pkey, prcr_posicao, prcr_tipo_fkey) "
                 "VALUES (?, ?, ?)",
                 {posicao + codigo, posicao, codigo});
    }

    // The type is the row key as well and nothing is deleted first, so call it once per type.
    void TamanhoLogo(const QString& tipo, const QVariant& largura, const QVariant& altura) {
        Exec(Estudo(),
             "INSERT INTO Print_ConfigureLogotipo (prcl_pkey, prcl_prte_fkey, prcl_tipo_fkey, "
             "prcl_Largura, prcl_Altura) VALUES (?, '', ?, ?, ?)",
             {tipo, tipo, largura, altura});
    }
};

} // namespace zk::test
