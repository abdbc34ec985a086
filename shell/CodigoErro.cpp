/*
 * Turns numeric program error codes into the Portuguese messages shown to the user. One constant
 * table holds the code and message pairs; the lookup scans it, and the two pointer functions
 * expose the same table for walking it whole. Nothing here changes at run time, so there is no
 * state or call order to respect.
 */
#include "shell/CodigoErro.h"

#include <iterator>

namespace {

// The codes are unique and rise from -1021 to -2. The lookup takes the first match, so a code
// entered twice would hide its second message.
constexpr CodigoErroEntry kTabela[] = {
    {-1021, "Não foi possível abrir o conteúdo dos dados."},
    {-1020, "Não foi possível abrir o arquivo de Modelos."},
    {-1001, "AddNew ou Edit não especificados."},
    {-1000, "O tipo de dados informado ao método não é válido!"},
    {-270, "Não foi possível salvar as configurações da barra personalizada."},
    {-260, "Não foi possível compactar o arquivo de dados."},
    {-254, "O número de modelos já chegou ao limite."},
    {-253, "Não é permitida a exclusão de modelos padrões."},
    {-252, "Não foi possível aplicar o modelo atual."},
    {-251, "Não foi possível salvar o modelo atual."},
    {-250, "Não foi possível excluir o modelo atual."},
    {-201, "Não foi possível carregar a figura."},
    {-200, "Não foi possível salvar a figura."},
    {-102, "Erro ao exportar o arquivo."},
    {-101, "Não foi possível copiar o arquivo de Modelos."},
    {-100, "Não foi possível criar o arquivo de estudos."},
    {-11, "Não foi possível inserir a seção atual."},
    {-9, "Não foi possível salvar as guias necessárias para o estudo."},
    {-8, "Não foi possível crias as guias necessárias para o estudo."},
    {-7, "Não foi possível salvar a lista de membros atual."},
    {-6, "Não foi possível salvar o anexo atual."},
    {-5, "Não foi possível salvar as configurações atuais."},
    {-4, "Não foi possível salvar a planilha de itens."},
    {-3, "Não foi possível salvar a folha de rosto do arquivo."},
    {-2, "Não foi possível salvar os dados da equipe atual."},
};

} // namespace

const CodigoErroEntry* CodigoErroBegin() {
    return std::begin(kTabela);
}
// One past the last entry: a bound for loops, not to be dereferenced.
const CodigoErroEntry* CodigoErroEnd() {
    return std::end(kTabela);
}

QString MensagemCodigoErro(int iNumber) {
    for (const CodigoErroEntry& entry : kTabela) {
        if (entry.code == iNumber)
            return QString::fromUtf8(entry.message);
    }
    // Zero, positive numbers and gaps such as -10 end here.
    return QString::fromUtf8(kMensagemErroPadrao);
}
