#pragma once

#include "tests/reports_engine/RelatorioFixture.h"

#include "data/CorRevisao.h"
#include "data/MethodologyFactory.h"
#include "methodologies/cls_Metodologia.h"

#include <ostream>

namespace zk::test {

// A cell as it comes out: text and colour (empty for none).
struct CelulaImpressa {
    QString texto;
    QString cor;
    bool operator==(const CelulaImpressa&) const = default;
};
inline void PrintTo(const CelulaImpressa& s, std::ostream* os) {
    *os << '"' << s.texto.toStdString() << "\" " << s.cor.toStdString();
}
using TabelaImpressa = QList<QList<CelulaImpressa>>;

inline QString Bgr(const QColor& c) {
    return c.isValid() ? QString::number(c.red() | c.green() << 8 | c.blue() << 16) : QString();
}
inline QString Bgr(const std::optional<QRgb>& c) {
    return c ? Bgr(QColor(*c)) : QString();
}

// A text as readers lay it out, wrapped anywhere: compared without its blanks.
inline QString SemEspacos(QString s) {
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

// The rows of a report-printer table with their colours.
inline QList<CelulaImpressa> CelulasDe(const rp::TableRowBox& l) {
    QList<CelulaImpressa> celulas;
    for (const rp::TextBox& c : l.cells)
        celulas << CelulaImpressa{c.lines.join(u' '), Bgr(c.back)};
    return celulas;
}

// Every table of a .docx in document order, cells with their shading.
inline QList<TabelaImpressa> TabelasDocx(const QString& arquivo) {
    QList<TabelaImpressa> tabelas;
    const Docx docx(arquivo);
    const XmlNode body = docx.body();
    for (const XmlNode* t : body.all(QStringLiteral("w:tbl"))) {
        TabelaImpressa tabela;
        for (const XmlNode* tr : t->all(QStringLiteral("w:tr"))) {
            QList<CelulaImpressa> celulas;
            for (const XmlNode* tc : tr->all(QStringLiteral("w:tc"))) {
                const auto shd = tc->all(QStringLiteral("w:shd"));
                QString cor;
                if (!shd.empty())
                    cor = Bgr(
                        QColor(shd.front()->attr(QStringLiteral("w:fill")).toUInt(nullptr, 16)));
                celulas << CelulaImpressa{tc->wordText(), cor};
            }
            tabela << celulas;
        }
        tabelas << tabela;
    }
    return tabelas;
}

// The worksheets among tables: those headed by study columns ("Coluna n"), column 1 printed
// or not.
inline QList<TabelaImpressa> Planilhas(const QList<TabelaImpressa>& tabelas) {
    QList<TabelaImpressa> planilhas;
    for (const TabelaImpressa& t : tabelas)
        if (!t.isEmpty() && !t[0].isEmpty() && t[0][0].texto.startsWith(QStringLiteral("Coluna ")))
            planilhas << t;
    return planilhas;
}

// The tables of a report-printer document by number, in order.
inline QList<TabelaImpressa> TabelasImpressora(const rp::ReportDocument& doc) {
    std::map<int, TabelaImpressa> porNumero;
    for (int p = 1; p <= doc.PageCount(); ++p)
        for (const rp::PageItem& item : doc.page(p).items)
            if (const auto* l = std::get_if<rp::TableRowBox>(&item))
                porNumero[l->table] << CelulasDe(*l);
    QList<TabelaImpressa> tabelas;
    for (const auto& [n, t] : porNumero)
        tabelas << t;
    return tabelas;
}

// Sector "1" of a HAZOP study: revision 101 with three items, revision 102 with one item
// changed, one changed in letter case only, one new, item 7 deleted and two items numbered 3.
// Sector "2" has no items.
class PlanilhaItens : public GeraRelatorio {
protected:
    void SetUp() override {
        GeraRelatorio::SetUp();
        ColunasDe(1, {1, 2, 3, 13});
        Ordem(kPlanilhas, "prin0004", 1);
        Ordem(kFolhaRosto, "prin0008", 2);
        const char* itens[][6] = {
            // key, revision, position, number, previous, deleted
            {"101001", "101", "1", "1", "101001", "0"}, {"101002", "101", "2", "2", "101002", "0"},
            {"101003", "101", "3", "7", "101003", "0"}, {"102001", "102", "1", "1", "101001", "0"},
            {"102002", "102", "2", "2", "101002", "0"}, {"102003", "102", "3", "3", "102003", "0"},
            {"102004", "102", "4", "3", "101003", "1"}, {"102005", "102", "5", "3", "102005", "0"},
        };
        for (const auto& i : itens)
            Exec(Estudo(),
                 "INSERT INTO Item (item_pkey, item_revi_fkey, item_seto_fkey, item_posicao, "
                 "item_descri, item_revi_item_fkey, item_excluido) VALUES (?, ?, '1', ?, ?, ?, ?)",
                 {i[0], i[1], i[2], i[3], i[4], QString::fromLatin1(i[5]).toInt()});
        const char* celulas[][3] = {
            {"101001", "c2", "Desvio"},   {"101001", "c3", "Causa"},
            {"101002", "c2", "Desvio B"}, {"101003", "c2", "Sete"},
            {"102001", "c2", "Desvio"},   {"102001", "c3", "Causa nova"},
            {"102001", "c13", "Medida"},  {"102002", "c2", "desvio b"},
            {"102003", "c2", "Novo"},     {"102005", "c2", "Outro três"},
        };
        for (const auto& c : celulas)
            Exec(Estudo(),
                 "INSERT INTO ItemConteudo (itco_pkey, itco_item_fkey, itco_esco_fkey, "
                 "itco_descri) VALUES (?, ?, ?, ?)",
                 {QString::fromLatin1(c[0]) + c[1], c[0], c[1], QString::fromUtf8(c[2])});
    }
    // The study turned to methodology codigo, its columns "c<field>" captioned "Coluna <field>"
    // for the methodology's fields, each printed 2.5 cm wide (the study file stays HAZOP's: the
    // columns are rows like any study's).
    void ColunasDe(int codigo, const std::vector<int>& campos) {
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, codigo));
        gEstudo->SetEstudoAtual(codigo);
        cls_Metodologia* m = MetodologiaDoCodigo(codigo);
        ASSERT_NE(m, nullptr);
        Exec(Estudo(), "DELETE FROM EstudoColuna");
        Exec(Estudo(), "DELETE FROM print_colunas");
        for (int campo : campos) {
            Exec(Estudo(),
                 "INSERT INTO EstudoColuna (esco_pkey, esco_sequen, esco_descri, esco_tipo_fkey) "
                 "VALUES (?, ?, ?, ?)",
                 {QStringLiteral("c%1").arg(campo),
                  QStringLiteral("%1").arg(campo, 2, 10, QChar(u'0')),
                  QStringLiteral("Coluna %1").arg(campo), m->RetornaPkeyTipoCampo(campo)});
            Imprime(QStringLiteral("c%1").arg(campo), true, 2.5);
        }
    }
    void Imprime(const QString& coluna, bool imprime, const QVariant& tamanho) {
        Exec(Estudo(), "DELETE FROM print_colunas WHERE prco_esco_fkey = ?", {coluna});
        Exec(Estudo(),
             "INSERT INTO print_colunas (prco_pkey, prco_esco_fkey, prco_tama, prco_imprime) "
             "VALUES (?, ?, ?, ?)",
             {coluna, coluna, tamanho, imprime});
    }
    void ImprimeResultado(const QString& coluna, double tamanho) {
        Exec(Estudo(),
             "INSERT INTO print_ColunasResultados (prcr_pkey, prcr_esco_fkey, prcr_tama, "
             "prcr_imprime) VALUES (?, ?, ?, 1)",
             {coluna, coluna, tamanho});
    }
    // The worksheet of sector 1 on the report printer (page 3).
    TabelaImpressa Impressora(const QString& revisao, bool bControle) {
        rp::ReportDocument doc;
        EXPECT_TRUE(Gera(doc, revisao, nullptr, bControle));
        TabelaImpressa linhas;
        for (const rp::PageItem& item : doc.page(3).items)
            if (const auto* l = std::get_if<rp::TableRowBox>(&item))
                linhas << CelulasDe(*l);
        return linhas;
    }
    // Sector 1's worksheet in a Word export: the first table headed by study columns.
    TabelaImpressa Word(const QString& revisao, bool bControle) {
        const QString arquivo =
            GeraWord(QStringLiteral("planilha%1%2.docx").arg(revisao).arg(bControle), nullptr,
                     revisao, bControle);
        EXPECT_FALSE(arquivo.isEmpty());
        const QList<TabelaImpressa> planilhas = Planilhas(TabelasDocx(arquivo));
        return planilhas.isEmpty() ? TabelaImpressa() : planilhas.front();
    }
};

inline const QList<CelulaImpressa> kCabecalho{{"Coluna 1", ""}, {"Coluna 2", ""}, {"Coluna 3", ""}};
inline const QString kExcluido = QStringLiteral("Excluído item número 7 da revisão anterior.");

} // namespace zk::test
