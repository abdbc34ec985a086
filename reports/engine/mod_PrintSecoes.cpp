#include "data/CStr.h"
#include "data/cls_Database.h"
#include "platform/reportprinter/ReportDocument.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/cls_Print.h"
#include "reports/engine/mod_PrintRelatorio.h"

namespace mod_Print {

namespace {

namespace rp = zk::reportprinter;

QString Campo(cls_Database* db, const char* campo, const char* tabela) {
    return db ? db->GetField(QString::fromLatin1(campo), QString::fromLatin1(tabela), QString())
              : QString();
}

// A one-column table without borders across the printable width (or iLargura twips).
void IniciaTabelaColuna(VSPrinter& vs, int iLinhas, double dLargura) {
    vs.StartTable();
    vs.SetTableBorder(0);
    vs.SetTableCell(rp::CellCols, 0, 0, 1);
    vs.SetTableCell(rp::CellRows, 0, 0, iLinhas);
    vs.SetTableCell(rp::CellColWidth, 0, 1, dLargura);
}

} // namespace

QString PrimeiraSecao(const char* tipo) {
    cls_Database* db = PrintDatabases::Estudo();
    if (!db)
        return {};
    return CStr(PrintDatabases::PrimeiroValor(
        *db,
        QStringLiteral("select prin_pkey from print where prin_tipo_fkey = ? order by "
                       "prin_ordemimpre, prin_pkey"),
        {QString::fromLatin1(tipo)}));
}

void DesenhaTabelaCapa(VSPrinter& vs, const QString& sCapa, const QString (&textos)[3]) {
    vs.SetOrientation(0);
    IniciaTabelaColuna(vs, 3, vs.PrintableRight() - vs.PrintableLeft());
    vs.SetTableCell(rp::CellRowHeight, 0, 0, 4300);
    for (int linha = 1; linha <= 3; ++linha) {
        vs.SetTableCell(rp::CellText, linha, 1, textos[linha - 1]);
        FormataCelulaVSP(sCapa, vs, linha, linha, 1);
    }
    vs.EndTable();
}

void ImprimeCapa(VSPrinter& vs) {
    const QString sCapa = PrimeiraSecao(PrintVocabulary::kSecaoCapa);
    cls_Print print;
    const QString textos[3] = {print.GetConfigure(sCapa, 1, 1), print.GetConfigure(sCapa, 2, 1),
                               print.GetConfigure(sCapa, 3, 1)};
    DesenhaTabelaCapa(vs, sCapa, textos);
}

void ImprimeSumario(VSPrinter& vs) {
    const QString sSumario = PrimeiraSecao(PrintVocabulary::kSecaoSumario);
    cls_Print print;
    cls_Database* db = PrintDatabases::Estudo();
    const auto dado = [&](const char* campo) { return Campo(db, campo, "dadosusuario"); };
    const QString sQuebra = QStringLiteral("\r\n");
    const QString sEndereco =
        dado("daus_endereco") + sQuebra + dado("daus_cep") + u' ' + dado("daus_cidade") + u' ' +
        dado("daus_uf") + sQuebra + dado("daus_pais") + sQuebra + QStringLiteral("Tel: ") +
        dado("daus_telefone") + sQuebra + QStringLiteral("Fax: ") + dado("daus_fax") + sQuebra +
        QStringLiteral("Email: ") + dado("daus_email");
    const struct {
        QString texto;
        AreaImpressao area;
        int altura; // twips; 0 sets none
    } linhas[] = {{print.GetConfigure(sSumario, 4, 1), 4, 1500},
                  {Campo(db, "estu_sumario", "estudo"), 5, 0},
                  {print.GetConfigure(sSumario, 6, 1), 6, 1000},
                  {dado("daus_Alia"), 7, 500},
                  {sEndereco, 8, 3000}};
    IniciaTabelaColuna(vs, 5, 9000);
    for (int r = 1; r <= 5; ++r) {
        if (linhas[r - 1].altura > 0)
            vs.SetTableCell(rp::CellRowHeight, r, 0, linhas[r - 1].altura);
    }
    for (int r = 1; r <= 5; ++r) {
        vs.SetTableCell(rp::CellText, r, 1, linhas[r - 1].texto);
        FormataCelulaVSP(sSumario, vs, linhas[r - 1].area, r, 1);
    }
    vs.EndTable();
}

void ImprimeSecaoCustomizada(VSPrinter& vs, const QString& prinPkey, bool& bIniciado,
                             int& iPagina) {
    cls_Database* db = PrintDatabases::Estudo();
    Recordset rst;
    if (!db || !db->OpenRst(rst,
                            QStringLiteral("select prin_rtf, prin_retrato from print where "
                                           "prin_pkey = ?"),
                            {prinPkey}))
        return;
    // The body is the editor's rich text as stored, laid out from memory.
    const QString sCorpo = QString::fromUtf8(rst->value(0).toByteArray());
    const bool bRetrato = rst->value(1).toBool();
    rst->close();
    vs.SetOrientation(bRetrato ? 0 : 1);
    if (bIniciado)
        vs.NewPage();
    else
        bIniciado = true;
    iPagina = vs.CurrentPage();
    vs.WriteRichText(sCorpo);
}

} // namespace mod_Print
