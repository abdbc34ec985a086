#pragma once

#include "methodologies/haccp/EtapasPCC.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// "Definição de Ponto Crítico de Controle": up to four yes-or-no questions decide whether an
// item is a critical control point; a "Não" to step 2 asks for the additional protective
// measures (frmHACCPMedProtAdicionais). Cancelar, Esc and the close box abandon the decision.
class frmHACCP : public QDialog {
    Q_OBJECT
public:
    explicit frmHACCP(QWidget* parent = nullptr);

    // In: the item's measures; out: the measures to store (replaced in step 2 when confirmed).
    QString mvarsMedProtAdicionais;
    // The result, when the decision was finished.
    bool mvarbPossuiPCC = false;
    // True only when the user answered through to the end.
    bool mvarbEfetuouOperacao = false;

    // Shows the title and question of the current step.
    void ExibeEtapa();
    void GuardaResposta(bool bSim);
    // Moves on after the stored answer: the next step, the measures dialog, or the end.
    void ProximaEtapa();
    bool RetornaPossuiPCC() const;

    QLabel* lblInstrucao;
    QLabel* panEtapa;
    QLabel* panPergunta;
    QPushButton* cmdSim;
    QPushButton* cmdNao;
    QPushButton* cmdCancelar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Responde(bool bSim);

    EtapasPCC etapas_;
    bool carregado_ = false;
};
