/*
 * Describes the main menu, the toolbars with their buttons, the new-item menu, the image keys and
 * the revision legend as constant tables, and hands them out read-only. The tables are private to
 * this file; callers get a span over a whole table or a pointer to one row, found by a linear,
 * case-sensitive search. The tables refer to each other by text: a button names its toolbar and
 * its image, a menu item names its parent. The compiler checks none of these links, so a renamed
 * key must be changed in every table that uses it.
 */
#include "shell/MenuPrincipal.h"

#include <cstring>

namespace {

// Each row gives a name, the parent's name (null at the top level), a caption, an operation code,
// a code text, a shortcut and flags. A parent stands above its children, so one pass from top to
// bottom can build the tree. The name identifies a row and the code does not: 94 appears twice,
// and submenus have 0, as do mnuArquivo_Sair and mnuEstudoDadosDadosNovoItemCopia, which still
// have the texts "008" and "97". The code text is not always the plain number: 1 goes with "001",
// 82 with "082" but 83 with "83", so compare it exactly as written.
constexpr ItemMenuDef kItens[] = {
    {"mnuArquivo", nullptr, "&Arquivo", 0, nullptr, nullptr, kSubmenu},
    {"mnuArquivoNovo", "mnuArquivo", "&Novo Estudo...", 1, "001", "Ctrl+N", 0},
    {"mnuArquivoAbrir", "mnuArquivo", "&Abrir Estudo...", 2, "002", "Ctrl+A", 0},
    {"mnuArquivoSalvar1", "mnuArquivo", "&Salvar Estudo", 3, "003", nullptr, 0},
    {"mnuArquivoSalvarComo", "mnuArquivo", "&Salvar Estudo como...", 4, "004", nullptr, 0},
    {"mnuArquivoFechar", "mnuArquivo", "&Fechar Estudo", 5, "005", nullptr, 0},
    {"mnuArquivoImprimir", "mnuArquivo", "&Imprimir...", 7, "007", "Ctrl+P", 0},
    {"mnuArquivoSep1", "mnuArquivo", "-", 0, nullptr, nullptr, kOculto},
    {"mnuArquivo_Sair", "mnuArquivo", "&Sair", 0, "008", nullptr, kSeparadorAntes},
    {"mnuEditar", nullptr, "&Editar", 0, nullptr, nullptr, kSubmenu},
    {"mnuEditarRecortar", "mnuEditar", "&Recortar", 20, "020", nullptr, 0},
    {"mnuEditarCopiar1", "mnuEditar", "&Copiar", 21, "021", nullptr, 0},
    {"mnuEditarColar1", "mnuEditar", "&Colar", 22, "022", nullptr, 0},
    {"mnuEditarCopiarItem", "mnuEditar", "Copiar Todo o Item", 23, "023", nullptr,
     kSeparadorAntes | kDesabilitado},
    {"mnuEditarColarItem", "mnuEditar", "Colar Todo o Item", 24, "024", nullptr, kDesabilitado},
    {"mnuEditarLocalizar", "mnuEditar", "&Localizar...", 25, "025", "Ctrl+F", kSeparadorAntes},
    {"mnuEditarSubstituir", "mnuEditar", "&Substituir...", 26, "026", "Ctrl+S", 0},
    {"mnuEditarInserirSimbolo", "mnuEditar", "Inserir Símbolo", 27, "027", nullptr,
     kSeparadorAntes},
    {"mnuExibir", nullptr, "E&xibir", 0, nullptr, nullptr, kSubmenu},
    {"mnuExibirBarra", "mnuExibir", "Barra de Ferramentas", 40, "40", nullptr, 0},
    {"mnuExibirEstrutura", "mnuExibir", "Estrutura do Estudo", 41, "41", nullptr, 0},
    {"mnuExibirStatus", "mnuExibir", "Barra de Status", 42, "42", nullptr, 0},
    {"mnuExibirTamanhoIcones", "mnuExibir", "Tamanho dos Ícones", 0, nullptr, nullptr, kSubmenu},
    {"mnuExibirTamanhoIconesPequeno", "mnuExibirTamanhoIcones", "Pequeno", 43, "43", nullptr,
     kOculto},
    {"mnuExibirTamanhoIconesMedio", "mnuExibirTamanhoIcones", "Médio", 44, "44", nullptr, kMarcado},
    {"mnuExibirTamanhoIconesGrande", "mnuExibirTamanhoIcones", "Grande", 45, "45", nullptr, 0},
    {"mnuExibirLegenda", "mnuExibir", "Legenda - Revisão", 46, "46", nullptr, kSeparadorAntes},
    {"mnuNavegar", nullptr, "&Navegar", 0, nullptr, nullptr, kSubmenu},
    {"mnuNavegarIrSetor", "mnuNavegar", "Ir para o Setor...", 60, "60", "F2", 0},
    {"mnuNavegarIdentificacaoEstudo", "mnuNavegar", "Identificação do Estudo", 61, "61", nullptr,
     kSeparadorAntes},
    {"mnuNavegarDadosEstudo", "mnuNavegar", "Dados do Estudo", 62, "62", nullptr, 0},
    {"mnuNavegarResultados", "mnuNavegar", "Resultados", 63, "63", nullptr, 0},
    {"mnuNavegarIrItem", "mnuNavegar", "Ir para o Item...", 64, "64", nullptr, kSeparadorAntes},
    {"mnuNavegarInicioPlanilha", "mnuNavegar", "Início da Planilha", 65, "65", nullptr,
     kSeparadorAntes},
    {"mnuNavegarFimPlanilha", "mnuNavegar", "Fim da Planilha", 66, "66", nullptr, 0},
    {"mnuEstudo", nullptr, "E&studo", 0, nullptr, nullptr, kSubmenu},
    {"mnuEstudoInformacoes", "mnuEstudo", "Informações", 0, nullptr, nullptr, kSubmenu},
    {"mnuEstudoInformacoesIdentificacao", "mnuEstudoInformacoes", "Identificação do Estudo", 80,
     "80", nullptr, 0},
    {"mnuEstudoInformacoesProprietario", "mnuEstudoInformacoes", "Proprietário do Arquivo", 114,
     "114", nullptr, 0},
    {"mnuEstudoSumario", "mnuEstudo", "Sumário", 81, "81", nullptr, 0},
    {"mnuEstudoClassRisco", "mnuEstudo", "Classificação de Risco", 82, "082", nullptr, 0},
    {"mnuEstudoEquipe", "mnuEstudo", "Equipe de Estudo", 83, "83", nullptr, 0},
    {"mnuEstudoRevisao", "mnuEstudo", "Revisão", 0, nullptr, nullptr, kSubmenu},
    {"mnuEstudoRevisaoInfo", "mnuEstudoRevisao", "Informações da Revisão Atual", 84, "84", nullptr,
     0},
    {"mnuEstudoRevisaoAbrir", "mnuEstudoRevisao", "Nova Revisão", 85, "85", nullptr,
     kSeparadorAntes},
    {"mnuEstudoRevisaoFechar", "mnuEstudoRevisao", "Fechar Revisão Atual", 86, "86", nullptr, 0},
    {"mnuEstudoHAZOP", "mnuEstudo", "HAZOP", 0, nullptr, nullptr, kSeparadorAntes | kSubmenu},
    {"mnuEstudoHAZOPParametrosPalavrasGuias", "mnuEstudoHAZOP", "Parâmetros", 87, "87", nullptr, 0},
    {"mnuEstudoHAZOPPalavrasGuia", "mnuEstudoHAZOP", "Palavras-Guia", 88, "88", nullptr, 0},
    {"mnuEstudoHAZOPCausas", "mnuEstudoHAZOP", "Causas", 89, "89", nullptr, 0},
    {"mnuEstudoHAZOPEventosConsequencias", "mnuEstudoHAZOP", "Eventos / Consequências", 90, "90",
     nullptr, 0},
    {"mnuEstudoPHA", "mnuEstudo", "PHA", 0, nullptr, nullptr, kSubmenu},
    {"mnuEstudoPHAPerigoEventos", "mnuEstudoPHA", "Perigo / Eventos", 91, "91", nullptr, 0},
    {"mnuEstudoPHACausas", "mnuEstudoPHA", "Causas", 92, "92", nullptr, 0},
    {"mnuEstudoPHAConsequencias", "mnuEstudoPHA", "Consequências", 93, "93", nullptr, 0},
    {"mnuEstudoPHAFatores", "mnuEstudoPHA", "Fatores", 94, "94", nullptr,
     kSeparadorAntes | kDesabilitado},
    {"mnuEstudoFMEA", "mnuEstudo", "FMEA", 0, nullptr, nullptr, kSubmenu},
    {"mnuEstudoFMEAModosDeFalha", "mnuEstudoFMEA", "Modos de Falha", 110, "110", nullptr, 0},
    {"mnuEstudoFMEACategoriaDeFalha", "mnuEstudoFMEA", "Categorias de Falha", 111, "111", nullptr,
     0},
    {"mnuEstudoFMEAEventEfeitConseq", "mnuEstudoFMEA", "Eventos / Efeitos / Conseqüências", 125,
     "125", nullptr, 0},
    {"mnuEstudoHACCP", "mnuEstudo", "HACCP", 0, nullptr, nullptr, kSubmenu},
    {"mnuEstudoHACCPPerigo", "mnuEstudoHACCP", "Perigos Biológicos", 117, "117", nullptr, 0},
    {"mnuEstudoHACCPPerigosFisicos", "mnuEstudoHACCP", "Perigos Físicos", 121, "121", nullptr, 0},
    {"mnuEstudoHACCPPerigosQuimicos", "mnuEstudoHACCP", "Perigos Químicos", 122, "122", nullptr, 0},
    {"mnuEstudoHACCPPerigosOutros", "mnuEstudoHACCP", "Outros Perigos", 123, "123", nullptr, 0},
    {"mnuEstudoWhatIf", "mnuEstudo", "WHAT-IF", 0, nullptr, nullptr, kSubmenu},
    {"mnuEstudoWhatIfEventosConsequencia", "mnuEstudoWhatIf", "&Eventos / Conseqüências", 119,
     "119", nullptr, 0},
    {"mnuEstudoCHECKLIST", "mnuEstudo", "CHECK-LIST", 0, nullptr, nullptr, kSubmenu},
    {"mnuEstudoCHECKLISTConformidades", "mnuEstudoCHECKLIST", "Conformidades", 124, "124", nullptr,
     0},
    {"mnuEstudoNovoSetor", "mnuEstudo", "Novo Setor", 95, "95", nullptr, kSeparadorAntes},
    {"mnuEstudoExcluirSetor", "mnuEstudo", "Excluir Setor", 115, "115", nullptr, 0},
    {"mnuEstudoDadosDados", "mnuEstudo", "Dados do Estudo", 0, "080", nullptr,
     kSeparadorAntes | kSubmenu},
    {"mnuEstudoDadosDadosNovoItem1", "mnuEstudoDadosDados", "Novo Item", 96, "96", nullptr, 0},
    {"mnuEstudoDadosDadosNovoItemCopia", "mnuEstudoDadosDados", "Novo Item como Cópia do último", 0,
     "97", nullptr, 0},
    {"mnuEstudoDadosDadosExcluirItem", "mnuEstudoDadosDados", "Excluir Item", 98, "98", nullptr, 0},
    {"mnuEstudoDadosDadosGuiasHAZOP", "mnuEstudoDadosDados", "HAZOP", 0, nullptr, nullptr,
     kSeparadorAntes | kSubmenu},
    {"mnuEstudoDadosDadosGuiasHAZOPDesvioPerigo", "mnuEstudoDadosDadosGuiasHAZOP",
     "Inserir Guias - Desvio / Perigo", 99, "99", nullptr, 0},
    {"mnuEstudoDadosDadosGuiasHAZOPCausas", "mnuEstudoDadosDadosGuiasHAZOP",
     "Inserir Guias - Causas", 100, "100", nullptr, 0},
    {"mnuEstudoDadosDadosGuiasHAZOPEventosConsequencias", "mnuEstudoDadosDadosGuiasHAZOP",
     "Inserir Guias - Eventos / Consequências", 101, "101", nullptr, 0},
    {"mnuEstudoDadosDadosGuiasPHA", "mnuEstudoDadosDados", "PHA", 0, nullptr, nullptr, kSubmenu},
    {"mnuEstudoDadosDadosGuiasPHAPerigoEvento", "mnuEstudoDadosDadosGuiasPHA",
     "Inserir Guias - Perigo / Evento Indesejáveis", 102, "102", nullptr, 0},
    {"mnuEstudoDadosDadosGuiasPHACausas", "mnuEstudoDadosDadosGuiasPHA", "Inserir Guias - Causas",
     103, "103", nullptr, 0},
    {"mnuEstudoDadosDadosGuiasPHAConsequencias", "mnuEstudoDadosDadosGuiasPHA",
     "Inserir Guias - Consequências", 104, "104", nullptr, 0},
    {"mnuEstudoDadosDadosGuiasPHAFatores", "mnuEstudoDadosDadosGuiasPHA", "Fatores", 94, "94",
     nullptr, 0},
    {"mnuEstudoDadosDadosGuiasFMEA", "mnuEstudoDadosDados", "FMEA", 0, nullptr, nullptr, kSubmenu},
    {"mnuEstudoDadosDadosGuiasFMEAModosDeFalha", "mnuEstudoDadosDadosGuiasFMEA",
     "Inserir Guias - Modos de Falha", 112, "112", nullptr, 0},
    {"mnuEstudoDadosDadosGuiasFMEACategoriasDeFalha", "mnuEstudoDadosDadosGuiasFMEA",
     "Inserir Guias - Categorias de Falha", 113, "113", nullptr, 0},
    {"mnuEstudoDadosDadosGuiasFMEAEventEfeitConseq", "mnuEstudoDadosDadosGuiasFMEA",
     "Inserir Guias - Eventos / Efeitos / Conseqüências", 126, "126", nullptr, 0},
    {"mnuEstudoDadosDadosGuiasHACCP", "mnuEstudoDadosDados", "HACCP", 0, nullptr, nullptr,
     kSubmenu},
    {"mnuEstudoDadosDadosGuiasHACCPPerigo", "mnuEstudoDadosDadosGuiasHACCP",
     "Inserir Guias - Perigo", 118, "118", nullptr, 0},
    {"mnuEstudoDadosDadosGuiasHACCPDefinirPCC", "mnuEstudoDadosDadosGuiasHACCP",
     "Definir Ponto Crítico de Controle", 116, "116", nullptr, 0},
    {"mnuEstudoDadosDadosGuiasWHATIF", "mnuEstudoDadosDados", "WHAT-IF", 0, nullptr, nullptr,
     kSubmenu},
    {"mnuEstudoDadosDadosGuiasWHATIFEventosConsequencias", "mnuEstudoDadosDadosGuiasWHATIF",
     "Eventos / Conseqüências", 120, "120", nullptr, 0},
    {"mnuEstudoDadosDadosRemanejar", "mnuEstudoDadosDados", "Remanejar Itens", 105, "105", nullptr,
     kSeparadorAntes},
    {"mnuEstudoDadosDadosConteudoRevi", "mnuEstudoDadosDados", "Conteúdo da Revisão", 106, "106",
     nullptr, 0},
    {"mnuEstudoDadosDadosComparacao", "mnuEstudoDadosDados", "Comparação de Itens", 107, "107",
     nullptr, kSeparadorAntes},
    {"mnuEstudoDadosDadosAuditoria", "mnuEstudoDadosDados", "Modificações Ocorridas na Revisão",
     108, "108", nullptr, 0},
    {"mnuEstudoDadosDadosInfoDesvioPerigo", "mnuEstudoDadosDados", "Informações de Desvio/Perigo",
     109, "109", nullptr, kSeparadorAntes},
    {"mnuEstudoAnaliseCusto", "mnuEstudo", "Análise de Custo do Estudo", 0, nullptr, nullptr,
     kOculto | kSubmenu},
    {"mnuEstudoAnaliseCustoPessoas", "mnuEstudoAnaliseCusto",
     "Custo das pessoas que participam do estudo ", 130, nullptr, nullptr, kOculto},
    {"mnuEstudoAnaliseCustoOrganizacao", "mnuEstudoAnaliseCusto", "Custo da organização do estudo",
     131, nullptr, nullptr, 0},
    {"mnuFerramentas", nullptr, "&Ferramentas", 0, nullptr, nullptr, kSubmenu},
    {"mnuFerramentasDadosUsuario", "mnuFerramentas", "Dados do Usuário", 150, "150", nullptr, 0},
    {"mnuFerramentasApoio", "mnuFerramentas", "Ferramentas de Apoio", 151, "151", nullptr,
     kDesabilitado},
    {"mnuFerramentasListaMembros", "mnuFerramentas", "Lista de Membros", 152, "152", nullptr, 0},
    {"mnuFerramentasHAZOP", "mnuFerramentas", "HAZOP", 0, nullptr, nullptr,
     kSeparadorAntes | kSubmenu},
    {"mnuFerramentasHAZOPBancoParametrosPalavrasGuia", "mnuFerramentasHAZOP",
     "Parâmetros e Palavras-Guias", 153, "153", nullptr, 0},
    {"mnuFerramentasHAZOPBancoCausas", "mnuFerramentasHAZOP", "Causas", 154, "154", nullptr, 0},
    {"mnuFerramentasHAZOPBancoEventosConsequencias", "mnuFerramentasHAZOP",
     "Eventos / Conseqüências", 155, "155", nullptr, 0},
    {"mnuFerramentasHAZOPCampos", "mnuFerramentasHAZOP", "Campos Utilizados no Estudo", 156, "156",
     nullptr, kSeparadorAntes},
    {"mnuFerramentasPHA", "mnuFerramentas", "PHA", 0, nullptr, nullptr, kSubmenu},
    {"mnuFerramentasPHAPerigoEvento", "mnuFerramentasPHA", "Perigos / Eventos indesejáveis", 157,
     "157", nullptr, 0},
    {"mnuFerramentasPHAPerigo", "mnuFerramentasPHA", "Perigos", 158, "158", nullptr, 0},
    {"mnuFerramentasPHAEventos", "mnuFerramentasPHA", "Eventos Indesejáveis", 159, "159", nullptr,
     0},
    {"mnuFerramentasPHACausas", "mnuFerramentasPHA", "Causas", 160, "160", nullptr, 0},
    {"mnuFerramentasPHAConsequencias", "mnuFerramentasPHA", "Conseqüências", 161, "161", nullptr,
     0},
    {"mnuFerramentasPHACampos", "mnuFerramentasPHA", "Campos Utilizados no Estudo", 162, "162",
     nullptr, kSeparadorAntes},
    {"mnuFerramentasPHAFatores", "mnuFerramentasPHA", "Fatores", 163, "163", nullptr,
     kSeparadorAntes},
    {"mnuFerramentasFMEA", "mnuFerramentas", "FMEA", 0, nullptr, nullptr, kSubmenu},
    {"mnuFerramentasFMEAModosFalha", "mnuFerramentasFMEA", "Modos de Falha", 164, "164", nullptr,
     0},
    {"mnuFerramentasFMEACategoriaFalha", "mnuFerramentasFMEA", "Categorias de Falha", 165, "165",
     nullptr, 0},
    {"mnuFerramentasFMEAEventEfeitConseq", "mnuFerramentasFMEA",
     "Eventos / Efeitos / Conseqüências", 179, "179", nullptr, 0},
    {"mnuFerramentasFMEACampos", "mnuFerramentasFMEA", "Campos Utilizados no Estudo", 166, "166",
     nullptr, kSeparadorAntes},
    {"mnuFerramentasHACCP", "mnuFerramentas", "HACCP", 0, nullptr, nullptr, kSubmenu},
    {"mnuFerramentasHACCPPerigosBiologicos", "mnuFerramentasHACCP", "Perigos Biológicos", 173,
     "173", nullptr, 0},
    {"mnuFerramentasHACCPPerigosFisicos", "mnuFerramentasHACCP", "Perigos Físicos", 174, "174",
     nullptr, 0},
    {"mnuFerramentasHACCPPerigosQuimicis", "mnuFerramentasHACCP", "Perigos Químicos", 175, "175",
     nullptr, 0},
    {"mnuFerramentasHACCPPerigosOutros", "mnuFerramentasHACCP", "Outros Perigos", 176, "176",
     nullptr, 0},
    {"mnuFerramentasHACCPCampos", "mnuFerramentasHACCP", "Campos Utilizados no Estudo", 170, "170",
     nullptr, kSeparadorAntes},
    {"mnuFerramentasWhatIF", "mnuFerramentas", "WHAT-IF", 0, nullptr, nullptr, kSubmenu},
    {"mnuFerramentasWhatIFBancoEventosConsequencias", "mnuFerramentasWhatIF",
     "Eventos / Conseqüências", 171, "171", nullptr, 0},
    {"mnuFerramentasWhatIFCampos", "mnuFerramentasWhatIF", "Campos Utilizados no Estudo", 172,
     "172", nullptr, kSeparadorAntes},
    {"mnuFerramentasCheckList", "mnuFerramentas", "CHECK-LIST", 0, nullptr, nullptr, kSubmenu},
    {"mnuFerramentasCheckListConformidades", "mnuFerramentasCheckList", "Conformidade", 178, "178",
     nullptr, 0},
    {"mnuFerramentasCheckListCampos", "mnuFerramentasCheckList", "Campos Utilizados no Estudo", 177,
     "177", nullptr, kSeparadorAntes},
    {"mnuFerramaentasAnaliseCusto", "mnuFerramentas", "Análise de Custo do Estudo", 167, nullptr,
     nullptr, kSeparadorAntes},
    {"mnuUtilidades", nullptr, "&Utilidades", 0, nullptr, nullptr, kSubmenu},
    {"mnuUtilidadesAutoSalvamento", "mnuUtilidades", "Auto-salvamento", 250, "250", nullptr,
     kMarcado},
    {"mnuUtilidadesCompacta", "mnuUtilidades", "Compactação de Arquivos de Sistema", 251, "251",
     nullptr, kSeparadorAntes},
    {"mnuUtilidadesSeg", "mnuUtilidades", "Segurança", 0, nullptr, nullptr,
     kSeparadorAntes | kSubmenu},
    {"mnuUtilidadesSegInsereSenha", "mnuUtilidadesSeg", "Definir Senha para o Arquivo", 252, "252",
     nullptr, 0},
    {"mnuUtilidadesSegAlteraSenha", "mnuUtilidadesSeg", "Alterar Senha para o Arquivo", 253, "253",
     nullptr, 0},
    {"mnuUtilidadesBarraFerramentas", "mnuUtilidades", "Personalizar Barra de Ferramentas", 254,
     "254", nullptr, kSeparadorAntes},
    {"mnuJanela", nullptr, "&Janela", 0, nullptr, nullptr, kSubmenu},
    {"mnuAjuda", nullptr, "Aj&uda", 0, nullptr, nullptr, kSubmenu},
    {"mnuAjudaConteudoAjuda", "mnuAjuda", "&Conteúdo da Ajuda", 301, "301", "F1", 0},
    {"mnuAjudaIndice", "mnuAjuda", "&Índice", 302, "302", nullptr, 0},
    {"mnuAjudaExibirMensagemInicial", "mnuAjuda", "&Exibir Mensagem Inicial", 304, "304", nullptr,
     kSeparadorAntes},
    {"mnuAjudaSuporteTecnico", "mnuAjuda", "&Suporte Técnico", 305, nullptr, nullptr,
     kSeparadorAntes},
    {"mnuAjudaSobre", "mnuAjuda", "&Sobre...", 303, "303", nullptr, kSeparadorAntes},
};

// One row for each toolbar, keyed by the first column. The values are positional and follow the
// member order of BandaDef; two swapped numbers would still compile, so check the columns when
// adding a row. The spelling of the key matters, since some start with "tBar" and others with
// "tbar", and both BandaPorToolbar and the first column of kBotoes depend on it. Each toolbar here
// has at least one button in kBotoes, and each button there names a toolbar listed here.
constexpr BandaDef kBandas[] = {
    {"tBarFile", "", 5295, true, 5295, 6550, 450, 570, false, false},
    {"tbarRedoUndo", "", 1695, true, 1695, 1980, 450, 570, false, false},
    {"tbarItens", "ITENS", 3390, false, 3390, 4140, 450, 570, false, false},
    {"tBarGuiaHazop", "HAZOP", 1605, false, 1600, 1950, 450, 570, true, false},
    {"tBarGuiaPHA", "PHA", 1995, false, 2000, 2550, 450, 570, true, true},
    {"tbarFMEA", "FMEA", 1605, false, 1600, 1950, 450, 570, true, false},
    {"tbarWhatIf", "WHATIF", 570, false, 573, 700, 450, 0, true, false},
    {"tbarGuiasHACCP", "HACCP", 570, false, 1200, 1395, 450, 570, true, false},
    {"tbarGuiasPHAPerigoEEvento", "PHAPERIGOEVENTO", 6000, false, 2500, 3000, 450, 570, true, true},
    {"tBarCusto", "CUSTO", 570, false, 0, 0, 0, 0, false, false},
};

using A = AcaoBotao;

// Each row gives the toolbar, the button's key, its text, its image key, the kind of action and
// the operation code. Only A::Codigo rows have a code; the other actions have 0 and must be told
// apart by the action itself. A key is unique only within its toolbar: "EVENTOS" appears in five
// of them, so a search needs both columns. The image key may differ from the button's key: "NEW"
// shows the image "NEW" in tBarFile but "PERIGOPHA" in tBarGuiaPHA. Codes are those of kItens,
// except 127 and 128, which no menu item has.
constexpr BotaoDef kBotoes[] = {
    {"tBarFile", "New", "Novo", "NEW", A::Codigo, 1},
    {"tBarFile", "Open", "Abrir", "OPEN", A::Codigo, 2},
    {"tBarFile", "Save", "Salvar", "SAVE", A::Codigo, 3},
    {"tBarFile", "Cut", "Recortar", "CUT", A::Codigo, 20},
    {"tBarFile", "Copy", "Copiar", "COPY", A::Codigo, 21},
    {"tBarFile", "Paste", "Colar", "PASTE", A::Codigo, 22},
    {"tBarFile", "Print", "Impressão", "PRINT", A::Codigo, 7},
    {"tBarFile", "MAIL", "Envia o arquivo anexado à uma mensagem de e-mail", "MAIL", A::EnviarEmail,
     0},
    {"tBarFile", "TreeView", "Exibir/Ocultar a Estrutura de Estudo", "TREEVIEW", A::Estrutura, 0},
    {"tBarFile", "Search", "Localizar", "FIND", A::Codigo, 25},
    {"tbarRedoUndo", "UNDO", "Voltar", "UNDO", A::Voltar, 0},
    {"tbarRedoUndo", "REDO", "Avançar", "REDO", A::Avancar, 0},
    {"tbarRedoUndo", "ANALISECUSTO", "Análise de Custo", "ANALISECUSTO", A::Codigo, 167},
    {"tbarItens", "MEMBROS", "Membros do Setor", "MEMBROS", A::Codigo, 83},
    {"tbarItens", "CLASSIFICACAO", "Classificação de Risco", "CLASSIFICACAO", A::Codigo, 82},
    {"tbarItens", "NOVO", "Novo Item", "NOVO", A::Codigo, 96},
    {"tbarItens", "REMOVER", "Remover Item", "REMOVER", A::Codigo, 98},
    {"tbarItens", "REMANEJAR", "Remanejar Itens", "REMANEJAR", A::Codigo, 105},
    {"tbarItens", "CONTEUDO", "Conteúdo da Revisão", "CONTEUDO1", A::Codigo, 106},
    {"tBarGuiaHazop", "GUIAS", "Desvio / Perigo", "GUIAS", A::Codigo, 99},
    {"tBarGuiaHazop", "CAUSAS", "Causas", "CAUSAS", A::Codigo, 100},
    {"tBarGuiaHazop", "EVENTOS", "Eventos / Consequências", "EVENTOS", A::Codigo, 101},
    {"tBarGuiaPHA", "FATORES", "Fatores", "FATORES", A::Codigo, 94},
    {"tBarGuiaPHA", "NEW", "Perigo / Evento", "PERIGOPHA", A::Codigo, 102},
    {"tBarGuiaPHA", "CAUSAS", "Causas", "CAUSAS", A::Codigo, 103},
    {"tBarGuiaPHA", "EVENTOS", "Consequências", "EVENTOS", A::Codigo, 104},
    {"tbarFMEA", "MODOS", "Modos de Falha", "MODOS", A::ModosFalha, 0},
    {"tbarFMEA", "CATFALHA", "Categorias de Falha", "CATEGORIA", A::CategoriaFalha, 0},
    {"tbarFMEA", "EVENTOS", "Eventos / Efeitos / Conseqüências", "EVENTOS", A::Codigo, 126},
    {"tbarWhatIf", "EVENTOS", "Eventos / Conseqüências", "EVENTOS", A::Codigo, 120},
    {"tbarGuiasHACCP", "PCC", "Ponto Crítico de Controle", "PCC", A::Codigo, 116},
    {"tbarGuiasHACCP", "PERIGOS", "Perigo", "PERIGOHACCP", A::Codigo, 118},
    {"tbarGuiasPHAPerigoEEvento", "FATORES", "Fatores", "FATORES", A::Codigo, 94},
    {"tbarGuiasPHAPerigoEEvento", "PERIGO", "Perigo", "PERIGOSPHA", A::Codigo, 127},
    {"tbarGuiasPHAPerigoEEvento", "EVENTO", "Evento", "EVENTOSPHA", A::Codigo, 128},
    {"tbarGuiasPHAPerigoEEvento", "CAUSAS", "Causas", "CAUSAS", A::Codigo, 103},
    {"tbarGuiasPHAPerigoEEvento", "EVENTOS", "Consequências", "EVENTOS", A::Codigo, 104},
    {"tBarCusto", "NOVO", "Novo", "NOVO", A::CustoNovo, 0},
    {"tBarCusto", "REMOVER", "Remover", "REMOVER", A::CustoRemover, 0},
};

// The third entry is a separator: its text is "-" and its key is null, so a reader must test for
// null before comparing keys. The last two keys both duplicate the last item and are easy to mix
// up: "NOVOCOPIA" takes the whole content, "NOVOITEM" only the description.
constexpr EntradaMenuDef kNovoItem[] = {
    {"Inserir Novo Item", "NOVO"},
    {"Inserir Novo Item em determinada posição", "NOVOPOSICAO"},
    {"-", nullptr},
    {"Duplicar último Item (Todo o conteúdo)", "NOVOCOPIA"},
    {"Duplicar último Item (Apenas a descrição)", "NOVOITEM"},
};

// Holds the image key of every button in kBotoes, so a button with a new image needs its key added
// here too. The list is not sorted to the end ("CLOSE" comes after "UNDO"), so it can't be
// searched by halves. "CONTEUDO" and "CONTEUDO1" are two different keys, and the buttons use the
// second. ChaveImagem32 starts from this same list: a key added here counts as a 32-pixel one as
// well unless it is also excluded there.
constexpr const char* kImagens24[] = {
    "CATEGORIA", "CAUSAS",     "CLASSIFICACAO", "CONTEUDO1", "COPY",         "CUT",
    "EVENTOS",   "EVENTOSPHA", "EXIT",          "FATORES",   "FIND",         "GUIAS",
    "MAIL",      "MEMBROS",    "MODOS",         "NEW",       "NOVO",         "OPEN",
    "PASTE",     "PCC",        "PERIGOHACCP",   "PERIGOPHA", "PERIGOSPHA",   "PRINT",
    "REDO",      "REMANEJAR",  "REMOVER",       "SAVE",      "SAVEAS",       "TREEVIEW",
    "UNDO",      "CLOSE",      "CONTEUDO",      "OPENICO",   "ANALISECUSTO",
};

// Pairs a number with the text of one state an item can have in a revision: new, altered or
// excluded. The rows reach the caller in this order.
constexpr LegendaDef kLegenda[] = {
    {12648384, "Novo Item"},
    {12648447, "Conteúdo Alterado"},
    {12632319, "Item Excluído"},
};

} // namespace

