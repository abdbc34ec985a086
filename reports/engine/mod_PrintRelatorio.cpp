#include "reports/engine/mod_PrintRelatorio.h"

#include "data/CStr.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "methodologies/cls_Metodologia.h"
#include "platform/reportprinter/ReportDocument.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/MedidaCentimetros.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/cls_Print.h"
#include "reports/config/cls_PrintColunas.h"
#include "reports/word/clsCell.h"
#include "reports/word/clsSection.h"
#include "reports/word/clsTable.h"
#include "reports/word/clsWord.h"

#include <array>

namespace mod_Print {

namespace {

namespace rp = zk::reportprinter;

// Field numbers per role, columns HAZOP (1, 2), PHA, FMEA, HACCP, WHAT-IF, CHECK-LIST.
constexpr std::array<std::array<int, 6>, kPapeisColuna> kCampos = {{
    {1, 1, 1, 1, 1, 1},      // Campo1
    {2, 0, 0, 2, 2, 2},      // Campo2
    {3, 13, 0, 3, 0, 0},     // Auxiliar01
    {0, 0, 7, 4, 4, 0},      // Auxiliar02
    {0, 0, 0, 0, 5, 0},      // Auxiliar03
    {7, 6, 14, 8, 10, 0},    // Auxiliar04
    {0, 2, 0, 0, 0, 0},      // Auxiliar05
    {0, 14, 0, 0, 0, 0},     // Auxiliar06
    {0, 0, 2, 0, 0, 0},      // Auxiliar07
    {0, 0, 3, 0, 0, 0},      // Auxiliar08
    {0, 0, 4, 0, 0, 0},      // Auxiliar09
    {0, 0, 5, 0, 0, 0},      // Auxiliar10
    {0, 0, 6, 0, 0, 0},      // Auxiliar11
    {0, 0, 8, 5, 0, 0},      // Auxiliar12
    {0, 0, 9, 13, 0, 0},     // Auxiliar13
    {0, 0, 13, 6, 9, 0},     // Auxiliar14
    {0, 0, 15, 0, 0, 0},     // Auxiliar15
    {0, 0, 0, 7, 0, 0},      // Auxiliar16
    {0, 0, 0, 12, 0, 0},     // Auxiliar17
    {0, 0, 0, 0, 3, 0},      // Auxiliar18
    {0, 0, 0, 0, 0, 3},      // Auxiliar19
    {0, 0, 0, 0, 0, 4},      // Auxiliar20
    {0, 0, 0, 0, 0, 5},      // Auxiliar21
    {0, 0, 0, 0, 0, 6},      // Auxiliar22
    {0, 0, 0, 0, 0, 7},      // Auxiliar23
    {10, 7, 11, 9, 6, 0},    // Frequencia
    {9, 8, 10, 10, 7, 0},    // Severidade
    {11, 9, 12, 11, 8, 0},   // Risco
    {13, 10, 16, 14, 11, 8}, // Resultado1
    {14, 11, 17, 15, 12, 9}, // Resultado2
    {0, 0, 18, 16, 13, 10},  // Usuario
}};

std::array<QString, kPapeisColuna> gChaves;
bool gControleRevisao = false;

const QString& Titulo(int iCodigoMetodologia) {
    static const QString titulos[] = {
        QStringLiteral("Estudo de Perigo e Operabilidade"),
        QStringLiteral("Análise Preliminar de Perigo"),
        QStringLiteral("Análise dos Modos e Efeitos de Falha"),
        QStringLiteral("Análise de Perigo e Ponto Crítico de Controle"),
        QStringLiteral("WHAT-IF dos Setores"),
        QStringLiteral("CHECK-LIST dos Setores"),
    };
    static const QString nenhum;
    if (iCodigoMetodologia < 1 || iCodigoMetodologia > 7)
        return nenhum;
    return titulos[qMax(0, iCodigoMetodologia - 2)];
}

// The study's sectors in their order: key and description.
QList<std::pair<QString, QString>> Setores() {
    QList<std::pair<QString, QString>> setores;
    cls_Database* db = PrintDatabases::Estudo();
    Recordset rst;
    if (!db || !db->OpenRst(rst, QStringLiteral("select seto_pkey, seto_descri from setor order "
                                                "by seto_sequen")))
        return setores;
    for (; !rst->eof(); rst->moveNext())
        setores.push_back({CStr(rst->value(0)), CStr(rst->value(1))});
    return setores;
}

// The run's stop: the user's, asked at each point the report may stop.
struct Cancelado {};

// The results' separator page centres its text both ways.
constexpr int kAlinhamentoSeparadorResultados = 7;

// Word leaves this much below a page-filling table for the paragraph that ends its section,
// which would otherwise spill onto a page of its own.
constexpr double kFolgaSeparadorCm = 1.0;

class Execucao {
public:
    Execucao(const ExecucaoRelatorio& e, Saida saida, ProgressoRelatorio* p)
        : e_(e), vs_(saida.vs), word_(saida.word), progresso_(p) {}

