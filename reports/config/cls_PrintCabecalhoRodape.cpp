/*
 * Loads and replaces the contents of the report's header and footer slots. Positions count from 1
 * in the table and from 0 in the arrays, so both methods shift by one. Loading returns content
 * numbers while saving expects codes, so a caller converts between the two.
 */
#include "reports/config/cls_PrintCabecalhoRodape.h"

#include "data/CStr.h"
#include "data/cls_Database.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/cls_Print.h"
#include "reports/config/mod_Print.h"

std::array<int, PrintVocabulary::kPosicoes>
cls_PrintCabecalhoRodape::CarregaInformacoesCabecalhoRodape() {
    std::array<int, PrintVocabulary::kPosicoes> numeros{};
    cls_Database* db = PrintDatabases::Estudo();
    Recordset rst;
    if (!db || !db->OpenRst(rst, QStringLiteral("select * from print_cabecalhorodape "
                                                " order by prcr_posicao ")))
        return numeros;
    for (; !rst->eof(); rst->moveNext()) {
        bool ok = false;
        const int posicao = CStr(rst->value(QStringLiteral("prcr_posicao"))).trimmed().toInt(&ok);
        // Skipping positions outside the range keeps the array index below valid.
        if (!ok || posicao < 1 || posicao > PrintVocabulary::kPosicoes)
            continue;
        // The number is the last two characters of the code, so one ending in "04" gives 4. If two
        // rows share a position, the one read last wins.
        const int numero = CStr(rst->value(QStringLiteral("prcr_tipo_fkey"))).right(2).toInt();
        numeros[size_t(posicao - 1)] =
            PrintVocabulary::CodigoConteudo(numero).isEmpty() ? 0 : numero;
    }
    return numeros;
}

bool cls_PrintCabecalhoRodape::SalvaCabecalhoRodape(const Slots& codigos) {
    cls_Database* db = PrintDatabases::Estudo();
    if (!db)
        return false;
    // The rows take this study's own template key: the current one may have been left by
    // another study.
    const QString sTemplate = cls_Print().ChaveTemplateEstudo();
    mod_Print::DefineTemplateAtual(sTemplate);
    return PrintDatabases::EmTransacao(*db, [&] {
        // The delete has no template filter, just as loading reads rows of any template.
        if (!db->sqlExec(QStringLiteral("DELETE FROM Print_CabecalhoRodape")))
            return false;
        // Each position gets a row, even for an empty code; longer codes are cut to their last 8
        // characters.
        for (int i = 1; i <= PrintVocabulary::kPosicoes; ++i) {
            const QString sPosicao = PrintVocabulary::Posicao(i);
            if (!db->sqlExec(
                    QStringLiteral("insert into print_cabecalhoRodape (prcr_pkey, "
                                   "prcr_prte_fkey, prcr_posicao, prcr_tipo_fkey) "
                                   "values (?, ?, ?, ?)"),
                    {sTemplate + sPosicao, sTemplate, sPosicao, codigos[size_t(i - 1)].right(8)}))
                return false;
        }
        return true;
    });
}
