#include "reports/config/forms/frmPrintExport.h"

#include "data/MethodologyFactory.h"
#include "platform/reportprinter/HtmlWriter.h"
#include "platform/reportprinter/ReportDocument.h"
#include "platform/ui/MsgBox.h"
#include "reports/config/forms/frmPrint.h"
#include "tests/platform_word/DocxReader.h"
#include "tests/reports_config/PrintFixture.h"
#include "tests/support/RetratoDeArquivos.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

namespace zk::test {
namespace {

const QString kCapaExport = QStringLiteral("mtdo000001prin000101");
const QString kCustomExport = QStringLiteral("mtdo000001prin000701");
constexpr int kDoc = 0, kHtmlUnica = 1, kHtmlVarias = 2, kPdf = 3, kRtf = 4;
const char* kPerguntaRtf =
    "Nem todos os elementos do documento poderão ser visíveis no formato RTF. Deseja continuar ?";
const QString kSubstituir = QStringLiteral("Deseja substituir o arquivo existente?");

// The question before several pages replace more than the chosen file, naming them.
QString Substitui(const QStringList& nomes) {
    return QStringLiteral("Os arquivos abaixo serão substituídos ou removidos:\n") +
           nomes.join(u'\n') + QStringLiteral("\n\nDeseja substituir os arquivos existentes?");
}

// The print dialog as an export sees it.
class Painel : public PainelExportacao {
public:
    QString RevisaoExportada() const override { return QStringLiteral("102"); }
    bool ControleRevisaoExportado() const override { return false; }
    int SecoesListadas() const override { return 2; }
    void MostraProgresso(int iMaximo) override {
        visivel = true;
        maximo = iMaximo;
    }
    void EscondeProgresso() override { visivel = false; }
    void ExibeProgresso(const QString& s) override { passos << s; }
    bool Cancelada() override { return false; }
    bool visivel = false;
    int maximo = 0;
    QStringList passos;
};

// A HAZOP study of two revisions whose report is a cover and a custom section.
class ExportDialog : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, 1));
        ModeloDoEstudo();
        Exec(Estudo(), "DELETE FROM Revisao");
        Exec(Estudo(), "INSERT INTO Revisao (revi_pkey, revi_sequen) VALUES ('101', '01'), "
                       "('102', '02')");
        Exec(Estudo(), "DELETE FROM print");
        Secao(kCapaExport, "prin0001", 1);
        Exec(Estudo(),
             "INSERT INTO print (prin_pkey, prin_prte_fkey, prin_sequen, prin_tipo_fkey, "
             "prin_desc, prin_ordemimpre, prin_retrato, prin_Indice, prin_rtf) VALUES (?, "
             "'mtdo000001', '01', 'prin0007', 'Procedimentos', 2, 1, 1, ?)",
             {kCustomExport, QByteArray("<p>Corpo da seção</p>")});
        ASSERT_TRUE(
            print.SetConfigure(kCapaExport, 1, 1, QStringLiteral("Análise de Riscos"), true));
    }
    QString Arquivo(const QString& nome) { return dir.filePath(nome); }
    QString Le(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The texts LibreOffice reads from written files, all read in one run of it.
    QStringList TextosOffice(const QStringList& caminhos) {
        EXPECT_TRUE(HasOfficeConverter()) << "soffice is not installed: run scripts/setup.sh";
        QStringList textos;
        for (const QString& txt :
             ConvertWithOffice(caminhos, dir.filePath(QStringLiteral("lido")),
                               QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("txt")))
            textos << Le(txt);
        return textos;
    }
    Painel painel;
    QTemporaryDir dir;
};

// Every road of the dialog but a written file: nothing is written, the dialog stays.
TEST_F(ExportDialog, RoadsThatWriteNothing) {
    ExportacaoRelatorio exportacao(painel);
    EXPECT_FALSE(exportacao.Exporta(-1));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.fileRequests.isEmpty());
    EXPECT_FALSE(painel.visivel);

    // RTF answered No: no Save As.
    ui.messageAnswers = {ui::vbNo};
    EXPECT_FALSE(exportacao.Exporta(kRtf));
    EXPECT_EQ(ui.lastPrompt(), kPerguntaRtf);
    EXPECT_TRUE(ui.fileRequests.isEmpty());

    // Save As cancelled: the progress frame goes again.
    ui.clear();
    EXPECT_FALSE(exportacao.Exporta(kPdf));
    ASSERT_EQ(ui.fileRequests.size(), 1);
    EXPECT_EQ(ui.fileRequests[0].filter, "PDF (*.PDF)");
    EXPECT_FALSE(painel.visivel);
    EXPECT_EQ(painel.maximo, 3);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(erros.isEmpty());
}