    void Gera();
    RegistroIndice registro;

private:
    void Verifica() {
        if (progresso_ && progresso_->Cancelada())
            throw Cancelado();
    }
    void Progresso(const QString& s) {
        if (progresso_)
            progresso_->ExibeProgresso(s);
    }
    Saida Destino() const { return {word_ ? nullptr : vs_, word_}; }
    // A new page in orientation 0 portrait, 1 landscape, or the first page of the report,
    // turned to that orientation.
    void NovaPagina(int orientacao) {
        if (word_) {
            if (iniciado_)
                word_->Section(0).AddSection(orientacao == 1 ? 2 : 1);
            else
                word_->Section(1).SetOrientation(orientacao == 1 ? 2 : 1);
        } else {
            vs_->SetOrientation(orientacao);
            if (iniciado_)
                vs_->NewPage();
        }
        iniciado_ = true;
    }
    int PaginaAtual() { return word_ ? word_->PageNumber() : vs_->CurrentPage(); }
    // Where a part begins: a bookmark on Word, carried by the next paragraph or table.
    QString Marca() { return word_ ? word_->BookmarkPage() : QString(); }
    void Entrada(const QString& titulo, int pagina, bool mostrada, const QString& tipo,
                 const QString& marcador = QString()) {
        AdicionaEntradaIndice(registro.secoes, titulo, pagina, mostrada, tipo, marcador);
    }
    void PaginaSeparadora(const QString& sSecao, const QString& sTexto, AreaImpressao area,
                          int alinhamento, int colunaWord);
    void Margens();
    void Secao(const QString& pkey, const QString& tipo, bool bIndice, const QString& desc);
    void Planilhas();
    void Resultados(const QString& pkey);
    void MarcaIndice(const QString& tipo);
    void ColocaIndice();
    void ColocaIndiceWord();

