#include "platform/folder/ProgramFolder.h"
#include "platform/reportprinter/FileSetWriter.h"
#include "platform/reportprinter/HtmlWriter.h"
#include "platform/reportprinter/Measure.h"
#include "platform/reportprinter/PdfConverter.h"
#include "platform/reportprinter/ReportDocument.h"
#include "platform/reportprinter/RichText.h"
#include "platform/reportprinter/RtfWriter.h"
#include "tests/platform_reportprinter/OutputReaders.h"
#include "tests/support/LimiteTamanho.h"
#include "tests/support/MorteNoPasso.h"
#include "tests/support/OutroUsuario.h"
#include "tests/support/ProcessoFilho.h"
#include "tests/support/RetratoDeArquivos.h"
#include "tests/support/TempProgramFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace zk::reportprinter;
using zk::test::InOrder;
using zk::test::KeepOutput;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small report: a portrait cover with a paragraph, a landscape page with a table that runs
// onto a further landscape page, a rich-text annex, and a page overlay on every page.
void BuildReport(ReportDocument& doc) {
    doc.ResetDocument();
    doc.SetOrientation(0);
    doc.SetMarginLeft(QStringLiteral("2cm"));
    doc.SetMarginTop(QStringLiteral("2.5cm"));
    doc.StartDocument();
    doc.SetPaperSize(9);
    doc.SetFontName(QStringLiteral("Arial"));
    doc.SetFontSize(16);
    doc.SetFontBold(true);
    doc.SetTextAlign(1);
    doc.AddParagraph(QStringLiteral("Estudo de Perigos e Operabilidade"));
    doc.SetFontSize(10);
    doc.SetFontBold(false);
    doc.AddParagraph(QString());
    doc.AddParagraph(QStringLiteral("Ação d'água & <vapor> {chave} \\ barra"));

    doc.SetOrientation(1);
    doc.NewPage();
    doc.StartTable();
    doc.SetTableBorder(7);
    doc.SetTableCell(CellCols, 0, 0, 3);
    doc.SetTableCell(CellRows, 0, 0, 1);
    doc.SetTableCell(CellHeading, 1, 0, true);
    doc.SetTableCell(CellText, 1, 1, QStringLiteral("Nº"));
    doc.SetTableCell(CellText, 1, 2, QStringLiteral("Desvio"));
    doc.SetTableCell(CellText, 1, 3, QStringLiteral("Causa"));
    doc.SetTableCell(CellAlign, 1, 0, 7);
    doc.SetTableCell(CellBackColor, 1, 0, QStringLiteral("12632256"));
    doc.SetTableCell(CellColWidth, 0, 1, QStringLiteral("1.5cm"));
    for (int r = 2; r <= 61; ++r) {
        doc.SetTableCell(CellAddRow, r, 0, r);
        doc.SetTableCell(CellText, r, 1, QString::number(r - 1));
        doc.SetTableCell(CellText, r, 2, QStringLiteral("Desvio %1").arg(r - 1));
        doc.SetTableCell(CellText, r, 3, QStringLiteral("Causa %1").arg(r - 1));
    }
    doc.SetTableCell(CellBackColor, 5, 0, QStringLiteral("12648384"));
    doc.EndTable();

    doc.SetOrientation(0);
    doc.NewPage();
    doc.WriteRichText(QStringLiteral("<p align=\"center\"><b>Anexo I</b></p>"
                                     "<p>Texto <i>itálico</i> e <u>sublinhado</u>.</p>"));
    doc.EndDocument();

    const int count = doc.CurrentPage();
    for (int i = 1; i <= count; ++i) {
        doc.StartOverlay(i);
        doc.SetFontName(QStringLiteral("ARIAL"));
        doc.SetFontSize(9);
        doc.SetCurrentX(doc.MarginLeft());
        doc.SetCurrentY(doc.PageHeight() - doc.MarginBottom() / 2);
        doc.SetTextAlign(2);
        doc.WriteText(QStringLiteral("Página %1 de %2").arg(i).arg(doc.CurrentPage()));
        doc.EndOverlay();
    }
}

class ReportPrinterOutput : public ::testing::Test {
protected:
    void SetUp() override { BuildReport(doc); }
    QString File(const QString& name) const { return dir.filePath(name); }
    // The program's own folder, where a run notes what it writes aside.
    zk::test::TempProgramFolder programa;
    QTemporaryDir dir;
    ReportDocument doc;
};

const QStringList ReportTexts = {"Estudo de Perigos e Operabilidade",
                                 "Ação d'água & <vapor> {chave} \\ barra",
                                 "Página 1 de",
                                 "Desvio",
                                 "Desvio 1",
                                 "Causa 60",
                                 "Anexo I",
                                 "Texto itálico e sublinhado."};

} // namespace

TEST_F(ReportPrinterOutput, ThePdfHoldsEveryPageAndTheTextsInOrder) {
    ASSERT_EQ(doc.PageCount(), 4); // cover, two table pages, annex
    const QString pdf = File(QStringLiteral("relatorio.pdf"));
    PdfConverter::Convert(doc, pdf);
    KeepOutput(pdf);
    EXPECT_EQ(zk::test::PdfPages(pdf), 4);
    const QString text = zk::test::PdfText(pdf);
    EXPECT_TRUE(InOrder(text, ReportTexts)) << text.toStdString();
    EXPECT_TRUE(InOrder(text, {"Página 2 de 4", "Página 3 de 4", "Página 4 de 4"}));
    // The heading row is repeated on the table's second page.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("Causa \\d+"))), 60);
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("Nº\\s+Desvio\\s+Causa"))), 2);
    const QString portrait = QStringLiteral("595 x 842 pts (A4)");
    const QString landscape = QStringLiteral("842 x 595 pts (A4)");
    const QString sizes[] = {portrait, landscape, landscape, portrait};
    for (int page = 1; page <= 4; ++page)
        EXPECT_EQ(zk::test::PdfPageSizeText(pdf, page), sizes[page - 1]) << page;
}

