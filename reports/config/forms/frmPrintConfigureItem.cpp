#include "reports/config/forms/frmPrintConfigureItem.h"

#include "data/cls_Estudo.h"
#include "methodologies/cls_Metodologia.h"
#include "platform/reportprinter/Measure.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/MedidaCentimetros.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "reports/config/forms/mod_Print.h"
#include "reports/engine/mod_Print.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using zk::reportprinter::ReportDocument;
using zk::reportprinter::ReportPrinterError;

namespace {

constexpr int kAreaTitulos = 23;
constexpr int kAreaConteudo = 24;
constexpr int kPha = 3;
constexpr int kCentroMeio = 7;
constexpr int kChave = Qt::UserRole;
constexpr int kTipo = Qt::UserRole + 1;

const QString kTituloFrequencia = QStringLiteral("Frequência dos Eventos");
const QString kTituloSeveridade = QStringLiteral("Severidade das Consequências");
const QString kTituloRisco = QStringLiteral("Risco");

// A report-printer call the sample can do without.
template <class Fn> void Tenta(Fn&& passo) {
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

    lvwColunas = new QTreeWidget(this);
    lvwColunas->setObjectName(QStringLiteral("lvwColunas"));
    lvwColunas->setHeaderLabels({QStringLiteral("Coluna"), QStringLiteral("Tamanho (cm)")});
    lvwColunas->setRootIsDecorated(false);
    lvwColunas->setColumnWidth(0, 260);
    lvwColunas->setMinimumSize(380, 260);
    lvwColunas->installEventFilter(this);

    txtTamanho = new QLineEdit(this);
    txtTamanho->setObjectName(QStringLiteral("txtTamanho"));
    txtTamanho->setMaxLength(5);
    txtTamanho->setFixedWidth(60);
    txtTamanho->installEventFilter(this);
    auto* tamanho = new QHBoxLayout;
    tamanho->addWidget(txtTamanho);
    tamanho->addWidget(new QLabel(QStringLiteral("cm"), this));
    tamanho->addStretch();

    auto formato = [&](const char* titulo, const char* nome, QPushButton*& cmd) {
        auto* painel = new QGroupBox(QString::fromUtf8(titulo), this);
        cmd = new QPushButton(painel);
        cmd->setObjectName(QString::fromLatin1(nome));
        cmd->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        cmd->setToolTip(QStringLiteral("Formato"));
        auto* l = new QHBoxLayout(painel);
        l->addWidget(cmd);
        return painel;
    };
    auto* formatos = new QHBoxLayout;
    formatos->addWidget(formato("Título das Colunas", "SSCommand2", SSCommand2));
    formatos->addWidget(formato("Conteúdo", "SSCommand3", SSCommand3));

    barra = MontaBarraOpcoes(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(topo);
    layout->addWidget(lvwColunas);
    layout->addLayout(tamanho);
    layout->addLayout(formatos);
    layout->addWidget(barra.tbarOpcoes, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A click on another entry's check box leaves the current entry where it was: the box then
    // edits the clicked entry, never the previous one, whose width it would overwrite.
    connect(lvwColunas, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        lvwColunas->setCurrentItem(item);
        txtTamanho->setText(item->text(1));
    });
    connect(txtTamanho, &QLineEdit::textChanged, this,
            [this](const QString& s) { TamanhoAlterado(s); });
    connect(SSCommand2, &QPushButton::clicked, this,
            [this] { mod_Print::ConfiguraFonteArea(psPkeySecao, true, true, true, kAreaTitulos); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] {
        mod_Print::ConfiguraFonteArea(psPkeySecao, true, true, true, kAreaConteudo);
    });
    connect(barra.salvar, &QAction::triggered, this, [this] { Salvar(); });
    connect(barra.visualizar, &QAction::triggered, this, [this] { Visualizar(); });

    CarregaColunas(false);
}

void frmPrintConfigureItem::PreencheLista() {
    lvwColunas->clear();
    for (const ColunaImpressa& c : m_colunas.Colunas) {
        auto* item = new QTreeWidgetItem(lvwColunas, {c.sDescricao, c.sTamanho});
        item->setCheckState(0, c.bImprime ? Qt::Checked : Qt::Unchecked);
        item->setData(0, kChave, c.sChave);
        item->setData(0, kTipo, c.sTipo);
    }
}

void frmPrintConfigureItem::LeLista() {
    m_colunas.Colunas.clear();
    for (int i = 0; i < lvwColunas->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwColunas->topLevelItem(i);
        m_colunas.Colunas << ColunaImpressa{item->data(0, kChave).toString(), item->text(0),
                                            item->text(1), item->data(0, kTipo).toString(),
                                            item->checkState(0) == Qt::Checked};
    }
}

void frmPrintConfigureItem::CarregaColunas(bool CarregaTodosFSR) {
    LeLista();
    m_colunas.CarregaColunas(CarregaTodosFSR);
    PreencheLista();
}

bool frmPrintConfigureItem::SalvaConfiguracaoItem() {
    LeLista();
    return m_colunas.SalvaConfiguracaoItem();
}

void frmPrintConfigureItem::TamanhoAlterado(const QString& sTexto) {
    QTreeWidgetItem* item = lvwColunas->currentItem();
    QString sTamanho;
    if (item && cls_PrintColunas::TamanhoDigitado(sTexto, sTamanho))
        item->setText(1, sTamanho);
}

bool frmPrintConfigureItem::eventFilter(QObject* obj, QEvent* event) {
    if (obj == txtTamanho && event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, txtTamanho, &QLineEdit::selectAll);
    } else if (obj == lvwColunas && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Backspace) {
            txtTamanho->setText(txtTamanho->text().chopped(txtTamanho->text().isEmpty() ? 0 : 1));
            return true;
        }
        const QString texto = tecla->text();
        if (!texto.isEmpty() && texto.at(0).isPrint()) {
            txtTamanho->setText(txtTamanho->text() + texto);
            return true;
        }
    }
    return QDialog::eventFilter(obj, event);
}

