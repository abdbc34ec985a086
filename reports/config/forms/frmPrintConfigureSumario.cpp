/*
 * Runs the shared text editor on Sumario()'s places; the base creates the boxes before Caixa looks
 * them up.
 */
#include "reports/config/forms/frmPrintConfigureSumario.h"

frmPrintConfigureSumario::frmPrintConfigureSumario(QWidget* parent)
    : frmPrintConfigureTextosSecao(EditorTextosSecao::Sumario(), parent),
      txtTitulo(Caixa("txtTitulo")), txtData(Caixa("txtData")) {}