// The span looks straight at the constant table, which lasts as long as the program, so callers
// may keep it and pointers to its rows. Rows come in table order, hidden and disabled ones
// included: the caller has to apply the flags.
std::span<const ItemMenuDef> ItensMenuPrincipal() {
    return kItens;
}

// Compares the whole name, case included, and returns the first match, so a second row with the
// same name would never be found. "mnuEstudoSumario" gives the row with code 81. A name must be
// written as the table has it, for instance "mnuFerramaentasAnaliseCusto". The pointer leads into
// the table and must not be freed; nome itself must not be null, because strcmp reads it.
const ItemMenuDef* ItemMenuPorNome(const char* nome) {
    for (const ItemMenuDef& item : kItens)
        if (std::strcmp(item.nome, nome) == 0)
            return &item;
    // An unknown name is an ordinary result here, so the caller must test the pointer before using
    // it.
    return nullptr;
}

// Gives the toolbars in table order, beginning with tBarFile and ending with tBarCusto. Like the
// other spans here, it views static data and copies nothing.
std::span<const BandaDef> BandasPrincipais() {
    return kBandas;
}

// Works as ItemMenuPorNome does, on the toolbar's key. Case counts: "tbarItens" finds its row,
// while "tBarItens" gives null. The first column of a kBotoes row can be passed as it is, since
// both tables spell the keys alike. toolbar must not be null.
const BandaDef* BandaPorToolbar(const char* toolbar) {
    for (const BandaDef& banda : kBandas)
        if (std::strcmp(banda.toolbar, toolbar) == 0)
            return &banda;
    // Reached only after all rows were compared without a match.
    return nullptr;
}

