#pragma once

#include "platform/reportprinter/PageModel.h"
#include "platform/reportprinter/ReportDocument.h"
#include "reports/engine/mod_PrintRelatorio.h"
#include "reports/word/clsWord.h"
#include "tests/reports_engine/EngineFixture.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>

namespace zk::test {

namespace rp = zk::reportprinter;
using mod_Print::EntradaIndice;

inline const QString kCapa = QStringLiteral("mtdo000001prin000101");
inline const QString kSumario = QStringLiteral("mtdo000001prin000201");
inline const QString kIndice = QStringLiteral("mtdo000001prin000301");
inline const QString kResultados = QStringLiteral("mtdo000001prin000501");
inline const QString kAnexos = QStringLiteral("mtdo000001prin000601");
inline const QString kFolhaRosto = QStringLiteral("mtdo000001prin000801");

inline QString Paginas(const rp::ReportDocument& doc, int n) {
    return rp::TextsOf(doc.page(n)).join(u'|');
}

// Stops the run at its n-th question, counting them.
class Progresso : public mod_Print::ProgressoRelatorio {
public:
    explicit Progresso(int pararEm = 0) : pararEm_(pararEm) {}
    void ExibeProgresso(const QString& s) override { passos << s; }
    bool Cancelada() override { return ++perguntas == pararEm_; }
    QStringList passos;
    int perguntas = 0;

private:
    int pararEm_;
};

// A HAZOP study with two sectors and its sections placed in print order by each test.
class GeraRelatorio : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Exec(Estudo(), "DELETE FROM print");
        ModeloDoEstudo();
        Exec(Estudo(), "INSERT INTO setor (seto_pkey, seto_sequen, seto_descri) VALUES "
                       "('1', '01', 'Setor Norte'), ('2', '02', 'Setor Sul')");
    }
    void Texto(const QString& secao, int area, const QString& texto) {
        ASSERT_TRUE(print.SetConfigure(secao, area, 1, texto, true));
    }
    void Custom(const QString& chave, const QString& titulo, int ordem, bool retrato, bool indice,
                const QString& corpo) {
        Exec(Estudo(),
             "INSERT INTO print (prin_pkey, prin_prte_fkey, prin_sequen, prin_tipo_fkey, "
             "prin_desc, prin_ordemimpre, prin_retrato, prin_Indice, prin_rtf) VALUES (?, "
             "'mtdo000001', '01', 'prin0007', ?, ?, ?, ?, ?)",
             {chave, titulo, ordem, retrato, indice, (titulo + u'\n' + corpo).toUtf8()});
    }
    // A section in print order with the texts its pages show.
    void Ordem(const QString& chave, const char* tipo, int ordem) {
        Secao(chave, QString::fromLatin1(tipo), ordem);
        const struct {
            const QString& secao;
            int area;
            const char* texto;
        } textos[] = {{kCapa, 1, "Análise de Riscos"},
                      {kSumario, 4, "Sumário do estudo"},
                      {kIndice, 9, "ÍNDICE GERAL"},
                      {kIndice, 14, "Controle de Revisões"},
                      {kFolhaRosto, 54, "Planilhas de HAZOP"},
                      {kResultados, 29, "Medidas Adicionais"}};
        for (const auto& t : textos)
            if (t.secao == chave)
                Texto(t.secao, t.area, QString::fromUtf8(t.texto));
    }
    bool Gera(rp::ReportDocument& doc, const QString& revisao = QStringLiteral("102"),
              mod_Print::ProgressoRelatorio* progresso = nullptr, bool bControle = false) {
        mod_Print::ExecucaoRelatorio e;
        e.sRevisao = revisao;
        e.bControleRevisao = bControle;
        return mod_Print::GeraRelatorio(e, doc, progresso, &registro);
    }
    // Every shown entry of the section list and every annex stands on the page listed for it.
    void TitulosNasPaginas(const rp::ReportDocument& doc) {
        for (const EntradaIndice& e : registro.secoes) {
            if (!e.mostrada)
                continue;
            ASSERT_GE(e.pagina, 1);
            ASSERT_LE(e.pagina, doc.PageCount());
            EXPECT_TRUE(Paginas(doc, e.pagina).contains(e.titulo))
                << e.titulo.toStdString() << " on " << e.pagina;
        }
    }
    // Every section type in print order, a custom section last; sector pages say what they
    // are and whose, on either back-end.
    void SecoesCompletas() {
        Ordem(kCapa, "prin0001", 1);
        Ordem(kSumario, "prin0002", 2);
        Ordem(kIndice, "prin0003", 3);
        Ordem(kPlanilhas, "prin0004", 4);
        Ordem(kFolhaRosto, "prin0008", 5);
        Ordem(kResultados, "prin0005", 6);
        Ordem(kAnexos, "prin0006", 7);
        Custom("mtdo000001prin000701", "Procedimentos", 8, false, true, "<p>Corpo do anexo</p>");
        Slots({{"05", "prcr0008"}});
        auto& r = mod_Print::Renderizadores();
        r.folhaRosto = [](mod_Print::Saida s, const QString&, const QString& setor) {
            Escreve(s, QStringLiteral("Folha ") + setor);
        };
        r.planilha = [](mod_Print::Saida s, const QString& setor, const QString&) {
            Escreve(s, QStringLiteral("Planilha ") + setor);
        };
        r.medidas = [](mod_Print::Saida s, const QString& setor, const QString&) {
            Escreve(s, QStringLiteral("Medidas ") + setor);
        };
    }
    // A cover, the index and 60 custom sections: an index longer than a page.
    void SessentaSecoes() {
        Ordem(kCapa, "prin0001", 1);
        Ordem(kIndice, "prin0003", 2);
        for (int i = 1; i <= 60; ++i)
            Custom(QStringLiteral("mtdo000001prin0007%1").arg(i, 2, 10, QLatin1Char('0')),
                   QStringLiteral("Seção %1").arg(i), 2 + i, true, true,
                   QStringLiteral("Texto %1").arg(i));
    }
    static void Escreve(mod_Print::Saida s, const QString& texto) {
        if (s.word)
            s.word->InsertFile(QStringLiteral("<p>") + texto + QStringLiteral("</p>"), false);
        else
            s.vs->AddParagraph(texto);
    }
    void TearDown() override {
        mod_Print::Renderizadores() = {};
        EngineFixture::TearDown();
    }
    // A Word run into dir; the written file's path, empty when the run stopped.
    QString GeraWord(const QString& nome, mod_Print::ProgressoRelatorio* progresso = nullptr,
                     const QString& revisao = QStringLiteral("102"), bool bControle = false) {
        mod_Print::ExecucaoRelatorio e;
        e.sRevisao = revisao;
        e.bControleRevisao = bControle;
        e.sArquivo = dir.filePath(nome);
        if (!mod_Print::ExportaWord(e, progresso, &registro))
            return {};
        KeepOutput(e.sArquivo);
        return e.sArquivo;
    }
    // The shown entries of the section list and every annex: the index's titles.
    QStringList Listados() const {
        QStringList t;
        for (const EntradaIndice& e : registro.secoes)
            if (e.mostrada)
                t << e.titulo;
        for (const EntradaIndice& e : registro.anexos)
            t << e.titulo;
        return t;
    }
    mod_Print::RegistroIndice registro;
    QTemporaryDir dir;
};

