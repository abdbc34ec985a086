#pragma once

#include <QString>

#include <array>

// The four questions of the critical-control-point decision of one HACCP item, as a state
// machine the dialog drives: each answer moves to the next step, asks for the additional
// protective measures, or ends the decision.
class EtapasPCC {
public:
    static constexpr int kEtapas = 4;
    static constexpr int kFim = 5;

    // What an answer leads to.
    enum class Passo { Proxima, PedeMedidas, Fim };

    // "Etapa n" and its question; empty outside 1 to 4.
    static QString Titulo(int iEtapa);
    static QString Pergunta(int iEtapa);

    // Starts again at step 1, with no answer given.
    void Reinicia();
    int EtapaAtual() const { return etapa_; }

    // Stores the answer of the current step.
    void GuardaResposta(bool bSim);
    // Moves on after the stored answer: PedeMedidas stays at step 2 until the measures are
    // confirmed (ConfirmaMedidas) or dropped (the same question is then asked again).
    Passo ProximaEtapa();
    // The measures were confirmed: the decision goes on with step 3.
    void ConfirmaMedidas();
    // Answer 1 AND (answer 3 OR NOT answer 4); the answer of step 2 never counts.
    bool RetornaPossuiPCC() const;

private:
    int etapa_ = 1;
    std::array<bool, kEtapas> respostas_{};
};
