/*
 * Opens the shared section-text editor with the index's own set of texts; the base is built first,
 * so the members can look up its boxes by name.
 */
#include "reports/config/forms/frmPrintConfigureIndice.h"

frmPrintConfigureIndice::frmPrintConfigureIndice(QWidget* parent)
    : frmPrintConfigureTextosSecao(EditorTextosSecao::Indice(), parent),
      txtTitulo(Caixa("txtTitulo")), txtCapitulo(Caixa("txtCapitulo")),
      txtPagina(Caixa("txtPagina")), txtAnexos(Caixa("txtAnexos")),
      txtRevisoes(Caixa("txtRevisoes")), txtRevisao(Caixa("txtRevisao")),
      txtDescricao(Caixa("txtDescricao")), txtData(Caixa("txtData")) {}