    const ExecucaoRelatorio& e_;
    VSPrinter* vs_;
    clsWord* word_;
    ProgressoRelatorio* progresso_;
    cls_Print print_;
    bool iniciado_ = false;
    int ultimaPagina_ = 0;
    int paginaIndice_ = 0;  // 0: no Índice section met
    short secaoIndice_ = 0; // Word
    // The report printer's alignment of a text or cell given none, which its index gives an
    // entry's title when the entries' area has no alignment: a sector's face sheet leaves it
    // centred, the results' separator page centred in the middle. Word's index follows it.
    int alinhamentoTexto_ = 0;
};

// A page-filling table of one cell holding sTexto formatted by area of sSecao: the whole row
// on the report printer, column colunaWord (0 the whole row) on Word.
void Execucao::PaginaSeparadora(const QString& sSecao, const QString& sTexto, AreaImpressao area,
                                int alinhamento, int colunaWord) {
    if (word_) {
        const short s = word_->Section(0).Count();
        clsTable& t = word_->Section(s).Table(0);
        t.Add(1, 1);
        const short n = t.Count();
        word_->Section(s).Table(n).SetBorder(1);
        word_->Section(s).Table(n).RowHeight(1, word_->Section(s).Height() - kFolgaSeparadorCm);
        word_->Section(s).Table(n).Cell(1, 1).SetText(sTexto);
        int linha = 1;
        FormataCelulaWord(sSecao, *word_, s, n, area, linha, colunaWord);
        return;
    }
    vs_->StartTable();
    if (alinhamento >= 0)
        vs_->SetTextAlign(alinhamento);
    vs_->SetTableBorder(0);
    vs_->SetTableCell(rp::CellCols, 0, 0, 1);
    vs_->SetTableCell(rp::CellRows, 0, 0, 1);
    vs_->SetTableCell(rp::CellRowHeight, 1, 0, vs_->PrintableBottom() - vs_->PrintableTop() - 1);
    vs_->SetTableCell(rp::CellColWidth, 0, 1, vs_->PrintableRight() - vs_->PrintableLeft());
    vs_->SetTableCell(rp::CellText, 1, 1, sTexto);
    FormataCelulaVSP(sSecao, *vs_, area, 1, 0);
    vs_->EndTable();
}

void Execucao::Margens() {
    // Margem 3 left, 4 right, 1 top, 2 bottom on the report printer; Word sets right, left,
    // top, bottom (its codes 2, 1, 3, 4). A blank or unreadable one is not set.
    const struct {
        int margem;
        int margemWord;
        void (VSPrinter::*define)(const QVariant&);
    } margens[] = {{3, 1, &VSPrinter::SetMarginLeft},
                   {4, 2, &VSPrinter::SetMarginRight},
                   {1, 3, &VSPrinter::SetMarginTop},
                   {2, 4, &VSPrinter::SetMarginBottom}};
    const int ordemWord[] = {1, 0, 2, 3};
    for (int i = 0; i < 4; ++i) {
        const auto& m = margens[word_ ? ordemWord[i] : i];
        const QString valor = print_.GetMargin(m.margem).trimmed();
        const MedidaCentimetros::Medida lido = MedidaCentimetros::Le(valor);
        if (lido.leitura != MedidaCentimetros::Leitura::Numero)
            continue;
        if (word_)
            word_->SetMargin(m.margemWord, float(lido.valor));
        else
            (vs_->*m.define)(MedidaCentimetros::TextoImpressora(valor));
    }
}

void Execucao::Gera() {
    CarregaCamposMetodologia();
    gControleRevisao = e_.bControleRevisao;
    cls_Database* db = PrintDatabases::Estudo();
    const Logotipo logoEstudo = db ? Logotipo::DoEstudo(*db, 1) : Logotipo();
    const Logotipo logoUsuario = db ? Logotipo::DoEstudo(*db, 2) : Logotipo();

    if (word_) {
        word_->StartDoc(1);
        // What no format names is in the report printer's document font, in Word as in the
        // PDF, the RTF and the HTML.
        const FormatoArea fonte = FonteDocumentoImpressora();
        zk::word::Font documento;
        documento.name = fonte.fontName;
        documento.size = fonte.fontSize;
        word_->SetDocumentFont(documento);
        Margens();
    } else {
        vs_->ResetDocument();
        vs_->SetExportFile(QString());
        vs_->SetExportFormat(rp::ExportNone);
        vs_->SetOrientation(0);
        Margens();
        vs_->StartDocument();
        vs_->SetPaperSize(9);
    }

    Recordset rst;
    struct Linha {
        QString pkey, tipo, desc;
        bool indice;
    };
    QList<Linha> linhas;
    if (db && db->OpenRst(rst, QStringLiteral("select prin_pkey, prin_tipo_Fkey, prin_indice, "
                                              "prin_desc from print order by prin_ordemimpre"))) {
        for (; !rst->eof(); rst->moveNext())
            linhas.push_back({CStr(rst->value(0)), CStr(rst->value(1)), CStr(rst->value(3)),
                              rst->value(2).toBool()});
        rst->close();
    }
    for (const Linha& l : linhas) {
        Verifica();
        Secao(l.pkey, l.tipo, l.indice, l.desc);
    }
    Verifica();
    if (word_ && secaoIndice_ > 0)
        ColocaIndiceWord();
    else if (!word_ && paginaIndice_ > 0)
        ColocaIndice();
    const QString sMaior =
        db ? db->GetMaxCode(QStringLiteral("revi_pkey"), QStringLiteral("revisao"), QString())
           : QString();
    Progresso(QStringLiteral("Cabeçalho e Rodapé"));
    // Drawn once over the final pages, before the export file is written from them. Word
    // carries no stamp.
    if (Renderizadores().cabecalhoRodape)
        Renderizadores().cabecalhoRodape(Destino());
    else
        ImprimeCabecalhoRodape(word_ ? nullptr : vs_, e_.sRevisao, logoUsuario, logoEstudo,
                               !word_ && sMaior != e_.sRevisao, word_, 2);
    if (word_) {
        if (secaoIndice_ > 0)
            word_->DeleteLastPage();
        return;
    }
    if (e_.bExporta) {
        const int formato = e_.iTipoExportacao == 2   ? rp::ExportRtf
                            : e_.iTipoExportacao == 3 ? rp::ExportHtmlOnePage
                            : e_.iTipoExportacao == 4 ? rp::ExportHtmlPages
                                                      : rp::ExportNone;
        vs_->SetExportFormat(formato);
        vs_->SetExportFile(formato == rp::ExportNone ? QString() : e_.sArquivo);
    }
    vs_->EndDocument();
}

void Execucao::Secao(const QString& pkey, const QString& tipo, bool bIndice, const QString& desc) {
    const auto eh = [&](const char* t) {
        return tipo.compare(QLatin1String(t), Qt::CaseInsensitive) == 0;
    };
    if (eh(PrintVocabulary::kSecaoCapa)) {
        Progresso(QStringLiteral("Capa"));
        NovaPagina(0);
        Entrada(QStringLiteral("Capa"), PaginaAtual(), false, tipo, Marca());
        if (word_)
            ImprimeCapaWord(*word_);
        else
            ImprimeCapa(*vs_);
    } else if (eh(PrintVocabulary::kSecaoSumario)) {
        Progresso(QStringLiteral("Sumário"));
        NovaPagina(0);
        Entrada(QStringLiteral("Sumário"), PaginaAtual(), false, tipo, Marca());
        if (word_)
            ImprimeSumarioWord(*word_);
        else
            ImprimeSumario(*vs_);
    } else if (eh(PrintVocabulary::kSecaoIndice)) {
        Progresso(QStringLiteral("Índice"));
        MarcaIndice(tipo);
    } else if (eh(PrintVocabulary::kSecaoPlanilhas)) {
        Progresso(QStringLiteral("Folha de Rosto dos Setores"));
        Planilhas();
    } else if (eh(PrintVocabulary::kSecaoResultados)) {
        Resultados(pkey);
    } else if (eh(PrintVocabulary::kSecaoAnexos)) {
        Progresso(QStringLiteral("Anexos"));
        Verifica();
        if (Renderizadores().anexos)
            Renderizadores().anexos(Destino(), e_.sRevisao, registro.anexos, iniciado_);
        else
            ImprimeAnexos(Destino(), e_.sRevisao, registro.anexos, iniciado_,
                          &registro.anexosIlegiveis);
        Entrada(QStringLiteral("Anexos"), PaginaAtual(), false, tipo);
    } else if (eh(PrintVocabulary::kSecaoPersonalizada)) {
        Progresso(QStringLiteral("Seções Customizadas"));
        Verifica();
        QString sMarcador;
        if (word_)
            ImprimeSecaoCustomizadaWord(*word_, pkey, iniciado_, ultimaPagina_, sMarcador);
        else
            ImprimeSecaoCustomizada(*vs_, pkey, iniciado_, ultimaPagina_);
        Entrada(desc, ultimaPagina_, bIndice, tipo, sMarcador);
    }
}

// The index is drawn at the end, when every page is known, and moved to where its section
// stands: a page on the report printer, an empty portrait section on Word.
void Execucao::MarcaIndice(const QString& tipo) {
    if (word_) {
        const bool bIniciado = iniciado_;
        word_->Section(0).AddSection(1);
        secaoIndice_ = bIniciado ? word_->Section(0).Count() : 1;
        iniciado_ = true;
        Entrada(QStringLiteral("Índice"), PaginaAtual(), false, tipo);
        return;
    }
    paginaIndice_ = iniciado_ ? vs_->CurrentPage() + 1 : 1;
    Entrada(QStringLiteral("Índice"), paginaIndice_, false, tipo);
}

void Execucao::Planilhas() {
    NovaPagina(0);
    const QString sMarcador = Marca();
    const QString sFolhaRosto = PrimeiraSecao(PrintVocabulary::kSecaoFolhaRosto);
    const QString sTexto = print_.GetConfigure(sFolhaRosto, 54, 1);
    ultimaPagina_ = PaginaAtual();
    PaginaSeparadora(sFolhaRosto, sTexto, 54, -1, 0);
    Verifica();
    Entrada(sTexto, ultimaPagina_, true, QString::fromLatin1(PrintVocabulary::kSecaoPlanilhas),
            sMarcador);
    Progresso(Titulo(gEstudo ? gEstudo->EstudoAtual() : 0));
    for (const auto& [sSetor, sDescricao] : Setores()) {
        Verifica();
        NovaPagina(1);
        Entrada(sDescricao, PaginaAtual(), false, QStringLiteral("-2"), Marca());
        if (Renderizadores().folhaRosto) {
            Renderizadores().folhaRosto(Destino(), sFolhaRosto, sSetor);
        } else {
            ImprimeFolhaRostoSetor(sFolhaRosto, Destino(), sSetor);
            alinhamentoTexto_ = kAlinhamentoFolhaRosto;
        }
        NovaPagina(1);
        Verifica();
        if (Renderizadores().planilha)
            Renderizadores().planilha(Destino(), sSetor, e_.sRevisao);
        else if (!ImprimePlanilhaItens(Destino(), sSetor, e_.sRevisao, progresso_))
            throw Cancelado();
    }
}

void Execucao::Resultados(const QString& pkey) {
    const bool bUsa = cls_PrintColunas::UsaFolhaResultados();
    Verifica();
    if (!bUsa)
        return;
    Progresso(QStringLiteral("Medidas de Proteção Adicionais"));
    NovaPagina(0);
    const QString sMarcador = Marca();
    const QString sTexto = print_.GetConfigure(pkey, 29, 1);
    ultimaPagina_ = PaginaAtual();
    PaginaSeparadora(pkey, sTexto, 30, kAlinhamentoSeparadorResultados, 1);
    alinhamentoTexto_ = kAlinhamentoSeparadorResultados;
    Entrada(sTexto, ultimaPagina_, true, QString::fromLatin1(PrintVocabulary::kSecaoResultados),
            sMarcador);
    const int orientacao = print_.GetSectionOrientation(pkey) == 2 ? 1 : 0;
    for (const auto& [sSetor, sDescricao] : Setores()) {
        Verifica();
        NovaPagina(orientacao);
        Entrada(sDescricao, PaginaAtual(), false, QStringLiteral("-3"), Marca());
        if (Renderizadores().medidas)
            Renderizadores().medidas(Destino(), sSetor, e_.sRevisao);
        else if (!ImprimeMedidasAdicionais(Destino(), sSetor, e_.sRevisao, progresso_))
            throw Cancelado();
    }
}

// The index is laid out after the last page, then moved whole to where its section stands.
// The pages at or after that place move down by the index's length, which the index itself
// lists: it is measured on a copy until its length no longer changes.
void Execucao::ColocaIndice() {
    Progresso(QStringLiteral("Índice"));
    const auto desloca = [&](int n) {
        RegistroIndice r = registro;
        for (ListaIndice* lista : {&r.secoes, &r.anexos})
            for (EntradaIndice& e : *lista)
                if (e.pagina >= paginaIndice_ &&
                    e.tipo != QLatin1String(PrintVocabulary::kSecaoIndice))
                    e.pagina += n;
        return r;
    };
    int n = 1;
    for (int tentativa = 0; tentativa < 10; ++tentativa) {
        VSPrinter rascunho;
        rascunho.SetMarginLeft(vs_->MarginLeft());
        rascunho.SetMarginRight(vs_->MarginRight());
        rascunho.SetMarginTop(vs_->MarginTop());
        rascunho.SetMarginBottom(vs_->MarginBottom());
        rascunho.SetOrientation(0);
        rascunho.StartDocument();
        ImprimeIndice(rascunho, desloca(n), false);
        const int paginas = rascunho.PageCount();
        if (paginas == n)
            break;
        n = paginas;
    }
    registro = desloca(n);
    const bool bPrimeira = !iniciado_;
    NovaPagina(0);
    const int primeira = vs_->CurrentPage();
    ImprimeIndice(*vs_, registro, false);
    // Nothing came before the index: it stands first already.
    if (bPrimeira || paginaIndice_ >= primeira)
        return;
    const int ultima = vs_->PageCount();
    vs_->MovePagesToFront(primeira, ultima);
    const int k = ultima - primeira + 1;
    if (paginaIndice_ > 1)
        vs_->MovePagesToFront(k + 1, k + paginaIndice_ - 1);
}

// On Word the index goes into a section of its own at the end, which then takes the place of
// the empty section left where the Índice stands; its pages are page references, so however
// long it is the reader numbers every entry right.
void Execucao::ColocaIndiceWord() {
    Progresso(QStringLiteral("Índice"));
    if (secaoIndice_ == 1)
        word_->Section(2).Delete();
    word_->Section(0).AddSection(1);
    const short ultima = word_->Section(0).Count();
    ImprimeIndiceWord(*word_, ultima, registro, alinhamentoTexto_);
    word_->Section(ultima).ChangePosition(secaoIndice_);
    const short n = word_->Section(0).Count();
    if (n > secaoIndice_)
        word_->Section(n).Delete();
}

} // namespace

int CampoDoPapel(PapelColuna papel, int iCodigoMetodologia) {
    if (iCodigoMetodologia < 1 || iCodigoMetodologia > 7)
        return 0;
    return kCampos[size_t(papel)][size_t(qMax(0, iCodigoMetodologia - 2))];
}

void CarregaCamposMetodologia() {
    gChaves.fill(QString());
    const int codigo = gEstudo ? gEstudo->EstudoAtual() : 0;
    cls_Metodologia* metodologia = MetodologiaDoCodigo(codigo);
    if (!metodologia)
        return;
    for (int p = 0; p < kPapeisColuna; ++p)
        if (const int campo = CampoDoPapel(PapelColuna(p), codigo))
            gChaves[size_t(p)] = metodologia->RetornaPkeyCampo(campo);
}

QString ChaveColuna(PapelColuna papel) {
    return gChaves[size_t(papel)];
}

RenderizadoresSetor& Renderizadores() {
    static RenderizadoresSetor r;
    return r;
}

bool ImprimeControleRevisao() {
    return gControleRevisao;
}

namespace {

bool Gera(const ExecucaoRelatorio& execucao, Saida saida, ProgressoRelatorio* progresso,
          RegistroIndice* registro) {
    Execucao run(execucao, saida, progresso);
    try {
        run.Gera();
    } catch (const Cancelado&) {
        return false;
    }
    if (registro)
        *registro = run.registro;
    return true;
}

} // namespace

bool GeraRelatorio(const ExecucaoRelatorio& execucao, VSPrinter& vs, ProgressoRelatorio* progresso,
                   RegistroIndice* registro) {
    return Gera(execucao, {&vs, nullptr}, progresso, registro);
}

bool Imprime(const ExecucaoRelatorio& execucao, VSPrinter& vs, ProgressoRelatorio* progresso,
             RegistroIndice* registro) {
    zk::ui::Hourglass ampulheta;
    return GeraRelatorio(execucao, vs, progresso, registro);
}

bool ExportaWord(const ExecucaoRelatorio& execucao, ProgressoRelatorio* progresso,
                 RegistroIndice* registro) {
    zk::ui::Hourglass ampulheta;
    // The document lives for the run only: a stopped or failed run leaves no file.
    clsWord word;
    ExecucaoRelatorio e = execucao;
    e.bExporta = false;
    e.iTipoExportacao = 0;
    if (!Gera(e, {nullptr, &word}, progresso, registro))
        return false;
    return word.SaveAs(execucao.sArquivo);
}

} // namespace mod_Print