// Rows of each table of a document, each row its cells' texts joined by "|".
inline std::map<int, QStringList> Tabelas(const rp::ReportDocument& doc) {
    std::map<int, QStringList> tabelas;
    for (int p = 1; p <= doc.PageCount(); ++p)
        for (const rp::PageItem& item : doc.page(p).items)
            if (const auto* linha = std::get_if<rp::TableRowBox>(&item)) {
                QStringList celulas;
                for (const rp::TextBox& c : linha->cells)
                    celulas << c.lines.join(u' ');
                tabelas[linha->table] << celulas.join(u'|');
            }
    return tabelas;
}

inline QStringList LinhasWord(const zk::word::Table& t) {
    QStringList linhas;
    for (const zk::word::Row& r : t.rows) {
        QStringList celulas;
        for (const zk::word::Cell& c : r.cells)
            celulas << c.plainText();
        linhas << celulas.join(u'|');
    }
    return linhas;
}

// The page number the index pages of a PDF give each title (the number that ends its line);
// -1 for a title not listed.
inline QMap<QString, int> PaginasListadas(const QString& pdf, int primeira, int ultima,
                                          const QStringList& titulos) {
    QMap<QString, int> paginas;
    for (const QString& t : titulos)
        paginas[t] = -1;
    for (int p = primeira; p <= ultima; ++p)
        for (const QString& linha :
             RunTool(QStringLiteral("pdftotext"),
                     {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(p),
                      QStringLiteral("-l"), QString::number(p), pdf, QStringLiteral("-")})
                 .split(u'\n')) {
            static const QRegularExpression re(QStringLiteral("^\\s*(.*\\S)\\s{2,}(\\d+)\\s*$"));
            const QRegularExpressionMatch m = re.match(linha);
            if (m.hasMatch() && paginas.contains(m.captured(1)))
                paginas[m.captured(1)] = m.captured(2).toInt();
        }
    return paginas;
}

// Each title stands on the page the PDF's index gives it, and that is not an index page.
inline void TitulosNasPaginasDoPdf(const QString& pdf, int primeira, int ultima,
                                   const QStringList& titulos) {
    const QMap<QString, int> paginas = PaginasListadas(pdf, primeira, ultima, titulos);
    for (auto it = paginas.begin(); it != paginas.end(); ++it) {
        ASSERT_GT(it.value(), ultima) << it.key().toStdString();
        EXPECT_TRUE(PdfPageText(pdf, it.value()).contains(it.key()))
            << it.key().toStdString() << " on " << it.value();
    }
}

} // namespace zk::test
