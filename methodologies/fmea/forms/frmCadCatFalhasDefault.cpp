/*
 * Edits the default failure categories in a two-column grid, code in column 0 and description in
 * column 1. The constructor sets up the columns and loads the stored rows; Insere and Remove then
 * change only the grid, and nothing reaches the database until Salva reads the whole grid back and
 * hands it to mod_FMEA. The grid helpers are static so that the study's category window can share
 * them, and they all depend on the same column order.
 */
#include "methodologies/fmea/forms/frmCadCatFalhasDefault.h"

#include "data/forms/FiltroEnterEsc.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/forms/ListaGuias.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using CelvixLib::Celvix;

namespace {

QPushButton* Botao(QWidget* pai, const char* nome, const char* texto, bool bNegrito) {
    return ListaGuias::NovoBotao(pai, nome, QString::fromUtf8(texto), bNegrito);
}

} // namespace

frmCadCatFalhasDefault::frmCadCatFalhasDefault(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCadCatFalhasDefault"));
    setWindowTitle(QStringLiteral("Guias para FMEA"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    flxCatFalha = new Celvix(this);
    flxCatFalha->setObjectName(QStringLiteral("flxCatFalha"));
    flxCatFalha->setMinimumSize(560, 300);
    cmdInsere = Botao(this, "cmdInsere", "&Inserir", true);
    cmdRemove = Botao(this, "cmdRemove", "&Remover", true);
    cmdSalvar = Botao(this, "cmdSalvar", "&Salvar", true);
    cmdFechar = Botao(this, "cmdFechar", "&Fechar", false);

    auto* botoes = new QVBoxLayout;
    botoes->addWidget(cmdInsere);
    botoes->addWidget(cmdRemove);
    botoes->addStretch(1);
    auto* grade = new QHBoxLayout;
    grade->addWidget(flxCatFalha, 1);
    grade->addLayout(botoes);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(cmdSalvar);
    rodape->addWidget(cmdFechar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(grade, 1);
    raiz->addLayout(rodape);

    connect(cmdInsere, &QPushButton::clicked, this, &frmCadCatFalhasDefault::Insere);
    connect(cmdRemove, &QPushButton::clicked, this, &frmCadCatFalhasDefault::Remove);
    connect(cmdSalvar, &QPushButton::clicked, this, &frmCadCatFalhasDefault::Salva);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    FiltroEnterEsc::Instalar(*this, FiltroEnterEsc::EscVolta);

    // The columns must exist before PreencheGrade writes cells into them.
    ConfiguraGrade(*flxCatFalha, CelvixLib::Control_TextBox);
    PreencheGrade(*flxCatFalha, mod_FMEA::CarregaCategoriasFalhaDefault());
}

void frmCadCatFalhasDefault::ConfiguraGrade(Celvix& flx, int iControle) {
    flx.setJvk_NavegacaoAutomatica(true);
    flx.setJvk_AutoSize(true);
    const struct {
        QString texto;
        const char* largura;
    } colunas[] = {{QStringLiteral("CATEGORIA        "), "1200"},
                   {QStringLiteral("DESCRIÇÃO"), "6800"}};
    for (const auto& c : colunas) {
        // jvk_AddCol reports the new column's index through iCol; the header's bold type and the
        // cell editor are then set on that column.
        qint16 iCol = 0;
        flx.jvk_AddCol(c.texto, iCol, QString::fromLatin1(c.largura), 3);
        flx.jvk_oFlexGrid->setCellFontBoldAt(0, iCol, true);
        flx.jvk_SetControl(iCol, static_cast<CelvixLib::eControl>(iControle));
    }
}

void frmCadCatFalhasDefault::PreencheGrade(Celvix& flx,
                                           const QList<mod_FMEA::CategoriaFalha>& vCategorias) {
    // An empty list leaves the grid as it is, with whatever rows it already has.
    if (vCategorias.isEmpty())
        return;
    // Row 0 is the header, so cutting the grid to one row drops earlier data: a second fill
    // replaces the rows instead of adding to them.
    flx.setJvk_Rows(1);
    for (const mod_FMEA::CategoriaFalha& c : vCategorias) {
        qint16 r = 0;
        flx.jvk_AddRow(r);
        flx.jvk_SetValue(r, 0, c.codigo);
        flx.jvk_SetValue(r, 1, c.descricao);
    }
}

QList<mod_FMEA::CategoriaFalha> frmCadCatFalhasDefault::Categorias(const Celvix& flx) {
    QList<mod_FMEA::CategoriaFalha> v;
    const int iLinhas = flx.jvk_Rows();
    // Starts at 1 to skip the header: a grid of 4 rows gives 3 categories. Nothing is filtered or
    // trimmed, so a row left blank is passed on too.
    for (int r = 1; r < iLinhas; ++r)
        v.append({flx.jvk_GetValue(qint16(r), 0), flx.jvk_GetValue(qint16(r), 1)});
    return v;
}

void frmCadCatFalhasDefault::Insere() {
    qint16 r = 0;
    // The suggested code comes from the new row's index: below a header and three categories the
    // row is 4 and gets "C4". When the grid adds no row, no cell is written. The user can still
    // change the code.
    if (flxCatFalha->jvk_AddRow(r))
        flxCatFalha->jvk_SetValue(r, 0, QStringLiteral("C%1").arg(r));
}

// Only the last row can go, so the suggested codes keep following the row numbers: after "C4" is
// removed, the next insert offers "C4" again.
void frmCadCatFalhasDefault::Remove() {
    // With the header alone there is nothing to remove, and the question is not asked.
    if (flxCatFalha->jvk_Rows() <= 1)
        return;
    if (zk::ui::MsgBox(QStringLiteral("Deseja remover a última categoria de falha ?"),
                       zk::ui::vbYesNo | zk::ui::vbQuestion,
                       QString::fromLatin1(zk::ui::kAppTitle)) != zk::ui::vbYes)
        return;
    // Rows count from 0 with the header, so a grid of 5 rows has its last category at 4.
    qint16 r = qint16(flxCatFalha->jvk_Rows() - 1);
    flxCatFalha->jvk_RemoveRow(r);
}

void frmCadCatFalhasDefault::Salva() {
    bool bSalvou = false;
    {
        // Lives only in this inner block, so the hourglass ends before the window closes or
        // returns to the user.
        zk::ui::Hourglass ampulheta;
        bSalvou = mod_FMEA::SalvaCategoriasFalhaDefault(Categorias(*flxCatFalha));
    }
    // A refused or failed save has said why; the rows stay for another try.
    if (bSalvou)
        accept();
}
