/*
 * Chooses which worksheet columns are printed and how wide, opens the title and content formats,
 * and draws a sample table. The choice lives in two places, the list on screen and m_colunas:
 * LeLista copies the first to the second, PreencheLista the reverse, and loading and saving begin
 * with LeLista so that edits are not lost. A successful save is followed by a reload with every
 * column and a second save before the dialog closes. The preview stores the list as well, then
 * builds the table one printed column at a time.
 */
#include "reports/config/forms/frmPrintConfigureItem.h"

#include "data/cls_Estudo.h"
#include "methodologies/cls_Metodologia.h"
#include "platform/reportprinter/Measure.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/MedidaCentimetros.h"
#include "reports/config/forms/ListaColunasLargura.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "reports/config/forms/mod_Print.h"
#include "reports/engine/mod_Print.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using zk::reportprinter::ReportDocument;
using zk::reportprinter::ReportPrinterError;

namespace {

constexpr int kAreaTitulosItem = 23;
constexpr int kAreaConteudoItem = 24;
constexpr int kPha = 3;
constexpr int kCentroMeioItem = 7;

// These are compared with column descriptions by exact equality, accents and case included, so
// they must match that text for the risk-group row to appear.
const QString kTituloFrequencia = QStringLiteral("Frequência dos Eventos");
const QString kTituloSeveridade = QStringLiteral("Severidade das Consequências");
const QString kTituloRisco = QStringLiteral("Risco");

// A report-printer call the sample can do without.
template <class Fn> void TentaItem(Fn&& passo) {
    // A failure drops the rest of its own step and the drawing goes on; exceptions of another type
    // pass through.
    try {
        passo();
    } catch (const ReportPrinterError&) {
    }
}

} // namespace

