/*
 * Holds the refusals as constant rows, each tying one condition and message to up to eight
 * operation codes, plus the test for whether a row concerns a code. A caller walks the rows from
 * the top, keeps those that list its code and stops at the first whose condition holds, so row
 * order decides which message the user sees. Rows marked peloComando are left to the command, and
 * for their codes they stand after the row that requires an active items worksheet, because they
 * judge its current cell. The conditions themselves are not evaluated here.
 */
#include "commands/RecusaComando.h"

#include "platform/ui/MsgBox.h"

#include <algorithm>

namespace {

using C = CondicaoRecusa;
constexpr int kInfo = zk::ui::vbInformation;
// Used by a single row, the missing sector of 61, 62 and 63.
constexpr int kCritico = zk::ui::vbCritical;
// Title of every row except that of 151, which has a null title and no icon flag.
constexpr const char* kZuv = zk::ui::kAppTitle;

// 109 reads the items worksheet's grid, so it is refused like 64 when that sheet is not the
// active one.
constexpr RecusaDef kRecusas[] = {
    {C::SemEstudo, "Não há estudo em aberto.", kInfo, kZuv, {41}, false},
    {C::SemEstudo, "Não há nenhum estudo aberto.", kInfo, kZuv, {80, 95, 115}, false},
    {C::SemEstudo, "Não há nenhum estudo em aberto.", kInfo, kZuv, {85, 86}, false},
    {C::SemSetor, "Não há nenhum setor selecionado.", kCritico, kZuv, {61, 62, 63}, false},
    {C::TelaNaoItens,
     "A Planilha de Dados do Estudo não esta ativa.",
     kInfo,
     kZuv,
     {64, 109},
     false},
    {C::JanelaNaoItens, "Entre na Planilha de Dados do Estudo.", kInfo, kZuv, {108}, false},
    {C::RevisaoNaoAberta,
     "Não é possível substituir dados em um Revisão Fechada.",
     kInfo,
     kZuv,
     {26},
     false},
    {C::RevisaoNaoAberta,
     "Não é possível adicionar novos itens em uma revisão fechada.",
     kInfo,
     kZuv,
     {96},
     false},
    {C::RevisaoFechada,
     "Não é possível alterar as posições dos itens em uma revisão fechada.",
     kInfo,
     kZuv,
     {105},
     false},
    // Nothing is written into a sheet that can never be saved. The critical-control-point
    // decision stops silently there by itself.
    {C::RevisaoFechada,
     "Não é possível adicionar novos itens em uma revisão fechada.",
     kInfo,
     kZuv,
     {24, 99, 100, 101, 102, 103, 104, 112},
     false},
    {C::RevisaoFechada,
     "Não é possível adicionar novos itens em uma revisão fechada.",
     kInfo,
     kZuv,
     {113, 118, 120, 126, 127, 128},
     false},
    {C::RevisaoZeroFechada,
     "A Revisão 0 esta fechada. Não é possível incluir novos setores.",
     kInfo,
     kZuv,
     {95},
     false},
    {C::RevisaoZeroFechada,
     "A Revisão 0 está fechada. Não é possível excluir setores existentes.",
     kInfo,
     kZuv,
     {115},
     false},
    {C::RevisaoAbertaExiste,
     "Existe um revisão em aberto, feche-a antes de abrir uma nova revisão.",
     kInfo,
     kZuv,
     {85},
     false},
    {C::SemRevisao, "Selecione a revisão a ser fechada.", kInfo, kZuv, {86}, false},
    {C::RevisaoJaFechada, "A revisão atual já esta fechada.", kInfo, kZuv, {86}, false},
    {C::RevisaoZero,
     "Não é possível comparar os itens referentes a revisão 0.",
     kInfo,
     kZuv,
     {107},
     false},
    {C::RevisaoZero,
     "Não é possível exibir as modificações referentes a revisão 0.",
     kInfo,
     kZuv,
     {108},
     false},
    // The worksheet commands read the items grid, whatever sent them (the personalised toolbar
    // reaches them at any time); checked after the revision states so those keep their message.
    {C::TelaNaoItens,
     "A Planilha de Dados do Estudo não esta ativa.",
     kInfo,
     kZuv,
     {23, 24, 96, 98, 105, 106, 107},
     false},
    {C::TelaNaoItens,
     "A Planilha de Dados do Estudo não esta ativa.",
     kInfo,
     kZuv,
     {99, 100, 101, 102, 103, 104, 112, 113},
     false},
    {C::TelaNaoItens,
     "A Planilha de Dados do Estudo não esta ativa.",
     kInfo,
     kZuv,
     {116, 118, 120, 126, 127, 128},
     false},
    {C::LinhaExcluida, "Não é possível copiar um item excluído!", kInfo, kZuv, {23}, true},
    {C::LinhaExcluida,
     "Não é possível exibir a alteração do conteúdo em um item excluido.",
     kInfo,
     kZuv,
     {106},
     true},
    {C::CelulaNaoAlterada,
     "Este item não sofreu nenhuma alteração de conteúdo.",
     kInfo,
     kZuv,
     {106},
     true},
    {C::CelulaItemNovo, "Não existe comparação para um novo item.", kInfo, kZuv, {107}, true},
    {C::ColunaSemGuia,
     "Esta campo não possui guias atreladas.",
     kInfo,
     kZuv,
     {99, 100, 101, 102, 103, 104, 127, 128},
     true},
    {C::ComSenha,
     "Este arquivo já possui uma senha, utilize a opção de alteração.",
     kInfo,
     kZuv,
     {252},
     false},
    {C::SemSenha,
     "Este arquivo não possui uma senha, utilize a opção de definir senha.",
     kInfo,
     kZuv,
     {253},
     false},
    {C::Sempre, "Recurso não disponível no momento", 0, nullptr, {151}, false},
};

} // namespace

// The order is part of the contract. Code 86 meets "no study", then "no revision chosen", then
// "already closed"; moved up, a later row would hide the more basic reason. A message that serves
// more than eight codes is repeated in further rows, as with the closed revision, whose codes
// split into eight and six; a ninth code in one row does not compile.
std::span<const RecusaDef> RecusasComando() {
    return kRecusas;
}

bool RecusaTemCodigo(const RecusaDef& recusa, int codigo) {
    // Zero fills the unused places of codigos, so without this test code 0 would match every row
    // that isn't full, starting with the one for 41. With {61, 62, 63}, code 62 gives true, while
    // 64 and 0 give false.
    return codigo != 0 &&
           std::find(recusa.codigos.begin(), recusa.codigos.end(), codigo) != recusa.codigos.end();
}
