/*
 * Lets the user build a cell's text from the entries of the study's events bank. Mostra runs the
 * form modally: psTexto carries the text in and out, and pbEfetuouOperacao tells an accepted edit
 * from a cancelled one. The list is filled under the key that ChaveGuia derives from the study's
 * events column.
 */
#include "methodologies/whatif_checklist/forms/frmGuiasWHATIF.h"

#include "data/cls_Estudo.h"
#include "methodologies/whatif_checklist/TipoCampoWhatIf.h"
#include "methodologies/whatif_checklist/cls_WhatIf.h"
#include "platform/ui/UiHandler.h"

#include <QLabel>

frmGuiasWHATIF::frmGuiasWHATIF(QWidget* parent)
    : SeletorGuias(QStringLiteral("frmGuiasWHATIF"), QStringLiteral("Guias para WHAT-IF"), 1,
                   parent, {.bEnterAvancaNaCaixa = true, .bEscVoltaForaDaCaixa = false}) {}

std::optional<QString> frmGuiasWHATIF::Mostra(const QString& psTexto, QWidget* parent) {
    frmGuiasWHATIF form(parent);
    form.psTexto = psTexto;
    zk::ui::ShowModal(form);
    if (!form.pbEfetuouOperacao)
        return std::nullopt;
    return form.psTexto;
}

QString frmGuiasWHATIF::ChaveGuia() {
    cls_WhatIf* whatif = gEstudo ? gEstudo->Estudo_WHATIF.get() : nullptr;
    const QString sColuna =
        whatif ? whatif->RetornaPkeyCampo(TipoCampoWhatIf::Eventos).trimmed() : QString();
    // A column key "abc" gives "abc1". An empty one stays empty, so that a bare "1" is never used
    // as a key.
    return sColuna.isEmpty() ? QString() : sColuna + QStringLiteral("1");
}

void frmGuiasWHATIF::PreparaGuias() {
    panGuia1->setText(QStringLiteral("Banco de Eventos / Conseqüências"));
}

void frmGuiasWHATIF::CarregaGuias() {
    PreencheGuias(*lvwGuia1, ChaveGuia());
}

void frmGuiasWHATIF::PreencheGuias(QTreeWidget& lvwGuia, const QString& sPkeyGuia) {
    PreencheLista(lvwGuia, sPkeyGuia);
}

QString frmGuiasWHATIF::Sufixo(const QTreeWidget&) const {
    // Each entry ends a paragraph of its own.
    return QStringLiteral("\n\n");
}
