/*
 * Edits the captions, column widths and separator text of a face sheet, laid out as the sheet
 * prints. The table from cls_PrintFolhaRosto::Areas() drives it: the constructor makes a box and,
 * where one is named, a format button for each entry, files them by name, and then places them by
 * looking those names up. Loading and storing pass the texts as one list in the table's order, so
 * list position is what ties a text to its area. The preview stores first, since the sample is
 * drawn from the stored texts.
 */
#include "reports/config/forms/frmPrintConfigureFolhaRosto.h"

#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/forms/cls_PrintFolhaRosto.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "reports/config/forms/mod_Print.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kAzulEscuro = QStringLiteral("color: #000080; font-weight: bold;");
const QString kAmostra = QStringLiteral("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");

} // namespace

frmPrintConfigureFolhaRosto::frmPrintConfigureFolhaRosto(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintConfigureFolhaRosto"));
    setWindowTitle(QStringLiteral("Folha de Rosto"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    // Creation comes before layout: the helpers below fetch boxes and buttons from the maps by
    // name, and a name not yet inserted would give a null pointer.
    for (const cls_PrintFolhaRosto::AreaTexto& a : cls_PrintFolhaRosto::Areas()) {
        auto* txt = new QLineEdit(this);
        txt->setObjectName(QString::fromLatin1(a.caixa));
        // Width boxes take up to five characters and are 33 pixels wide (495 / 15).
        if (a.coluna) {
            txt->setMaxLength(5);
            txt->setFixedWidth(495 / 15);
        }
        m_caixas.insert(txt->objectName(), txt);
        // An entry with no button name gets only its box.
        if (!a.botao)
            continue;
        QPushButton* cmd = BotaoFormato(*this, a.botao);
        m_botoes.insert(cmd->objectName(), cmd);
        const int area = a.area;
        connect(cmd, &QPushButton::clicked, this, [this, area] {
            mod_Print::ConfiguraFonteArea(psPkeySecao, true, true, true, area);
        });
    }
    // The content area has no box on this dialog, so its button is made outside the loop; it still
    // joins m_botoes to get the common size and to be found by Botao.
    QPushButton* conteudo = BotaoFormato(*this, "SSCommand11");
    m_botoes.insert(conteudo->objectName(), conteudo);
    connect(conteudo, &QPushButton::clicked, this, [this] {
        mod_Print::ConfiguraFonteArea(psPkeySecao, true, true, true,
                                      cls_PrintFolhaRosto::kAreaConteudo);
    });
    // as_const keeps the loop from detaching the hash, which a non-const begin() could do. The
    // buttons become 25 by 21 pixels.
    for (QPushButton* cmd : std::as_const(m_botoes))
        cmd->setFixedSize(375 / 15, 315 / 15);

    // A caption with its button, as one cell of the sheet.
    const auto par = [this](const char* caixa, const char* botao) {
        auto* l = new QHBoxLayout;
        l->setSpacing(2);
        l->addWidget(m_caixas.value(QString::fromLatin1(caixa)));
        l->addWidget(m_botoes.value(QString::fromLatin1(botao)));
        return l;
    };
    const auto amostra = [this] {
        auto* lbl = new QLabel(kAmostra, this);
        lbl->setStyleSheet(QStringLiteral("color: #000080;"));
        return lbl;
    };

    auto* faixa = new QFrame(this);
    faixa->setFrameShape(QFrame::StyledPanel);
    auto* lf = new QHBoxLayout(faixa);
    lf->addStretch();
    lf->addLayout(par("txtSeparador", "ssSeparador"));
    lf->addStretch();

    // The sheet: captions in the first column, values or the team's five columns beside them,
    // each row ruled off as it prints.
    auto* folha = new QFrame(this);
    folha->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(folha);
    int linha = 0;
    // Draws a line across all six columns, the caption column plus the five team columns, and
    // moves to the next row.
    const auto regua = [&] {
        auto* r = new QFrame(folha);
        r->setFrameShape(QFrame::HLine);
        r->setFrameShadow(QFrame::Sunken);
        g->addWidget(r, linha++, 0, 1, 6);
    };
    auto* titulo = new QHBoxLayout;
    titulo->addStretch();
    titulo->addLayout(par("txtTitulo", "SSCommand1"));
    titulo->addStretch();
    g->addLayout(titulo, linha++, 0, 1, 6);
    regua();
    const std::pair<const char*, const char*> dados[] = {{"txtEmpresa", "SSCommand2"},
                                                         {"txtPlantaProjeto", "SSCommand3"},
                                                         {"txtSetor", "SSCommand4"},
                                                         {"txtDocReferencia", "SSCommand5"}};
    // The caption leaves linha alone and the sample beside it advances it, so both share a row.
    // The title takes row 0 and its rule row 1, so these four entries and their rules fill rows 2
    // to 9 and the team starts at row 10.
    for (const auto& [caixa, botao] : dados) {
        g->addLayout(par(caixa, botao), linha, 0);
        g->addWidget(amostra(), linha++, 1, 1, 5);
        regua();
    }
    g->addLayout(par("txtEquipeAnalise", "SSCommand6"), linha, 0);
    const std::pair<const char*, const char*> equipe[] = {{"txtMembro", "SSCommand7"},
                                                          {"txtCargo", "SSCommand8"},
                                                          {"txtEmpresaMembro", "SSCommand10"},
                                                          {"txtTelefone", "SSCommand13"},
                                                          {"txtEmail", "SSCommand14"}};
    // Column 0 holds the team caption, so the members' columns start at 1.
    int c = 1;
    for (const auto& [caixa, botao] : equipe) {
        m_caixas.value(QString::fromLatin1(caixa))->setFixedWidth(795 / 15);
        g->addLayout(par(caixa, botao), linha, c++);
    }
    ++linha;
    auto* rotulo = new QLabel(QStringLiteral("Tamanho de Coluna:"), folha);
    rotulo->setStyleSheet(kAzulEscuro);
    g->addWidget(rotulo, linha, 0, Qt::AlignRight);
    // The order must match equipe above, since each width box lands under the caption with the
    // same position, columns 1 to 5.
    const char* larguras[] = {"txtTamanhoMembro", "txtTamanhoCargo", "txtTamanhoEmpresaMembro",
                              "txtTamanhoTelefone", "txtTamanhoEmail"};
    c = 1;
    for (const char* caixa : larguras) {
        auto* l = new QHBoxLayout;
        l->addWidget(m_caixas.value(QString::fromLatin1(caixa)));
        auto* cm = new QLabel(QStringLiteral("(cm)"), folha);
        cm->setStyleSheet(kAzulEscuro);
        l->addWidget(cm);
        l->addStretch();
        g->addLayout(l, linha, c++);
    }
    ++linha;
    regua();
    g->addLayout(par("txtData", "SSCommand12"), linha, 0);
    g->addWidget(amostra(), linha++, 1, 1, 5);
    regua();
    auto* painel = new QHBoxLayout;
    auto* lblConteudo = new QLabel(QStringLiteral("Conteúdo"), folha);
    lblConteudo->setFrameShape(QFrame::Panel);
    lblConteudo->setFrameShadow(QFrame::Sunken);
    painel->addWidget(lblConteudo);
    painel->addWidget(conteudo);
    painel->addStretch();
    g->addLayout(painel, linha++, 0);

    barra = MontaBarraOpcoes(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(faixa);
    layout->addWidget(folha);
    layout->addWidget(barra.tbarOpcoes, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Storing does not close this dialog, so editing can go on.
    connect(barra.salvar, &QAction::triggered, this, [this] { SalvaFolhaRosto(); });
    connect(barra.visualizar, &QAction::triggered, this, [this] { Visualizar(); });
}

// Relies on QHash::value, which returns a null pointer for a name that was not inserted; the match
// is exact, case included.
QLineEdit* frmPrintConfigureFolhaRosto::Caixa(const char* nome) const {
    return m_caixas.value(QString::fromLatin1(nome));
}

QPushButton* frmPrintConfigureFolhaRosto::Botao(const char* nome) const {
    return m_botoes.value(QString::fromLatin1(nome));
}

void frmPrintConfigureFolhaRosto::showEvent(QShowEvent* event) {
    // The section key is set after construction, so loading waits for the first show; later shows
    // keep what was typed.
    if (!m_bCarregado) {
        m_bCarregado = true;
        const QStringList textos = cls_PrintFolhaRosto::Carrega(psPkeySecao);
        // value() gives an empty string when the loaded list is shorter than the table, where
        // indexing would go out of range.
        for (size_t i = 0; i < cls_PrintFolhaRosto::Areas().size(); ++i)
            Caixa(cls_PrintFolhaRosto::Areas()[i].caixa)->setText(textos.value(qsizetype(i)));
    }
    QDialog::showEvent(event);
}

// Walks the same table in the same order as the loading loop, so text i belongs to entry i both
// ways.
QStringList frmPrintConfigureFolhaRosto::Textos() const {
    QStringList textos;
    for (const cls_PrintFolhaRosto::AreaTexto& a : cls_PrintFolhaRosto::Areas())
        textos << Caixa(a.caixa)->text();
    return textos;
}

bool frmPrintConfigureFolhaRosto::SalvaFolhaRosto() {
    zk::ui::Hourglass ampulheta;
    return cls_PrintFolhaRosto::SalvaFolhaRosto(psPkeySecao, Textos());
}

void frmPrintConfigureFolhaRosto::Visualizar() {
    // The sample reads the stored texts: none is shown unless they were stored.
    if (!SalvaFolhaRosto())
        return;
    frmPrintConfigureAnexosView::Visualiza([](zk::reportprinter::ReportPrinter& vs) {
        zk::ui::Hourglass ampulheta;
        cls_PrintFolhaRosto::VisualizaFolhaRosto(vs);
    });
}
