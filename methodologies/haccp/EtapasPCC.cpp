/*
 * Walks through the four questions and derives from the answers whether the item is a critical
 * control point. For each step the dialog calls GuardaResposta and then ProximaEtapa, which reads
 * the stored answer.
 */
#include "methodologies/haccp/EtapasPCC.h"

namespace {

constexpr const char* kPerguntas[EtapasPCC::kEtapas] = {
    "O risco demanda proteção (controle) ?",
    "Existem Medidas de Proteção ?",
    "As Medidas de Proteção Existentes ou/e Adicionais reduzem o risco até níveis aceitáveis ?",
    "Haverá uma etapa para redução de risco ?",
};

} // namespace

QString EtapasPCC::Titulo(int iEtapa) {
    return iEtapa >= 1 && iEtapa <= kEtapas ? QStringLiteral("Etapa %1").arg(iEtapa) : QString();
}

QString EtapasPCC::Pergunta(int iEtapa) {
    return iEtapa >= 1 && iEtapa <= kEtapas ? QString::fromUtf8(kPerguntas[iEtapa - 1]) : QString();
}

void EtapasPCC::Reinicia() {
    etapa_ = 1;
    respostas_ = {};
}

void EtapasPCC::GuardaResposta(bool bSim) {
    if (etapa_ >= 1 && etapa_ <= kEtapas)
        respostas_[static_cast<size_t>(etapa_ - 1)] = bSim;
}

EtapasPCC::Passo EtapasPCC::ProximaEtapa() {
    // At kFim (5) there is no answer to read; the range test keeps the index within 0 to 3.
    const bool bSim =
        etapa_ >= 1 && etapa_ <= kEtapas && respostas_[static_cast<size_t>(etapa_ - 1)];
    switch (etapa_) {
    case 1:
        etapa_ = bSim ? 2 : kFim;
        break;
    case 2:
        if (!bSim)
            return Passo::PedeMedidas;
        etapa_ = 3;
        break;
    case 3:
        etapa_ = bSim ? kFim : 4;
        break;
    default:
        etapa_ = kFim;
        break;
    }
    return etapa_ == kFim ? Passo::Fim : Passo::Proxima;
}

void EtapasPCC::ConfirmaMedidas() {
    if (etapa_ == 2)
        etapa_ = 3;
}

// Sim, Sim, Não, Não gives true, as no later step reduces the risk; Sim at step 4 gives false. Não
// at step 1 gives false at once.
bool EtapasPCC::RetornaPossuiPCC() const {
    // Each run starts with no answer, so a step it never asked counts as "Não".
    return respostas_[0] && (respostas_[2] || !respostas_[3]);
}
