/*
 * Shows the open study's failure categories in a grid that cannot be edited. The constructor does
 * all the work, borrowing the column layout and the row filling from frmCadCatFalhasDefault, so a
 * change to those helpers alters both windows.
 */
#include "methodologies/fmea/forms/frmCadCatFalhasEstudo.h"

#include "data/forms/FiltroEnterEsc.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/fmea/forms/frmCadCatFalhasDefault.h"
#include "methodologies/forms/ListaGuias.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmCadCatFalhasEstudo::frmCadCatFalhasEstudo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCadCatFalhasEstudo"));
    setWindowTitle(QStringLiteral("Categorias de Falha do Estudo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    flxCatFalha = new CelvixLib::Celvix(this);
    flxCatFalha->setObjectName(QStringLiteral("flxCatFalha"));
    flxCatFalha->setMinimumSize(560, 300);
    cmdFechar = ListaGuias::NovoBotao(this, "cmdFechar", QStringLiteral("Fechar"), false);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(cmdFechar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(flxCatFalha, 1);
    raiz->addLayout(rodape);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    FiltroEnterEsc::Instalar(*this, FiltroEnterEsc::EscVolta);

    // Control_None leaves both columns without an editor, which is what makes the list read only.
    // The columns must come before the rows; a study without categories shows just the header.
    frmCadCatFalhasDefault::ConfiguraGrade(*flxCatFalha, CelvixLib::Control_None);
    frmCadCatFalhasDefault::PreencheGrade(*flxCatFalha, mod_FMEA::CarregaCategoriasFalhaEstudo());
}