frmPrintConfigureItem::frmPrintConfigureItem(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintConfigureItem"));
    setWindowTitle(QStringLiteral("Configuração da Planilha de Itens"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* topo = new QLabel(
        QStringLiteral("Selecione as colunas a serem impressas e seus respectivos tamanhos"), this);
    topo->setStyleSheet(QStringLiteral("color: blue;"));
    topo->setAlignment(Qt::AlignCenter);

    m_lista = new ListaColunasLargura(this);
    lvwColunas = m_lista->lvwColunas;
    txtTamanho = m_lista->txtTamanho;
    auto* tamanho = new QHBoxLayout;
    tamanho->addWidget(txtTamanho);
    tamanho->addWidget(new QLabel(QStringLiteral("cm"), this));
    tamanho->addStretch();

    auto* formatos = new QHBoxLayout;
    formatos->addWidget(PainelFormato(*this, "Título das Colunas", "SSCommand2", SSCommand2));
    formatos->addWidget(PainelFormato(*this, "Conteúdo", "SSCommand3", SSCommand3));

    barra = MontaBarraOpcoes(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(topo);
    layout->addWidget(lvwColunas);
    layout->addLayout(tamanho);
    layout->addLayout(formatos);
    layout->addWidget(barra.tbarOpcoes, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(SSCommand2, &QPushButton::clicked, this, [this] {
        mod_Print::ConfiguraFonteArea(psPkeySecao, true, true, true, kAreaTitulosItem);
    });
    connect(SSCommand3, &QPushButton::clicked, this, [this] {
        mod_Print::ConfiguraFonteArea(psPkeySecao, true, true, true, kAreaConteudoItem);
    });
    connect(barra.salvar, &QAction::triggered, this, [this] { Salvar(); });
    connect(barra.visualizar, &QAction::triggered, this, [this] { Visualizar(); });

    // The section key is not set yet here; this load does not need it, as the columns come from
    // the study.
    CarregaColunas(false);
}

void frmPrintConfigureItem::PreencheLista() {
    m_lista->Preenche(m_colunas.Colunas);
}

void frmPrintConfigureItem::LeLista() {
    m_colunas.Colunas = m_lista->Le();
}

void frmPrintConfigureItem::CarregaColunas(bool CarregaTodosFSR) {
    // The screen goes into m_colunas before the reload, and the reloaded columns come back to the
    // screen after it.
    LeLista();
    m_colunas.CarregaColunas(CarregaTodosFSR);
    PreencheLista();
}

bool frmPrintConfigureItem::SalvaConfiguracaoItem() {
    LeLista();
    return m_colunas.SalvaConfiguracaoItem();
}

void frmPrintConfigureItem::Salvar() {
    bool ok = false;
    {
        // The inner block ends the hourglass object before the dialog closes.
        zk::ui::Hourglass ampulheta;
        ok = SalvaConfiguracaoItem();
        if (ok) {
            // Reloading every column gives the later PHA groups the first one's settings.
            CarregaColunas(true);
            // This save reads the screen again through LeLista, which works because the reload
            // above has just refilled it.
            SalvaConfiguracaoItem();
        }
    }
    if (ok)
        accept();
}

void frmPrintConfigureItem::Visualizar() {
    // A failed save still shows the window, without a sample.
    frmPrintConfigureAnexosView::Visualiza([this](zk::reportprinter::ReportPrinter& vs) {
        zk::ui::Hourglass ampulheta;
        if (SalvaConfiguracaoItem())
            VisualizaPlanilhaItens(vs);
    });
}

void frmPrintConfigureItem::VisualizaPlanilhaItens(ReportDocument& vp) {
    using namespace zk::reportprinter;
    TentaItem([&] {
        vp.SetTextAlign(kCentroMeioItem);
        vp.SetOrientation(1);
        vp.StartDocument();
    });
    CarregaColunas(true);
    const bool pha = gEstudo && gEstudo->EstudoAtual() == kPha;
    bool bFrequencia = false, bSeveridade = false, bRisco = false;
    if (pha) {
        for (const ColunaImpressa& c : m_colunas.Colunas) {
            bFrequencia = bFrequencia || c.sDescricao == kTituloFrequencia;
            bSeveridade = bSeveridade || c.sDescricao == kTituloSeveridade;
            bRisco = bRisco || c.sDescricao == kTituloRisco;
        }
    }
    const bool grupo = bFrequencia || bSeveridade || bRisco;
    // With the group row, row 1 holds it, the titles are row 2 and the sample row 3; without it,
    // the titles are row 1 and the sample row 2. The formatting calls near the end rely on these
    // numbers.
    const int linhaTitulo = grupo ? 2 : 1;
    const int linhaAmostra = linhaTitulo + 1;
    TentaItem([&] {
        vp.StartTable();
        vp.SetTableBorder(7);
        // The table starts with no columns; each printed one is added in the loop below, so the
        // count need not be known here.
        vp.SetTableCell(CellCols, 0, 0, 0);
        vp.SetTableCell(CellRows, 0, 0, linhaAmostra);
        vp.SetTableCell(CellHeading, 1, 0, true);
    });

    // The first column of the risk groups: frequency, or severity when no frequency is titled.
    QString sChaveGrupo;
    if (pha) {
        if (cls_Metodologia* m = MetodologiaDoCodigo(kPha))
            sChaveGrupo = m->RetornaPkeyCampo(bFrequencia ? 7 : 8);
    }
    double dTotal = 0;
    int n = 0;
    int g = 0;
    for (const ColunaImpressa& c : m_colunas.Colunas) {
        if (!c.bImprime)
            continue;
        // Only printed columns are counted, so n is the table's column number. With five columns,
        // the second unprinted and the fourth opening the group, n is 3 at the fourth and g
        // becomes 3; g stays 0 when that column is not printed.
        ++n;
        if (!sChaveGrupo.isEmpty() && c.sChave.compare(sChaveGrupo, Qt::CaseInsensitive) == 0)
            g = n;
        TentaItem([&] {
            vp.SetTableCell(CellAddCol, 0, 0, QVariant());
            vp.SetTableCell(CellText, linhaTitulo, n, c.sDescricao);
            vp.SetTableCell(CellText, linhaAmostra, n, QStringLiteral("xxx"));
            vp.SetTableCell(CellColWidth, 0, n, MedidaCentimetros::TextoImpressora(c.sTamanho));
            // The width is read back from the printer as a number, so that the sum can be compared
            // with its page width.
            dTotal += vp.TableCell(CellColWidth, 0, n).toDouble();
        });
    }
    // A group column that is not printed leaves the row without its cells.
    if (g > 0) {
        for (const CelulaGrupoRisco& cel :
             cls_PrintColunas::LinhaGrupoRisco(bFrequencia, bSeveridade, bRisco, g)) {
            if (cel.iColuna > n)
                continue;
            TentaItem([&] {
                vp.SetTableCell(CellText, 1, cel.iColuna, cel.sTexto);
                if (cel.iSpan > 1)
                    vp.SetTableCell(CellColSpan, 1, cel.iColuna, cel.iSpan);
            });
        }
    }
    TentaItem([&] { vp.SetTableCell(CellAlign, 0, 0, kCentroMeioItem); });
    // The sample loaded every column; this puts the normal list back on screen before a width
    // warning can appear.
    CarregaColunas(false);
    // The left offset comes off the page width: with 16000 and 1000, a total of 15000 passes and
    // 15001 warns. The warning does not stop the sample.
    if (dTotal > vp.PageWidth() - vp.PrintableLeft())
        mod_Print::AvisaColunasAlemDaPagina();
    // Row 1 takes the title format in both cases, as the group row or as the titles; the content
    // format goes to the last row, 3 or 2.
    mod_Print::FormataCelulaVSP(psPkeySecao, vp, kAreaTitulosItem, 1, 0);
    if (grupo) {
        mod_Print::FormataCelulaVSP(psPkeySecao, vp, kAreaTitulosItem, 2, 0);
        mod_Print::FormataCelulaVSP(psPkeySecao, vp, kAreaConteudoItem, 3, 0);
    } else {
        mod_Print::FormataCelulaVSP(psPkeySecao, vp, kAreaConteudoItem, 2, 0);
    }
    TentaItem([&] {
        vp.EndTable();
        vp.EndDocument();
    });
}
