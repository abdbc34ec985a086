/*
 * Checks the constant menu and tool-band tables that the shell exposes against two written
 * listings kept here as text. Each listing is split into lines, a regular expression takes a line
 * apart, and the pieces are compared with the table entry at the same position, so order matters
 * as much as content. The remarks column is read as data too: fixed phrases in it decide which
 * flags, shortcut and tag are expected. A last test pins the number of bands and which of them
 * carry the revision guard. The tests share nothing but the listings and the small text converter,
 * and can run in any order.
 */
#include "shell/MenuPrincipal.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <set>

namespace {

// The menu tables as written down for the main window, row for row.
const char* const kMenus = R"(Menu `mnuArquivo` "&Arquivo":
| `mnuArquivoNovo` | "&Novo Estudo..." | 1 | Ctrl+N |
| `mnuArquivoAbrir` | "&Abrir Estudo..." | 2 | Ctrl+A |
| `mnuArquivoSalvar1` | "&Salvar Estudo" | 3 |  |
| `mnuArquivoSalvarComo` | "&Salvar Estudo como..." | 4 |  |
| `mnuArquivoFechar` | "&Fechar Estudo" | 5 |  |
| `mnuArquivoImprimir` | "&Imprimir..." | 7 | Ctrl+P |
| `mnuArquivoSep1` (0 to 4) | "-" at index 0 | – | recent files: index 0 a separator, hidden until a recent file exists; indexes 1 to 4 the recent files |
| `mnuArquivo_Sair` | "&Sair" | – | separator before; click ends the program at once; Tag "008" |
Menu `mnuEditar` "&Editar":
| `mnuEditarRecortar` | "&Recortar" | 20 |  |
| `mnuEditarCopiar1` | "&Copiar" | 21 |  |
| `mnuEditarColar1` | "&Colar" | 22 |  |
| `mnuEditarCopiarItem` | "Copiar Todo o Item" | 23 | separator before; disabled at start |
| `mnuEditarColarItem` | "Colar Todo o Item" | 24 | disabled at start |
| `mnuEditarLocalizar` | "&Localizar..." | 25 | separator before; Ctrl+F |
| `mnuEditarSubstituir` | "&Substituir..." | 26 | Ctrl+S |
| `mnuEditarInserirSimbolo` | "Inserir Símbolo" | 27 | separator before |
Menu `mnuExibir` "E&xibir":
| `mnuExibirBarra` | "Barra de Ferramentas" | 40 |  |
| `mnuExibirEstrutura` | "Estrutura do Estudo" | 41 |  |
| `mnuExibirStatus` | "Barra de Status" | 42 |  |
| `mnuExibirTamanhoIcones` | "Tamanho dos Ícones" | – |  |
| · `mnuExibirTamanhoIconesPequeno` | "Pequeno" | 43 | hidden at start; the dispatcher has no action for 43 |
| · `mnuExibirTamanhoIconesMedio` | "Médio" | 44 | ticked at start |
| · `mnuExibirTamanhoIconesGrande` | "Grande" | 45 |  |
| `mnuExibirLegenda` | "Legenda - Revisão" | 46 | separator before |
Menu `mnuNavegar` "&Navegar":
| `mnuNavegarIrSetor` | "Ir para o Setor..." | 60 | F2 |
| `mnuNavegarIdentificacaoEstudo` | "Identificação do Estudo" | 61 | separator before |
| `mnuNavegarDadosEstudo` | "Dados do Estudo" | 62 |  |
| `mnuNavegarResultados` | "Resultados" | 63 |  |
| `mnuNavegarIrItem` | "Ir para o Item..." | 64 | separator before |
| `mnuNavegarInicioPlanilha` | "Início da Planilha" | 65 | separator before |
| `mnuNavegarFimPlanilha` | "Fim da Planilha" | 66 |  |
Menu `mnuEstudo` "E&studo":
| `mnuEstudoInformacoes` | "Informações" | – |  |
| · `mnuEstudoInformacoesIdentificacao` | "Identificação do Estudo" | 80 |  |
| · `mnuEstudoInformacoesProprietario` | "Proprietário do Arquivo" | 114 |  |
| `mnuEstudoSumario` | "Sumário" | 81 |  |
| `mnuEstudoClassRisco` | "Classificação de Risco" | 82 |  |
| `mnuEstudoEquipe` | "Equipe de Estudo" | 83 |  |
| `mnuEstudoRevisao` | "Revisão" | – |  |
| · `mnuEstudoRevisaoInfo` | "Informações da Revisão Atual" | 84 |  |
| · `mnuEstudoRevisaoAbrir` | "Nova Revisão" | 85 | separator before |
| · `mnuEstudoRevisaoFechar` | "Fechar Revisão Atual" | 86 |  |
| `mnuEstudoHAZOP` | "HAZOP" | – | separator before |
| · `mnuEstudoHAZOPParametrosPalavrasGuias` | "Parâmetros" | 87 |  |
| · `mnuEstudoHAZOPPalavrasGuia` | "Palavras-Guia" | 88 |  |
| · `mnuEstudoHAZOPCausas` | "Causas" | 89 |  |
| · `mnuEstudoHAZOPEventosConsequencias` | "Eventos / Consequências" | 90 |  |
| `mnuEstudoPHA` | "PHA" | – |  |
| · `mnuEstudoPHAPerigoEventos` | "Perigo / Eventos" | 91 |  |
| · `mnuEstudoPHACausas` | "Causas" | 92 |  |
| · `mnuEstudoPHAConsequencias` | "Consequências" | 93 |  |
| · `mnuEstudoPHAFatores` | "Fatores" | 94 | separator before; disabled at start |
| `mnuEstudoFMEA` | "FMEA" | – |  |
| · `mnuEstudoFMEAModosDeFalha` | "Modos de Falha" | 110 |  |
| · `mnuEstudoFMEACategoriaDeFalha` | "Categorias de Falha" | 111 |  |
| · `mnuEstudoFMEAEventEfeitConseq` | "Eventos / Efeitos / Conseqüências" | 125 |  |
| `mnuEstudoHACCP` | "HACCP" | – |  |
| · `mnuEstudoHACCPPerigo` | "Perigos Biológicos" | 117 |  |
| · `mnuEstudoHACCPPerigosFisicos` | "Perigos Físicos" | 121 |  |
| · `mnuEstudoHACCPPerigosQuimicos` | "Perigos Químicos" | 122 |  |
| · `mnuEstudoHACCPPerigosOutros` | "Outros Perigos" | 123 |  |
| `mnuEstudoWhatIf` | "WHAT-IF" | – |  |
| · `mnuEstudoWhatIfEventosConsequencia` | "&Eventos / Conseqüências" | 119 |  |
| `mnuEstudoCHECKLIST` | "CHECK-LIST" | – |  |
| · `mnuEstudoCHECKLISTConformidades` | "Conformidades" | 124 |  |
| `mnuEstudoNovoSetor` | "Novo Setor" | 95 | separator before |
| `mnuEstudoExcluirSetor` | "Excluir Setor" | 115 |  |
| `mnuEstudoDadosDados` | "Dados do Estudo" | – | separator before; submenu; Tag "080" |
| · `mnuEstudoDadosDadosNovoItem1` | "Novo Item" | 96 |  |
| · `mnuEstudoDadosDadosNovoItemCopia` | "Novo Item como Cópia do último" | – | click runs the items-band entry NOVOCOPIA; Tag "97" |
| · `mnuEstudoDadosDadosExcluirItem` | "Excluir Item" | 98 |  |
| · `mnuEstudoDadosDadosGuiasHAZOP` | "HAZOP" | – | separator before |
| · · `mnuEstudoDadosDadosGuiasHAZOPDesvioPerigo` | "Inserir Guias - Desvio / Perigo" | 99 |  |
| · · `mnuEstudoDadosDadosGuiasHAZOPCausas` | "Inserir Guias - Causas" | 100 |  |
| · · `mnuEstudoDadosDadosGuiasHAZOPEventosConsequencias` | "Inserir Guias - Eventos / Consequências" | 101 |  |
| · `mnuEstudoDadosDadosGuiasPHA` | "PHA" | – |  |
| · · `mnuEstudoDadosDadosGuiasPHAPerigoEvento` | "Inserir Guias - Perigo / Evento Indesejáveis" | 102 |  |
| · · `mnuEstudoDadosDadosGuiasPHACausas` | "Inserir Guias - Causas" | 103 |  |
| · · `mnuEstudoDadosDadosGuiasPHAConsequencias` | "Inserir Guias - Consequências" | 104 |  |
| · · `mnuEstudoDadosDadosGuiasPHAFatores` | "Fatores" | 94 |  |
| · `mnuEstudoDadosDadosGuiasFMEA` | "FMEA" | – |  |
| · · `mnuEstudoDadosDadosGuiasFMEAModosDeFalha` | "Inserir Guias - Modos de Falha" | 112 |  |
| · · `mnuEstudoDadosDadosGuiasFMEACategoriasDeFalha` | "Inserir Guias - Categorias de Falha" | 113 |  |
| · · `mnuEstudoDadosDadosGuiasFMEAEventEfeitConseq` | "Inserir Guias - Eventos / Efeitos / Conseqüências" | 126 |  |
| · `mnuEstudoDadosDadosGuiasHACCP` | "HACCP" | – |  |
| · · `mnuEstudoDadosDadosGuiasHACCPPerigo` | "Inserir Guias - Perigo" | 118 |  |
| · · `mnuEstudoDadosDadosGuiasHACCPDefinirPCC` | "Definir Ponto Crítico de Controle" | 116 |  |
| · `mnuEstudoDadosDadosGuiasWHATIF` | "WHAT-IF" | – |  |
| · · `mnuEstudoDadosDadosGuiasWHATIFEventosConsequencias` | "Eventos / Conseqüências" | 120 |  |
| · `mnuEstudoDadosDadosRemanejar` | "Remanejar Itens" | 105 | separator before |
| · `mnuEstudoDadosDadosConteudoRevi` | "Conteúdo da Revisão" | 106 |  |
| · `mnuEstudoDadosDadosComparacao` | "Comparação de Itens" | 107 | separator before |
| · `mnuEstudoDadosDadosAuditoria` | "Modificações Ocorridas na Revisão" | 108 |  |
| · `mnuEstudoDadosDadosInfoDesvioPerigo` | "Informações de Desvio/Perigo" | 109 | separator before |
| `mnuEstudoAnaliseCusto` | "Análise de Custo do Estudo" | – | hidden at start |
| · `mnuEstudoAnaliseCustoPessoas` | "Custo das pessoas que participam do estudo " | 130 | hidden at start; no Tag |
| · `mnuEstudoAnaliseCustoOrganizacao` | "Custo da organização do estudo" | 131 | no Tag |
Menu `mnuFerramentas` "&Ferramentas":
| `mnuFerramentasDadosUsuario` | "Dados do Usuário" | 150 |  |
| `mnuFerramentasApoio` | "Ferramentas de Apoio" | 151 | disabled at start |
| `mnuFerramentasListaMembros` | "Lista de Membros" | 152 |  |
| `mnuFerramentasHAZOP` | "HAZOP" | – | separator before |
| · `mnuFerramentasHAZOPBancoParametrosPalavrasGuia` | "Parâmetros e Palavras-Guias" | 153 |  |
| · `mnuFerramentasHAZOPBancoCausas` | "Causas" | 154 |  |
| · `mnuFerramentasHAZOPBancoEventosConsequencias` | "Eventos / Conseqüências" | 155 |  |
| · `mnuFerramentasHAZOPCampos` | "Campos Utilizados no Estudo" | 156 | separator before |
| `mnuFerramentasPHA` | "PHA" | – |  |
| · `mnuFerramentasPHAPerigoEvento` | "Perigos / Eventos indesejáveis" | 157 |  |
| · `mnuFerramentasPHAPerigo` | "Perigos" | 158 |  |
| · `mnuFerramentasPHAEventos` | "Eventos Indesejáveis" | 159 |  |
| · `mnuFerramentasPHACausas` | "Causas" | 160 |  |
| · `mnuFerramentasPHAConsequencias` | "Conseqüências" | 161 |  |
| · `mnuFerramentasPHACampos` | "Campos Utilizados no Estudo" | 162 | separator before |
| · `mnuFerramentasPHAFatores` | "Fatores" | 163 | separator before |
| `mnuFerramentasFMEA` | "FMEA" | – |  |
| · `mnuFerramentasFMEAModosFalha` | "Modos de Falha" | 164 |  |
| · `mnuFerramentasFMEACategoriaFalha` | "Categorias de Falha" | 165 |  |
| · `mnuFerramentasFMEAEventEfeitConseq` | "Eventos / Efeitos / Conseqüências" | 179 |  |
| · `mnuFerramentasFMEACampos` | "Campos Utilizados no Estudo" | 166 | separator before |
| `mnuFerramentasHACCP` | "HACCP" | – |  |
| · `mnuFerramentasHACCPPerigosBiologicos` | "Perigos Biológicos" | 173 |  |
| · `mnuFerramentasHACCPPerigosFisicos` | "Perigos Físicos" | 174 |  |
| · `mnuFerramentasHACCPPerigosQuimicis` | "Perigos Químicos" | 175 |  |
| · `mnuFerramentasHACCPPerigosOutros` | "Outros Perigos" | 176 |  |
| · `mnuFerramentasHACCPCampos` | "Campos Utilizados no Estudo" | 170 | separator before |
| `mnuFerramentasWhatIF` | "WHAT-IF" | – |  |
| · `mnuFerramentasWhatIFBancoEventosConsequencias` | "Eventos / Conseqüências" | 171 |  |
| · `mnuFerramentasWhatIFCampos` | "Campos Utilizados no Estudo" | 172 | separator before |
| `mnuFerramentasCheckList` | "CHECK-LIST" | – |  |
| · `mnuFerramentasCheckListConformidades` | "Conformidade" | 178 |  |
| · `mnuFerramentasCheckListCampos` | "Campos Utilizados no Estudo" | 177 | separator before |
| `mnuFerramaentasAnaliseCusto` | "Análise de Custo do Estudo" | 167 | separator before; no Tag |
Menu `mnuUtilidades` "&Utilidades":
| `mnuUtilidadesAutoSalvamento` | "Auto-salvamento" | 250 | ticked at start |
| `mnuUtilidadesCompacta` | "Compactação de Arquivos de Sistema" | 251 | separator before |
| `mnuUtilidadesSeg` | "Segurança" | – | separator before |
| · `mnuUtilidadesSegInsereSenha` | "Definir Senha para o Arquivo" | 252 |  |
| · `mnuUtilidadesSegAlteraSenha` | "Alterar Senha para o Arquivo" | 253 |  |
| `mnuUtilidadesBarraFerramentas` | "Personalizar Barra de Ferramentas" | 254 | separator before |
Menu `mnuJanela` "&Janela" (the frame's window list; no items of its own):
Menu `mnuAjuda` "Aj&uda":
| `mnuAjudaConteudoAjuda` | "&Conteúdo da Ajuda" | 301 | F1 |
| `mnuAjudaIndice` | "&Índice" | 302 |  |
| `mnuAjudaExibirMensagemInicial` | "&Exibir Mensagem Inicial" | 304 | separator before |
| `mnuAjudaSuporteTecnico` | "&Suporte Técnico" | 305 | separator before; no Tag |
| `mnuAjudaSobre` | "&Sobre..." | 303 | separator before |
)";

// The tool-band buttons.
const char* const kBotoes = R"(| `tBarFile` | New | "Novo" | NEW | code 1 |
| `tBarFile` | Open | "Abrir" | OPEN | code 2 |
| `tBarFile` | Save | "Salvar" | SAVE | code 3 |
| `tBarFile` | Cut | "Recortar" | CUT | code 20 |
| `tBarFile` | Copy | "Copiar" | COPY | code 21 |
| `tBarFile` | Paste | "Colar" | PASTE | code 22 |
| `tBarFile` | Print | "Impressão" | PRINT | code 7 |
| `tBarFile` | MAIL | "Envia o arquivo anexado à uma mensagem de e-mail" | MAIL | `EnviarEmail` |
| `tBarFile` | TreeView | "Exibir/Ocultar a Estrutura de Estudo" | TREEVIEW | shows or hides the study panel (below) |
| `tBarFile` | Search | "Localizar" | FIND | code 25 |
| `tbarRedoUndo` | UNDO | "Voltar" | UNDO | undo on the active sheet (below) |
| `tbarRedoUndo` | REDO | "Avançar" | REDO | redo on the active sheet (below) |
| `tbarRedoUndo` | ANALISECUSTO | "Análise de Custo" | ANALISECUSTO | code 167 |
| `tbarItens` (ITENS) | MEMBROS | "Membros do Setor" | MEMBROS | code 83 |
| `tbarItens` (ITENS) | CLASSIFICACAO | "Classificação de Risco" | CLASSIFICACAO | code 82 |
| `tbarItens` (ITENS) | NOVO | "Novo Item" | NOVO | code 96; its drop-down has the entries below |
| `tbarItens` (ITENS) | REMOVER | "Remover Item" | REMOVER | code 98 |
| `tbarItens` (ITENS) | REMANEJAR | "Remanejar Itens" | REMANEJAR | code 105 |
| `tbarItens` (ITENS) | CONTEUDO | "Conteúdo da Revisão" | CONTEUDO1 | code 106 |
| `tBarGuiaHazop` (HAZOP) | GUIAS | "Desvio / Perigo" | GUIAS | code 99 |
| `tBarGuiaHazop` (HAZOP) | CAUSAS | "Causas" | CAUSAS | code 100 |
| `tBarGuiaHazop` (HAZOP) | EVENTOS | "Eventos / Consequências" | EVENTOS | code 101 |
| `tBarGuiaPHA` (PHA), exact key | FATORES | "Fatores" | FATORES | code 94 |
| `tBarGuiaPHA` (PHA), exact key | NEW | "Perigo / Evento" | PERIGOPHA | code 102 |
| `tBarGuiaPHA` (PHA), exact key | CAUSAS | "Causas" | CAUSAS | code 103 |
| `tBarGuiaPHA` (PHA), exact key | EVENTOS | "Consequências" | EVENTOS | code 104 |
| `tbarFMEA` (FMEA) | MODOS | "Modos de Falha" | MODOS | failure-mode picker (below) |
| `tbarFMEA` (FMEA) | CATFALHA | "Categorias de Falha" | CATEGORIA | failure-category picker (below) |
| `tbarFMEA` (FMEA) | EVENTOS | "Eventos / Efeitos / Conseqüências" | EVENTOS | code 126 |
| `tbarWhatIf` (WHATIF) | EVENTOS | "Eventos / Conseqüências" | EVENTOS | code 120 |
| `tbarGuiasHACCP` (HACCP) | PCC | "Ponto Crítico de Controle" | PCC | code 116 |
| `tbarGuiasHACCP` (HACCP) | PERIGOS | "Perigo" | PERIGOHACCP | code 118 |
| `tbarGuiasPHAPerigoEEvento` (PHAPERIGOEVENTO), exact key | FATORES | "Fatores" | FATORES | code 94 |
| `tbarGuiasPHAPerigoEEvento` (PHAPERIGOEVENTO), exact key | PERIGO | "Perigo" | PERIGOSPHA | code 127 |
| `tbarGuiasPHAPerigoEEvento` (PHAPERIGOEVENTO), exact key | EVENTO | "Evento" | EVENTOSPHA | code 128 |
| `tbarGuiasPHAPerigoEEvento` (PHAPERIGOEVENTO), exact key | CAUSAS | "Causas" | CAUSAS | code 103 |
| `tbarGuiasPHAPerigoEEvento` (PHAPERIGOEVENTO), exact key | EVENTOS | "Consequências" | EVENTOS | code 104 |
| `tBarCusto` (CUSTO) | NOVO | "Novo" | NOVO | new cost row (below) |
| `tBarCusto` (CUSTO) | REMOVER | "Remover" | REMOVER | remove a cost row (below) |
)";

