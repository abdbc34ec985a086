#include "reports/config/forms/ExportacaoRelatorio.h"

#include "data/ErrorReporter.h"
#include "data/mod_Generic.h"
#include "platform/folder/LinkedFiles.h"
#include "platform/reportprinter/HtmlWriter.h"
#include "platform/reportprinter/PdfConverter.h"
#include "platform/reportprinter/ReportDocument.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

namespace rp = zk::reportprinter;

const char* const kSubstituir = "Deseja substituir o arquivo existente?";

int Pergunta(const QString& texto) {
    return zk::ui::MsgBox(texto, zk::ui::vbQuestion | zk::ui::vbYesNo,
                          QString::fromLatin1(zk::ui::kAppTitle));
}

int Pergunta(const char* texto) {
    return Pergunta(QString::fromUtf8(texto));
}

// A file the export replaces as the question names it: by its name in the folder the user chose,
// by its whole path where a link led elsewhere.
QString NomeNaPergunta(const QString& sArquivo, const QString& caminho) {
    const QFileInfo info(caminho);
    return info.absolutePath() == QFileInfo(sArquivo).absolutePath()
               ? info.fileName()
               : QDir::toNativeSeparators(info.absoluteFilePath());
}

// The file a link at the chosen name sArquivo leads to, which the export then writes; empty
// where the export writes the name itself.
QString EscritoAlem(const QString& sArquivo) {
    const QString destino = zk::folder::writeTarget(sArquivo).path;
    return QFileInfo(destino).absoluteFilePath() == QFileInfo(sArquivo).absoluteFilePath()
               ? QString()
               : destino;
}

// True when the user lets the export write the file chosen, sArquivo. One that holds something
// is asked about in the system's words; where the name is a link, the question names the file
// the export writes through it, replaced or made there.
bool AceitaEscolhido(const QString& sArquivo) {
    const QString destino = EscritoAlem(sArquivo);
    if (destino.isEmpty())
        return !mod_Generic::ArquivoComConteudo(sArquivo) || Pergunta(kSubstituir) == zk::ui::vbYes;
    const QString nome = NomeNaPergunta(sArquivo, destino);
    if (mod_Generic::ArquivoComConteudo(destino))
        return Pergunta(QStringLiteral("O arquivo abaixo será substituído:\n") + nome +
                        QStringLiteral("\n\n") + QString::fromUtf8(kSubstituir)) == zk::ui::vbYes;
    return Pergunta(QStringLiteral("O arquivo abaixo será criado:\n") + nome +
                    QStringLiteral("\n\nDeseja continuar?")) == zk::ui::vbYes;
}

// True when the user lets a several-pages export to sArquivo replace what it replaces. Only
// files that hold something are asked about, and every page that is a link, since through it the
// export changes or makes a file other than the page: the chosen file alone in the system's
// words, more of them named, three or more pages in a row by the first and the last. A page
// written through its link is named alone, as the file it leads to.
bool AceitaSubstituir(const QString& sArquivo, const rp::HtmlReplacement& substituidos) {
    std::vector<rp::HtmlPage> paginas;
    for (const rp::HtmlPage& pagina : substituidos.pages)
        if (pagina.link || mod_Generic::ArquivoComConteudo(pagina.path))
            paginas.push_back(pagina);
    if (paginas.empty())
        return AceitaEscolhido(sArquivo);
    // The list named where a link leads, even to a file the export makes there.
    const QString destino = EscritoAlem(sArquivo);
    const bool bLista = mod_Generic::ArquivoComConteudo(substituidos.list) || !destino.isEmpty();
    QStringList nomes;
    if (bLista)
        nomes << NomeNaPergunta(sArquivo, destino.isEmpty() ? substituidos.list : destino);
    for (size_t i = 0; i < paginas.size(); ++i) {
        size_t fim = i;
        while (!paginas[fim].through && fim + 1 < paginas.size() && !paginas[fim + 1].through &&
               paginas[fim + 1].number == paginas[fim].number + 1)
            ++fim;
        QString nome = NomeNaPergunta(sArquivo, paginas[i].path);
        if (fim - i >= 2) {
            nome += QStringLiteral(" a ") + NomeNaPergunta(sArquivo, paginas[fim].path);
            i = fim;
        }
        nomes << nome;
    }
    return Pergunta(QStringLiteral("Os arquivos abaixo serão substituídos ou removidos:\n") +
                    nomes.join(u'\n') +
                    QStringLiteral("\n\nDeseja substituir os arquivos existentes?")) ==
           zk::ui::vbYes;
}

} // namespace

void AvisaAnexosIlegiveis(const QStringList& titulos) {
    if (titulos.isEmpty())
        return;
    zk::ui::MsgBox(QStringLiteral("Os anexos abaixo não puderam ser lidos e não foram "
                                  "impressos:\n") +
                       titulos.join(u'\n'),
                   zk::ui::vbExclamation, QString::fromLatin1(zk::ui::kAppTitle));
}

