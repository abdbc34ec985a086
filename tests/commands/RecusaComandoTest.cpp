/*
 * Checks the messages that refuse a command, in two ways. First the table returned by
 * RecusasComando() is compared row by row with a list written out here. Then a parameterised test
 * puts the application in a given state, runs one command by its code and expects exactly one
 * message box and no other effect. Each case builds its state through Prepara, which clears the
 * recorded messages last, so what the test counts comes from the command alone. The state names
 * feed both the printed parameter and the test name.
 */
#include "commands/RecusaComando.h"
#include "data/cls_Estudo.h"
#include "platform/ui/MsgBox.h"
#include "tests/commands/ComandoFixture.h"
#include "worksheet/forms/frmCadItens.h"

#include <QComboBox>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace zk;
using zk::test::ComandoFixture;

// The refusals as listed: message, icon, codes.
struct RecusaListada {
    const char* texto;
    int icone;
    // Kept in the same order as the program's table, since whole vectors are compared, and without
    // zeros, which the test drops from the other side.
    std::vector<int> codigos;
};
// Rows are matched by position, so their order counts and equal texts must stay in separate rows:
// the closed revision refusal for new items fills three. A code may sit in several rows, one for
// each reason to refuse it; 86 is in three, for no study, no revision chosen and a revision
// already closed.
const RecusaListada kRecusasListadas[] = {
    {"Não há estudo em aberto.", ui::vbInformation, {41}},
    {"Não há nenhum estudo aberto.", ui::vbInformation, {80, 95, 115}},
    {"Não há nenhum estudo em aberto.", ui::vbInformation, {85, 86}},
    {"Não há nenhum setor selecionado.", ui::vbCritical, {61, 62, 63}},
    {"A Planilha de Dados do Estudo não esta ativa.", ui::vbInformation, {64}},
    {"Entre na Planilha de Dados do Estudo.", ui::vbInformation, {108}},
    {"Não é possível substituir dados em um Revisão Fechada.", ui::vbInformation, {26}},
    {"Não é possível adicionar novos itens em uma revisão fechada.", ui::vbInformation, {96}},
    {"Não é possível alterar as posições dos itens em uma revisão fechada.",
     ui::vbInformation,
     {105}},
    {"Não é possível adicionar novos itens em uma revisão fechada.",
     ui::vbInformation,
     {24, 99, 100, 101, 102, 103, 104, 112}},
    {"Não é possível adicionar novos itens em uma revisão fechada.",
     ui::vbInformation,
     {113, 118, 120, 126, 127, 128}},
    {"A Revisão 0 esta fechada. Não é possível incluir novos setores.", ui::vbInformation, {95}},
    {"A Revisão 0 está fechada. Não é possível excluir setores existentes.",
     ui::vbInformation,
     {115}},
    {"Existe um revisão em aberto, feche-a antes de abrir uma nova revisão.",
     ui::vbInformation,
     {85}},
    {"Selecione a revisão a ser fechada.", ui::vbInformation, {86}},
    {"A revisão atual já esta fechada.", ui::vbInformation, {86}},
    {"Não é possível comparar os itens referentes a revisão 0.", ui::vbInformation, {107}},
    {"Não é possível exibir as modificações referentes a revisão 0.", ui::vbInformation, {108}},
    {"A Planilha de Dados do Estudo não esta ativa.",
     ui::vbInformation,
     {23, 24, 96, 98, 105, 106, 107}},
    {"A Planilha de Dados do Estudo não esta ativa.",
     ui::vbInformation,
     {99, 100, 101, 102, 103, 104, 112, 113}},
    {"A Planilha de Dados do Estudo não esta ativa.",
     ui::vbInformation,
     {116, 118, 120, 126, 127, 128}},
    {"Não é possível copiar um item excluído!", ui::vbInformation, {23}},
    {"Não é possível exibir a alteração do conteúdo em um item excluido.",
     ui::vbInformation,
     {106}},
    {"Este item não sofreu nenhuma alteração de conteúdo.", ui::vbInformation, {106}},
    {"Não existe comparação para um novo item.", ui::vbInformation, {107}},
    {"Esta campo não possui guias atreladas.",
     ui::vbInformation,
     {99, 100, 101, 102, 103, 104, 127, 128}},
    {"Este arquivo já possui uma senha, utilize a opção de alteração.", ui::vbInformation, {252}},
    {"Este arquivo não possui uma senha, utilize a opção de definir senha.",
     ui::vbInformation,
     {253}},
    {"Recurso não disponível no momento", 0, {151}},
};

