#include "reports/engine/mod_PrintRelatorio.h"

#include "data/CStr.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "methodologies/cls_Metodologia.h"
#include "platform/reportprinter/ReportDocument.h"
#include "reports/config/MedidaCentimetros.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/cls_Print.h"
#include "reports/config/cls_PrintColunas.h"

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

class Execucao {
public:
    Execucao(const ExecucaoRelatorio& e, VSPrinter& vs, ProgressoRelatorio* p)
        : e_(e), vs_(vs), progresso_(p) {}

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
    // A new page in orientation 0 portrait, 1 landscape, or the first page of the report.
    void NovaPagina(int orientacao) {
        vs_.SetOrientation(orientacao);
        if (iniciado_)
            vs_.NewPage();
        iniciado_ = true;
    }
    void Entrada(const QString& titulo, int pagina, bool mostrada, const QString& tipo) {
        AdicionaEntradaIndice(registro.secoes, titulo, pagina, mostrada, tipo);
    }
    // A page-filling table of one cell holding sTexto formatted by area of sSecao.
    void PaginaSeparadora(const QString& sSecao, const QString& sTexto, AreaImpressao area,
                          int alinhamento) {
        vs_.StartTable();
        if (alinhamento >= 0)
            vs_.SetTextAlign(alinhamento);
        vs_.SetTableBorder(0);
        vs_.SetTableCell(rp::CellCols, 0, 0, 1);
        vs_.SetTableCell(rp::CellRows, 0, 0, 1);
        vs_.SetTableCell(rp::CellRowHeight, 1, 0, vs_.PrintableBottom() - vs_.PrintableTop() - 1);
        vs_.SetTableCell(rp::CellColWidth, 0, 1, vs_.PrintableRight() - vs_.PrintableLeft());
        vs_.SetTableCell(rp::CellText, 1, 1, sTexto);
        FormataCelulaVSP(sSecao, vs_, area, 1, 0);
        vs_.EndTable();
    }
    void Margens();
    void Secao(const QString& pkey, const QString& tipo, bool bIndice, const QString& desc);
    void Planilhas();
    void Resultados(const QString& pkey);
    void ColocaIndice();

    const ExecucaoRelatorio& e_;
    VSPrinter& vs_;
    ProgressoRelatorio* progresso_;
    cls_Print print_;
    bool iniciado_ = false;
    int ultimaPagina_ = 0;
    int paginaIndice_ = 0; // 0: no Índice section met
};

void Execucao::Margens() {
    // Margem 3 left, 4 right, 1 top, 2 bottom; a blank or refused one is not set.
    const struct {
        int margem;
        void (VSPrinter::*define)(const QVariant&);
    } margens[] = {{3, &VSPrinter::SetMarginLeft},
                   {4, &VSPrinter::SetMarginRight},
                   {1, &VSPrinter::SetMarginTop},
                   {2, &VSPrinter::SetMarginBottom}};
    for (const auto& m : margens) {
        const QString valor = print_.GetMargin(m.margem).trimmed();
        if (MedidaCentimetros::Le(valor).leitura == MedidaCentimetros::Leitura::Numero)
            (vs_.*m.define)(MedidaCentimetros::TextoImpressora(valor));
    }
}

void Execucao::Gera() {
    CarregaCamposMetodologia();
    gControleRevisao = e_.bControleRevisao;
    cls_Database* db = PrintDatabases::Estudo();
    const Logotipo logoEstudo = db ? Logotipo::DoEstudo(*db, 1) : Logotipo();
    const Logotipo logoUsuario = db ? Logotipo::DoEstudo(*db, 2) : Logotipo();

    vs_.ResetDocument();
    vs_.SetExportFile(QString());
    vs_.SetExportFormat(rp::ExportNone);
    vs_.SetOrientation(0);
    Margens();
    vs_.StartDocument();
    vs_.SetPaperSize(9);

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
    if (paginaIndice_ > 0)
        ColocaIndice();
    const QString sMaior =
        db ? db->GetMaxCode(QStringLiteral("revi_pkey"), QStringLiteral("revisao"), QString())
           : QString();
    Progresso(QStringLiteral("Cabeçalho e Rodapé"));
    // Drawn once over the final pages, before the export file is written from them.
    ImprimeCabecalhoRodape(&vs_, e_.sRevisao, logoUsuario, logoEstudo, sMaior != e_.sRevisao,
                           nullptr, 2);
    if (e_.bExporta) {
        const int formato = e_.iTipoExportacao == 2   ? rp::ExportRtf
                            : e_.iTipoExportacao == 3 ? rp::ExportHtmlOnePage
                            : e_.iTipoExportacao == 4 ? rp::ExportHtmlPages
                                                      : rp::ExportNone;
        vs_.SetExportFormat(formato);
        vs_.SetExportFile(formato == rp::ExportNone ? QString() : e_.sArquivo);
    }
    vs_.EndDocument();
}

