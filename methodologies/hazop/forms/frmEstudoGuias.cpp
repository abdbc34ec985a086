/*
 * Shows one guide bank of the open study, with kGuias serving two lookups: from menu operation to
 * kind and caption, and from kind to the column and bank number that form the key. Mostra sets the
 * kind before the modal call because the form's ChaveGuia depends on it.
 */
#include "methodologies/hazop/forms/frmEstudoGuias.h"

#include "data/cls_Estudo.h"
#include "methodologies/hazop/TipoCampoHazop.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "platform/ui/UiHandler.h"

namespace {

struct GuiaDoTipo {
    int operacao;
    const char* titulo; // the menu caption
    int peTipoGuia;
    int tipoCampo; // TipoCampoHazop of the column the guide serves
    // Must equal the bank number used in cls_Hazop::CriaGuias; it alone separates parameters from
    // guide words, which share a column.
    const char* banco;
};

constexpr GuiaDoTipo kGuias[] = {
    {87, "Parâmetros", 2, TipoCampoHazop::DesvioPerigo, "1"},
    {88, "Palavras-Guia", 1, TipoCampoHazop::DesvioPerigo, "2"},
    {89, "Causas", 3, TipoCampoHazop::Causas, "1"},
    {90, "Eventos / Consequências", 4, TipoCampoHazop::Eventos, "1"},
};

} // namespace

frmEstudoGuias::frmEstudoGuias(QWidget* parent)
    : VisorGuiasEstudo(QStringLiteral("frmEstudoGuias"), parent) {}

void frmEstudoGuias::Mostra(int peTipoGuia, const QString& psTitulo, QWidget* parent) {
    frmEstudoGuias form(parent);
    form.peTipoGuia = peTipoGuia;
    form.psTitulo = psTitulo;
    zk::ui::ShowModal(form);
}

bool frmEstudoGuias::MostraOperacao(int iOperacao, QWidget* parent) {
    for (const GuiaDoTipo& g : kGuias) {
        if (g.operacao == iOperacao) {
            Mostra(g.peTipoGuia, QString::fromUtf8(g.titulo), parent);
            return true;
        }
    }
    return false;
}

QString frmEstudoGuias::ChaveGuiaDoTipo(int peTipoGuia) {
    if (!gEstudo || !gEstudo->Estudo_HAZOP)
        return {};
    for (const GuiaDoTipo& g : kGuias) {
        if (g.peTipoGuia != peTipoGuia)
            continue;
        // For kind 1 and a deviation column with key K the result is "K2". Without the column the
        // key stays empty, as a lone "2" would look like a real key.
        const QString sColuna = gEstudo->Estudo_HAZOP->RetornaPkeyCampo(g.tipoCampo);
        return sColuna.isEmpty() ? QString() : sColuna + QString::fromLatin1(g.banco);
    }
    return {};
}
