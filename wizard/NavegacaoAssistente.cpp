/*
 * Works out, from a snapshot of the wizard's state, the next page and the jobs that go with the
 * move. FazNavegacao settles the guide pages first, then switches on the remaining ones, and hands
 * the forward step from the field page to AvancaDosCampos. Nothing is remembered between calls, so
 * the caller fills EstadoNavegacao afresh for each step and carries out the returned bits itself.
 * The longest forward walk runs fields, guides, category count, frequency, severity, risk, matrix,
 * an extra page for codes 3 and 4, then saving.
 */
#include "wizard/NavegacaoAssistente.h"

namespace mod_NavegacaoAssistente {

// PagGuiasFMEA is not among them: it sits between the field page and PagModosFalha, has its own
// case in FazNavegacao and raises no PerguntaGuias.
bool PaginaDeGuias(int pagina) {
    switch (pagina) {
    case PagGuiasHazop:
    case PagGuiasPHA:
    case PagModosFalha:
    case PagGuiaWhatIf:
    case PagGuiasHACCP:
    case PagConformidades:
        return true;
    default:
        return false;
    }
}

int AlvoPosCategorias(const EstadoNavegacao& e) {
    if (e.metodologia == 3)
        return PagFatores;
    if (e.metodologia == 4 && e.bCategoriaFalha)
        return PagCategoriaFalha;
    return PagSalvar;
}

namespace {

PassoNavegacao AvancaDosCampos(const EstadoNavegacao& e) {
    PassoNavegacao p;
    p.pagina = e.pagina;
    // The categories are proposed even when the page then refuses to be left.
    p.acoes = SugereDefaults;
    // Risk without both frequency and severity is refused here, and later pages lean on that:
    // PagQtdCategorias has no branch for risk alone.
    if (e.bRisco && (!e.bFrequencia || !e.bSeveridade)) {
        QString lista;
        if (!e.bFrequencia)
            lista = QStringLiteral("- Frequência dos Eventos");
        if (!e.bSeveridade)
            lista += QStringLiteral("\r\n- Severidade das Consequências");
        p.mensagem =
            QStringLiteral("Insira os seguintes campos que compõe a Matriz de Risco:\r\n") + lista;
        p.acoes |= MostraMensagem;
        return p;
    }
    switch (e.metodologia) {
    case 1:
    case 2:
        p.acoes |= CarregaGuias;
        p.pagina = PagGuiasHazop;
        break;
    case 3:
        // PagGuiasPHA is a proposal at this point; VerificaCamposPHA leaves the last word to the
        // caller.
        p.acoes |= VerificaCamposPHA;
        if (e.bRisco)
            p.acoes |= CarregaGuias;
        p.pagina = PagGuiasPHA;
        break;
    case 4:
        p.pagina = PagGuiasFMEA;
        break;
    case 5:
        p.pagina = PagGuiasHACCP;
        break;
    case 6:
        p.pagina = PagGuiaWhatIf;
        break;
    case 7:
        // Exactly one ticked entry holds the page; with 2 ticked the step goes on to
        // PagConformidades or straight to saving.
        if (e.iCamposMarcados == 1) {
            p.mensagem = QStringLiteral("Selecione os campos necessários para o seu estudo.");
            p.acoes |= MostraMensagem;
        } else {
            p.pagina = e.bConformidade ? PagConformidades : PagSalvar;
        }
        break;
    default:
        p.pagina = PagApresentacao;
        break;
    }
    return p;
}

// Going back from saving skips the category pages, so code 4 returns to PagModosFalha even after a
// matrix was built.
int VoltaDoSalvar(int metodologia) {
    switch (metodologia) {
    case 1:
    case 2:
        return PagGuiasHazop;
    case 3:
        return PagGuiasPHA;
    case 4:
        return PagModosFalha;
    case 6:
        return PagGuiaWhatIf;
    default:
        return PagCampos;
    }
}

} // namespace

PassoNavegacao FazNavegacao(const EstadoNavegacao& e) {
    // A direction other than Avancar counts as going back.
    const bool frente = e.navegacao == Avancar;
    const bool categorias = e.bFrequencia || e.bSeveridade || e.bRisco;
    PassoNavegacao p;
    p.pagina = e.pagina;

    if (PaginaDeGuias(e.pagina)) {
        if (frente) {
            if (categorias) {
                p.pagina = PagQtdCategorias;
                p.acoes |= FocaQtdCategorias;
            } else {
                p.pagina = AlvoPosCategorias(e);
            }
        } else {
            p.pagina = e.pagina == PagModosFalha ? PagGuiasFMEA : PagCampos;
        }
        // Raised in both directions, since the guide page is left either way.
        if (e.pbGuiaAlterada)
            p.acoes |= PerguntaGuias;
        return p;
    }

    switch (e.pagina) {
    case PagApresentacao:
        if (frente) {
            p.pagina = PagDadosEstudo;
        } else {
            p.pagina = kVoltouEscolha;
            p.acoes |= FechaAssistente;
        }
        break;
    case PagDadosEstudo:
        p.pagina = frente ? PagCampos : PagApresentacao;
        break;
    case PagCampos:
        if (frente)
            return AvancaDosCampos(e);
        p.pagina = PagDadosEstudo;
        break;
    case PagFrequencia:
        // With frequency alone ticked, code 6 goes straight to PagSalvar; with severity ticked
        // too, PagSeveridade comes in between.
        p.pagina = !frente         ? PagQtdCategorias
                   : e.bSeveridade ? PagSeveridade
                                   : AlvoPosCategorias(e);
        break;
    case PagSeveridade:
        p.pagina = !frente ? PagQtdCategorias : e.bRisco ? PagRisco : AlvoPosCategorias(e);
        break;
    case PagRisco:
        if (frente) {
            p.acoes |= CriaMatriz;
            p.pagina = PagMatriz;
        } else {
            p.pagina = PagQtdCategorias;
        }
        break;
    case PagMatriz:
        p.pagina = frente ? AlvoPosCategorias(e) : PagQtdCategorias;
        break;
    case PagSalvar:
        if (frente) {
            // The result is set before the file exists, so the caller must run CriaEstudo and look
            // at its outcome before acting on kEstudoCriado.
            p.acoes |= CriaEstudo;
            p.pagina = kEstudoCriado;
        } else {
            p.pagina = VoltaDoSalvar(e.metodologia);
        }
        break;
    case PagQtdCategorias:
        if (frente) {
            p.acoes |= AlteraQtdCategorias;
            p.pagina = e.bFrequencia   ? PagFrequencia
                       : e.bSeveridade ? PagSeveridade
                                       : AlvoPosCategorias(e);
        } else {
            p.pagina = PagCampos;
        }
        break;
    case PagFatores:
        if (e.pbFatorAlterado)
            p.acoes |= PerguntaFatores;
        p.pagina = frente ? PagSalvar : PagGuiasPHA;
        break;
    case PagCategoriaFalha:
        p.pagina = frente ? PagSalvar : PagModosFalha;
        break;
    case PagGuiasFMEA:
        p.pagina = frente ? PagModosFalha : PagCampos;
        break;
    // An index outside the Pagina values restarts the wizard, whatever the direction.
    default:
        p.pagina = PagApresentacao;
        break;
    }
    return p;
}

} // namespace mod_NavegacaoAssistente
