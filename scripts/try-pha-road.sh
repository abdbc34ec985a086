#!/usr/bin/env bash
# Walks the PHA road as a user would, on a virtual display: a PHA study made through the chooser
# and the wizard (the built-in template's fields with frequency, severity and risk; the shipped
# guide template with one more cause kept as a new template; the shipped factor template with
# one more factor kept as a new template), its first sector with a team member, two items (the
# first one's hazard built from two guide entries in the picker, its factors marked in the
# checklist a hazard click opens; frequency and severity picked, the risk following), a save,
# the study-guide viewer, the checklist from the menu, the guide-template and factor-template
# editors, the results sheet, the study closed and opened again. The saved study is then read
# back and checked. With ZUVKEL_KEEP_OUTPUT set, a screenshot of each window is kept there.
#   ZUVKEL_DISPLAY=:52 scripts/try-pha-road.sh
# Leaves the study in $ZUVKEL_TRY_DIR (a fresh folder when unset) as destilacao.pha, with the
# key of that folder, to be opened again by hand; ZUVKEL_TRY_KEEP=1 leaves the program running. Clicks go to places measured on a 1600x1000 screen with the Fusion style
# and the Liberation fonts. Not run by the tests: a virtual display's timing is not something a
# test should depend on.
set -euo pipefail
source "$(dirname "$0")/try-road.sh"
trap '[ "${ZUVKEL_TRY_KEEP:-}" = 1 ] || termina' EXIT

proximo() { clica 1118 829; sleep 1; } # the wizard's "Próximo"
# Picks the $1-th entry of the open list.
escolhe() {
  tecla Home
  for _ in $(seq 2 "$1"); do tecla Down; done
  tecla Return
}
# Opens the list of a worksheet combo cell: clicks select the cell and show its combo (how many
# depends on the editor left open before), Alt+Down drops it; done when the list is on screen.
visiveis() { xdotool search --onlyvisible --class zuv-kel 2>/dev/null | wc -l; }
lista() {
  local antes; antes=$(visiveis)
  clica "$1" "$2"; sleep 0.8
  for _ in 1 2 3 4; do
    clica "$1" "$2"; sleep 0.8
    [ "$(visiveis)" -le "$antes" ] || return 0
    tecla alt+Down; sleep 0.8
    [ "$(visiveis)" -le "$antes" ] || return 0
  done
  echo "no list at $1,$2" >&2; return 1
}

estudo=$trabalho/destilacao.pha
rm -f "$estudo"
comeca

# --- the wizard -------------------------------------------------------------------------------
clica 32 8; tecla n                              # Arquivo, Novo Estudo
espera 'Dados do Usu' aviso-dados-usuario; tecla alt+o
espera 'Selecione uma metodologia' metodologias; tecla alt+p
espera 'Assistente' apresentacao; tecla Return
escreve 'Refinaria São José'; tecla Return
escreve 'Unidade de destilação - análise preliminar'
foto dados-do-estudo >/dev/null
tecla alt+p
tecla Down                                       # the built-in PHA field template
for y in 372 386 400; do clica 452 "$y"; done    # freq., sev., risk
foto campos >/dev/null
tecla alt+p; sleep 1
clica 820 232; clica 820 232; sleep 1            # the shipped guide template
foto guias >/dev/null
clica 701 262                                    # Causas
clica 1022 785                                   # Adicionar
espera 'Nova Causa'
escreve 'Erro de operação na drenagem'
foto nova-causa >/dev/null
clica 865 533
proximo
espera 'Confirmar' guias-alteradas
clica 599 487; clica 872 552                     # Criar um novo modelo, Ok
espera 'Novo Modelo'
escreve 'Guias da destilação'
foto novo-modelo-guias >/dev/null
clica 844 533; sleep 1
for pagina in categorias frequencia severidade risco matriz; do
  foto "$pagina" >/dev/null
  proximo
done
clica 820 232; clica 820 232; sleep 1            # the shipped factor template
foto fatores >/dev/null
clica 1022 759                                   # Adicionar
espera 'Novo Fator'
escreve 'Segurança de processo'
clica 865 533
proximo
espera 'Confirmar' fatores-alterados
clica 599 487; clica 872 552
espera 'Novo Modelo'
escreve 'Fatores da destilação'
clica 844 533; sleep 1
foto salvar >/dev/null
proximo
espera 'Salvar como' salvar-como
xdotool type --delay 40 "${estudo%.pha}"; tecla Return

# --- the sector -------------------------------------------------------------------------------
primeiro_setor 'Torre de destilação T-101' 'P&ID-201' 'Luís Antônio Peçanha' 'Engenheiro de processos'
espera 'destilacao.pha' estudo

