/*
 * Supplies what SeletorGuias needs for the FMEA bank: the caption, the entries and the text that
 * follows a pick. Mostra sets pCampo and the text before running the form, since the caption and
 * the entries depend on pCampo.
 */
#include "methodologies/fmea/forms/frmGuiasFMEA.h"

#include "data/cls_Estudo.h"
#include "methodologies/fmea/TipoCampoFMEA.h"
#include "methodologies/fmea/cls_FMEA.h"
#include "methodologies/fmea/mod_FMEA.h"

#include <QLabel>

frmGuiasFMEA::frmGuiasFMEA(QWidget* parent)
    : SeletorGuias(QStringLiteral("frmGuiasFMEA"), QStringLiteral("Guias para FMEA"), 1, parent,
                   {.bEnterAvancaNaCaixa = true, .bEscVoltaForaDaCaixa = true}) {}

std::optional<QString> frmGuiasFMEA::Mostra(int pCampo, const QString& psTexto, QWidget* parent) {
    frmGuiasFMEA form(parent);
    form.pCampo = pCampo;
    form.psTexto = psTexto;
    return Resultado(form);
}

// Gives an empty key for another bank, without an open study, and for a study that has no FMEA
// data or no events column. A column key of "K7", for example, gives "K71".
QString frmGuiasFMEA::ChaveGuia(int pCampo) {
    cls_FMEA* fmea = gEstudo ? gEstudo->Estudo_FMEA.get() : nullptr;
    if (pCampo != mod_FMEA::kGuiaEventos || !fmea)
        return {};
    const QString sColuna = fmea->RetornaPkeyCampo(TipoCampoFMEA::Eventos).trimmed();
    return sColuna.isEmpty() ? QString() : sColuna + u'1';
}

void frmGuiasFMEA::PreparaGuias() {
    if (pCampo == mod_FMEA::kGuiaEventos)
        panGuia1->setText(QStringLiteral("Banco de Eventos / Efeitos / Conseqüências"));
}

void frmGuiasFMEA::CarregaGuias() {
    PreencheLista(*lvwGuia1, ChaveGuia(pCampo));
}

QString frmGuiasFMEA::Sufixo(const QTreeWidget&) const {
    // The empty line ends the whole text, so successive picks stand in paragraphs of their own.
    return QStringLiteral("\n\n");
}