ExportacaoRelatorio::Fim ExportacaoRelatorio::Gera(const FormatoExportacao& formato,
                                                   const QString& sArquivo, bool bPerguntaDepois) {
    mod_Print::ExecucaoRelatorio e;
    e.sRevisao = painel_.RevisaoExportada();
    e.bControleRevisao = painel_.ControleRevisaoExportado();
    e.sArquivo = sArquivo;
    mod_Print::RegistroIndice registro;
    if (formato.tipo == kExportaWord) {
        if (mod_Print::ExportaWord(e, &painel_, &registro)) {
            AvisaAnexosIlegiveis(registro.anexosIlegiveis);
            return Fim::Escrito;
        }
        if (painel_.Cancelada())
            return Fim::Parado;
        // The user gave up saving: nothing was written.
        throw std::runtime_error("O documento não foi salvo.");
    }
    rp::ReportDocument doc;
    // PDF and several pages are written here from the finished document: several pages once
    // what they replace, which can hang on their count, is agreed to.
    e.bExporta = formato.tipo != kExportaPdf && formato.tipo != kExportaHtmlVarias;
    e.iTipoExportacao = e.bExporta ? formato.tipo : 0;
    if (!mod_Print::Imprime(e, doc, &painel_, &registro))
        return Fim::Parado;
    // Written beside and renamed: an existing file is replaced only by a whole one.
    if (formato.tipo == kExportaPdf)
        rp::PdfConverter::Convert(doc, sArquivo);
    if (formato.tipo == kExportaHtmlVarias) {
        if (bPerguntaDepois &&
            !AceitaSubstituir(sArquivo, rp::HtmlReplaced(sArquivo, doc.OutputPageCount())))
            return Fim::Recusado;
        rp::WriteHtml(doc, sArquivo, true);
    }
    AvisaAnexosIlegiveis(registro.anexosIlegiveis);
    return Fim::Escrito;
}

bool ExportacaoRelatorio::Exporta(int iFormato) {
    if (iFormato < 0 || iFormato >= int(kFormatosExportacao.size()))
        return false;
    const FormatoExportacao& formato = kFormatosExportacao[size_t(iFormato)];
    try {
        for (;;) {
            if (formato.tipo == 2 &&
                Pergunta("Nem todos os elementos do documento poderão ser visíveis no formato "
                         "RTF. Deseja continuar ?") != zk::ui::vbYes)
                return false;
            painel_.MostraProgresso(painel_.SecoesListadas() + 1);
            zk::ui::FileDialogRequest pedido;
            pedido.filter = zk::ui::QtFilter(QString::fromUtf8(formato.filtro));
            QString sArquivo = zk::ui::SaveFileDialog(pedido).trimmed();
            if (sArquivo.isEmpty()) {
                painel_.EscondeProgresso();
                return false;
            }
            sArquivo =
                mod_Generic::ComExtensaoDoFiltro(sArquivo, QString::fromUtf8(formato.filtro));
            // Several pages replace the earlier report of the name, its list and the pages it
            // links to, and whatever stands at the names of their own pages: where that holds
            // something, they ask once their count is known. So do they where a page is a link,
            // which the export writes through or removes as a link as the count falls.
            bool bPerguntaDepois = false;
            if (formato.tipo == kExportaHtmlVarias) {
                const std::vector<rp::HtmlPage> soltas = rp::HtmlPagesOfNoReport(sArquivo);
                const rp::HtmlReplacement sempre = rp::HtmlReplaced(sArquivo, 0);
                bPerguntaDepois =
                    std::any_of(soltas.begin(), soltas.end(),
                                [](const rp::HtmlPage& p) {
                                    return p.link || mod_Generic::ArquivoComConteudo(p.path);
                                }) ||
                    std::any_of(sempre.pages.begin(), sempre.pages.end(),
                                [](const rp::HtmlPage& p) { return p.link; });
                if (!bPerguntaDepois && !AceitaSubstituir(sArquivo, sempre))
                    continue;
            } else if (!AceitaEscolhido(sArquivo)) {
                continue;
            }
            // Nothing clicked or typed during the run acts: not on this dialog, which stays in
            // front, nor on the print dialog behind it, nor on the outcome's message.
            zk::ui::TrabalhoLongo trabalho;
            if (formato.tipo != kExportaWord)
                zk::ui::DoEvents();
            const Fim fim = Gera(formato, sArquivo, bPerguntaDepois);
            if (fim != Fim::Recusado)
                return fim == Fim::Escrito;
        }
    } catch (const std::exception& erro) {
        // The run's hourglass went with it.
        painel_.EscondeProgresso();
        ReportError(-102, QString::fromUtf8(erro.what()));
        return false;
    }
}