# --- the worksheet ----------------------------------------------------------------------------
clica 160 218                                    # Dados do Estudo
espera 'Dados do Estudo' planilha
clica 556 41; sleep 1                            # new item
clica 499 160; escreve 'Furo por corrosão'
clica 766 160; escreve 'Incêndio em poça'       # past the detection
lista 849 160
foto frequencias >/dev/null
escolhe 3                                        # F3
lista 888 160
escolhe 3                                        # S3: R3 from the matrix
abre 'Fatores Estudados' 366 156                  # the hazard cell: the factors checklist
espera 'Fatores Estudados' checklist
clica 620 369; clica 620 397                     # Manutenção, Operação
foto checklist-marcado >/dev/null
clica 852 602                                    # Ok
clica 270 8; clica 324 211; clica 470 280; clica 840 280 # Estudo, Dados, PHA, Inserir Guias
espera 'Guias para PHA' picker
duplo 811 283; duplo 776 297                     # two entries
foto picker-duas-entradas >/dev/null
clica 828 682                                    # Inserir
sleep 0.5
# The cell's editor is open again after the picker, at the end of the picked text: typing goes on.
escreve 'Vazamento de vapor'
foto primeiro-item >/dev/null
clica 380 150; clica 1000 600                    # another cell, then outside: the text commits
# S3's Enter on the last row went on into a second item; the keys take its hazard cell (a
# click there opens the factors).
tecla Down; tecla Left
escreve 'Sobrepressão na torre'
clica 499 292; escreve 'Falha no controle de pressão'
clica 766 292; escreve 'Ruptura do vaso'
lista 849 292
escolhe 1                                        # F1
lista 888 292
escolhe 4                                        # S4: R2
clica 1000 600
foto dois-itens >/dev/null
clica 89 41; sleep 2                             # save
foto salvo >/dev/null

# --- the PHA windows --------------------------------------------------------------------------
clica 270 8; clica 285 141; clica 504 163        # Estudo, PHA, Causas
espera 'Guias Presentes no Estudo'
clica 76 60                                      # an entry shows in full below
foto visor-causas >/dev/null
clica 350 362                                    # Ok
clica 270 8; clica 285 141; clica 504 209        # Estudo, PHA, Fatores
espera 'Fatores Estudados' checklist-pelo-menu
clica 940 602
clica 342 8; clica 345 119; clica 633 119        # Ferramentas, PHA, Perigos / Eventos
espera 'Guias para PHA' editor-guias
clica 257 51; clica 90 73                        # the new template
clica 657 125                                    # Inserir
espera 'Novo Perigo'
escreve 'Explosão na coluna'
clica 865 533
clica 582 457                                    # Salvar
espera 'ZUV - KEL' editor-guias-salvo
clica 864 486; clica 668 457                     # OK, Fechar
clica 342 8; clica 345 119; clica 633 255        # Ferramentas, PHA, Fatores
espera 'Cadastro de Fatores' editor-fatores
clica 998 301                                    # Excluir Modelo, none selected
espera 'ZUV - KEL' editor-fatores-nenhum
clica 862 446
clica 688 301; clica 688 301; sleep 0.5          # the shipped factor template
foto editor-fatores-padrao >/dev/null
clica 998 301                                    # Excluir Modelo on a default template
espera 'ZUV - KEL' editor-fatores-padrao-excluir
clica 928 446; clica 1018 647                    # OK, Fechar
clica 166 253; duplo 166 253                     # the results sheet
espera 'Resultados' resultados

# --- closed and opened again ------------------------------------------------------------------
reabre_planilha 'destilacao.pha'
abre 'Fatores Estudados' 366 292                  # the second item's hazard cell
espera 'Fatores Estudados' checklist-reaberto
clica 940 602

# --- what the study holds ---------------------------------------------------------------------
itens=$(le "$estudo" "select i.item_posicao, e.esco_descri,
  replace(c.itco_descri, char(13) || char(10), ' | ') from Item i
  join ItemConteudo c on c.itco_item_fkey = i.item_pkey
  join EstudoColuna e on e.esco_pkey = c.itco_esco_fkey order by 1, e.esco_sequen")
fatores=$(le "$estudo" "select f.fato_descri from SetorFatores s join Fatores f
  on f.fato_pkey = s.sefa_fato_fkey where s.sefa_checked <> 0 order by 1")
echo "$itens"
echo "factors marked: $fatores"
falhas=0
for esperado in \
  '001|Perigo / Evento Indesejável|Grande liberação de produto inflamável |  | Liberação de produto tóxico |  | Vazamento de vapor' \
  '001|Causas|Furo por corrosão' '001|Freq.|F3' '001|Sev.|S3' '001|Risco|R3' \
  '002|Perigo / Evento Indesejável|Sobrepressão na torre' '002|Freq.|F1' '002|Risco|R2'; do
  grep -qxF "$esperado" <<<"$itens" || { echo "missing: $esperado" >&2; falhas=1; }
done
[ "$fatores" = $'Manutenção\nOperação' ] || { echo "factors: $fatores" >&2; falhas=1; }
[ "$(le "$estudo" "select count(*) from Fatores where fato_descri = 'Segurança de processo'")" = 1 ] ||
  { echo "the added factor is not in the study" >&2; falhas=1; }
echo "screenshots in $fotos"
exit $falhas