// Turns a table string into a QString so that it can be compared with text cut from the listings.
// A null pointer gives a null QString, and Qt treats null and empty strings as equal, so these
// comparisons accept either for an absent parent, shortcut or tag.
QString Texto(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

// Walks the listing and the table in step with a single index. A row added, dropped or moved on
// one side alone shifts the rows after it, so the first failure reported is the one to look at.
TEST(MainMenuTable, MatchesTheWrittenMenus) {
    // The caption group is greedy and runs to the last double quote of the line. That leaves out
    // the remark after "&Janela" and the closing colon, but a remark holding double quotes of its
    // own would be swallowed into the caption.
    const QRegularExpression menuRe(QStringLiteral("^Menu `(\\w+)` \"(.*)\""));
    // Groups: 1 the nesting dots, 2 the name, 3 the caption, 4 the code or an en dash, 5 the
    // remarks. The optional "(0 to 4)" and "at index 0" parts exist for the mnuArquivoSep1 row,
    // whose name and caption cells carry extra words. The remarks keep their padding spaces, so a
    // row without any gives a blank rather than an empty text; the searches below are not
    // affected.
    const QRegularExpression itemRe(
        QStringLiteral("^\\| ((?:· )*)`(\\w+)`(?: \\(0 to 4\\))? \\| \"(.*?)\"(?: at index 0)? \\| "
                       "(–|\\d+) \\| (.*)\\|$"));
    // The chain of open parents: entry 0 is the menu, and entry n is the latest row seen at depth
    // n - 1.
    std::vector<QString> pais;
    // Outlives the loop step because the tag rule for item rows depends on the menu they stand
    // under.
    QString menu;
    // Counts the table entries consumed, which lets the check after the loop notice entries the
    // listing lacks.
    size_t i = 0;
    const auto itens = ItensMenuPrincipal();
    // The listing ends with a line break, so splitting it leaves an empty last piece. Without
    // SkipEmptyParts that piece would be taken for one more row and fail the test.
    for (const QString& linha : QString::fromUtf8(kMenus).split(u'\n', Qt::SkipEmptyParts)) {
        // Must come before the indexing below: with a listing longer than the table, the test
        // stops here and names the first line without an entry instead of reading past the end.
        ASSERT_LT(i, itens.size()) << linha.toStdString();
        const ItemMenuDef& item = itens[i++];
        const auto m = menuRe.match(linha);
        // Heading lines are tried first, since the item pattern needs a leading bar and would
        // reject them.
        if (m.hasMatch()) {
            menu = m.captured(1);
            // Starts the chain afresh, so no submenu of the previous menu can be taken as a
            // parent. mnuJanela has no rows of its own and is simply replaced by mnuAjuda on the
            // next line.
            pais = {menu};
            EXPECT_EQ(Texto(item.nome), menu);
            // Compared as a raw pointer, so a top-level menu must have a null parent; an empty
            // string would fail here.
            EXPECT_EQ(item.pai, nullptr);
            EXPECT_EQ(Texto(item.caption), m.captured(2));
            EXPECT_TRUE(item.flags & kSubmenu);
            // For a heading only the name, parent, caption and submenu flag are checked; its code,
            // tag, shortcut and other flags are not.
            continue;
        }
        const auto r = itemRe.match(linha);
        // Every line that is not a heading has to parse as an item. A typing slip in the listing
        // therefore stops the test with the line shown, rather than skipping a row unnoticed.
        ASSERT_TRUE(r.hasMatch()) << linha.toStdString();
        // One dot for each level below the menu's direct items: "· · " gives 2, no dots give 0.
        const int nivel = static_cast<int>(r.captured(1).count(u'·'));
        const QString nome = r.captured(2);
        const QString notas = r.captured(5);
        // Closes the submenus deeper than this row, leaving its parent last. After the two-dot
        // rows under mnuEstudoDadosDadosGuiasHAZOP, the one-dot row mnuEstudoDadosDadosGuiasPHA
        // cuts the chain to {mnuEstudo, mnuEstudoDadosDados}, so its expected parent is
        // mnuEstudoDadosDados. A row may go only one level deeper than the row before it; a bigger
        // jump would pad the chain with empty names.
        pais.resize(nivel + 1);
        SCOPED_TRACE(nome.toStdString());
        EXPECT_EQ(Texto(item.nome), nome);
        EXPECT_EQ(Texto(item.pai), pais[nivel]);
        EXPECT_EQ(Texto(item.caption), r.captured(3));
        // The listing marks an item without a code with an en dash, not a hyphen, and the table
        // must then hold 0.
        const int codigo = r.captured(4) == u"–" ? 0 : r.captured(4).toInt();
        EXPECT_EQ(item.codigo, codigo);

        // Finds the shortcut wherever it stands in the remarks, as in "separator before; Ctrl+F".
        // It takes one character after "Ctrl+" and one digit after "F", so other remarks must not
        // contain such a sequence.
        const auto atalho = QRegularExpression(QStringLiteral("(Ctrl\\+\\w|F\\d)")).match(notas);
        EXPECT_EQ(Texto(item.atalho), atalho.hasMatch() ? atalho.captured(1) : QString());
        // The flags are tested in both directions: the phrase without the flag fails, and so does
        // the flag without the phrase. The wording is therefore fixed, and rephrasing a remark
        // changes what is expected.
        EXPECT_EQ(bool(item.flags & kSeparadorAntes), notas.contains(u"separator before"));
        EXPECT_EQ(bool(item.flags & kDesabilitado), notas.contains(u"disabled at start"));
        EXPECT_EQ(bool(item.flags & kMarcado), notas.contains(u"ticked at start"));
        // Two phrases count as hidden because mnuArquivoSep1 is described as "hidden until a
        // recent file exists" while the other hidden rows say "hidden at start".
        EXPECT_EQ(bool(item.flags & kOculto),
                  notas.contains(u"hidden at start") || notas.contains(u"hidden until"));

        // Tags: the code as text, three digits in Arquivo and Editar and for 82.
        const auto tag = QRegularExpression(QStringLiteral("Tag \"(\\d+)\"")).match(notas);
        // Stays null when no tag is expected: for an item with neither a code nor a written tag,
        // such as mnuEstudoHAZOP, and for one marked "no Tag", such as mnuAjudaSuporteTecnico with
        // code 305.
        QString esperada;
        // A tag written in the remarks wins over the one derived from the code, and is the only
        // source for rows without a code: "008" for mnuArquivo_Sair, "97" for
        // mnuEstudoDadosDadosNovoItemCopia. Otherwise code 1 in mnuArquivo gives "001", while code
        // 80 in mnuEstudo stays "80".
        if (tag.hasMatch())
            esperada = tag.captured(1);
        else if (codigo != 0 && !notas.contains(u"no Tag"))
            esperada = (menu == u"mnuArquivo" || menu == u"mnuEditar" || codigo == 82)
                           ? QStringLiteral("%1").arg(codigo, 3, 10, QLatin1Char('0'))
                           : QString::number(codigo);
        EXPECT_EQ(Texto(item.tag), esperada);
        // Added for every item, submenu or not. A plain item is cut off again by the next row at
        // its level, so it becomes a parent only if a deeper row follows.
        pais.push_back(nome);
    }
    // The loop fails when the table is too short; this fails when it is too long.
    EXPECT_EQ(i, itens.size());
    // Spot checks against the rule above.
    EXPECT_STREQ(ItemMenuPorNome("mnuEditarInserirSimbolo")->tag, "027");
    // The single code padded outside the first two menus: its neighbours under mnuEstudo keep two
    // digits, as in "81" and "83".
    EXPECT_STREQ(ItemMenuPorNome("mnuEstudoClassRisco")->tag, "082");
    // A three-digit code reads the same under both forms of the rule.
    EXPECT_STREQ(ItemMenuPorNome("mnuFerramentasDadosUsuario")->tag, "150");
    // Demands a true null pointer, which the comparison in the loop cannot tell from an empty
    // string.
    EXPECT_EQ(ItemMenuPorNome("mnuAjudaSuporteTecnico")->tag, nullptr);
}

// Reads each row as a button together with the band it belongs to, so the properties of a band are
// checked again for each of its buttons. A band without a button in the listing is not looked at
// here.
TEST(MainMenuTable, MatchesTheWrittenToolBandButtons) {
    // Groups: 1 the toolbar, 2 the band key in brackets, 3 the words ", exact key", 4 the button
    // key, 5 the tip, 6 the image key, 7 the action. Groups 2 and 3 are optional and come back
    // empty when absent, as in the tBarFile rows.
    const QRegularExpression re(QStringLiteral("^\\| `(\\w+)`(?: \\((\\w+)\\))?(, exact key)? \\| "
                                               "(\\w+) \\| \"(.*?)\" \\| (\\w+) \\| (.*) \\|$"));
    const auto botoes = BotoesBandas();
    size_t i = 0;
    for (const QString& linha : QString::fromUtf8(kBotoes).split(u'\n', Qt::SkipEmptyParts)) {
        const auto m = re.match(linha);
        ASSERT_TRUE(m.hasMatch()) << linha.toStdString();
        // Guards the indexing below when the listing has more rows than the table.
        ASSERT_LT(i, botoes.size());
        const BotaoDef& b = botoes[i++];
        SCOPED_TRACE(linha.toStdString());
        EXPECT_EQ(Texto(b.toolbar), m.captured(1));
        const BandaDef* banda = BandaPorToolbar(b.toolbar);
        // Has to stop the test, because the next checks read through the pointer.
        ASSERT_NE(banda, nullptr);
        // For tBarFile and tbarRedoUndo, listed without brackets, this expects a band with a null
        // or empty key.
        EXPECT_EQ(Texto(banda->chave), m.captured(2));
        // The mere presence of the words decides the expected value: true for tBarGuiaPHA and
        // tbarGuiasPHAPerigoEEvento, false for the other toolbars.
        EXPECT_EQ(banda->chaveExata, !m.captured(3).isEmpty());
        EXPECT_EQ(Texto(b.chave), m.captured(4));
        EXPECT_EQ(Texto(b.dica), m.captured(5));
        EXPECT_EQ(Texto(b.imagem), m.captured(6));
        // Goes beyond the listing: the image key must also yield a result from ChaveImagem32. The
        // image key is separate from the button key and may differ, as with button CONTEUDO and
        // image CONTEUDO1.
        EXPECT_TRUE(ChaveImagem32(b.imagem));
        const QString acao = m.captured(7);
        // Anchored at the start only, so text after the number is ignored: "code 96; its drop-down
        // has the entries below" gives 96.
        const auto codigo = QRegularExpression(QStringLiteral("^code (\\d+)")).match(acao);
        if (codigo.hasMatch()) {
            EXPECT_EQ(b.acao, AcaoBotao::Codigo);
            EXPECT_EQ(b.codigo, codigo.captured(1).toInt());
        } else {
            // For a row that describes its action in words, such as the failure-mode picker, this
            // only rules out a plain code. Which other action the button has is not compared.
            EXPECT_NE(b.acao, AcaoBotao::Codigo);
        }
    }
    // Fails when the table holds buttons the listing does not have.
    EXPECT_EQ(i, botoes.size());
}

// The test name counts bands from 1 while the code counts from 0, so bands four to nine are
// indexes 3 to 8.
TEST(MainMenuTable, GuardsBandsFourToNineAgainstAClosedRevision) {
    const auto bandas = BandasPrincipais();
    // Fixes the size first, since with a shorter table the loop would check fewer bands and could
    // still pass. Adding or moving a band means revisiting the index range below.
    ASSERT_EQ(bandas.size(), 10u);
    // Checks the unguarded bands as well: indexes 0 to 2 and 9 must have the guard off, so setting
    // it on every band would fail. The toolbar name is printed to show which band differs.
    for (size_t i = 0; i < bandas.size(); ++i)
        EXPECT_EQ(bandas[i].guardaRevisao, i >= 3 && i <= 8) << bandas[i].toolbar;
}

} // namespace
