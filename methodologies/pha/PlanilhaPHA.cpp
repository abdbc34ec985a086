/*
 * Describes the columns of the PHA sheets and adds two reactions to the shared sheet code: the
 * risk is looked up again after a frequency or severity is written, and a click on a hazard or
 * event can open the sector's factors. Both find their columns by the field type key hidden in
 * header row 0, not by position, and both need the open study's PHA object. The factor window is
 * reached through a callback, so the sheet does not depend on the forms.
 */
#include "methodologies/pha/PlanilhaPHA.h"

#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/pha/TipoCampoPHA.h"
#include "methodologies/pha/cls_Pha.h"
#include "worksheet/mod_Planilha.h"

namespace tc = TipoCampoPHA;

TabelaPlanilha TabelaPlanilhaPHA() {
    using C = ColunaPlanilha;
    TabelaPlanilha t;
    t.tipoNumero = tc::Chave(tc::Numero);
    // Risk has no list, unlike frequency and severity, because CalculaRisco fills it. The two
    // results columns end with their default width on sheet 2, 2000 and 1200.
    t.colunas = {
        {tc::Chave(tc::Frequencia), C::Lista, 550, true},
        {tc::Chave(tc::Severidade), C::Lista, 550, true},
        {tc::Chave(tc::Risco), C::Nenhum, 550, true},
        {tc::Chave(tc::Resultado1), C::Texto, 2000, false, true,
         tc::LarguraPadrao(tc::Chave(tc::Resultado1), 2)},
        {tc::Chave(tc::Resultado2), C::Texto, 2000, false, true,
         tc::LarguraPadrao(tc::Chave(tc::Resultado2), 2)},
    };
    t.resultados = {
        {{tc::Chave(tc::PerigoEvento), tc::Chave(tc::Perigo), tc::Chave(tc::Evento)}, 1700},
        {{tc::Chave(tc::TextoResultados)}, 3500},
    };
    t.numeroLarguraFixa = true;
    return t;
}

PlanilhaPHA::PlanilhaPHA() : PlanilhaPadrao(TabelaPlanilhaPHA()) {}

bool PlanilhaPHA::CalculaRisco(CelvixLib::Celvix& flx, int r, int k, const QString& v) {
    cls_Pha* pha = gEstudo ? gEstudo->Estudo_PHA.get() : nullptr;
    if (!pha)
        return false;
    // The columns by the field types their headers hold; a later one of a type wins.
    int colF = 0, colS = 0, colR = 0;
    // The search starts at column 1, which leaves 0 free to mean that the sheet has no such
    // column.
    for (int c = 1; c < flx.jvk_Cols(); ++c) {
        const int tipo = tc::TipoDaChave(flx.jvk_GetHideValue2(0, c).trimmed());
        if (tipo == tc::Frequencia)
            colF = c;
        else if (tipo == tc::Severidade)
            colS = c;
        else if (tipo == tc::Risco)
            colR = c;
    }
    // The cell being written is read from v, not from the grid. With frequency in column 4 and k =
    // 4, the frequency is v and the severity comes from the row.
    auto valor = [&](int col) {
        return col == 0 ? QString() : col == k ? v : flx.jvk_GetValue(r, col);
    };
    // The risk follows its frequency and severity only: a write elsewhere in the row (a
    // replacement, a symbol, a guide) leaves it as it stands.
    const bool bEntrada = k > 0 && (k == colF || k == colS);
    if (colR > 0 && bEntrada) {
        QString risco;
        pha->RetornaRisco(valor(colF), valor(colS), risco);
        mod_Planilha::EscreveRisco(flx, r, colR, risco);
    }
    mod_Planilha::MarcaAlteracaoCelula(flx, r, k, v);
    return bEntrada;
}

std::function<void()>& PlanilhaPHA::AbreFatoresSetor() {
    // One target for the whole program, empty until it is assigned through the returned reference;
    // ClicaCelula therefore tests it before calling.
    static std::function<void()> abre;
    return abre;
}

bool PlanilhaPHA::ClicaCelula(CelvixLib::Celvix& flx, int iRow, int iCol) {
    cls_Pha* pha = gEstudo ? gEstudo->Estudo_PHA.get() : nullptr;
    if (!pha || !AbreFatoresSetor() || iRow < 1 || iRow >= flx.jvk_Rows() || iCol < 1)
        return false;
    const int tipo = tc::TipoDaChave(flx.jvk_GetHideValue2(0, iCol).trimmed());
    // The setting is asked last because it is a database read; clicks in other columns never reach
    // it.
    if ((tipo == tc::PerigoEvento || tipo == tc::Perigo || tipo == tc::Evento) &&
        pha->ExibirFatoresAutomatico())
        AbreFatoresSetor()();
    // The marks are stored apart from the row.
    return false;
}
