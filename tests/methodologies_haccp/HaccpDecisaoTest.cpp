/*
 * Plays the critical-control-point decision as a plain state machine, with no windows or study.
 * Each run stores an answer, asks for the next step and acts on what comes back: go on, ask for
 * measures or finish. The shared table of answer strings supplies the paths, and the other tests
 * check the texts of the steps and that a restart forgets earlier answers.
 */
#include "methodologies/haccp/EtapasPCC.h"
#include "tests/methodologies_haccp/CasosPCC.h"

#include <gtest/gtest.h>

namespace {

using Passo = EtapasPCC::Passo;

TEST(HaccpEtapasPCC, FollowsEveryPathToItsResult) {
    for (const zk::test::CasoPCC& caso : zk::test::CasosPCC()) {
        SCOPED_TRACE(caso.respostas);
        EtapasPCC etapas;
        etapas.Reinicia();
        bool bFim = false, bCancelou = false, bMedidasNovas = false;
        int iMedidas = 0;
        Passo ultimo = Passo::Proxima;
        for (const char* p = caso.respostas; *p && !bFim && !bCancelou; ++p) {
            switch (*p) {
            case 'S':
            case 'N':
                etapas.GuardaResposta(*p == 'S');
                ultimo = etapas.ProximaEtapa();
                // Counts the requests for measures: "SNmNmSNS" gives 2, as each Não at step 2 asks
                // again after the dialog was cancelled.
                if (ultimo == Passo::PedeMedidas)
                    ++iMedidas;
                bFim = ultimo == Passo::Fim;
                break;
            case 'M':
                ASSERT_EQ(ultimo, Passo::PedeMedidas);
                // Confirming moves on without another answer: in "SNMS" the last S already answers
                // step 3.
                etapas.ConfirmaMedidas();
                bMedidasNovas = true;
                break;
            case 'm':
                ASSERT_EQ(ultimo, Passo::PedeMedidas);
                EXPECT_EQ(etapas.EtapaAtual(), 2); // the same question again
                break;
            default:
                bCancelou = true;
                break;
            }
        }
        EXPECT_EQ(bFim, caso.bConcluiu);
        EXPECT_EQ(iMedidas, caso.iMedidas);
        // A cancelled run has no result, so the remaining checks apply only to runs that finished.
        if (bFim) {
            EXPECT_EQ(etapas.EtapaAtual(), EtapasPCC::kFim);
            EXPECT_EQ(etapas.RetornaPossuiPCC(), caso.bPCC);
            EXPECT_EQ(bMedidasNovas, caso.bMedidasNovas);
        }
    }
}

TEST(HaccpEtapasPCC, TitlesAndQuestionsOfTheFourSteps) {
    EXPECT_EQ(EtapasPCC::Titulo(1), "Etapa 1");
    EXPECT_EQ(EtapasPCC::Titulo(4), "Etapa 4");
    EXPECT_EQ(EtapasPCC::Titulo(5), "");
    EXPECT_EQ(EtapasPCC::Pergunta(1), "O risco demanda proteção (controle) ?");
    EXPECT_EQ(EtapasPCC::Pergunta(2), "Existem Medidas de Proteção ?");
    EXPECT_EQ(EtapasPCC::Pergunta(3), "As Medidas de Proteção Existentes ou/e Adicionais reduzem "
                                      "o risco até níveis aceitáveis ?");
    EXPECT_EQ(EtapasPCC::Pergunta(4), "Haverá uma etapa para redução de risco ?");
    EXPECT_EQ(EtapasPCC::Pergunta(0), "");
}

TEST(HaccpEtapasPCC, ARunStartsAfreshWithoutTheAnswersOfTheLastOne) {
    EtapasPCC etapas;
    // The answers are Sim, Sim, Não, Não, a path that ends with a control point, so a leftover
    // true would show after the restart.
    for (bool b : {true, true, false, false}) {
        etapas.GuardaResposta(b);
        etapas.ProximaEtapa();
    }
    ASSERT_TRUE(etapas.RetornaPossuiPCC());
    etapas.Reinicia();
    EXPECT_EQ(etapas.EtapaAtual(), 1);
    etapas.GuardaResposta(false);
    EXPECT_EQ(etapas.ProximaEtapa(), Passo::Fim);
    EXPECT_FALSE(etapas.RetornaPossuiPCC());
}

} // namespace
