#pragma once

#include "reports/engine/mod_PrintRelatorio.h"

#include <QString>

#include <array>

// The formats of the export dialog, in the list's order: the text shown, the Save As filter
// (whose extension a name not ending with it gets) and the export code (TipoExportacao).
struct FormatoExportacao {
    const char* texto;
    const char* filtro;
    int tipo;
};
inline constexpr int kExportaWord = 5;
inline constexpr int kExportaPdf = 1;
inline constexpr int kExportaHtmlVarias = 4;
inline constexpr std::array<FormatoExportacao, 5> kFormatosExportacao{{
    {"DOC", "DOC | *.docx", kExportaWord},
    {"HTML - Única Página", "HTML | *.HTML", 3},
    {"HTML - Várias Páginas", "HTML | *.HTML", kExportaHtmlVarias},
    {"PDF", "PDF | *.PDF", kExportaPdf},
    {"RTF", "RTF | *.RTF", 2},
}};

// What an export reads of the print dialog and shows on it.
class PainelExportacao : public mod_Print::ProgressoRelatorio {
public:
    virtual QString RevisaoExportada() const = 0;
    virtual bool ControleRevisaoExportado() const = 0;
    virtual int SecoesListadas() const = 0;
    // The progress frame shown, its bar at 0 of iMaximo; hidden again.
    virtual void MostraProgresso(int iMaximo) = 0;
    virtual void EscondeProgresso() = 0;
};

// Names the annexes a run left out because their bodies could not be read; nothing when none.
void AvisaAnexosIlegiveis(const QStringList& titulos);

// The export dialog's road without its window: the format's question, Save As, the overwrite
// question, the run on the format's back-end and the file written.
class ExportacaoRelatorio {
public:
    explicit ExportacaoRelatorio(PainelExportacao& painel) : painel_(painel) {}

    // Exports in format iFormato (an index of kFormatosExportacao; none below 0). True only
    // when the file was written whole. A failure shows error -102 with its description.
    bool Exporta(int iFormato);

private:
    enum class Fim {
        Escrito,
        Parado,   // the user stopped the run
        Recusado, // No to replacing what several pages replace, asked once they were laid out
    };
    // A failure is thrown. bPerguntaDepois: several pages ask about what they replace once their
    // count is known.
    Fim Gera(const FormatoExportacao& formato, const QString& sArquivo, bool bPerguntaDepois);

    PainelExportacao& painel_;
};