TEST(CommandRefusalTable, HoldsEveryListedMessageWithItsIconAndCodes) {
    const auto tabela = RecusasComando();
    // Fatal on purpose: the loop indexes both tables with one i, and a longer program table would
    // read past the end of the listed one.
    ASSERT_EQ(tabela.size(), std::size(kRecusasListadas));
    for (size_t i = 0; i < tabela.size(); ++i) {
        SCOPED_TRACE(kRecusasListadas[i].texto);
        // Both sides are decoded to QString so that the accented text is compared; two bare char
        // pointers would compare as addresses.
        EXPECT_EQ(QString::fromUtf8(tabela[i].texto), QString::fromUtf8(kRecusasListadas[i].texto));
        EXPECT_EQ(tabela[i].icone, kRecusasListadas[i].icone);
        std::vector<int> codigos;
        // Zeros in a row count as empty places and are left out, so codes 41, 0, 0 compare equal
        // to the listed {41}.
        for (int c : tabela[i].codigos)
            if (c)
                codigos.push_back(c);
        // A copy, because the listed table is const and one row gains a code here: {64} becomes
        // {64, 109} before the comparison.
        std::vector<int> esperados = kRecusasListadas[i].codigos;
        // The deviation tree reads the items worksheet's grid, so it needs that sheet active.
        if (esperados == std::vector<int>{64})
            esperados.push_back(109);
        EXPECT_EQ(codigos, esperados);
    }
}

// The values index kNomesEstado, so a new or moved state needs the same change there.
enum class Estado {
    SemEstudo,
    EstudoAberto,     // revision 0 open and current, no sector, no sheet, no password
    RevisaoFechada,   // revision 0 closed and current, revision 1 open
    SemRevisao,       // a study open with no revision chosen
    ComSenha,         // a study with a password
    PlanilhaRevisao0, // the items worksheet active on revision 0
};

// One refusal to provoke: the state to set up, the command to run, and the message and icon it
// must give. The same code may appear under several states with different texts.
struct CasoRecusa {
    Estado estado;
    int codigo;
    const char* texto;
    int icone;
};

// One name per Estado value, in the enum's order. They become part of test names, so letters and
// digits only.
const char* const kNomesEstado[] = {"NoStudy",    "OpenStudy",    "ClosedRevision",
                                    "NoRevision", "WithPassword", "WorksheetOnRevision0"};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoRecusa. Without it a failing case would show its parameter as raw bytes; with it, "OpenStudy
// code 85".
void PrintTo(const CasoRecusa& caso, std::ostream* os) {
    *os << kNomesEstado[static_cast<int>(caso.estado)] << " code " << caso.codigo;
}

// Builds names such as "OpenStudyCode85". GoogleTest demands unique names within a suite, so a
// pair of state and code can be listed only once.
std::string NomeCaso(const ::testing::TestParamInfo<CasoRecusa>& info) {
    return std::string(kNomesEstado[static_cast<int>(info.param.estado)]) + "Code" +
           std::to_string(info.param.codigo);
}