// Returns the buttons of all the toolbars in one sequence. The rows of one toolbar stand together
// and in order, so a caller can pick those whose first column matches and keep their order, or
// start a new toolbar whenever that column changes. A new row belongs inside its toolbar's group.
std::span<const BotaoDef> BotoesBandas() {
    return kBotoes;
}

// The separator is part of the span, so its size is 5 although only four entries can be chosen.
std::span<const EntradaMenuDef> EntradasNovoItem() {
    return kNovoItem;
}

// Returns the full list, including the three keys that ChaveImagem32 refuses. Code that loads
// 32-pixel images from this span has to ask ChaveImagem32 about each key first.
std::span<const char* const> ChavesImagens24() {
    return kImagens24;
}

// Tells whether a key has a 32-pixel image: it must be in kImagens24 and not be one of the three
// exceptions. "CONTEUDO1" gives true, "CONTEUDO" false, and a key in neither list false. All the
// image keys used in kBotoes give true. chave must not be null.
bool ChaveImagem32(const char* chave) {
    // These three keys are in kImagens24 as well, so they have to be refused before the search
    // below; with the loops swapped, "CLOSE" would give true.
    for (const char* fora : {"CLOSE", "CONTEUDO", "OPENICO"})
        if (std::strcmp(chave, fora) == 0)
            return false;
    // Searching the 24-pixel list avoids a second table that would have to be kept in step with
    // it: of its 35 keys, 32 remain for this size.
    for (const char* c : kImagens24)
        if (std::strcmp(c, chave) == 0)
            return true;
    // A mistyped key ends here and looks the same to the caller as one of the three exceptions.
    return false;
}

// Gives the three legend rows in the order in which the table has them; a row added to kLegenda
// reaches the callers without a change here, because the span takes its size from the array.
std::span<const LegendaDef> LegendaRevisao() {
    return kLegenda;
}