// An existing file and "No": the road starts over, with the RTF question again; "Yes" replaces.
TEST_F(ExportDialog, AnExistingFileIsReplacedOnlyAfterYes) {
    const QString existente = Arquivo(QStringLiteral("antigo.rtf"));
    {
        QFile f(existente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("conteúdo antigo");
    }
    ExportacaoRelatorio exportacao(painel);
    ui.fileAnswers = {existente, existente};
    ui.messageAnswers = {ui::vbYes, ui::vbNo, ui::vbYes, ui::vbYes};
    EXPECT_TRUE(exportacao.Exporta(kRtf));
    EXPECT_EQ(ui.prompts(), (QStringList{kPerguntaRtf, kSubstituir, kPerguntaRtf, kSubstituir}));
    EXPECT_EQ(ui.fileRequests.size(), 2);
    EXPECT_TRUE(Le(existente).startsWith("{\\rtf"));
    EXPECT_TRUE(Le(existente).contains("de Riscos"));
    KeepOutput(existente);
}

// Several pages write the chosen file and a file per page beside it: any of them holding the
// user's work is asked about once, by its name where it is no chosen file, No leaving every file
// as it was; files the export never writes ask nothing, nor does a page file beyond the report's
// pages that no earlier list links to. The report has two pages.
TEST_F(ExportDialog, AnyFileTheExportWritesIsAskedAboutOnce) {
    ExportacaoRelatorio exportacao(painel);
    const struct {
        int formato;
        const char* nome; // as typed in Save As
        QStringList doUsuario;
        QString pergunta; // empty: none
    } casos[] = {
        {kHtmlVarias, "pg", {"pg_1.HTML", "pg_2.HTML"}, Substitui({"pg_1.HTML", "pg_2.HTML"})},
        {kHtmlVarias, "pg.HTML", {"pg_2.HTML"}, Substitui({"pg_2.HTML"})},
        {kHtmlVarias, "pg", {"pg_7.HTML"}, {}},
        {kHtmlVarias, "p+g (1)", {"p+g (1)_1.HTML"}, Substitui({"p+g (1)_1.HTML"})},
        {kHtmlVarias, "pg", {"pg.HTML"}, kSubstituir},
        {kHtmlVarias, "pg", {"pg.HTML", "pg_2.HTML"}, Substitui({"pg.HTML", "pg_2.HTML"})},
        {kHtmlVarias,
         "pg",
         {"pg_1.html", "pg_01.HTML", "pg_.HTML", "pgx_1.HTML", "pg_1.HTML.bak", "pg_0.HTML"},
         {}},
        {kHtmlUnica, "pg", {"pg_1.HTML", "pg_2.HTML"}, {}},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.doUsuario.join(u' ').toStdString());
        const QString pasta = Arquivo(QString::number(++n));
        ASSERT_TRUE(QDir().mkpath(pasta));
        for (const QString& nome : c.doUsuario) {
            QFile f(QDir(pasta).filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("do usuário: " + nome.toUtf8());
        }
        const QString digitado = QDir(pasta).filePath(QString::fromUtf8(c.nome));
        const QStringList antes = Arvore(pasta);

        // No, then Save As cancelled.
        ui.clear();
        ui.fileAnswers = {digitado};
        ui.messageAnswers = {ui::vbNo};
        EXPECT_EQ(exportacao.Exporta(c.formato), c.pergunta.isEmpty());
        EXPECT_EQ(ui.prompts(), c.pergunta.isEmpty() ? QStringList() : QStringList{c.pergunta});
        if (c.pergunta.isEmpty()) {
            // Only what the export writes is new; the user's files are as they were.
            const QStringList depois = Arvore(pasta);
            for (const QString& arquivo : antes)
                EXPECT_TRUE(depois.contains(arquivo)) << qPrintable(arquivo);
            continue;
        }
        EXPECT_EQ(ui.fileRequests.size(), 2);
        EXPECT_EQ(Arvore(pasta), antes);

        // Yes: every page written, the list naming them.
        ui.clear();
        ui.fileAnswers = {digitado};
        ui.messageAnswers = {ui::vbYes};
        ASSERT_TRUE(exportacao.Exporta(c.formato));
        EXPECT_EQ(ui.prompts(), QStringList{c.pergunta});
        const QString escrito =
            digitado.endsWith(QStringLiteral(".HTML")) ? digitado : digitado + ".HTML";
        EXPECT_TRUE(Le(escrito).contains("Página 2"));
        EXPECT_TRUE(Le(zk::reportprinter::HtmlPageFile(escrito, 2)).contains("Página 2 de 2"));
    }
    EXPECT_TRUE(erros.isEmpty());
}

// Several pages into a folder of the user's files named like their pages (Relatorio_2024.HTML,
// Relatorio_3.HTML), beside no earlier report, a shorter and a longer one of the name: the
// question names the files the export replaces or removes, the earlier report's own and a page of
// the user's that a new page takes the name of, and none else; No leaves every file as it was,
// Yes changes those it named only. An earlier page that is a link to a read-only file goes as a
// link. The report has two pages.
TEST_F(ExportDialog, SeveralPagesNameWhatTheyReplaceAndLeaveTheUsersOtherFiles) {
    ExportacaoRelatorio exportacao(painel);
    const QString fora = Arquivo(QStringLiteral("fora.HTML"));
    {
        QFile f(fora);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("do usuário, somente leitura");
    }
    ASSERT_TRUE(QFile::setPermissions(fora, QFile::ReadOwner | QFile::ReadGroup));
    const QString retratoFora = Retrato(fora);
    const struct {
        const char* caso;
        int anterior;          // the earlier report's pages; 0: none
        QStringList doUsuario; // beside it
        bool linkNaQuarta;     // the earlier page 4 a link to a read-only file elsewhere
        QString pergunta;      // empty: none
        QStringList ficam;     // the user's files that stay as they were
    } casos[] = {
        {"no earlier report",
         0,
         {"Relatorio_2024.HTML", "Relatorio_3.HTML"},
         false,
         {},
         {"Relatorio_2024.HTML", "Relatorio_3.HTML"}},
        {"no earlier report, the user's page 2",
         0,
         {"Relatorio_2024.HTML", "Relatorio_2.HTML"},
         false,
         Substitui({"Relatorio_2.HTML"}),
         {"Relatorio_2024.HTML"}},
        {"an earlier report of one page",
         1,
         {"Relatorio_2024.HTML", "Relatorio_3.HTML"},
         false,
         Substitui({"Relatorio.HTML", "Relatorio_1.HTML"}),
         {"Relatorio_2024.HTML", "Relatorio_3.HTML"}},
        {"an earlier report of four pages",
         4,
         {"Relatorio_2024.HTML"},
         false,
         Substitui({"Relatorio.HTML", "Relatorio_1.HTML a Relatorio_4.HTML"}),
         {"Relatorio_2024.HTML"}},
        {"an earlier report of four pages, its page 4 a link to a read-only file",
         4,
         {"Relatorio_2024.HTML"},
         true,
         Substitui({"Relatorio.HTML", "Relatorio_1.HTML a Relatorio_4.HTML"}),
         {"Relatorio_2024.HTML"}},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QDir pasta(Arquivo(QStringLiteral("caso%1").arg(++n)));
        ASSERT_TRUE(pasta.mkpath(QStringLiteral(".")));
        const QString lista = pasta.filePath(QStringLiteral("Relatorio.HTML"));
        if (c.anterior > 0) {
            zk::reportprinter::ReportDocument anterior;
            anterior.StartDocument();
            for (int p = 1; p <= c.anterior; ++p) {
                if (p > 1)
                    anterior.NewPage();
                anterior.AddParagraph(QStringLiteral("anterior %1").arg(p));
            }
            anterior.EndDocument();
            zk::reportprinter::WriteHtml(anterior, lista, true);
        }
        if (c.linkNaQuarta) {
            ASSERT_TRUE(QFile::remove(pasta.filePath(QStringLiteral("Relatorio_4.HTML"))));
            ASSERT_TRUE(QFile::link(fora, pasta.filePath(QStringLiteral("Relatorio_4.HTML"))));
        }
        for (const QString& nome : c.doUsuario) {
            QFile f(pasta.filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("do usuário: " + nome.toUtf8());
        }
        QStringList retratos;
        for (const QString& nome : c.ficam)
            retratos << Retrato(pasta.filePath(nome));
        const QStringList antes = Arvore(pasta.path());

        // No, then Save As cancelled: nothing changes.
        ui.clear();
        ui.fileAnswers = {pasta.filePath(QStringLiteral("Relatorio"))};
        ui.messageAnswers = {ui::vbNo};
        EXPECT_EQ(exportacao.Exporta(kHtmlVarias), c.pergunta.isEmpty());
        EXPECT_EQ(ui.prompts(), c.pergunta.isEmpty() ? QStringList() : QStringList{c.pergunta});
        if (!c.pergunta.isEmpty()) {
            EXPECT_EQ(Arvore(pasta.path()).join(u'\n').toStdString(),
                      antes.join(u'\n').toStdString());
            // Yes.
            ui.clear();
            ui.fileAnswers = {pasta.filePath(QStringLiteral("Relatorio"))};
            ui.messageAnswers = {ui::vbYes};
            ASSERT_TRUE(exportacao.Exporta(kHtmlVarias));
            EXPECT_EQ(ui.prompts(), QStringList{c.pergunta});
        }

        QStringList esperado =
            c.ficam + QStringList{"Relatorio.HTML", "Relatorio_1.HTML", "Relatorio_2.HTML"};
        esperado.sort();
        QStringList ficaram =
            pasta.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        ficaram.sort();
        EXPECT_EQ(ficaram.join(u' ').toStdString(), esperado.join(u' ').toStdString());
        for (int i = 0; i < c.ficam.size(); ++i)
            EXPECT_EQ(Retrato(pasta.filePath(c.ficam[i])).toStdString(), retratos[i].toStdString());
        EXPECT_TRUE(Le(zk::reportprinter::HtmlPageFile(lista, 2)).contains("Página 2 de 2"));
        EXPECT_EQ(Retrato(fora), retratoFora);
    }
    EXPECT_TRUE(erros.isEmpty());
}

// Several pages where a page's name is a symbolic link (to a file of the user's beside it, to one
// elsewhere, to a read-only one, to nothing), with no earlier report of the name or an earlier
// one whose list links to it, at a page the new report writes or at one it removes. The question
// names every file the export changes, makes or removes where it is, by its whole path outside the
// chosen folder: a page written through its link as the file it leads to, whatever that holds, a
// page removed as the link itself. No changes nothing; Yes changes only what was named and the
// pages made where nothing stood, or, for a read-only file, nothing, with error -102 naming it.
// The report has two pages.
TEST_F(ExportDialog, SeveralPagesNameWhatALinkAtAPageNameMakesThemChange) {
    ExportacaoRelatorio exportacao(painel);
    const QStringList ateATerceira = {"Relatorio.HTML", "Relatorio_1.HTML a Relatorio_3.HTML"};
    const QStringList removidos = {"pasta/Relatorio.HTML", "pasta/Relatorio_1.HTML",
                                   "pasta/Relatorio_2.HTML", "pasta/Relatorio_3.HTML"};
    const auto sobre = [](const char* alvo) {
        return QStringList{"Relatorio.HTML", "Relatorio_1.HTML", alvo, "Relatorio_3.HTML"};
    };
    const auto atraves = [](const char* alvo) {
        return QStringList{"pasta/Relatorio.HTML", "pasta/Relatorio_1.HTML", alvo,
                           "pasta/Relatorio_3.HTML"};
    };
    const auto feitos = [](const char* alvo) {
        return QStringList{alvo, "pasta/Relatorio.HTML", "pasta/Relatorio_2.HTML"};
    };
    const struct {
        const char* caso;
        bool anterior;        // an earlier report of three pages whose list links to the link
        int pagina;           // the page whose name is the link
        const char* alvo;     // the link's text, from the chosen folder
        QStringList nomeados; // in the question; "fora/" stands for its whole path
        QStringList mudam;    // after Yes, from the folder above the chosen one; none: refused
    } casos[] = {
        {"no earlier report, a link beside it",
         false,
         1,
         "Relatorio_2024.HTML",
         {"Relatorio_2024.HTML"},
         feitos("pasta/Relatorio_2024.HTML")},
        {"no earlier report, a link elsewhere",
         false,
         1,
         "../fora/meu.HTML",
         {"fora/meu.HTML"},
         feitos("fora/meu.HTML")},
        {"no earlier report, a link to a read-only file",
         false,
         1,
         "../fora/protegida.HTML",
         {"fora/protegida.HTML"},
         {}},
        {"no earlier report, a link to nothing",
         false,
         1,
         "../fora/novo.HTML",
         {"fora/novo.HTML"},
         feitos("fora/novo.HTML")},
        {"an earlier report, its page 2 a link beside it", true, 2, "Relatorio_2024.HTML",
         sobre("Relatorio_2024.HTML"), atraves("pasta/Relatorio_2024.HTML")},
        {"an earlier report, its page 2 a link elsewhere", true, 2, "../fora/meu.HTML",
         sobre("fora/meu.HTML"), atraves("fora/meu.HTML")},
        {"an earlier report, its page 2 a link to a read-only file",
         true,
         2,
         "../fora/protegida.HTML",
         sobre("fora/protegida.HTML"),
         {}},
        {"an earlier report, its page 2 a link to nothing", true, 2, "../fora/novo.HTML",
         sobre("fora/novo.HTML"), atraves("fora/novo.HTML")},
        {"an earlier report, its page 3 a link beside it", true, 3, "Relatorio_2024.HTML",
         ateATerceira, removidos},
        {"an earlier report, its page 3 a link elsewhere", true, 3, "../fora/meu.HTML",
         ateATerceira, removidos},
        {"an earlier report, its page 3 a link to a read-only file", true, 3,
         "../fora/protegida.HTML", ateATerceira, removidos},
        {"an earlier report, its page 3 a link to nothing", true, 3, "../fora/novo.HTML",
         ateATerceira, removidos},
    };
    zk::reportprinter::ReportDocument anterior;
    anterior.StartDocument();
    for (int p = 1; p <= 3; ++p) {
        if (p > 1)
            anterior.NewPage();
        anterior.AddParagraph(QStringLiteral("anterior %1").arg(p));
    }
    anterior.EndDocument();
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(QDir().mkpath(Arquivo(QStringLiteral("ligado%1/pasta").arg(++n))));
        ASSERT_TRUE(QDir().mkpath(Arquivo(QStringLiteral("ligado%1/fora").arg(n))));
        const QDir raiz(QFileInfo(Arquivo(QStringLiteral("ligado%1").arg(n))).canonicalFilePath());
        const QDir pasta(raiz.filePath(QStringLiteral("pasta")));
        const QString lista = pasta.filePath(QStringLiteral("Relatorio.HTML"));
        const QString protegida = raiz.filePath(QStringLiteral("fora/protegida.HTML"));
        // The user's file beside the report only where the link leads to it: named like a page,
        // it would on its own hold the question until the count is known.
        QStringList doUsuario = {raiz.filePath(QStringLiteral("fora/meu.HTML")), protegida};
        if (QString::fromLatin1(c.alvo) == "Relatorio_2024.HTML")
            doUsuario << pasta.filePath(QStringLiteral("Relatorio_2024.HTML"));
        for (const QString& nome : doUsuario) {
            QFile f(nome);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("do usuário");
        }
        ASSERT_TRUE(QFile::setPermissions(protegida, QFile::ReadOwner | QFile::ReadGroup));
        if (c.anterior)
            zk::reportprinter::WriteHtml(anterior, lista, true);
        const QString ligada = zk::reportprinter::HtmlPageFile(lista, c.pagina);
        QFile::remove(ligada);
        ASSERT_EQ(::symlink(c.alvo, QFile::encodeName(ligada).constData()), 0);
        QStringList nomes = c.nomeados;
        nomes.replaceInStrings(QRegularExpression(QStringLiteral("^fora/")),
                               raiz.filePath(QStringLiteral("fora/")));
        const QString pergunta = Substitui(nomes);
        const QStringList antes = Arvore(raiz.path());

        // No, then Save As cancelled: nothing changes.
        ui.clear();
        ui.fileAnswers = {pasta.filePath(QStringLiteral("Relatorio"))};
        ui.messageAnswers = {ui::vbNo};
        EXPECT_FALSE(exportacao.Exporta(kHtmlVarias));
        EXPECT_EQ(ui.prompts().join(u'|').toStdString(), pergunta.toStdString());
        EXPECT_EQ(Mudados(raiz.path(), antes, Arvore(raiz.path())).join(u' ').toStdString(), "");

        // Yes.
        ui.clear();
        erros.clear();
        descricoesErros.clear();
        ui.fileAnswers = {pasta.filePath(QStringLiteral("Relatorio"))};
        ui.messageAnswers = {ui::vbYes};
        EXPECT_EQ(exportacao.Exporta(kHtmlVarias), !c.mudam.isEmpty());
        EXPECT_EQ(ui.prompts().join(u'|').toStdString(), pergunta.toStdString());
        QStringList mudam = c.mudam;
        mudam.sort();
        EXPECT_EQ(Mudados(raiz.path(), antes, Arvore(raiz.path())).join(u' ').toStdString(),
                  mudam.join(u' ').toStdString());
        if (c.mudam.isEmpty()) {
            EXPECT_EQ(erros, QList<int>{-102});
            EXPECT_EQ(descricoesErros.value(0).toStdString(),
                      ("Não foi possível gravar o arquivo \"" + protegida +
                       "\": o arquivo é somente leitura.")
                          .toStdString());
            continue;
        }
        EXPECT_TRUE(erros.isEmpty());
        EXPECT_TRUE(Le(zk::reportprinter::HtmlPageFile(lista, 2)).contains("Página 2 de 2"));
    }
}

// A chosen name that is a link, in every format: the question names the file the export writes
// through it, by its whole path where it lies outside the folder, replaced or made there. Não
// changes nothing; Sim writes there and leaves the link a link.
TEST_F(ExportDialog, AChosenNameThatIsALinkIsAskedAboutByTheFileItLeadsTo) {
    ExportacaoRelatorio exportacao(painel);
    enum class Alvo { Fora, ForaNada, NaPasta };
    const struct {
        int formato;
        const char* nome;
    } formatos[] = {{kPdf, "rel.PDF"},
                    {kRtf, "rel.RTF"},
                    {kHtmlUnica, "rel.HTML"},
                    {kHtmlVarias, "rel.HTML"},
                    {kDoc, "rel.docx"}};
    int n = 0;
    for (const auto& [formato, nome] : formatos)
        for (const Alvo alvo : {Alvo::Fora, Alvo::ForaNada, Alvo::NaPasta})
            for (const bool sim : {false, true}) {
                // Word's own run is long: Sim only where the file is made elsewhere.
                if (formato == kDoc && sim && alvo != Alvo::ForaNada)
                    continue;
                SCOPED_TRACE(testing::Message()
                             << nome << " " << int(alvo) << (sim ? " Sim" : " Não"));
                QDir raiz(Arquivo(QStringLiteral("raiz%1").arg(++n)));
                ASSERT_TRUE(raiz.mkpath(QStringLiteral("pasta")) &&
                            raiz.mkpath(QStringLiteral("fora")));
                const QString extensao = QFileInfo(QString::fromLatin1(nome)).suffix();
                const QString destino = alvo == Alvo::NaPasta
                                            ? raiz.filePath(QStringLiteral("pasta/meu.") + extensao)
                                            : raiz.filePath(QStringLiteral("fora/meu.") + extensao);
                if (alvo != Alvo::ForaNada) {
                    QFile f(destino);
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                    f.write("do usuário");
                }
                const QString escolhido =
                    raiz.filePath(QStringLiteral("pasta/") + QString::fromLatin1(nome));
                ASSERT_TRUE(QFile::link(alvo == Alvo::NaPasta
                                            ? QStringLiteral("meu.") + extensao
                                            : QStringLiteral("../fora/meu.") + extensao,
                                        escolhido));
                const QStringList antes = Arvore(raiz.path());
                ui.clear();
                erros.clear();
                ui.fileAnswers = {escolhido};
                ui.messageAnswers = {formato == kRtf ? ui::vbYes : (sim ? ui::vbYes : ui::vbNo),
                                     sim ? ui::vbYes : ui::vbNo};
                if (!sim)
                    ui.fileAnswers.push_back(QString()); // the dialog asked again: given up

                exportacao.Exporta(formato);

                const QString onde = alvo == Alvo::NaPasta ? QStringLiteral("meu.") + extensao
                                                           : QDir::toNativeSeparators(destino);
                const QString pergunta =
                    alvo == Alvo::ForaNada
                        ? QStringLiteral("O arquivo abaixo será criado:\n") + onde +
                              QStringLiteral("\n\nDeseja continuar?")
                        : QStringLiteral("O arquivo abaixo será substituído:\n") + onde +
                              QStringLiteral("\n\n") + kSubstituir;
                QStringList perguntas = ui.prompts();
                perguntas.removeAll(QString::fromUtf8(kPerguntaRtf));
                ASSERT_FALSE(perguntas.isEmpty()) << "nothing was asked";
                EXPECT_EQ(perguntas.first().toStdString(), pergunta.toStdString());
                const QStringList mudados = Mudados(raiz.path(), antes, Arvore(raiz.path()));
                if (!sim) {
                    EXPECT_EQ(mudados.join(u' ').toStdString(), "");
                    continue;
                }
                EXPECT_TRUE(QFileInfo(escolhido).isSymLink()) << "the link was replaced";
                for (const QString& m : mudados)
                    EXPECT_TRUE(m.startsWith(alvo == Alvo::NaPasta ? QStringLiteral("pasta/meu")
                                                                   : QStringLiteral("fora/meu")))
                        << "changed " << m.toStdString();
            }
}

// A failed write, a Word save given up: error -102, the dialog open, no file.
TEST_F(ExportDialog, AFailedExportShowsError102AndWritesNothing) {
    ExportacaoRelatorio exportacao(painel);
    const struct {
        int formato;
        const char* nome;
    } casos[] = {{kPdf, "relatorio.PDF"},
                 {kRtf, "relatorio.RTF"},
                 {kHtmlUnica, "relatorio.HTML"},
                 {kDoc, "relatorio.docx"}};
    for (const auto& [formato, nome] : casos) {
        ui.clear();
        erros.clear();
        const QString arquivo = Arquivo(QStringLiteral("falta/") + QString::fromLatin1(nome));
        ui.fileAnswers = {arquivo};
        // Yes to the RTF question; Cancel when Word's save fails.
        ui.messageAnswers = {formato == kRtf ? ui::vbYes : ui::vbCancel};
        EXPECT_FALSE(exportacao.Exporta(formato)) << formato;
        EXPECT_EQ(erros, QList<int>{-102}) << formato;
        EXPECT_FALSE(QFile::exists(arquivo)) << formato;
        EXPECT_FALSE(painel.visivel);
        EXPECT_EQ(ui.busyChanges % 2, 0); // the hourglass went as often as it came
    }
}

// Several pages whose run fails at a page (a folder of the user's at the last page's name): error
// -102 names the folder, and the user's page files, which the user agreed to replace, are as they
// were, with no file of the run beside them.
TEST_F(ExportDialog, AFailedExportOnSeveralPagesLeavesTheUsersPagesAndNoneOfItsOwn) {
    ExportacaoRelatorio exportacao(painel);
    const QString pasta = Arquivo(QStringLiteral("paginas"));
    ASSERT_TRUE(QDir().mkpath(pasta + "/pg_2.HTML"));
    for (const QString& nome : {QStringLiteral("pg_1.HTML"), QStringLiteral("pg_2.HTML/nota.txt"),
                                QStringLiteral("pg_5.HTML")}) {
        QFile f(pasta + "/" + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("do usuário: " + nome.toUtf8());
    }
    const QStringList antes = Arvore(pasta);
    ui.fileAnswers = {pasta + "/pg"};
    ui.messageAnswers = {ui::vbYes};

    EXPECT_FALSE(exportacao.Exporta(kHtmlVarias));

    EXPECT_EQ(ui.prompts(), QStringList{Substitui({"pg_1.HTML"})});
    EXPECT_EQ(erros, QList<int>{-102});
    ASSERT_EQ(descricoesErros.size(), 1);
    EXPECT_EQ(descricoesErros[0].toStdString(),
              ("Não foi possível gravar o arquivo \"" + pasta +
               "/pg_2.HTML\": já existe uma pasta com esse nome. Renomeie ou mova a pasta, ou "
               "escolha outro nome para o arquivo.")
                  .toStdString());
    EXPECT_EQ(Arvore(pasta).join(u'\n').toStdString(), antes.join(u'\n').toStdString());
    EXPECT_FALSE(painel.visivel);
}

// A file of the user's marked read-only, among those the export writes, is refused in every
// format once the user says Yes to replacing it, whoever runs the program: error -102 (or Word's
// message) names it and says that it is read-only, and the user's files are as they were, with no
// file of the run beside them.
TEST_F(ExportDialog, AFileMarkedReadOnlyIsRefusedAfterYesInEveryFormat) {
    ExportacaoRelatorio exportacao(painel);
    const struct {
        int formato;
        const char* nome;      // as typed in Save As
        const char* protegido; // the user's read-only file
    } casos[] = {{kPdf, "rel.PDF", "rel.PDF"},         {kRtf, "rel.RTF", "rel.RTF"},
                 {kHtmlUnica, "rel.HTML", "rel.HTML"}, {kHtmlVarias, "rel", "rel_1.HTML"},
                 {kHtmlVarias, "rel", "rel_2.HTML"},   {kHtmlVarias, "rel", "rel.HTML"},
                 {kDoc, "rel.docx", "rel.docx"}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.protegido);
        const QString pasta = Arquivo(QStringLiteral("caso%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(pasta));
        const QString protegido = pasta + "/" + QString::fromLatin1(c.protegido);
        {
            QFile f(protegido);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("do usuário");
        }
        ASSERT_TRUE(QFile::setPermissions(protegido,
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QStringList antes = Arvore(pasta);
        ui.clear();
        erros.clear();
        descricoesErros.clear();
        ui.fileAnswers = {pasta + "/" + QString::fromLatin1(c.nome)};
        // Yes to the RTF question and to the replacing; Cancel when Word's save fails.
        ui.messageAnswers = {ui::vbYes};
        if (c.formato == kRtf)
            ui.messageAnswers.push_back(ui::vbYes);
        if (c.formato == kDoc)
            ui.messageAnswers.push_back(ui::vbCancel);

        EXPECT_FALSE(exportacao.Exporta(c.formato));

        // Only a page beside the chosen file is named.
        const QString nome = QString::fromLatin1(c.protegido);
        EXPECT_TRUE(ui.prompts().contains(
            c.formato == kHtmlVarias && nome != "rel.HTML" ? Substitui({nome}) : kSubstituir));
        EXPECT_EQ(erros, QList<int>{-102});
        // Word's warning repeats the description; the error window shows it.
        const QString somenteLeitura =
            "Não foi possível gravar o arquivo \"" + protegido + "\": o arquivo é somente leitura.";
        if (c.formato == kDoc)
            EXPECT_EQ(ui.lastPrompt().section(QStringLiteral("\r\n\r\n"), 0, 0).toStdString(),
                      somenteLeitura.toStdString());
        else
            EXPECT_EQ(descricoesErros.value(0).toStdString(), somenteLeitura.toStdString());
        EXPECT_EQ(Arvore(pasta).join(u'\n').toStdString(), antes.join(u'\n').toStdString());
        EXPECT_FALSE(painel.visivel);
    }
}

// Several pages over an earlier, longer report of the name (two pages, then one after its custom
// section was removed), Yes to replacing it: the earlier report is replaced whole, its pages
// beyond the new one's gone, and the user's files beside it stay.
TEST_F(ExportDialog, SeveralPagesReplaceAnEarlierLongerReportOfTheNameWhole) {
    ExportacaoRelatorio exportacao(painel);
    const QDir pasta(Arquivo(QStringLiteral("varias")));
    ASSERT_TRUE(pasta.mkpath(QStringLiteral(".")));
    ui.fileAnswers = {pasta.filePath(QStringLiteral("rel"))};
    ASSERT_TRUE(exportacao.Exporta(kHtmlVarias));
    const QString lista = pasta.filePath(QStringLiteral("rel.HTML"));
    ASSERT_TRUE(Le(zk::reportprinter::HtmlPageFile(lista, 2)).contains("Página 2 de 2"));
    for (const char* nome : {"rel_2.html", "rel_02.HTML", "Rel_2.HTML"}) {
        QFile f(pasta.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("do usuário");
    }
    Exec(Estudo(), "DELETE FROM print WHERE prin_pkey = ?", {kCustomExport});

    ui.clear();
    ui.fileAnswers = {pasta.filePath(QStringLiteral("rel"))};
    ui.messageAnswers = {ui::vbYes};
    ASSERT_TRUE(exportacao.Exporta(kHtmlVarias));

    EXPECT_EQ(ui.prompts(), QStringList{Substitui({"rel.HTML", "rel_1.HTML", "rel_2.HTML"})});
    QStringList ficaram = pasta.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    ficaram.sort();
    EXPECT_EQ(ficaram,
              (QStringList{"Rel_2.HTML", "rel.HTML", "rel_02.HTML", "rel_1.HTML", "rel_2.html"}));
    EXPECT_TRUE(Le(lista).contains("Página 1"));
    EXPECT_FALSE(Le(lista).contains("Página 2"));
    const QString pagina = Le(zk::reportprinter::HtmlPageFile(lista, 1));
    EXPECT_TRUE(pagina.contains("Página 1 de 1"));
    EXPECT_FALSE(pagina.contains("href"));
    EXPECT_TRUE(erros.isEmpty());
}

// Each format written and read back by its own reader; a name not ending with the format's
// extension gets it. What the office suite reads is read in one run of it once all are written.
TEST_F(ExportDialog, WritesEachFormatWhole) {
    ExportacaoRelatorio exportacao(painel);
    const struct {
        int formato;
        const char* nome;
        const char* escrito;
    } casos[] = {{kPdf, "relatorio", "relatorio.PDF"},
                 {kPdf, "Relatório rev.B", "Relatório rev.B.PDF"},
                 {kRtf, "relatorio.rtf", "relatorio.rtf"},
                 {kHtmlUnica, "unica.html", "unica.html"},
                 {kHtmlVarias, "varias.html", "varias.html"},
                 {kDoc, "relatorio", "relatorio.docx"}};
    // Each case's files for the office suite (none for a PDF, which pdftotext reads).
    std::vector<QStringList> lidos;
    QStringList paraOffice;
    for (const auto& c : casos) {
        ui.clear();
        ui.fileAnswers = {Arquivo(QString::fromUtf8(c.nome))};
        ui.messageAnswers = {ui::vbYes};
        ASSERT_TRUE(exportacao.Exporta(c.formato)) << c.nome;
        const QString escrito = Arquivo(QString::fromUtf8(c.escrito));
        ASSERT_TRUE(QFile::exists(escrito)) << c.escrito;
        KeepOutput(escrito);
        QStringList arquivos;
        if (c.formato == kHtmlVarias) {
            // The chosen file leads to the pages, each a file beside it.
            arquivos << zk::reportprinter::HtmlPageFile(escrito, 1)
                     << zk::reportprinter::HtmlPageFile(escrito, 2);
        } else if (c.formato != kPdf) {
            arquivos << escrito;
        }
        lidos.push_back(arquivos);
        paraOffice << arquivos;
    }
    const QStringList textosOffice = TextosOffice(paraOffice);
    ASSERT_EQ(textosOffice.size(), paraOffice.size());
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const auto& c = casos[i];
        const QString escrito = Arquivo(QString::fromUtf8(c.escrito));
        QString texto;
        if (c.formato == kPdf) {
            EXPECT_EQ(PdfPages(escrito), 2);
            texto = PdfText(escrito);
        }
        for (const QString& arquivo : lidos[i])
            texto += textosOffice[paraOffice.indexOf(arquivo)];
        EXPECT_TRUE(texto.contains("Análise de Riscos")) << c.escrito;
        EXPECT_TRUE(texto.contains("Corpo da seção")) << c.escrito;
        if (c.formato == kDoc) {
            const QString xml =
                QString::fromUtf8(Docx(escrito).entry(QStringLiteral("word/document.xml")));
            EXPECT_TRUE(xml.contains("Análise de Riscos"));
            EXPECT_TRUE(xml.contains("Corpo da seção"));
        }
    }
    EXPECT_TRUE(erros.isEmpty());
}

// Through the print dialog: the success message only after a written file.
TEST_F(ExportDialog, ThePrintDialogSaysSoOnlyAfterAWrittenFile) {
    frmPrint frm;
    const auto exporta = [&](int formato) {
        ui.dialogScripts.push_back([formato](QDialog& d) {
            auto& exp = dynamic_cast<frmPrintExport&>(d);
            EXPECT_EQ(exp.windowTitle(), "Exportar Arquivo");
            EXPECT_EQ(exp.cboFile->currentIndex(), -1);
            exp.cboFile->setCurrentIndex(formato);
            exp.cmdOK->click();
            if (exp.isVisible())
                exp.cmdCancelar->click();
            return exp.result();
        });
        frm.Command2->click();
    };
    ui.fileAnswers = {Arquivo(QStringLiteral("dialogo.pdf"))};
    exporta(kPdf);
    EXPECT_EQ(ui.dialogs, QStringList{"frmPrintExport"});
    EXPECT_EQ(ui.lastPrompt(), "Exportação realizada com sucesso.");
    EXPECT_TRUE(QFile::exists(Arquivo(QStringLiteral("dialogo.pdf"))));
    ui.clear();
    exporta(kPdf); // Save As cancelled
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(frm.CancelaImpressao);
}

} // namespace
} // namespace zk::test
