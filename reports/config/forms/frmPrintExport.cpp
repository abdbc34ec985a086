/*
 * Lets the user pick a file format and runs the export through exportacao_, which is built on the
 * panel passed in. The combo's row number is what Exporta receives, so rows follow
 * kFormatosExportacao. The dialog is accepted only after an export that returned true.
 */
#include "reports/config/forms/frmPrintExport.h"

#include "data/forms/FiltroEnterEsc.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmPrintExport::frmPrintExport(PainelExportacao& painel, QWidget* parent)
    : QDialog(parent), exportacao_(painel) {
    setObjectName(QStringLiteral("frmPrintExport"));
    setWindowTitle(QStringLiteral("Exportar Arquivo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    auto* quadro = new QGroupBox(QStringLiteral("Selecione o formato do arquivo"), this);
    auto* linha = new QHBoxLayout(quadro);
    auto* icone = new QLabel(quadro);
    icone->setPixmap(style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(32, 32));
    linha->addWidget(icone);
    cboFile = new QComboBox(quadro);
    cboFile->setObjectName(QStringLiteral("cboFile"));
    // Rows keep the table's order, so the third format is index 2 for Exporta.
    for (const FormatoExportacao& f : kFormatosExportacao)
        cboFile->addItem(QString::fromUtf8(f.texto));
    // Nothing is preselected; pressing "Exportar" without a choice passes -1 to Exporta.
    cboFile->setCurrentIndex(-1);
    cboFile->setMinimumWidth(220);
    linha->addWidget(cboFile, 1);
    raiz->addWidget(quadro);
    auto* botoes = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("Exportar"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // font() gives a copy of the button's font, so the bold version has to be set back.
    QFont negrito = cmdOK->font();
    negrito.setBold(true);
    cmdOK->setFont(negrito);
    cmdCancelar = new QPushButton(QStringLiteral("Fechar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    botoes->addStretch();
    botoes->addWidget(cmdOK);
    botoes->addWidget(cmdCancelar);
    raiz->addLayout(botoes);
    FiltroEnterEsc::Instalar(*this)->DefinePadrao(cmdOK, cmdCancelar);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // When the export returns false the dialog stays open with the format still selected.
        if (exportacao_.Exporta(cboFile->currentIndex())) {
            pbEfetuouOperacao = true;
            accept();
        }
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        pbEfetuouOperacao = false;
        reject();
    });
}
