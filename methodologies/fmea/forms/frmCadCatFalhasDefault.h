#pragma once

#include "methodologies/fmea/mod_FMEA.h"

#include <QDialog>

namespace CelvixLib {
class Celvix;
}
class QPushButton;

// "Guias para FMEA": edits the default failure categories of the models database, one row of
// the grid each (code, description). Salvar stores them all and closes; a refused or failed
// save keeps the window open with its rows.
class frmCadCatFalhasDefault : public QDialog {
    Q_OBJECT
public:
    explicit frmCadCatFalhasDefault(QWidget* parent = nullptr);

    // The two columns of a failure-category grid, both edited with iControle
    // (CelvixLib::eControl).
    static void ConfiguraGrade(CelvixLib::Celvix& flx, int iControle);
    // Puts the categories in the grid's rows below its header.
    static void PreencheGrade(CelvixLib::Celvix& flx,
                              const QList<mod_FMEA::CategoriaFalha>& vCategorias);
    // The grid's rows as categories.
    static QList<mod_FMEA::CategoriaFalha> Categorias(const CelvixLib::Celvix& flx);

    CelvixLib::Celvix* flxCatFalha;
    QPushButton* cmdInsere;
    QPushButton* cmdRemove;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

private:
    void Insere();
    void Remove();
    void Salva();
};
