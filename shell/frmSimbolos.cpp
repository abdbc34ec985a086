#include "shell/frmSimbolos.h"

#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "gridcontrol/Celvix.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextoDigitado.h"
#include "platform/ui/UiHandler.h"
#include "shell/EscritaPlanilha.h"
#include "shell/JanelaPequena.h"
#include "shell/PlanilhaEditavel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Codes 128 to 159 of code page 1252; the five codes it leaves undefined keep their own value,
// as Windows maps them.
constexpr char16_t kFaixa80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool Visivel(const QString& simbolo) {
    return !simbolo.isEmpty() && simbolo.at(0).isPrint();
}

constexpr int kPrimeiroCodigo = 123;
constexpr int kUltimoCodigo = 255;

} // namespace

QString frmSimbolos::SimboloAnsi(int iCodigo) {
    if (iCodigo < 0 || iCodigo > 255)
        return {};
    if (iCodigo >= 0x80 && iCodigo < 0xA0)
        return QString(QChar(kFaixa80[iCodigo - 0x80]));
    return QString(QChar(char16_t(iCodigo)));
}

frmSimbolos::frmSimbolos(QWidget* parent) : QDialog(parent) {
    JanelaPequena::Configura(*this, "frmSimbolos", QStringLiteral("Inserir Símbolos"));

    lvwSimbolos = new QListWidget(this);
    lvwSimbolos->setObjectName(QStringLiteral("lvwSimbolos"));
    lvwSimbolos->setViewMode(QListView::IconMode);
    lvwSimbolos->setMovement(QListView::Static);
    lvwSimbolos->setResizeMode(QListView::Adjust);
    lvwSimbolos->setGridSize(QSize(32, 32));
    lvwSimbolos->setUniformItemSizes(true);
    QFont fonte = lvwSimbolos->font();
    fonte.setPointSize(12);
    lvwSimbolos->setFont(fonte);
    FiltroEscolhaLista::Instalar(*lvwSimbolos);

    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    connect(cmdOK, &QPushButton::clicked, this, &frmSimbolos::cmdOK_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* botoes = JanelaPequena::LinhaBotoes({cmdOK, cmdCancelar});
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(lvwSimbolos, 1);
    raiz->addLayout(botoes);
    setFixedSize(440, 340);

    // Any way of closing other than Ok reports no choice.
    connect(this, &QDialog::finished, this, [this](int r) {
        if (r != QDialog::Accepted)
            pbEfetuouOperacao = false;
    });
    FiltroEnterEsc::Instalar(*this);
    CarregaSimbolos();
}

void frmSimbolos::CarregaSimbolos() {
    lvwSimbolos->clear();
    for (int codigo = kPrimeiroCodigo; codigo <= kUltimoCodigo; ++codigo)
        lvwSimbolos->addItem(SimboloAnsi(codigo));
}

void frmSimbolos::cmdOK_Click() {
    QListWidgetItem* item = lvwSimbolos->currentItem();
    if (!item || !item->isSelected()) {
        zk::ui::MsgBox(QStringLiteral("Selecione um símbolo."), zk::ui::vbInformation,
                       QString::fromUtf8(zk::ui::kAppTitle));
        return;
    }
    psSimbolo = item->text();
    pbEfetuouOperacao = true;
    accept();
}

bool InsereSimbolo(QWidget* controleAtivo) {
    if (!controleAtivo)
        return false;
    auto* grade = qobject_cast<CelvixLib::Celvix*>(controleAtivo);
    for (QWidget* w = controleAtivo; !grade && w; w = w->parentWidget())
        grade = qobject_cast<CelvixLib::Celvix*>(w);
    auto* linha = qobject_cast<QLineEdit*>(controleAtivo);
    auto* textoSimples = qobject_cast<QPlainTextEdit*>(controleAtivo);
    auto* textoRico = qobject_cast<QTextEdit*>(controleAtivo);

    // The grid's own cell editor belongs to the grid: the cell takes the symbol.
    if (grade) {
        qint16 iRow = 0, iCol = 0;
        grade->jvk_ReturnPosition(iRow, iCol);
        // The symbol goes after the text typed so far.
        EscritaPlanilha escrita(*grade, iRow, iCol);
        const QString atual = grade->jvk_GetValue(iRow, iCol);
        frmSimbolos dlg;
        zk::ui::ShowModal(dlg);
        // Not a code the code page leaves undefined: shown blank, it would go in as a control
        // character that the next commit takes away again.
        // Not column 0, a header cell or a hidden column's cell: nobody would see it go there.
        // Nor a cell the user cannot type into (a list, a column a dialog fills, a deleted item's
        // row, any cell of a closed revision): the sheet would show what it never stores.
        if (!dlg.pbEfetuouOperacao || !Visivel(dlg.psSimbolo) || iCol == 0 ||
            iRow < grade->jvk_FixedRows() || grade->jvk_GetColWidth(iCol) == 0 ||
            grade->jvk_GetControl(iCol) != CelvixLib::Control_TextBox ||
            grade->jvk_VerifyMerge(iRow))
            return false;
        return escrita.Escreve(iRow, iCol, atual + dlg.psSimbolo);
    }
    if (!linha && !textoSimples && !textoRico)
        return false;
    const QString atual = linha          ? linha->text()
                          : textoSimples ? zk::ui::TextoDe(*textoSimples->document())
                                         : zk::ui::TextoDe(*textoRico->document());
    frmSimbolos dlg;
    zk::ui::ShowModal(dlg);
    if (!dlg.pbEfetuouOperacao || !Visivel(dlg.psSimbolo))
        return false;
    if (linha)
        linha->setText(atual + dlg.psSimbolo);
    else if (textoSimples)
        textoSimples->setPlainText(atual + dlg.psSimbolo);
    else
        textoRico->setPlainText(atual + dlg.psSimbolo);
    controleAtivo->setFocus();
    mod_Planilha::MarcaNaoSalva(controleAtivo);
    return true;
}
