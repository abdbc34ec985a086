/*
 * Checks the wizard's page moves without opening a window: a state goes into FazNavegacao, and the
 * answer holds the next page, a bit mask of actions and, when the move is refused, a message.
 * Estado builds the states from compact arguments. A table pins single moves, then a loop chains
 * moves by feeding the returned page into the next state. The remaining tests cover the refusal
 * texts and the questions raised when guides or factors were changed.
 */
#include "wizard/NavegacaoAssistente.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace mod_NavegacaoAssistente;

// Field flags of a case: F frequency, S severity, R risk, C FMEA failure category,
// K Check-List conformity.
EstadoNavegacao Estado(int pagina, int navegacao, int metodologia, const char* campos,
                       int marcados = 5) {
    // Members not assigned here, such as pbGuiaAlterada and pbFatorAlterado, keep their defaults;
    // tests that need them set them on the returned state.
    EstadoNavegacao e;
    e.pagina = pagina;
    e.navegacao = navegacao;
    e.metodologia = metodologia;
    const std::string c = campos;
    e.bFrequencia = c.find('F') != std::string::npos;
    e.bSeveridade = c.find('S') != std::string::npos;
    e.bRisco = c.find('R') != std::string::npos;
    e.bCategoriaFalha = c.find('C') != std::string::npos;
    e.bConformidade = c.find('K') != std::string::npos;
    // The number of ticked fields is independent of campos: an empty string still reports 5, so
    // rows without letters exercise the branching and not the refusal for too few ticks.
    e.iCamposMarcados = marcados;
    return e;
}

struct Caso {
    int pagina;
    int navegacao;
    int metodologia;
    const char* campos;
    // Either a page number or, when page 0 goes back or page 8 goes forward, kVoltouEscolha or
    // kEstudoCriado.
    int esperada;
    unsigned acoes; // actions that must be asked for (others may not)
};

// Directions, kept short for the table; this F has nothing to do with the letter F inside the
// field strings.
constexpr int F = Avancar;
constexpr int V = Voltar;

// Pages 4, 5 and 6 belong to fields F, S and R, and an unticked one is skipped: from page 9, "FSR"
// leads to 4 but "S" straight to 5. Going back from pages 4 to 7 returns to 9, not to the page
// before.
const Caso kCasos[] = {
    // Presentation and study data.
    {0, F, 2, "", 1, 0},
    {0, V, 2, "", kVoltouEscolha, FechaAssistente},
    {1, F, 1, "", 2, 0},
    {1, V, 1, "", 0, 0},
    // Field page, forward: the default categories are proposed in every case.
    {2, F, 2, "FSR", 3, SugereDefaults | CarregaGuias},
    {2, F, 1, "", 3, SugereDefaults | CarregaGuias},
    {2, F, 2, "R", 2, SugereDefaults | MostraMensagem},
    {2, F, 2, "FR", 2, SugereDefaults | MostraMensagem},
    {2, F, 3, "FSR", 10, SugereDefaults | VerificaCamposPHA | CarregaGuias},
    {2, F, 3, "F", 10, SugereDefaults | VerificaCamposPHA},
    {2, F, 4, "", 17, SugereDefaults},
    {2, F, 5, "", 15, SugereDefaults},
    {2, F, 6, "", 14, SugereDefaults},
    {2, F, 7, "K", 16, SugereDefaults},
    {2, F, 7, "", 8, SugereDefaults},
    {2, V, 2, "FSR", 1, 0},
    // Guide pages.
    {3, F, 2, "FSR", 9, FocaQtdCategorias},
    {3, F, 2, "F", 9, FocaQtdCategorias},
    {3, F, 2, "", 8, 0},
    {3, V, 1, "FSR", 2, 0},
    {10, F, 3, "", 11, 0},
    {12, F, 4, "C", 13, 0},
    {12, F, 4, "", 8, 0},
    {12, V, 4, "", 17, 0},
    {14, V, 6, "F", 2, 0},
    {16, F, 7, "", 8, 0},
    // Category count.
    {9, F, 2, "FSR", 4, AlteraQtdCategorias},
    {9, F, 2, "S", 5, AlteraQtdCategorias},
    {9, V, 2, "FSR", 2, 0},
    // Category pages.
    {4, F, 2, "FSR", 5, 0},
    {4, F, 2, "F", 8, 0},
    {4, F, 3, "F", 11, 0},
    {4, F, 4, "FC", 13, 0},
    {5, F, 2, "FSR", 6, 0},
    {5, F, 2, "FS", 8, 0},
    {6, F, 2, "FSR", 7, CriaMatriz},
    {7, F, 2, "FSR", 8, 0},
    {7, F, 4, "FSRC", 13, 0},
    {4, V, 2, "FSR", 9, 0},
    {5, V, 2, "FSR", 9, 0},
    {6, V, 2, "FSR", 9, 0},
    {7, V, 2, "FSR", 9, 0},
    // Closing page: forward creates, back goes to the methodology's guide page.
    {8, F, 2, "FSR", kEstudoCriado, CriaEstudo},
    {8, V, 1, "FSR", 3, 0},
    {8, V, 2, "", 3, 0},
    {8, V, 3, "", 10, 0},
    {8, V, 4, "", 12, 0},
    {8, V, 5, "", 2, 0},
    {8, V, 6, "", 14, 0},
    {8, V, 7, "", 2, 0},
    // Others.
    {11, F, 3, "", 8, 0},
    {11, V, 3, "", 10, 0},
    {13, F, 4, "C", 8, 0},
    {13, V, 4, "C", 12, 0},
    {17, F, 4, "", 12, 0},
    {17, V, 4, "", 2, 0},
};