void frmPrintConfigureItem::Salvar() {
    bool ok = false;
    {
        zk::ui::Hourglass ampulheta;
        ok = SalvaConfiguracaoItem();
        if (ok) {
            // Reloading every column gives the later PHA groups the first one's settings.
            CarregaColunas(true);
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
    Tenta([&] {
        vp.SetTextAlign(kCentroMeio);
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
    const int linhaTitulo = grupo ? 2 : 1;
    const int linhaAmostra = linhaTitulo + 1;
    Tenta([&] {
        vp.StartTable();
        vp.SetTableBorder(7);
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
        ++n;
        if (!sChaveGrupo.isEmpty() && c.sChave.compare(sChaveGrupo, Qt::CaseInsensitive) == 0)
            g = n;
        Tenta([&] {
            vp.SetTableCell(CellAddCol, 0, 0, QVariant());
            vp.SetTableCell(CellText, linhaTitulo, n, c.sDescricao);
            vp.SetTableCell(CellText, linhaAmostra, n, QStringLiteral("xxx"));
            vp.SetTableCell(CellColWidth, 0, n, MedidaCentimetros::TextoImpressora(c.sTamanho));
            dTotal += vp.TableCell(CellColWidth, 0, n).toDouble();
        });
    }
    // A group column that is not printed leaves the row without its cells.
    if (g > 0) {
        for (const CelulaGrupoRisco& cel :
             cls_PrintColunas::LinhaGrupoRisco(bFrequencia, bSeveridade, bRisco, g)) {
            if (cel.iColuna > n)
                continue;
            Tenta([&] {
                vp.SetTableCell(CellText, 1, cel.iColuna, cel.sTexto);
                if (cel.iSpan > 1)
                    vp.SetTableCell(CellColSpan, 1, cel.iColuna, cel.iSpan);
            });
        }
    }
    Tenta([&] { vp.SetTableCell(CellAlign, 0, 0, kCentroMeio); });
    CarregaColunas(false);
    if (dTotal > vp.PageWidth() - vp.PrintableLeft())
        zk::ui::MsgBox(QStringLiteral("Atenção,\rO tamanho das colunas ultrapassou o tamanho da "
                                      "página, alguns dados não serão exibidos."),
                       zk::ui::vbInformation, QStringLiteral("ZUV - KEL"));
    mod_Print::FormataCelulaVSP(psPkeySecao, vp, kAreaTitulos, 1, 0);
    if (grupo) {
        mod_Print::FormataCelulaVSP(psPkeySecao, vp, kAreaTitulos, 2, 0);
        mod_Print::FormataCelulaVSP(psPkeySecao, vp, kAreaConteudo, 3, 0);
    } else {
        mod_Print::FormataCelulaVSP(psPkeySecao, vp, kAreaConteudo, 2, 0);
    }
    Tenta([&] {
        vp.EndTable();
        vp.EndDocument();
    });
}