class CommandRefusal : public ComandoFixture, public ::testing::WithParamInterface<CasoRecusa> {
protected:
    // Returns void because the ASSERT macros inside need it.
    void Prepara(Estado estado) {
        // Nothing is opened, so gEstudo must not be touched for this state.
        if (estado == Estado::SemEstudo)
            return;
        // The second revision is there so that revision 0 can be a closed one; the other states
        // need only revision 0.
        const int revisoes = estado == Estado::RevisaoFechada ? 2 : 1;
        Abre(CreateStudy("estudo.zuv", 1, {"Setor A"}, revisoes));
        gEstudo->SetPkeySetor(QString()); // no sector chosen in the tree yet
        switch (estado) {
        case Estado::RevisaoFechada:
            w->cboRevisao->setCurrentIndex(0);
            // The handler is called by hand after the index is set, and the status check below
            // confirms that the study now stands on the closed revision.
            w->cboRevisao_Click();
            ASSERT_EQ(gEstudo->StatusRevisao(), 2);
            break;
        case Estado::SemRevisao:
            // Only the revision key is emptied; the study stays open, which separates this case
            // from SemEstudo: code 86 now asks for a revision instead of reporting no study.
            gEstudo->SetPkeyRevisao(QString());
            break;
        case Estado::ComSenha:
            ASSERT_TRUE(gEstudo->NewPassword("segredo"));
            break;
        case Estado::PlanilhaRevisao0: {
            // A bare widget is enough, because the active window is told by its object name, as
            // the assertion below shows. The name must therefore be set before the widget is
            // shown.
            auto* planilha = new QWidget;
            planilha->setObjectName("frmCadItens");
            w->MostraFilha(planilha);
            ASSERT_EQ(w->NomeJanelaAtiva(), "frmCadItens");
            break;
        }
        // EstudoAberto ends here: the study as just opened, with its sector cleared, is already
        // the state wanted.
        default:
            break;
        }
        // Has to be the last step, or a message shown while opening the study or changing revision
        // would add to the one the test expects.
        ui.clear();
    }
};

// The checks follow Faz directly, with no event processing between, so the refusal must have been
// shown by the time it returns. No dialog, file request or entry in feitas may accompany it.
TEST_P(CommandRefusal, ShowsItsMessageAndOpensNothing) {
    const CasoRecusa& caso = GetParam();
    Prepara(caso.estado);
    RegistraTodasFalsas();
    Faz(caso.codigo);
    // Fatal, since the next lines read messages[0].
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].prompt, QString::fromUtf8(caso.texto));
    // The whole style is compared, so an extra button flag fails too. Code 151 has icon 0 and so
    // expects vbOKOnly alone.
    EXPECT_EQ(ui.messages[0].style, ui::vbOKOnly | caso.icone);
    EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
    EXPECT_TRUE(ui.dialogs.isEmpty());
    EXPECT_TRUE(ui.fileRequests.isEmpty());
    EXPECT_TRUE(feitas.isEmpty());
    // A static flag, readable with no worksheet open; it must be true once the command has been
    // refused.
    EXPECT_TRUE(frmCadItens::bInformaDescricao);
}