// The printer gets every page in its own orientation (a PDF printer stands in for a real one).
TEST_F(ReportPrinterOutput, ThePrinterGetsEveryPageInItsOwnOrientation) {
    const QString pdf = File(QStringLiteral("impressora.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PrintDocument(doc, printer);
    EXPECT_EQ(zk::test::PdfPages(pdf), 4);
    EXPECT_EQ(zk::test::PdfPageSizeText(pdf, 2), QStringLiteral("842 x 595 pts (A4)"));
    EXPECT_TRUE(InOrder(zk::test::PdfText(pdf), ReportTexts));
}

TEST_F(ReportPrinterOutput, TheRtfReadsBackWithItsSectionsRowsAndTexts) {
    const QString path = File(QStringLiteral("relatorio.rtf"));
    WriteRtf(doc, path);
    KeepOutput(path);
    const QByteArray rtf = ReadAll(path);
    ASSERT_TRUE(rtf.startsWith("{\\rtf1"));
    const auto content = zk::test::ReadRtf(rtf);
    EXPECT_TRUE(content.errors.isEmpty()) << content.errors.join(';').toStdString();
    EXPECT_EQ(content.sections, 4);
    EXPECT_EQ(content.rows, 62); // 60 items and the heading on each of the two pages
    // A page's placed frames (here its footer) stand ahead of its flow.
    EXPECT_TRUE(InOrder(content.text, {"Página 1 de", "Estudo de Perigos e Operabilidade",
                                       "Ação d'água & <vapor> {chave} \\ barra", "Página 2 de",
                                       "Desvio", "Desvio 1", "Página 3 de", "Causa 60",
                                       "Página 4 de", "Anexo I", "Texto itálico e sublinhado."}))
        << content.text.toStdString();
    EXPECT_EQ(rtf.count("\\lndscpsxn"), 2);
}

TEST_F(ReportPrinterOutput, TheHtmlOnOnePageHoldsEveryPage) {
    const QString path = File(QStringLiteral("relatorio.html"));
    WriteHtml(doc, path, false);
    KeepOutput(path);
    const QByteArray html = ReadAll(path);
    EXPECT_EQ(html.count("class=\"pagina\""), 4);
    const QString text = zk::test::HtmlText(html);
    EXPECT_TRUE(InOrder(text, ReportTexts)) << text.toStdString();
}

TEST_F(ReportPrinterOutput, TheHtmlOnSeveralPagesWritesAFilePerPageAndAList) {
    const QString path = File(QStringLiteral("Relatorio.HTML"));
    WriteHtml(doc, path, true);
    const QString list = zk::test::HtmlText(ReadAll(path));
    EXPECT_TRUE(InOrder(list, {"Página 1", "Página 2", "Página 3", "Página 4"}));
    QString all;
    for (int n = 1; n <= 4; ++n) {
        const QString page = HtmlPageFile(path, n);
        EXPECT_EQ(QFileInfo(page).fileName(), QStringLiteral("Relatorio_%1.HTML").arg(n));
        ASSERT_TRUE(QFile::exists(page));
        KeepOutput(page);
        const QByteArray html = ReadAll(page);
        EXPECT_EQ(html.count("class=\"pagina\""), 1);
        EXPECT_TRUE(zk::test::HtmlText(html).contains(QStringLiteral("Página %1 de 4").arg(n)));
        all += zk::test::HtmlText(html);
    }
    EXPECT_FALSE(QFile::exists(HtmlPageFile(path, 5)));
    EXPECT_TRUE(InOrder(all, ReportTexts));
}

// Every page link of a report on several pages leads to its page, whatever the report's name
// holds: the characters a link reads as its own (a fragment, a query, an escape, a blank, a
// scheme's colon) and letters beyond ASCII.
TEST_F(ReportPrinterOutput, TheLinksOfAnHtmlOnSeveralPagesLeadToTheirPagesWhateverTheName) {
    const char* const nomes[] = {"a #b?c%d e.zuv.htm", "HAZOP:revisão 100%.html",
                                 "ação;[1]&<2>'x'.htm", "%41%20.htm"};
    const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (const char* nome : nomes) {
        SCOPED_TRACE(nome);
        const QString path = File(QString::fromUtf8(nome));
        WriteHtml(doc, path, true);
        KeepOutput(path);
        // Where each link of a file leads, as a browser resolves it beside that file.
        auto destinos = [&](const QString& arquivo) {
            QStringList t;
            const QString html = QString::fromUtf8(ReadAll(arquivo));
            for (auto m = href.globalMatch(html); m.hasNext();) {
                const QString texto =
                    QTextDocumentFragment::fromHtml(m.next().captured(1)).toPlainText();
                const QUrl alvo = QUrl::fromLocalFile(arquivo).resolved(QUrl(texto));
                t << (alvo.isLocalFile() && alvo.fragment().isNull() && alvo.query().isNull()
                          ? alvo.toLocalFile()
                          : alvo.toString());
            }
            return t;
        };
        const QStringList pagina = {HtmlPageFile(path, 1), HtmlPageFile(path, 2),
                                    HtmlPageFile(path, 3), HtmlPageFile(path, 4)};
        EXPECT_EQ(destinos(path), pagina);
        EXPECT_EQ(destinos(pagina[0]), QStringList{pagina[1]});
        EXPECT_EQ(destinos(pagina[1]), (QStringList{pagina[0], pagina[2]}));
        EXPECT_EQ(destinos(pagina[3]), QStringList{pagina[2]});
        for (const QString& p : pagina) {
            EXPECT_TRUE(QFile::exists(p)) << p.toStdString();
            KeepOutput(p);
        }
    }
}

// The export file named before the end is written when the document ends.
TEST_F(ReportPrinterOutput, EndingTheDocumentWritesTheExportFileInItsFormat) {
    const struct {
        int format;
        QString name;
        QByteArray start;
    } cases[] = {{ExportRtf, QStringLiteral("fim.rtf"), "{\\rtf1"},
                 {ExportHtmlOnePage, QStringLiteral("fim.htm"), "<!DOCTYPE html>"},
                 {ExportHtmlPages, QStringLiteral("fim2.htm"), "<!DOCTYPE html>"}};
    for (const auto& c : cases) {
        ReportDocument export_;
        export_.SetExportFile(File(c.name));
        export_.SetExportFormat(c.format);
        export_.StartDocument();
        export_.AddParagraph(QStringLiteral("conteúdo"));
        EXPECT_FALSE(QFile::exists(File(c.name)));
        export_.EndDocument();
        EXPECT_TRUE(ReadAll(File(c.name)).startsWith(c.start)) << c.format;
    }
    EXPECT_TRUE(QFile::exists(HtmlPageFile(File(QStringLiteral("fim2.htm")), 1)));

    // No export file: nothing is written.
    ReportDocument none;
    none.SetExportFile(QString());
    none.SetExportFormat(ExportRtf);
    none.StartDocument();
    none.EndDocument();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4); // and fim2_1.htm
}

TEST_F(ReportPrinterOutput, AFileThatCannotBeWrittenRaisesAMessageAndLeavesNothing) {
    const QString missing = File(QStringLiteral("nao-existe/relatorio"));
    const QString readOnly = File(QStringLiteral("somente-leitura"));
    QDir().mkpath(readOnly);
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QStringList folders = {missing};
    // The superuser writes into read-only folders: that case needs an ordinary user.
    if (!QFile(readOnly + QStringLiteral("/probe")).open(QIODevice::WriteOnly))
        folders << readOnly;
    QFile::remove(readOnly + QStringLiteral("/probe"));
    for (const QString& folder : folders) {
        const QString base = folder + QStringLiteral("/relatorio");
        try {
            PdfConverter::Convert(doc, base + QStringLiteral(".pdf"));
            ADD_FAILURE() << "no error for " << base.toStdString();
        } catch (const ReportPrinterError& error) {
            EXPECT_TRUE(
                error.message().startsWith(QStringLiteral("Não foi possível gravar o arquivo")));
        }
        EXPECT_THROW(WriteRtf(doc, base + QStringLiteral(".rtf")), ReportPrinterError);
        EXPECT_THROW(WriteHtml(doc, base + QStringLiteral(".htm"), true), ReportPrinterError);
        doc.SetExportFile(base + QStringLiteral(".rtf"));
        doc.SetExportFormat(ExportRtf);
        doc.StartDocument();
        EXPECT_THROW(doc.EndDocument(), ReportPrinterError);
    }
    EXPECT_TRUE(QDir(readOnly).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QFile::setPermissions(readOnly,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A report on several pages whose run fails at one of its files leaves none of its own pages
// behind, nor a list leading to pages that are not there; the user's files beside it (a page of
// an earlier export among them) are as they were, and the message names the cause. The report
// has four pages.
TEST_F(ReportPrinterOutput, AnHtmlOnSeveralPagesThatFailsLeavesNoneOfItsPages) {
    const QString pastaNoLugar = QStringLiteral(
        "Não foi possível gravar o arquivo \"%1\": já existe uma pasta com esse nome. Renomeie ou "
        "mova a pasta, ou escolha outro nome para o arquivo.");
    const QString semGravar =
        QStringLiteral("Não foi possível gravar o arquivo \"%1\". Verifique se a pasta existe, se "
                       "há permissão de escrita e espaço em disco.");
    // The size of each file of a whole run, to find a limit that only a later page passes.
    const QString inteira = File(QStringLiteral("inteira/rel.HTML"));
    QDir().mkpath(QFileInfo(inteira).absolutePath());
    WriteHtml(doc, inteira, true);
    qint64 maior = 0;
    int paginaMaior = 0;
    for (int n = 1; n <= 4; ++n)
        if (QFileInfo(HtmlPageFile(inteira, n)).size() > maior) {
            maior = QFileInfo(HtmlPageFile(inteira, n)).size();
            paginaMaior = n;
        }
    ASSERT_GT(paginaMaior, 1) << "the first page is the largest: no failure in the middle";
    ASSERT_GT(maior, QFileInfo(inteira).size());

    const struct {
        const char* caso;
        const char* pasta;   // the user's folder at one of the names the run writes
        qint64 limite;       // the file-size limit during the run; 0: none
        const char* culpado; // the file the message names
        QString mensagem;
    } casos[] = {
        {"a folder at the first page's name", "rel_1.HTML", 0, "rel_1.HTML", pastaNoLugar},
        {"a folder at a middle page's name", "rel_3.HTML", 0, "rel_3.HTML", pastaNoLugar},
        {"a folder at the last page's name", "rel_4.HTML", 0, "rel_4.HTML", pastaNoLugar},
        {"a folder at the list's name", "rel.HTML", 0, "rel.HTML", pastaNoLugar},
        {"a page larger than the file-size limit", nullptr, maior - 1, nullptr, semGravar},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString pasta = File(QStringLiteral("caso%1").arg(++n));
        QDir().mkpath(pasta);
        QDir d(pasta);
        // The user's: a page and a list of an earlier export, a page beyond this one's, a note.
        for (const char* nome : {"rel_2.HTML", "rel_7.HTML", "rel.HTML", "nota.txt"}) {
            if (c.pasta && QString::fromLatin1(nome) == QLatin1String(c.pasta))
                continue;
            QFile f(d.filePath(QString::fromLatin1(nome)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("do usuário: ") + nome);
        }
        if (c.pasta) {
            QDir().mkpath(d.filePath(QString::fromLatin1(c.pasta)));
            QFile f(d.filePath(QString::fromLatin1(c.pasta)) + QStringLiteral("/dentro.txt"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("do usuário");
        }
        const QStringList antes = zk::test::Arvore(pasta);
        QString dito;
        {
            std::optional<zk::test::LimiteTamanho> limite;
            if (c.limite)
                limite.emplace(c.limite);
            try {
                WriteHtml(doc, d.filePath(QStringLiteral("rel.HTML")), true);
            } catch (const ReportPrinterError& erro) {
                dito = erro.message();
            }
        }
        EXPECT_EQ(zk::test::Arvore(pasta).join(u'\n').toStdString(),
                  antes.join(u'\n').toStdString());
        const QString culpado = c.culpado
                                    ? d.filePath(QString::fromLatin1(c.culpado))
                                    : d.filePath(QStringLiteral("rel_%1.HTML").arg(paginaMaior));
        EXPECT_EQ(dito.toStdString(),
                  c.mensagem.arg(QDir::toNativeSeparators(culpado)).toStdString());
    }
}

// The pages of a report on several pages are readable as any new file is (the user's umask), and
// a page it replaces keeps its permission bits, as a replaced single file does.
TEST_F(ReportPrinterOutput, AnHtmlOnSeveralPagesGivesItsPagesTheBitsOfANewOrTheReplacedFile) {
    const QString path = File(QStringLiteral("bits.HTML"));
    {
        QFile f(HtmlPageFile(path, 2));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antiga");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(HtmlPageFile(path, 2)).constData(), 0640), 0);
    const mode_t mascara = ::umask(022);
    ::umask(mascara);
    WriteHtml(doc, path, true);
    const auto bits = [](const QString& p) {
        struct stat info {};
        ::stat(QFile::encodeName(p).constData(), &info);
        return info.st_mode & 07777;
    };
    EXPECT_EQ(bits(path), 0666 & ~mascara);
    EXPECT_EQ(bits(HtmlPageFile(path, 1)), 0666 & ~mascara);
    EXPECT_EQ(bits(HtmlPageFile(path, 2)), 0640u);
    EXPECT_TRUE(ReadAll(HtmlPageFile(path, 2)).startsWith("<!DOCTYPE html>"));
}

namespace {

// A report of count pages, page n saying "<texto> n".
void Paginas(ReportDocument& doc, int count, const QString& texto) {
    doc.StartDocument();
    for (int n = 1; n <= count; ++n) {
        if (n > 1)
            doc.NewPage();
        doc.AddParagraph(QStringLiteral("%1 %2").arg(texto).arg(n));
    }
    doc.EndDocument();
}

void Escreve(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

QStringList Entradas(const QDir& d) {
    QStringList entradas =
        d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entradas.sort();
    return entradas;
}

} // namespace

// A report on several pages replaces the earlier report of its name whole: the file at its path
// and the pages that file, its list, links to. The earlier pages beyond its own go, so that none
// leads back into the new report. No other file beside it is touched, whatever its name: a page
// file of the user's that no earlier list links to stays, unless the new report writes a page of
// its own at its name (which the export's question names). An earlier page that is a symbolic
// link goes as a link, whatever it leads to; one the user marked read-only refuses the run, which
// then changes nothing. The new report has two pages.
TEST_F(ReportPrinterOutput, AnHtmlOnSeveralPagesReplacesTheEarlierReportOfItsNameAndNoOtherFile) {
    ReportDocument novo, umaPagina;
    Paginas(novo, 2, QStringLiteral("novo"));
    Paginas(umaPagina, 1, QStringLiteral("anterior"));
    ASSERT_EQ(doc.PageCount(), 4);
    // The user's, beside the report in every case: names like a page's that are no page of it.
    const QStringList parecidos = {"rel_0.HTML",   "rel_03.HTML",    "rel_3.html",  "Rel_3.HTML",
                                   "rel_3.htm",    "rel_3.HTML.bak", ".rel_3.HTML", "rel_x.HTML",
                                   "rel_3_1.HTML", "outro_3.HTML",   "rel_.HTML",   "nota.txt"};
    // The user's, elsewhere: what an earlier page or a page of the user's links to.
    const QString fora = File(QStringLiteral("fora/pagina.HTML"));
    const QString protegida = File(QStringLiteral("fora/protegida.HTML"));
    QDir().mkpath(QFileInfo(fora).absolutePath());
    Escreve(fora, "do usuário, fora");
    Escreve(protegida, "do usuário, somente leitura");
    ASSERT_EQ(::chmod(QFile::encodeName(protegida).constData(), 0444), 0);
    const QStringList retratosFora = {zk::test::Retrato(fora), zk::test::Retrato(protegida)};
    const auto arquivo = [](const char* nome) {
        return [nome](const QDir& d) {
            Escreve(d.filePath(QString::fromLatin1(nome)), QByteArray("do usuário: ") + nome);
        };
    };
    const auto link = [](const char* nome, const QString& alvo) {
        return [nome, alvo](const QDir& d) {
            QFile::remove(d.filePath(QString::fromLatin1(nome)));
            ASSERT_TRUE(QFile::link(alvo, d.filePath(QString::fromLatin1(nome))));
        };
    };
    using Preparo = std::function<void(const QDir&)>;
    const struct {
        const char* caso;
        int anterior;                 // the earlier report's pages; 0: none
        std::vector<Preparo> prepara; // over the earlier report and the look-alikes
        QStringList doUsuario;        // made by prepara: they stay as they were
        QStringList ficam;            // other entries beside the report after the run
        const char* protegido;        // the earlier page refused; none: written
    } casos[] = {
        {"no earlier report, the user's pages 2024 and 3",
         0,
         {arquivo("rel_2024.HTML"), arquivo("rel_3.HTML")},
         {"rel_2024.HTML", "rel_3.HTML"},
         {},
         nullptr},
        {"no earlier report, the user's page 3 a link to a read-only file",
         0,
         {arquivo("rel_2024.HTML"), link("rel_3.HTML", protegida)},
         {"rel_2024.HTML", "rel_3.HTML"},
         {},
         nullptr},
        {"no earlier report, a page of the user's at a new page's name",
         0,
         {arquivo("rel_2.HTML"), arquivo("rel_3.HTML")},
         {"rel_3.HTML"},
         {},
         nullptr},
        {"an earlier report of one page, the user's pages 2024 and 3",
         1,
         {arquivo("rel_2024.HTML"), arquivo("rel_3.HTML")},
         {"rel_2024.HTML", "rel_3.HTML"},
         {},
         nullptr},
        {"an earlier report of one page, its page a link elsewhere",
         1,
         {[&](const QDir&) { Escreve(File(QStringLiteral("fora/nova.HTML")), "anterior 1"); },
          link("rel_1.HTML", File(QStringLiteral("fora/nova.HTML"))), arquivo("rel_3.HTML")},
         {"rel_1.HTML", "rel_3.HTML"},
         {},
         nullptr},
        {"an earlier report of four pages, the user's pages 2024 and 5",
         4,
         {arquivo("rel_2024.HTML"), arquivo("rel_5.HTML")},
         {"rel_2024.HTML", "rel_5.HTML"},
         {},
         nullptr},
        {"an earlier report of four pages, its page 4 a link elsewhere",
         4,
         {link("rel_4.HTML", fora)},
         {},
         {},
         nullptr},
        {"an earlier report of four pages, its page 4 a link to a read-only file",
         4,
         {link("rel_4.HTML", protegida)},
         {},
         {},
         nullptr},
        {"an earlier report of four pages, the user's page of a number past any count",
         4,
         {arquivo("rel_123456789012345678901.HTML")},
         {"rel_123456789012345678901.HTML"},
         {},
         nullptr},
        {"an earlier report of four pages, a folder at a later page's name",
         4,
         {[](const QDir& d) {
             ASSERT_TRUE(d.mkpath(QStringLiteral("rel_5.HTML")));
             Escreve(d.filePath(QStringLiteral("rel_5.HTML/dentro.txt")), "do usuário");
         }},
         {},
         {"rel_5.HTML"},
         nullptr},
        {"an earlier report of four pages, its page 4 marked read-only",
         4,
         {[](const QDir& d) {
             ASSERT_EQ(
                 ::chmod(QFile::encodeName(d.filePath(QStringLiteral("rel_4.HTML"))).constData(),
                         0444),
                 0);
         }},
         {},
         {},
         "rel_4.HTML"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString pasta = File(QStringLiteral("caso%1").arg(++n));
        QDir().mkpath(pasta);
        const QDir d(pasta);
        const QString lista = d.filePath(QStringLiteral("rel.HTML"));
        if (c.anterior == 1)
            WriteHtml(umaPagina, lista, true);
        else if (c.anterior == 4)
            WriteHtml(doc, lista, true);
        for (const QString& nome : parecidos)
            Escreve(d.filePath(nome), "do usuário: " + nome.toUtf8());
        for (const Preparo& p : c.prepara)
            p(d);
        const QStringList usuario = parecidos + c.doUsuario;
        QStringList retratos;
        for (const QString& nome : usuario)
            retratos << zk::test::Retrato(d.filePath(nome));
        const QStringList antes = zk::test::Arvore(pasta);

        QString dito;
        try {
            WriteHtml(novo, lista, true);
        } catch (const ReportPrinterError& erro) {
            dito = erro.message();
        }

        EXPECT_EQ((QStringList{zk::test::Retrato(fora), zk::test::Retrato(protegida)}),
                  retratosFora);
        if (c.protegido) {
            EXPECT_EQ(dito.toStdString(), ("Não foi possível gravar o arquivo \"" +
                                           d.filePath(QString::fromLatin1(c.protegido)) +
                                           "\": o arquivo é somente leitura.")
                                              .toStdString());
            EXPECT_EQ(zk::test::Arvore(pasta).join(u'\n').toStdString(),
                      antes.join(u'\n').toStdString());
            continue;
        }
        EXPECT_EQ(dito.toStdString(), "");
        QStringList esperado = usuario + c.ficam;
        esperado << "rel.HTML"
                 << "rel_1.HTML"
                 << "rel_2.HTML";
        esperado.removeDuplicates();
        esperado.sort();
        EXPECT_EQ(Entradas(d).join(u' ').toStdString(), esperado.join(u' ').toStdString());
        for (int i = 0; i < usuario.size(); ++i)
            EXPECT_EQ(zk::test::Retrato(d.filePath(usuario[i])).toStdString(),
                      retratos[i].toStdString());
        // Every link of the new report leads to a page of its own.
        const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
        const QStringList arquivos = {lista, HtmlPageFile(lista, 1), HtmlPageFile(lista, 2)};
        QStringList destinos;
        for (const QString& a : arquivos)
            for (auto m = href.globalMatch(QString::fromUtf8(ReadAll(a))); m.hasNext();)
                destinos << m.next().captured(1);
        EXPECT_EQ(destinos.join(u' ').toStdString(), "rel_1.HTML rel_2.HTML rel_2.HTML rel_1.HTML");
        for (int pagina = 1; pagina <= 2; ++pagina)
            EXPECT_TRUE(zk::test::HtmlText(ReadAll(HtmlPageFile(lista, pagina)))
                            .contains(QStringLiteral("novo %1").arg(pagina)))
                << pagina;
    }
}

// A report on several pages where a page's name is a symbolic link (to a file of the user's beside
// it, to one elsewhere, to a read-only one, to nothing), with no earlier report there or an
// earlier one whose list links to it, at a page the new report writes or at one it removes. What
// the export says it replaces is every file the run changes, makes or removes: a page written
// through its link is the file the link leads to, made there if missing; a page removed is the
// link itself. Nothing else changes, beside the report or elsewhere; a read-only file a page leads
// to refuses the run, which then changes nothing. The new report has two pages.
TEST_F(ReportPrinterOutput, AnHtmlOnSeveralPagesNamesEveryFileItChangesWhereAPageIsALink) {
    ReportDocument novo, anterior;
    Paginas(novo, 2, QStringLiteral("novo"));
    Paginas(anterior, 3, QStringLiteral("anterior"));
    const QStringList sobreAnterior = {"pasta/Relatorio.HTML", "pasta/Relatorio_1.HTML"};
    const struct {
        const char* caso;
        bool anterior;        // an earlier report of three pages whose list links to the link
        int pagina;           // the page whose name is the link
        const char* alvo;     // the link's text, from the report's folder
        QStringList nomeados; // what the export says it replaces, from the case's folder
        bool recusa;          // the read-only file refuses the run
    } casos[] = {
        {"no earlier report, a link beside it",
         false,
         1,
         "Relatorio_2024.HTML",
         {"pasta/Relatorio_2024.HTML"},
         false},
        {"no earlier report, a link elsewhere",
         false,
         1,
         "../fora/meu.HTML",
         {"fora/meu.HTML"},
         false},
        {"no earlier report, a link to a read-only file",
         false,
         1,
         "../fora/protegida.HTML",
         {"fora/protegida.HTML"},
         true},
        {"no earlier report, a link to nothing",
         false,
         1,
         "../fora/novo.HTML",
         {"fora/novo.HTML"},
         false},
        {"an earlier report, its page 2 a link beside it", true, 2, "Relatorio_2024.HTML",
         sobreAnterior + QStringList{"pasta/Relatorio_2024.HTML", "pasta/Relatorio_3.HTML"}, false},
        {"an earlier report, its page 2 a link elsewhere", true, 2, "../fora/meu.HTML",
         sobreAnterior + QStringList{"fora/meu.HTML", "pasta/Relatorio_3.HTML"}, false},
        {"an earlier report, its page 2 a link to a read-only file", true, 2,
         "../fora/protegida.HTML",
         sobreAnterior + QStringList{"fora/protegida.HTML", "pasta/Relatorio_3.HTML"}, true},
        {"an earlier report, its page 2 a link to nothing", true, 2, "../fora/novo.HTML",
         sobreAnterior + QStringList{"fora/novo.HTML", "pasta/Relatorio_3.HTML"}, false},
        {"an earlier report, its page 3 a link beside it", true, 3, "Relatorio_2024.HTML",
         sobreAnterior + QStringList{"pasta/Relatorio_2.HTML", "pasta/Relatorio_3.HTML"}, false},
        {"an earlier report, its page 3 a link elsewhere", true, 3, "../fora/meu.HTML",
         sobreAnterior + QStringList{"pasta/Relatorio_2.HTML", "pasta/Relatorio_3.HTML"}, false},
        {"an earlier report, its page 3 a link to a read-only file", true, 3,
         "../fora/protegida.HTML",
         sobreAnterior + QStringList{"pasta/Relatorio_2.HTML", "pasta/Relatorio_3.HTML"}, false},
        {"an earlier report, its page 3 a link to nothing", true, 3, "../fora/novo.HTML",
         sobreAnterior + QStringList{"pasta/Relatorio_2.HTML", "pasta/Relatorio_3.HTML"}, false},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(QDir().mkpath(File(QStringLiteral("ligado%1/pasta").arg(++n))));
        ASSERT_TRUE(QDir().mkpath(File(QStringLiteral("ligado%1/fora").arg(n))));
        const QDir raiz(QFileInfo(File(QStringLiteral("ligado%1").arg(n))).canonicalFilePath());
        const QDir pasta(raiz.filePath(QStringLiteral("pasta")));
        const QString lista = pasta.filePath(QStringLiteral("Relatorio.HTML"));
        Escreve(pasta.filePath(QStringLiteral("Relatorio_2024.HTML")), "do usuário, ao lado");
        Escreve(raiz.filePath(QStringLiteral("fora/meu.HTML")), "do usuário, fora");
        const QString protegida = raiz.filePath(QStringLiteral("fora/protegida.HTML"));
        Escreve(protegida, "do usuário, somente leitura");
        ASSERT_EQ(::chmod(QFile::encodeName(protegida).constData(), 0444), 0);
        if (c.anterior)
            WriteHtml(anterior, lista, true);
        const QString ligada = HtmlPageFile(lista, c.pagina);
        QFile::remove(ligada);
        ASSERT_EQ(::symlink(c.alvo, QFile::encodeName(ligada).constData()), 0);

        const HtmlReplacement dito = HtmlReplaced(lista, 2);
        QStringList nomeados;
        if (!dito.list.isEmpty())
            nomeados << raiz.relativeFilePath(dito.list);
        for (const HtmlPage& p : dito.pages)
            nomeados << raiz.relativeFilePath(p.path);
        EXPECT_EQ(nomeados.join(u' ').toStdString(), c.nomeados.join(u' ').toStdString());

        const QStringList antes = zk::test::Arvore(raiz.path());
        QString erro;
        try {
            WriteHtml(novo, lista, true);
        } catch (const ReportPrinterError& e) {
            erro = e.message();
        }
        const QStringList mudados =
            zk::test::Mudados(raiz.path(), antes, zk::test::Arvore(raiz.path()));
        if (c.recusa) {
            EXPECT_EQ(erro.toStdString(), ("Não foi possível gravar o arquivo \"" + protegida +
                                           "\": o arquivo é somente leitura.")
                                              .toStdString());
            EXPECT_EQ(mudados.join(u' ').toStdString(), "");
            continue;
        }
        EXPECT_EQ(erro.toStdString(), "");
        // Every file named changes; beside them only the list and pages made where none stood.
        QStringList esperado = c.nomeados;
        for (const QString& novoArquivo : {lista, HtmlPageFile(lista, 1), HtmlPageFile(lista, 2)})
            if (!antes.join(u'\n').contains(novoArquivo + u' '))
                esperado << raiz.relativeFilePath(novoArquivo);
        esperado.sort();
        EXPECT_EQ(mudados.join(u' ').toStdString(), esperado.join(u' ').toStdString());
        // The report reads whole through its links.
        for (int pagina = 1; pagina <= 2; ++pagina)
            EXPECT_TRUE(zk::test::HtmlText(ReadAll(HtmlPageFile(lista, pagina)))
                            .contains(QStringLiteral("novo %1").arg(pagina)))
                << pagina;
    }
}

// A report on several pages over an earlier, longer one of its name, killed right after any step
// of its writing: every file of the earlier report and of the user's stands by its own name (the
// earlier ones as they were or as the new report wrote them), and once the program starts again
// nothing of the run is left aside under a hidden name.
TEST_F(ReportPrinterOutput, AnHtmlOnSeveralPagesKilledMidwayLeavesNothingAsideAfterTheNextStart) {
    if (const QString motivo = zk::test::SemFilho(); !motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    ReportDocument novo;
    Paginas(novo, 2, QStringLiteral("novo"));
    bool terminou = false;
    for (int passo = 1; passo < 30 && !terminou; ++passo) {
        SCOPED_TRACE("killed after step " + std::to_string(passo));
        const QString pasta = File(QStringLiteral("morto%1").arg(passo));
        QDir().mkpath(pasta);
        const QDir d(pasta);
        const QString lista = d.filePath(QStringLiteral("rel.HTML"));
        WriteHtml(doc, lista, true);
        for (const char* nome : {"rel_2024.HTML", "nota.txt"})
            Escreve(d.filePath(QString::fromLatin1(nome)), QByteArray("do usuário: ") + nome);
        const QStringList nomes = Entradas(d);
        std::map<QString, QByteArray> antes;
        for (const QString& nome : nomes)
            antes[nome] = ReadAll(d.filePath(nome));

        const zk::test::FimDoFilho fim =
            zk::test::MorreNoPasso(passo, [&] { WriteHtml(novo, lista, true); });
        ASSERT_NE(fim, zk::test::FimDoFilho::Falhou);
        terminou = fim == zk::test::FimDoFilho::Terminou;
        zk::folder::deleteOwnTempFiles();

        for (const QString& nome : Entradas(d))
            EXPECT_TRUE(antes.count(nome)) << "left: " << nome.toStdString();
        for (const auto& [nome, dados] : antes) {
            const QString path = d.filePath(nome);
            const bool daLista = nome == "rel.HTML" || nome == "rel_1.HTML" || nome == "rel_2.HTML";
            if (nome == "rel_3.HTML" || nome == "rel_4.HTML") {
                // The earlier pages beyond the new ones go only with a run that ended.
                EXPECT_EQ(QFileInfo::exists(path), !terminou) << nome.toStdString();
                if (QFileInfo::exists(path))
                    EXPECT_EQ(ReadAll(path), dados) << nome.toStdString();
            } else if (daLista) {
                const QByteArray agora = ReadAll(path);
                EXPECT_TRUE(agora == dados || zk::test::HtmlText(agora).contains("novo") ||
                            (nome == "rel.HTML" && agora.contains("rel_2.HTML") &&
                             !agora.contains("rel_3.HTML")))
                    << nome.toStdString();
            } else {
                EXPECT_EQ(ReadAll(path), dados) << nome.toStdString();
            }
        }
    }
    EXPECT_TRUE(terminou);
}

// A set that fails as its files take their names (a folder put at one of them meanwhile) leaves
// the files it was to take away and takes away again those it put where none stood.
TEST_F(ReportPrinterOutput, AFileSetThatFailsAsItsFilesTakeTheirNamesLeavesWhatItWasToTakeAway) {
    const QDir d(File(QStringLiteral("conjunto")));
    QDir().mkpath(d.path());
    for (const char* nome : {"rel_3.htm", "nota.txt"}) {
        QFile f(d.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("do usuário: ") + nome);
    }
    const QStringList antes = zk::test::Arvore(d.path());
    const QString segunda = d.filePath(QStringLiteral("rel_2.htm"));
    QString dito;
    {
        FileSetWriter conjunto;
        conjunto.Remove(d.filePath(QStringLiteral("rel_3.htm")));
        conjunto.Add(d.filePath(QStringLiteral("rel_1.htm")), "um");
        conjunto.Add(segunda, "dois");
        ASSERT_TRUE(d.mkpath(QStringLiteral("rel_2.htm/dentro")));
        try {
            conjunto.Commit();
        } catch (const ReportPrinterError& erro) {
            dito = erro.message();
        }
    }
    EXPECT_EQ(dito, CannotWriteMessage(segunda));
    ASSERT_TRUE(QDir(segunda).removeRecursively());
    EXPECT_EQ(zk::test::Arvore(d.path()).join(u'\n').toStdString(),
              antes.join(u'\n').toStdString());
}

// A file of the user's marked read-only is refused in every format, by its name and saying that it
// is read-only, though the user agreed to replace it, and whether or not the system would let the
// user write it (root may): it was protected on purpose. Nothing of the run stays: no page, no file
// written aside, the user's files as they were. The report has four pages.
TEST_F(ReportPrinterOutput, AFileMarkedReadOnlyIsRefusedInEveryFormatAndNothingOfTheRunStays) {
    const auto paginas = [&](const QString& p) { WriteHtml(doc, p, true); };
    const struct {
        const char* caso;
        std::function<void(const QString&)> grava;
        const char* nome;      // the file the user chose
        const char* protegido; // the user's read-only file among those the run writes
    } casos[] = {
        {"PDF", [&](const QString& p) { PdfConverter::Convert(doc, p); }, "rel.pdf", "rel.pdf"},
        {"RTF", [&](const QString& p) { WriteRtf(doc, p); }, "rel.rtf", "rel.rtf"},
        {"HTML", [&](const QString& p) { WriteHtml(doc, p, false); }, "rel.htm", "rel.htm"},
        {"HTML pages, the first page", paginas, "rel.htm", "rel_1.htm"},
        {"HTML pages, a middle page", paginas, "rel.htm", "rel_3.htm"},
        {"HTML pages, the list", paginas, "rel.htm", "rel.htm"},
    };
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    int n = 0;
    for (const bool comum : {false, true})
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << c.caso << (comum ? ", as an ordinary user" : ""));
            const QString pasta = File(QStringLiteral("caso%1").arg(++n));
            ASSERT_TRUE(QDir().mkpath(pasta));
            ::chmod(QFile::encodeName(pasta).constData(), 0777);
            const QDir d(pasta);
            // The user's: the protected file, a page of an earlier export, a note.
            for (const char* nome : {c.protegido, "rel_2.htm", "nota.txt"}) {
                QFile f(d.filePath(QString::fromLatin1(nome)));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(QByteArray("do usuário: ") + nome);
            }
            ASSERT_EQ(::chmod(QFile::encodeName(d.filePath(c.protegido)).constData(), 0444), 0);
            // The ordinary user's own files, as the superuser makes them here.
            if (comum && ::geteuid() == 0)
                for (const QString& nome : d.entryList(QDir::Files))
                    ASSERT_EQ(::chown(QFile::encodeName(d.filePath(nome)).constData(),
                                      zk::test::kUsuarioSemPrivilegio,
                                      zk::test::kUsuarioSemPrivilegio),
                              0);
            const QStringList antes = zk::test::Arvore(pasta);
            const auto tenta = [&]() -> QString {
                try {
                    c.grava(d.filePath(QString::fromLatin1(c.nome)));
                } catch (const ReportPrinterError& erro) {
                    return erro.message();
                }
                return QStringLiteral("written");
            };
            const std::optional<QString> dito = comum ? zk::test::ComoOutroUsuario(tenta) : tenta();
            ASSERT_TRUE(dito.has_value()) << "no unprivileged user to write as";
            EXPECT_EQ(dito->toStdString(), ("Não foi possível gravar o arquivo \"" +
                                            d.filePath(QString::fromLatin1(c.protegido)) +
                                            "\": o arquivo é somente leitura.")
                                               .toStdString());
            EXPECT_EQ(zk::test::Arvore(pasta).join(u'\n').toStdString(),
                      antes.join(u'\n').toStdString());
        }
}

// A report saved through a symbolic link (a report folder shared elsewhere) is written where the
// link leads, in every format, and the link stays a link; the pages of a report on several
// pages go beside that file, where its list finds them. A loop of links is refused with its
// cause, and a folder that takes no file is named as the one the report was going to.
TEST_F(ReportPrinterOutput, AReportSavedThroughALinkIsWrittenWhereItLeads) {
    const struct {
        const char* nome;
        const char* extensao;
        std::function<void(const QString&)> grava;
        QByteArray inicio;
    } formatos[] = {
        {"PDF", "pdf", [&](const QString& p) { PdfConverter::Convert(doc, p); }, "%PDF"},
        {"RTF", "rtf", [&](const QString& p) { WriteRtf(doc, p); }, "{\\rtf1"},
        {"HTML", "htm", [&](const QString& p) { WriteHtml(doc, p, false); }, "<!DOCTYPE html>"},
        {"HTML pages", "html", [&](const QString& p) { WriteHtml(doc, p, true); },
         "<!DOCTYPE html>"},
    };
    const QString meus = File("meus"), compartilhada = File("compartilhada");
    QDir().mkpath(meus);
    QDir().mkpath(compartilhada);
    auto link = [](const QString& texto, const QString& path) {
        return ::symlink(QFile::encodeName(texto).constData(), QFile::encodeName(path).constData());
    };
    auto textoDoLink = [](const QString& path) { return QFileInfo(path).symLinkTarget(); };
    ASSERT_EQ(link("ciclo", meus + "/ciclo"), 0);
    for (const auto& f : formatos) {
        SCOPED_TRACE(f.nome);
        const QString nome = QStringLiteral("relatorio.") + f.extensao;
        const QString alvo = compartilhada + "/" + nome;
        const QString noMeu = meus + "/" + nome;
        {
            QFile antigo(alvo);
            ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
            antigo.write("antigo");
        }
        ASSERT_EQ(link("../compartilhada/" + nome, noMeu), 0);

        f.grava(noMeu);

        EXPECT_EQ(textoDoLink(noMeu), alvo);
        EXPECT_TRUE(ReadAll(alvo).startsWith(f.inicio));
        if (QString(f.nome) == "HTML pages") {
            const QString lista = QString::fromUtf8(ReadAll(alvo));
            for (int n = 1; n <= 4; ++n) {
                const QString pagina = QStringLiteral("relatorio_%1.html").arg(n);
                EXPECT_TRUE(lista.contains("href=\"" + pagina + "\""));
                EXPECT_TRUE(ReadAll(compartilhada + "/" + pagina).startsWith(f.inicio)) << n;
            }
        }

        try {
            f.grava(meus + "/ciclo");
            ADD_FAILURE() << "a loop was written";
        } catch (const ReportPrinterError& erro) {
            EXPECT_EQ(erro.message(), "O caminho \"" + QDir::toNativeSeparators(meus + "/ciclo") +
                                          "\" é um ciclo de links simbólicos, não um arquivo.");
        }
        EXPECT_EQ(textoDoLink(meus + "/ciclo"), meus + "/ciclo");
    }
    EXPECT_EQ(QDir(meus).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 5);

    // A folder that takes no file, as a user whom permissions bind.
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    ::chmod(QFile::encodeName(compartilhada).constData(), 0555);
    const std::optional<QString> dito = zk::test::ComoOutroUsuario([&]() -> QString {
        try {
            WriteRtf(doc, meus + "/relatorio.rtf");
        } catch (const ReportPrinterError& erro) {
            return erro.message();
        }
        return QStringLiteral("written");
    });
    ::chmod(QFile::encodeName(compartilhada).constData(), 0755);
    ASSERT_TRUE(dito.has_value()) << "no unprivileged user to write as";
    EXPECT_EQ(*dito, CannotWriteMessage(compartilhada + "/relatorio.rtf"));
    EXPECT_TRUE(ReadAll(compartilhada + "/relatorio.rtf").startsWith("{\\rtf1"));
    EXPECT_EQ(QDir(compartilhada).entryList(QDir::Files | QDir::Hidden).size(), 8);
}

TEST_F(ReportPrinterOutput, LibreOfficeOpensTheRtfAndHtml) {
    ASSERT_TRUE(zk::test::HasOfficeConverter()) << "soffice is not installed: run scripts/setup.sh";
    const QString rtf = File(QStringLiteral("lo-rtf.rtf"));
    const QString html = File(QStringLiteral("lo-html.html"));
    WriteRtf(doc, rtf);
    WriteHtml(doc, html, false);
    // One office run reads both.
    const QStringList sources{rtf, html};
    const QStringList converted = zk::test::ConvertWithOffice(
        sources, File(QStringLiteral("lo")), QStringLiteral("txt:Text (encoded):UTF8"),
        QStringLiteral("txt"));
    for (int i = 0; i < sources.size(); ++i) {
        ASSERT_FALSE(converted[i].isEmpty()) << sources[i].toStdString();
        const QString text = QString::fromUtf8(ReadAll(converted[i]));
        EXPECT_TRUE(
            InOrder(text, {"Estudo de Perigos e Operabilidade", "Desvio 1", "Causa 60", "Anexo I"}))
            << sources[i].toStdString() << "\n"
            << text.toStdString();
    }
}

// A picture of a rich text wider than the text (1850 by 925 pixels, 49 cm at 96 per inch) is laid
// out as wide as the text, its proportions kept, on one page; the RTF and the HTML give it that
// size too. One narrower than the text keeps its own.
TEST(ReportPrinterRichText, APictureWiderThanTheTextIsAsWideAsTheTextInEveryFormat) {
    QImage figura(1850, 925, QImage::Format_RGB32);
    figura.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    figura.save(&buffer, "PNG");
    const QString src =
        QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    ReportDocument doc;
    doc.StartDocument();
    doc.WriteRichText(QStringLiteral("<p>Figura</p><p><img src=\"%1\" width=\"1850\" "
                                     "height=\"925\" /></p><p><img src=\"%1\" width=\"300\" /></p>")
                          .arg(src));
    doc.EndDocument();
    ASSERT_EQ(doc.PageCount(), 1);
    const double texto = 11906 - 2 * 1440; // A4 less the default margins of an inch
    const auto* fatia = std::get_if<RichSlice>(&doc.page(1).items.front());
    ASSERT_TRUE(fatia);
    QList<QSizeF> tamanhos;
    for (QTextBlock b = fatia->doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                tamanhos << QSizeF(f.width(), f.height()) * RichScale;
            }
    ASSERT_EQ(tamanhos.size(), 2);
    // As wide as the text in whole pixels of the layout (15 twips each).
    const int largura = int(texto / RichScale);
    const int altura = qRound(largura / 2.0);
    EXPECT_EQ(tamanhos[0], QSizeF(largura, altura) * RichScale);
    EXPECT_EQ(tamanhos[1].width(), 300 * RichScale);
    const QByteArray rtf = ToRtf(doc);
    EXPECT_TRUE(rtf.contains("\\picwgoal" + QByteArray::number(qRound(largura * RichScale)) +
                             "\\pichgoal" + QByteArray::number(qRound(altura * RichScale))));
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("figura.html"));
    WriteHtml(doc, html, false);
    const QString lido = QString::fromUtf8(ReadAll(html));
    EXPECT_TRUE(
        lido.contains(QStringLiteral("width=\"%1\" height=\"%2\"").arg(largura).arg(altura)));
    EXPECT_FALSE(lido.contains(QStringLiteral("width=\"1850\"")));
}

// Text of a rich text that names no font of its own is in the document's font, as on the page,
// when the HTML is read back; text that names one keeps it.
TEST(ReportPrinterRichText, TheHtmlGivesTextWithoutAFontOfItsOwnTheDocumentsFont) {
    ReportDocument doc;
    doc.StartDocument();
    doc.SetFontName(QStringLiteral("Courier New"));
    doc.SetFontSize(14);
    doc.WriteRichText(QStringLiteral("<p>Sem fonte</p><p><span style=\"font-family:'Arial'; "
                                     "font-size:9pt\">Com fonte</span></p>"));
    doc.EndDocument();
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("fonte.html"));
    WriteHtml(doc, html, false);
    KeepOutput(html);
    QTextDocument lido;
    lido.setHtml(QString::fromUtf8(ReadAll(html)));
    const struct {
        const char* texto;
        const char* familia;
        double tamanho;
    } casos[] = {{"Sem fonte", "Courier New", 14}, {"Com fonte", "Arial", 9}};
    for (const auto& c : casos) {
        const QTextCursor achado = lido.find(QLatin1String(c.texto));
        ASSERT_FALSE(achado.isNull()) << c.texto;
        const QTextCharFormat formato = achado.charFormat();
        EXPECT_EQ(formato.fontFamilies().toStringList().value(0), QLatin1String(c.familia))
            << c.texto;
        EXPECT_EQ(formato.fontPointSize(), c.tamanho) << c.texto;
    }
}
