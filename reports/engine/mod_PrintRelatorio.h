#pragma once

#include "reports/engine/mod_Print.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The report generator: the study's sections walked in print order onto the report printer or
// into a Word document, the table of contents placed where its section stands, headers and footers
// drawn over the whole document.
namespace mod_Print {

// The back-end of a renderer: it draws on Word exactly when word is set, else on vs.
struct Saida {
    VSPrinter* vs = nullptr;
    clsWord* word = nullptr;
};

// One entry of a table of contents: the page its part begins on, counted over the whole
// document; shown entries of the section list are listed, the others only recorded. The type
// is the section type ("prin0001" …), "-2" for a sector's worksheet, "-3" for its results sheet.
// On Word the part's first paragraph carries a bookmark, so that the index shows the page the
// reader lays it on.
struct EntradaIndice {
    int pagina = 0;
    QString titulo;
    bool mostrada = false;
    QString tipo;
    QString marcador;
};
using ListaIndice = QList<EntradaIndice>;

// The section list and the annex list of one run (the annex list is listed whole), and the
// titles of annexes left out because their bodies could not be read.
struct RegistroIndice {
    ListaIndice secoes;
    ListaIndice anexos;
    QStringList anexosIlegiveis;
};

void AdicionaEntradaIndice(ListaIndice& lista, const QString& titulo, int pagina, bool mostrada,
                           const QString& tipo, const QString& marcador = QString());

// The table of contents and the revision-control table at the document's position; with
// bSemRevisoes the revision table keeps its header only (the editor's sample).
void ImprimeIndice(VSPrinter& vs, const RegistroIndice& registro, bool bSemRevisoes);
// The same at the end of Word section iSecao, revision rows always; an entry with a bookmark
// shows its page as a page reference to it. An entry's title takes the entries' area's
// alignment, or with none iAlinhamentoTexto (0 to 11, as the report printer's), the alignment
// the report printer would give it.
void ImprimeIndiceWord(clsWord& word, short iSecao, const RegistroIndice& registro,
                       int iAlinhamentoTexto = 0);
// Word's width of the index columns: a section's text width to the nearest whole centimetre,
// a half to the even one.
double LarguraIndiceWord(double dLarguraSecao);

// The key of the first section of a type in print order, whose texts its renderer reads.
QString PrimeiraSecao(const char* tipo);

// The cover's and the summary's tables at the current position, texts and formats of the
// first section of their type.
void ImprimeCapa(VSPrinter& vs);
// The cover's table of the three texts, formatted by section sCapa (the editor's sample too).
void DesenhaTabelaCapa(VSPrinter& vs, const QString& sCapa, const QString (&textos)[3]);
void ImprimeSumario(VSPrinter& vs);
// The same as tables at the end of the Word document's last section.
void ImprimeCapaWord(clsWord& word);
void ImprimeSumarioWord(clsWord& word);
// Custom section prinPkey in its own orientation: on the current page while bIniciado is
// false (then set), else on a new one. iPagina receives the page it begins on. Nothing when
// the section has no row.
void ImprimeSecaoCustomizada(VSPrinter& vs, const QString& prinPkey, bool& bIniciado, int& iPagina);
// The same on Word, in a new section or the first one (turned to the section's orientation);
// sMarcador receives the bookmark set where the body begins.
void ImprimeSecaoCustomizadaWord(clsWord& word, const QString& prinPkey, bool& bIniciado,
                                 int& iPagina, QString& sMarcador);

// A sector's face sheet: title, then the study's and the sector's data and its team, in the
// texts and formats of face-sheet section sPkeySecao, at the end of the document.
void ImprimeFolhaRostoSetor(const QString& sPkeySecao, Saida saida, const QString& sSetor);
// The alignment of texts and cells given none that a face sheet leaves the report printer in.
inline constexpr int kAlinhamentoFolhaRosto = 1;
// A face sheet's values: those of rows 1, 3, 5 and 7 (company, plant, sector, reference
// documents), the team members' five texts and the date.
struct DadosFolhaRosto {
    std::array<QString, 4> valores;
    QList<std::array<QString, 5>> equipe;
    QString data;
};
// The face sheet's title table (dLarguraTitulo twips wide) and data table on the report
// printer, texts and formats of section sSecao; the widths of the team row's columns added up,
// in twips (the editor's sample warns with it).
double DesenhaFolhaRosto(VSPrinter& vs, const QString& sSecao, const DadosFolhaRosto& f,
                         double dLarguraTitulo);
// The revision's comments (when the annex section asks for them) and every annex, each on a
// page of its own in its orientation, listed in anexos. Annexes whose bodies cannot be read are
// left out and named in ilegiveis.
void ImprimeAnexos(Saida saida, const QString& sRevisao, ListaIndice& anexos, bool& bIniciado,
                   QStringList* ilegiveis);

// The role column keys the table renderers read, filled per methodology by
// CarregaCamposMetodologia (emptied first, so no key of an earlier study stays).
enum class PapelColuna {
    Campo1,
    Campo2,
    Auxiliar01,
    Auxiliar02,
    Auxiliar03,
    Auxiliar04,
    Auxiliar05,
    Auxiliar06,
    Auxiliar07,
    Auxiliar08,
    Auxiliar09,
    Auxiliar10,
    Auxiliar11,
    Auxiliar12,
    Auxiliar13,
    Auxiliar14,
    Auxiliar15,
    Auxiliar16,
    Auxiliar17,
    Auxiliar18,
    Auxiliar19,
    Auxiliar20,
    Auxiliar21,
    Auxiliar22,
    Auxiliar23,
    Frequencia,
    Severidade,
    Risco,
    Resultado1,
    Resultado2,
    Usuario,
};
inline constexpr int kPapeisColuna = int(PapelColuna::Usuario) + 1;

// The methodology's field number behind a role for CodigoMetodologia 1 to 7; 0 for none.
int CampoDoPapel(PapelColuna papel, int iCodigoMetodologia);
void CarregaCamposMetodologia();
QString ChaveColuna(PapelColuna papel);

// Whether a printed study column enters the worksheet and results tables of methodology
// iCodigoMetodologia (read also by the results-sheet editor).
bool ColunaAceita(const QString& sChave, int iCodigoMetodologia);
// Whether a study column is one of the methodology's results columns, those a results sheet
// may print (read also by the results-sheet editor).
bool ColunaResultado(const QString& sChave, int iCodigoMetodologia);
// The columns placed in the table being drawn, numbered from 1; emptied by each table renderer.
void AdicionaColunaImpressa(const QString& sChave);
// The table column of a key, 0 when it is not placed.
int RetornaPosicaoColuna(const QString& sChave);

// What the print dialog sees of a run: a step begun (the section's name) and whether the user
// asked to stop.
class ProgressoRelatorio {
public:
    virtual ~ProgressoRelatorio() = default;
    virtual void ExibeProgresso(const QString& sSecao) = 0;
    virtual bool Cancelada() = 0;
};

// Stand-ins for the renderers of sector pages, annexes and the headers and footers drawn over
// the finished pages, the run's last pass (tests put their own here); an empty one leaves the
// program's own. The annex renderer opens its own pages, using and setting the run's started
// flag.
struct RenderizadoresSetor {
    std::function<void(Saida, const QString& sPkeyFolhaRosto, const QString& sSetor)> folhaRosto;
    std::function<void(Saida, const QString& sSetor, const QString& sRevisao)> planilha;
    std::function<void(Saida, const QString& sSetor, const QString& sRevisao)> medidas;
    std::function<void(Saida, const QString& sRevisao, ListaIndice& anexos, bool& bIniciado)>
        anexos;
    std::function<void(Saida)> cabecalhoRodape;
};
RenderizadoresSetor& Renderizadores();

// The inputs of one run.
struct ExecucaoRelatorio {
    QString sRevisao;
    bool bExporta = false; // write sArquivo in iTipoExportacao
    QString sArquivo;
    int iTipoExportacao = 0;       // 2 RTF, 3 HTML on one page, 4 HTML on several pages
    bool bControleRevisao = false; // "Imprimir Controle de Revisão"
};

// The whole report onto vs (started afresh). False when the user stopped it (vs then holds
// an unfinished document); a renderer's or the printer's error is thrown to the caller.
// registro, when given, receives the entries with their final pages.
bool GeraRelatorio(const ExecucaoRelatorio& execucao, VSPrinter& vs, ProgressoRelatorio* progresso,
                   RegistroIndice* registro = nullptr);
// The report on vs with the hourglass shown, the pointer set back on every way out.
bool Imprime(const ExecucaoRelatorio& execucao, VSPrinter& vs, ProgressoRelatorio* progresso,
             RegistroIndice* registro = nullptr);
// The report as a Word document saved as execucao.sArquivo (its export fields otherwise
// unread). False when the user stopped it or gave up saving: no file is then written.
bool ExportaWord(const ExecucaoRelatorio& execucao, ProgressoRelatorio* progresso,
                 RegistroIndice* registro = nullptr);
// The "Imprimir Controle de Revisão" of the running report, for the table renderers.
bool ImprimeControleRevisao();

// A sector's item worksheet of the revision: the printed columns, one row per item, revision
// colours and deleted items under revision control. False when the user stopped it.
bool ImprimePlanilhaItens(Saida saida, const QString& sSetor, const QString& sRevisao,
                          ProgressoRelatorio* progresso);
// A sector's results table: "SETOR:" and "DOC. REFERÊNCIA:" above the printed results columns,
// one row per item, with the same revision marks. Nothing without a printed width.
bool ImprimeMedidasAdicionais(Saida saida, const QString& sSetor, const QString& sRevisao,
                              ProgressoRelatorio* progresso);

} // namespace mod_Print