constexpr int kInfo = ui::vbInformation;
// Each row runs as a test of its own with a fresh fixture. Several rows share a code to show that
// the state picks the message: 108 asks for the worksheet when none is active, and with it active
// on revision 0 says that this revision has no modifications to show.
INSTANTIATE_TEST_SUITE_P(
    EveryStateAndCode, CommandRefusal,
    ::testing::Values(
        CasoRecusa{Estado::SemEstudo, 41, "Não há estudo em aberto.", kInfo},
        CasoRecusa{Estado::SemEstudo, 80, "Não há nenhum estudo aberto.", kInfo},
        CasoRecusa{Estado::SemEstudo, 95, "Não há nenhum estudo aberto.", kInfo},
        CasoRecusa{Estado::SemEstudo, 115, "Não há nenhum estudo aberto.", kInfo},
        CasoRecusa{Estado::SemEstudo, 85, "Não há nenhum estudo em aberto.", kInfo},
        CasoRecusa{Estado::SemEstudo, 86, "Não há nenhum estudo em aberto.", kInfo},
        CasoRecusa{Estado::SemEstudo, 151, "Recurso não disponível no momento", 0},
        CasoRecusa{Estado::EstudoAberto, 61, "Não há nenhum setor selecionado.", ui::vbCritical},
        CasoRecusa{Estado::EstudoAberto, 62, "Não há nenhum setor selecionado.", ui::vbCritical},
        CasoRecusa{Estado::EstudoAberto, 63, "Não há nenhum setor selecionado.", ui::vbCritical},
        CasoRecusa{Estado::EstudoAberto, 64, "A Planilha de Dados do Estudo não esta ativa.",
                   kInfo},
        CasoRecusa{Estado::EstudoAberto, 109, "A Planilha de Dados do Estudo não esta ativa.",
                   kInfo},
        CasoRecusa{Estado::EstudoAberto, 108, "Entre na Planilha de Dados do Estudo.", kInfo},
        CasoRecusa{Estado::EstudoAberto, 85,
                   "Existe um revisão em aberto, feche-a antes de abrir uma nova revisão.", kInfo},
        CasoRecusa{Estado::EstudoAberto, 107,
                   "Não é possível comparar os itens referentes a revisão 0.", kInfo},
        CasoRecusa{Estado::EstudoAberto, 253,
                   "Este arquivo não possui uma senha, utilize a opção de definir senha.", kInfo},
        CasoRecusa{Estado::EstudoAberto, 151, "Recurso não disponível no momento", 0},
        CasoRecusa{Estado::RevisaoFechada, 26,
                   "Não é possível substituir dados em um Revisão Fechada.", kInfo},
        CasoRecusa{Estado::RevisaoFechada, 96,
                   "Não é possível adicionar novos itens em uma revisão fechada.", kInfo},
        CasoRecusa{Estado::RevisaoFechada, 105,
                   "Não é possível alterar as posições dos itens em uma revisão fechada.", kInfo},
        CasoRecusa{Estado::RevisaoFechada, 95,
                   "A Revisão 0 esta fechada. Não é possível incluir novos setores.", kInfo},
        CasoRecusa{Estado::RevisaoFechada, 115,
                   "A Revisão 0 está fechada. Não é possível excluir setores existentes.", kInfo},
        CasoRecusa{Estado::RevisaoFechada, 86, "A revisão atual já esta fechada.", kInfo},
        CasoRecusa{Estado::SemRevisao, 86, "Selecione a revisão a ser fechada.", kInfo},
        CasoRecusa{Estado::SemRevisao, 107,
                   "Não é possível comparar os itens referentes a revisão 0.", kInfo},
        CasoRecusa{Estado::EstudoAberto, 23, "A Planilha de Dados do Estudo não esta ativa.",
                   kInfo},
        CasoRecusa{Estado::EstudoAberto, 24, "A Planilha de Dados do Estudo não esta ativa.",
                   kInfo},
        CasoRecusa{Estado::EstudoAberto, 98, "A Planilha de Dados do Estudo não esta ativa.",
                   kInfo},
        CasoRecusa{Estado::EstudoAberto, 100, "A Planilha de Dados do Estudo não esta ativa.",
                   kInfo},
        CasoRecusa{Estado::EstudoAberto, 116, "A Planilha de Dados do Estudo não esta ativa.",
                   kInfo},
        CasoRecusa{Estado::RevisaoFechada, 24,
                   "Não é possível adicionar novos itens em uma revisão fechada.", kInfo},
        CasoRecusa{Estado::RevisaoFechada, 100,
                   "Não é possível adicionar novos itens em uma revisão fechada.", kInfo},
        CasoRecusa{Estado::RevisaoFechada, 128,
                   "Não é possível adicionar novos itens em uma revisão fechada.", kInfo},
        CasoRecusa{Estado::ComSenha, 252,
                   "Este arquivo já possui uma senha, utilize a opção de alteração.", kInfo},
        CasoRecusa{Estado::PlanilhaRevisao0, 108,
                   "Não é possível exibir as modificações referentes a revisão 0.", kInfo}),
    NomeCaso);

} // namespace
