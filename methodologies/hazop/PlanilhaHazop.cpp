/*
 * Fits the shared sheet to HAZOP; the extra steps below act only while EstudoAtual() is 2, and
 * otherwise hidden values pass through unchanged. On loading, PreparaCarga must fill guias_ for
 * the sector before OcultoCarregado merges each deviation cell's parameter and guide word into its
 * hidden value. On saving, PonteiroSalvo cuts that value back to the link alone, while SalvaCelula
 * takes the pair out of the full value and stores it through cls_Hazop.
 */
#include "methodologies/hazop/PlanilhaHazop.h"

#include "data/cls_Estudo.h"
#include "methodologies/hazop/TipoCampoHazop.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "methodologies/hazop/mod_HazopPalavraGuia.h"
#include "methodologies/hazop/mod_HazopPalavraGuiaPlanilha.h"
#include "platform/db/Recordset.h"

namespace tc = TipoCampoHazop;

TabelaPlanilha TabelaPlanilhaHazop() {
    using C = ColunaPlanilha;
    // The second argument picks the sheet whose width is read: Acompanhamento2 is 0 wide on sheet
    // 1 and 1200 on sheet 2, so asking for the wrong sheet would give a column no width.
    auto itens = [](int tipo) { return tc::LarguraPadrao(tc::Chave(tipo), 1); };
    auto resultados = [](int tipo) { return tc::LarguraPadrao(tc::Chave(tipo), 2); };
    TabelaPlanilha t;
    t.tipoNumero = tc::Chave(tc::Numero);
    t.colunas = {
        {tc::Chave(tc::Frequencia), C::Lista, itens(tc::Frequencia), true},
        {tc::Chave(tc::Severidade), C::Lista, itens(tc::Severidade), true},
        {tc::Chave(tc::Risco), C::Nenhum, itens(tc::Risco), true},
        {tc::Chave(tc::Acompanhamento1), C::Texto, 2000, false, true,
         resultados(tc::Acompanhamento1)},
        {tc::Chave(tc::Acompanhamento2), C::Texto, 2000, false, true,
         resultados(tc::Acompanhamento2)},
    };
    t.resultados = {
        {{tc::Chave(tc::Item)}, resultados(tc::Item)},
        {{tc::Chave(tc::Resultado)}, resultados(tc::Resultado)},
    };
    // A deleted item's row shows only its merged text.
    t.numeroDoExcluido = false;
    return t;
}

PlanilhaHazop::PlanilhaHazop() : PlanilhaPadrao(TabelaPlanilhaHazop()) {}

bool PlanilhaHazop::ClicaCelula(CelvixLib::Celvix& flxItem, int iRow, int iCol) {
    return mod_HazopPalavraGuia::ClicaCelula(flxItem, iRow, iCol);
}

void PlanilhaHazop::ContinuaItemAnterior(CelvixLib::Celvix& flxItem, int iRow) {
    mod_HazopPalavraGuia::CopiaItemAnterior(flxItem, iRow);
}

bool PlanilhaHazop::Desvio(const QString& sTipo) {
    return gEstudo->EstudoAtual() == 2 &&
           sTipo.compare(tc::Chave(tc::DesvioPerigo), Qt::CaseInsensitive) == 0;
}

// A key that is not a HAZOP type gives 0, which matches none of the three, so its cell keeps the
// editor.
bool PlanilhaHazop::SemEditor(const QString& sTipo) const {
    if (gEstudo->EstudoAtual() != 2)
        return false;
    const int tipo = tc::TipoDaChave(sTipo);
    return tipo == tc::DesvioPerigo || tipo == tc::Parametro || tipo == tc::PalavraGuia;
}

void PlanilhaHazop::PreparaCarga(const QString& sPkeySetor) {
    // Cleared before the study kind is tested, so that no pair of an earlier sector or study
    // survives, even when the query fails.
    guias_.clear();
    if (gEstudo->EstudoAtual() != 2)
        return;
    // One query for the sheet instead of one per deviation cell.
    Recordset rst;
    // The inner join on gudp_pkey leaves out cells without a stored pair. It works because
    // SalvaGuiaDesvioPerigo gives the guide row the same key as its cell.
    if (!gEstudo->Database->OpenRst(
            rst,
            QStringLiteral(
                "SELECT g.gudp_pkey, g.gudp_guia_parametro, g.gudp_guia_PalavraGuia "
                "FROM Item i INNER JOIN ItemConteudo c ON c.itco_item_Fkey = i.item_Pkey "
                "INNER JOIN GuiaDesvioPerigo g ON g.gudp_pkey = c.itco_pkey "
                "WHERE i.item_seto_Fkey = ? AND i.item_revi_Fkey = ?"),
            {sPkeySetor, gEstudo->PkeyRevisao()}))
        return;
    // Keys go in as upper case and OcultoCarregado looks them up as upper case, so a difference in
    // case between the two reads does not lose the pair.
    for (; !rst->eof(); rst->moveNext())
        guias_.insert(rst->value(0).toString().toUpper(),
                      {rst->value(1).toString(), rst->value(2).toString()});
}

QString PlanilhaHazop::OcultoCarregado(const QString& sTipo, const QString& sChaveCelula,
                                       const QString& sAnterior) {
    if (!Desvio(sTipo))
        return sAnterior;
    QString anterior = sAnterior;
    // A cell missing from the map yields two empty texts, so it still gets a hidden value of the
    // same make-up.
    const auto guia = guias_.value(sChaveCelula.toUpper());
    return mod_HazopPalavraGuia::MontaChaveDesvio(anterior, guia.first, guia.second);
}

// A hidden value shorter than kTamanhoChave comes back whole, so a bare or empty link is not
// altered.
QString PlanilhaHazop::PonteiroSalvo(const QString& sTipo, const QString& sOculto) const {
    return Desvio(sTipo) ? sOculto.left(mod_HazopPalavraGuia::kTamanhoChave) : sOculto;
}

QString PlanilhaHazop::OcultoColado(const QString& sTipo, const QString& sOcultoCelula,
                                    const QString& sOcultoCopiado) const {
    if (!Desvio(sTipo))
        return sOcultoCelula;
    // The cell keeps its link to the previous revision; the parameter and guide word belong to
    // the deviation pasted, as its text does.
    QString parametro, palavra;
    mod_HazopPalavraGuia::SeparaChaveDesvio(sOcultoCopiado, parametro, palavra);
    // The target's old parameter and guide word are cut off first; otherwise they would stay in
    // the link that the pasted pair is joined to.
    QString chave = PonteiroSalvo(sTipo, sOcultoCelula);
    return mod_HazopPalavraGuia::MontaChaveDesvio(chave, parametro, palavra);
}

// Needs the full hidden value, not the result of PonteiroSalvo, which no longer holds the pair.
// Other cells have nothing more to store and count as saved; a deviation cell fails when the study
// has no HAZOP object.
bool PlanilhaHazop::SalvaCelula(const QString& sTipo, const QString& sPkeyItem,
                                const QString& sChaveColuna, const QString& sOculto) {
    if (!Desvio(sTipo))
        return true;
    QString parametro, palavra;
    mod_HazopPalavraGuia::SeparaChaveDesvio(sOculto, parametro, palavra);
    cls_Hazop* hazop = gEstudo->Estudo_HAZOP.get();
    return hazop && hazop->SalvaGuiaDesvioPerigo(sPkeyItem, sChaveColuna, parametro, palavra);
}
