#include "reports/config/forms/ExportacaoRelatorio.h"

#include "data/ErrorReporter.h"
#include "data/mod_Generic.h"
#include "platform/reportprinter/HtmlWriter.h"
#include "platform/reportprinter/PdfConverter.h"
#include "platform/reportprinter/ReportDocument.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"

#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace {

namespace rp = zk::reportprinter;

int Pergunta(const char* texto) {
    return zk::ui::MsgBox(QString::fromUtf8(texto), zk::ui::vbQuestion | zk::ui::vbYesNo,
                          QString::fromLatin1(zk::ui::kAppTitle));
}

// True when writing the export to sArquivo would replace something of the user's: the file named
// or, for several pages, any page file beside it.
bool SubstituiAlgo(const FormatoExportacao& formato, const QString& sArquivo) {
    if (mod_Generic::ArquivoComConteudo(sArquivo))
        return true;
    if (formato.tipo != kExportaHtmlVarias)
        return false;
    const QStringList paginas = rp::HtmlPageFilesPresent(sArquivo);
    return std::any_of(paginas.begin(), paginas.end(), mod_Generic::ArquivoComConteudo);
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

bool ExportacaoRelatorio::Gera(const FormatoExportacao& formato, const QString& sArquivo) {
    mod_Print::ExecucaoRelatorio e;
    e.sRevisao = painel_.RevisaoExportada();
    e.bControleRevisao = painel_.ControleRevisaoExportado();
    e.sArquivo = sArquivo;
    mod_Print::RegistroIndice registro;
    if (formato.tipo == kExportaWord) {
        if (mod_Print::ExportaWord(e, &painel_, &registro)) {
            AvisaAnexosIlegiveis(registro.anexosIlegiveis);
            return true;
        }
        if (painel_.Cancelada())
            return false;
        // The user gave up saving: nothing was written.
        throw std::runtime_error("O documento não foi salvo.");
    }
    rp::ReportDocument doc;
    e.bExporta = formato.tipo != kExportaPdf;
    e.iTipoExportacao = e.bExporta ? formato.tipo : 0;
    if (!mod_Print::Imprime(e, doc, &painel_, &registro))
        return false;
    // Written beside and renamed: an existing file is replaced only by a whole one.
    if (formato.tipo == kExportaPdf)
        rp::PdfConverter::Convert(doc, sArquivo);
    AvisaAnexosIlegiveis(registro.anexosIlegiveis);
    return true;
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
            if (SubstituiAlgo(formato, sArquivo) &&
                Pergunta("Deseja substituir o arquivo existente?") != zk::ui::vbYes)
                continue;
            // Nothing clicked or typed during the run acts: not on this dialog, which stays in
            // front, nor on the print dialog behind it, nor on the outcome's message.
            zk::ui::TrabalhoLongo trabalho;
            if (formato.tipo != kExportaWord)
                zk::ui::DoEvents();
            return Gera(formato, sArquivo);
        }
    } catch (const std::exception& erro) {
        // The run's hourglass went with it.
        painel_.EscondeProgresso();
        ReportError(-102, QString::fromUtf8(erro.what()));
        return false;
    }
}
