#pragma once

#include "reports/config/forms/frmPrintConfigureTextosSecao.h"

// "Configuração do Índice": the captions of the table of contents and of the revision-control
// table (areas 9 to 12 and 14 to 17), the fonts of those and of the content (area 18), with a
// sample of one entry in both blocks and no revision rows.
class frmPrintConfigureIndice : public frmPrintConfigureTextosSecao {
    Q_OBJECT
public:
    explicit frmPrintConfigureIndice(QWidget* parent = nullptr);

    QLineEdit* txtTitulo;
    QLineEdit* txtCapitulo;
    QLineEdit* txtPagina;
    QLineEdit* txtAnexos;
    QLineEdit* txtRevisoes;
    QLineEdit* txtRevisao;
    QLineEdit* txtDescricao;
    QLineEdit* txtData;
};