TEST(WizardNavigation, GoesToThePageOfEachPageMethodologyAndFieldTable) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(testing::Message() << "page " << c.pagina << " dir " << c.navegacao << " code "
                                        << c.metodologia << " fields " << c.campos);
        const PassoNavegacao p =
            FazNavegacao(Estado(c.pagina, c.navegacao, c.metodologia, c.campos));
        EXPECT_EQ(p.pagina, c.esperada);
        // Only the listed bits are required, so an extra action outside the mask below does not
        // fail the row.
        EXPECT_EQ(p.acoes & c.acoes, c.acoes);
        // Work that is not asked for does not run.
        const unsigned exclusivas = CriaEstudo | FechaAssistente | CriaMatriz | CarregaGuias;
        // These four must match exactly. On page 2 with methodology 3, "FSR" has to ask for
        // CarregaGuias while "F" must not.
        EXPECT_EQ(p.acoes & exclusivas, c.acoes & exclusivas);
    }
}

TEST(WizardNavigation, WalksTheHazopRoadsForwardByTheTickedFields) {
    struct Estrada {
        const char* campos;
        std::vector<int> paginas;
    };
    const Estrada estradas[] = {
        {"FSR", {0, 1, 2, 3, 9, 4, 5, 6, 7, 8}},
        {"F", {0, 1, 2, 3, 9, 4, 8}},
        {"S", {0, 1, 2, 3, 9, 5, 8}},
        {"FS", {0, 1, 2, 3, 9, 4, 5, 8}},
        {"", {0, 1, 2, 3, 8}},
    };
    for (const Estrada& e : estradas) {
        SCOPED_TRACE(e.campos);
        std::vector<int> visitadas{0};
        int pagina = 0;
        // The cap ends the loop if navigation circles without reaching PagSalvar; the comparison
        // then fails instead of the test hanging. The longest road has 10 pages.
        while (pagina != PagSalvar && visitadas.size() < 20) {
            pagina = FazNavegacao(Estado(pagina, Avancar, 2, e.campos)).pagina;
            visitadas.push_back(pagina);
        }
        EXPECT_EQ(visitadas, e.paginas);
    }
}

TEST(WizardNavigation, NamesTheMissingMatrixFieldsWhenRiskIsTicked) {
    struct Caso {
        const char* campos;
        const char* lista;
    };
    // The severity entry brings its own leading break, so when it is the only one missing an empty
    // line follows the heading.
    const Caso casos[] = {
        {"R", "- Frequência dos Eventos\r\n- Severidade das Consequências"},
        {"RS", "- Frequência dos Eventos"},
        {"RF", "\r\n- Severidade das Consequências"},
    };
    for (const Caso& c : casos) {
        const PassoNavegacao p = FazNavegacao(Estado(2, Avancar, 1, c.campos));
        EXPECT_EQ(p.mensagem,
                  QStringLiteral("Insira os seguintes campos que compõe a Matriz de Risco:\r\n") +
                      QString::fromUtf8(c.lista));
    }
    // The table sends this same state to page 16 with 5 ticked fields; with a count of 1 it stays
    // on page 2.
    const PassoNavegacao so = FazNavegacao(Estado(2, Avancar, 7, "K", 1));
    EXPECT_EQ(so.pagina, 2);
    EXPECT_EQ(so.mensagem, "Selecione os campos necessários para o seu estudo.");
}

TEST(WizardNavigation, AsksAboutChangedGuidesOnEveryDepartureFromAGuidePage) {
    // Methodology 2 is used for all six pages, so the question has to depend on the page and the
    // flag alone.
    for (int pagina : {3, 10, 12, 14, 15, 16}) {
        for (int dir : {Avancar, Voltar}) {
            EstadoNavegacao e = Estado(pagina, dir, 2, "FSR");
            EXPECT_FALSE(FazNavegacao(e).tem(PerguntaGuias)) << pagina;
            e.pbGuiaAlterada = true;
            EXPECT_TRUE(FazNavegacao(e).tem(PerguntaGuias)) << pagina;
        }
    }
    // Only a guide page asks; the factor page asks about its factors.
    EstadoNavegacao e = Estado(4, Avancar, 2, "FSR");
    e.pbGuiaAlterada = true;
    EXPECT_FALSE(FazNavegacao(e).tem(PerguntaGuias));
    // Asking does not hold the move back: the step still names page 10.
    EstadoNavegacao fatores = Estado(11, Voltar, 3, "FSR");
    fatores.pbFatorAlterado = true;
    EXPECT_TRUE(FazNavegacao(fatores).tem(PerguntaFatores));
    EXPECT_EQ(FazNavegacao(fatores).pagina, 10);
}

} // namespace
