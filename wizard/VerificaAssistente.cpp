/*
 * Tests what was entered on the wizard's pages and builds the text naming what is missing. Typed
 * texts go through TrimEspacos first, so one made of spaces counts as missing.
 */
#include "wizard/VerificaAssistente.h"

#include "data/CStr.h"

namespace mod_VerificaAssistente {

QString FaltaDadosEstudo(const QString& sEmpresa, const QString& sPlanta) {
    QString falta;
    if (TrimEspacos(sEmpresa).isEmpty())
        falta += QStringLiteral("-Empresa\r\n");
    if (TrimEspacos(sPlanta).isEmpty())
        falta += QStringLiteral("-Projeto / Sistema\r\n");
    return falta;
}

QString FaltaCampos(const QList<bool>& vMarcados) {
    return vMarcados.contains(true) ? QString() : QStringLiteral("-Campos para o estudo\r\n");
}

QString FaltaDescricaoCampo(const QString& sDescricao) {
    return TrimEspacos(sDescricao).isEmpty() ? QStringLiteral("-Descrição do Campo\r\n")
                                             : QString();
}

// Stops at the first blank cell, since sFalta names the fault for the grid as a whole. A grid
// without cells passes.
QString FaltaCelulas(const QList<QStringList>& vLinhas, const QString& sFalta) {
    for (const QStringList& linha : vLinhas)
        for (const QString& celula : linha)
            if (TrimEspacos(celula).isEmpty())
                return sFalta;
    return {};
}

QString MensagemFalta(const QString& sFalta) {
    return QStringLiteral("Preencha corretamente os campos: \r\n") + sFalta;
}

} // namespace mod_VerificaAssistente
