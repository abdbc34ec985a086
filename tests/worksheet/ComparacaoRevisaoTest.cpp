#include "tests/worksheet/SecondRevision.h"

#include "data/CorRevisao.h"
#include "data/forms/GradeCelvix.h"
#include "platform/reportprinter/PageModel.h"
#include "platform/reportprinter/ReportDocument.h"
#include "reports/engine/mod_PrintRelatorio.h"
#include "worksheet/AlteracoesRevisao.h"
#include "worksheet/forms/frmCadItensCorrespondencia.h"

#include <QSet>

#include <map>

namespace {

using CelvixLib::Celvix;
using mod_Generic::CorConteudoAlterado;
using mod_Generic::CorItemNovo;
namespace rp = zk::reportprinter;

// A changed cell: the item's number and the column's caption.
using Celula = std::pair<QString, QString>;
using Celulas = std::set<Celula>;

// One study in its second revision, asked which cells changed by the sheet, the printed
// revision control, the change list and the item comparison.
class RevisionChanges : public zk::test::SecondRevision {
protected:
    void SetUp() override {
        SecondRevision::SetUp();
        Cria(1);
        // Texts picked from a guide end in CR LF, one pair per entry and one more.
        NovoItem(1, "1",
                 {{"esco0002", "Bomba"},
                  {"esco0004", "Falha\r\nVazamento\r\n\r\n"},
                  {"esco0007", "Trocar"}});
        NovoItem(2, "2", {{"esco0002", "Tanque"}, {"esco0004", "Furo"}, {"esco0007", " Medir"}});
        AbreRevisao102();
        // Revision 1 as saved: item 1's node changed, its causes kept as picked and its
        // recommendation retyped in other case with blanks around; item 2's causes got a line
        // break; item 3 is new.
        Altera("1", "esco0002", "Bomba nova");
        Altera("1", "esco0007", " trocar  ");
        Altera("2", "esco0002", "TANQUE");
        Altera("2", "esco0004", "Furo\r\n");
        Altera("2", "esco0007", "Medir");
        NovoItem(3, "3", {{"esco0002", "Válvula"}});
    }
    // Rewrites a cell of revision "102" as a save would have stored it.
    void Altera(const QString& numero, const QString& tipo, const QString& texto) {
        ASSERT_TRUE(Db().sqlExec(
            "update ItemConteudo set itco_descri = ? where itco_esco_fkey = ? and itco_item_fkey = "
            "(select item_pkey from Item where item_revi_fkey = '102' and item_descri = ?)",
            {texto, ChaveColuna(tipo), numero}));
    }
    // The sheet's cells of a colour.
    static Celulas DaCor(Celvix& flx, const QString& cor) {
        Celulas celulas;
        for (qint16 r = 1; r < flx.jvk_Rows(); ++r)
            for (qint16 c = 1; c < flx.jvk_Cols(); ++c)
                if (flx.jvk_GetCellBackColor(r, c) == cor)
                    celulas.insert({flx.jvk_GetValue(r, 0), flx.jvk_GetValue(0, c)});
        return celulas;
    }
    // The sector's worksheet printed with "Imprimir Controle de Revisão": the back colour of
    // each printed cell (decimal BGR, empty for none).
    std::map<Celula, QString> CoresImpressas() {
        const char* sql[] = {
            "insert into Print_Templates (prte_pkey, prte_tipo_fkey, prte_sequen, prte_desc) "
            "values ('mtdo000001', 'mtdo0000', '01', 'Modelo')",
            "insert into print (prin_pkey, prin_prte_fkey, prin_sequen, prin_tipo_fkey, prin_desc, "
            "prin_ordemimpre, prin_retrato) values ('mtdo000001prin000401', 'mtdo000001', '01', "
            "'prin0004', 'Planilhas', 1, 1)",
            "delete from print_colunas",
            "insert into print_colunas (prco_pkey, prco_esco_fkey, prco_tama, prco_imprime) "
            "select esco_pkey, esco_pkey, 2, 1 from EstudoColuna",
        };
        for (const char* s : sql)
            EXPECT_TRUE(Db().sqlExec(s)) << s;
        mod_Print::ExecucaoRelatorio e;
        e.sRevisao = "102";
        e.bControleRevisao = true;
        rp::ReportDocument doc;
        EXPECT_TRUE(mod_Print::GeraRelatorio(e, doc, nullptr, nullptr));
        std::map<int, QList<const rp::TableRowBox*>> tabelas;
        for (int p = 1; p <= doc.PageCount(); ++p)
            for (const rp::PageItem& item : doc.page(p).items)
                if (const auto* l = std::get_if<rp::TableRowBox>(&item))
                    tabelas[l->table] << l;
        std::map<Celula, QString> cores;
        for (const auto& [n, linhas] : tabelas) {
            QStringList legendas;
            for (const rp::TextBox& c : linhas.front()->cells)
                legendas << c.lines.join(u' ');
            if (!legendas.contains("Nó"))
                continue;
            for (const rp::TableRowBox* l : linhas.mid(1))
                for (int c = 1; c < l->cells.size(); ++c) {
                    const QColor& cor = l->cells[c].back;
                    cores[{l->cells[0].lines.join(QString()), legendas.value(c)}] =
                        cor.isValid()
                            ? QString::number(cor.red() | cor.green() << 8 | cor.blue() << 16)
                            : QString();
                }
        }
        return cores;
    }
    static Celulas DaCor(const std::map<Celula, QString>& cores, const QString& cor) {
        Celulas celulas;
        for (const auto& [celula, c] : cores)
            if (c == cor)
                celulas.insert(celula);
        return celulas;
    }
    static QSet<QString> Itens(const Celulas& celulas) {
        QSet<QString> itens;
        for (const auto& [numero, campo] : celulas)
            itens.insert(numero);
        return itens;
    }
};

TEST_F(RevisionChanges, TheSheetTheReportTheChangeListAndTheComparisonAgree) {
    auto flx = Planilha();
    ASSERT_EQ(flx->jvk_Rows(), 4);
    const Celulas alteradas{{"1", "Nó"}, {"2", "Causas"}};
    EXPECT_EQ(DaCor(*flx, CorConteudoAlterado), alteradas);
    const std::map<Celula, QString> impressas = CoresImpressas();
    ASSERT_FALSE(impressas.empty());
    EXPECT_EQ(DaCor(impressas, CorConteudoAlterado), alteradas);
    EXPECT_EQ(Itens(DaCor(impressas, CorItemNovo)), QSet<QString>{"3"});
    EXPECT_EQ(Itens(DaCor(*flx, CorItemNovo)), QSet<QString>{"3"});

    QStringList lista;
    for (const auto& [numero, campo] : alteradas)
        lista << QStringLiteral("Alterado Conteúdo do Item Número %1 no Campo %2.")
                     .arg(numero, campo);
    const auto grupos = AlteracoesRevisao::AnalisaPlanilha(GradeCelvix(*flx));
    EXPECT_EQ(grupos[1].itens, lista);
    EXPECT_EQ(grupos[0].itens, QStringList{"Item Número 3"});

    // The comparison of each carried item marks the same cells.
    Celulas marcadas;
    for (int r = 1; r <= 2; ++r) {
        frmCadItensCorrespondencia dlg(flx.get());
        dlg.psPkeyItem = flx->jvk_GetHideValue2(r, 0);
        dlg.piRow = r;
        dlg.show();
        for (qint16 c = 1; c < flx->jvk_Cols(); ++c)
            if (dlg.flxItemOriginal->jvk_GetCellBackColor(1, c) == CorConteudoAlterado)
                marcadas.insert({flx->jvk_GetValue(r, 0), flx->jvk_GetValue(0, c)});
    }
    EXPECT_EQ(marcadas, alteradas);
}

} // namespace