void Execucao::Secao(const QString& pkey, const QString& tipo, bool bIndice, const QString& desc) {
    const auto eh = [&](const char* t) {
        return tipo.compare(QLatin1String(t), Qt::CaseInsensitive) == 0;
    };
    if (eh(PrintVocabulary::kSecaoCapa)) {
        Progresso(QStringLiteral("Capa"));
        NovaPagina(0);
        Entrada(QStringLiteral("Capa"), vs_.CurrentPage(), false, tipo);
        ImprimeCapa(vs_);
    } else if (eh(PrintVocabulary::kSecaoSumario)) {
        Progresso(QStringLiteral("Sumário"));
        NovaPagina(0);
        Entrada(QStringLiteral("Sumário"), vs_.CurrentPage(), false, tipo);
        ImprimeSumario(vs_);
    } else if (eh(PrintVocabulary::kSecaoIndice)) {
        Progresso(QStringLiteral("Índice"));
        // Drawn at the end, when every page is known, and moved here.
        paginaIndice_ = iniciado_ ? vs_.CurrentPage() + 1 : 1;
        Entrada(QStringLiteral("Índice"), paginaIndice_, false, tipo);
    } else if (eh(PrintVocabulary::kSecaoPlanilhas)) {
        Progresso(QStringLiteral("Folha de Rosto dos Setores"));
        Planilhas();
    } else if (eh(PrintVocabulary::kSecaoResultados)) {
        Resultados(pkey);
    } else if (eh(PrintVocabulary::kSecaoAnexos)) {
        Progresso(QStringLiteral("Anexos"));
        Verifica();
        if (Renderizadores().anexos)
            Renderizadores().anexos(vs_, e_.sRevisao, registro.anexos);
        Entrada(QStringLiteral("Anexos"), vs_.CurrentPage(), false, tipo);
    } else if (eh(PrintVocabulary::kSecaoPersonalizada)) {
        Progresso(QStringLiteral("Seções Customizadas"));
        Verifica();
        ImprimeSecaoCustomizada(vs_, pkey, iniciado_, ultimaPagina_);
        Entrada(desc, ultimaPagina_, bIndice, tipo);
    }
}

void Execucao::Planilhas() {
    NovaPagina(0);
    const QString sFolhaRosto = PrimeiraSecao(PrintVocabulary::kSecaoFolhaRosto);
    const QString sTexto = print_.GetConfigure(sFolhaRosto, 54, 1);
    PaginaSeparadora(sFolhaRosto, sTexto, 54, -1);
    ultimaPagina_ = vs_.CurrentPage();
    Verifica();
    Entrada(sTexto, ultimaPagina_, true, QString::fromLatin1(PrintVocabulary::kSecaoPlanilhas));
    Progresso(Titulo(gEstudo ? gEstudo->EstudoAtual() : 0));
    for (const auto& [sSetor, sDescricao] : Setores()) {
        Verifica();
        NovaPagina(1);
        Entrada(sDescricao, vs_.CurrentPage(), false, QStringLiteral("-2"));
        if (Renderizadores().folhaRosto)
            Renderizadores().folhaRosto(vs_, sFolhaRosto, sSetor);
        NovaPagina(1);
        Verifica();
        if (Renderizadores().planilha)
            Renderizadores().planilha(vs_, sSetor, e_.sRevisao);
    }
}

void Execucao::Resultados(const QString& pkey) {
    const bool bUsa = cls_PrintColunas::UsaFolhaResultados();
    Verifica();
    if (!bUsa)
        return;
    Progresso(QStringLiteral("Medidas de Proteção Adicionais"));
    NovaPagina(0);
    const QString sTexto = print_.GetConfigure(pkey, 29, 1);
    PaginaSeparadora(pkey, sTexto, 30, 7);
    ultimaPagina_ = vs_.CurrentPage();
    Entrada(sTexto, ultimaPagina_, true, QString::fromLatin1(PrintVocabulary::kSecaoResultados));
    const int orientacao = print_.GetSectionOrientation(pkey) == 2 ? 1 : 0;
    for (const auto& [sSetor, sDescricao] : Setores()) {
        Verifica();
        NovaPagina(orientacao);
        Entrada(sDescricao, vs_.CurrentPage(), false, QStringLiteral("-3"));
        if (Renderizadores().medidas)
            Renderizadores().medidas(vs_, sSetor, e_.sRevisao);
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
        rascunho.SetMarginLeft(vs_.MarginLeft());
        rascunho.SetMarginRight(vs_.MarginRight());
        rascunho.SetMarginTop(vs_.MarginTop());
        rascunho.SetMarginBottom(vs_.MarginBottom());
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
    const int primeira = vs_.CurrentPage();
    ImprimeIndice(vs_, registro, false);
    // Nothing came before the index: it stands first already.
    if (bPrimeira || paginaIndice_ >= primeira)
        return;
    const int ultima = vs_.PageCount();
    vs_.MovePagesToFront(primeira, ultima);
    const int k = ultima - primeira + 1;
    if (paginaIndice_ > 1)
        vs_.MovePagesToFront(k + 1, k + paginaIndice_ - 1);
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

bool GeraRelatorio(const ExecucaoRelatorio& execucao, VSPrinter& vs, ProgressoRelatorio* progresso,
                   RegistroIndice* registro) {
    Execucao run(execucao, vs, progresso);
    try {
        run.Gera();
    } catch (const Cancelado&) {
        return false;
    }
    if (registro)
        *registro = run.registro;
    return true;
}

} // namespace mod_Print
