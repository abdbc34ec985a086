#!/usr/bin/env bash
# Walks the section editors of the report as a user would, on a virtual display, over the HAZOP
# study the HAZOP road leaves (made first when $ZUVKEL_TRY_DIR holds none): the print dialog
# without a configuration, the summary, index, face-sheet and results sections added; the
# summary and index editors (texts typed, the sample, saved); the face-sheet editor (a negative
# width refused by name, widths typed, the sample in landscape, saved); the results-sheet editor
# (the description, every column ticked with a width, the sample, saved). What the study holds
# afterwards is read back and checked. With ZUVKEL_KEEP_OUTPUT set, a screenshot of each window
# is kept there.
#   ZUVKEL_DISPLAY=:42 scripts/try-editors-road.sh
# Clicks go to places measured on a 1600x1000 screen with the Fusion style and the Liberation
# fonts. Not run by the tests: a virtual display's timing is not something a test should
# depend on.
set -euo pipefail
export ZUVKEL_TRY_DIR=${ZUVKEL_TRY_DIR:-$(mktemp -d)}
if [ ! -f "$ZUVKEL_TRY_DIR/linha_reator_v2.zuv" ]; then
  "$(dirname "$0")/try-hazop-road.sh" >/dev/null
fi
source "$(dirname "$0")/try-road.sh"
n_foto=$(find "$fotos" -maxdepth 1 -name '*.png' | wc -l)
trap '[ "${ZUVKEL_TRY_KEEP:-}" = 1 ] || termina' EXIT

# Titles are matched without their accents, which the window search does not take.
# The preview window, given the whole screen and kept as $1, then closed.
amostra() {
  espera '^Impress'
  local id; id=$(xdotool search --onlyvisible --name '^Impress' | tail -n 1)
  xdotool windowmove "$id" 0 0 windowsize "$id" 1600 1000
  sleep 1.5
  foto "$1" >/dev/null
  tecla Escape; sleep 1
}
# Opens the editor of the section listed at height $1.
edita() { clica 530 "$1"; clica 707 367; }

estudo=$trabalho/linha_reator_v2.zuv
set +o pipefail # the helper's key comes from a pipe cut short on purpose
inicia "$estudo"
set -o pipefail
espera 'Atribui' senha
digita 'Senha123'; clica 826 473                 # the study's password, Ok
espera 'linha_reator_v2.zuv'
xdotool windowsize "$(xdotool search --onlyvisible --name 'linha_reator_v2' | head -n 1)" 1600 1000
sleep 1
clica 1058 635                                   # the welcome window's Ok

# --- the print dialog and its sections -----------------------------------------------------------
clica 48 8; tecla i                              # Arquivo, Imprimir
espera 'ZUV - KEL' sem-configuracao-de-impressao
clica 988 486
espera 'de Impress' impressao
for y in 351 365 379 407; do                     # Sumário, Índice, Folha de Rosto, Medidas
  clica 617 367                                  # Nova Seção
  espera 'Adicionar Se'
  clica 665 "$y"; clica 807 549; sleep 1.5       # Salvar
done
foto secoes >/dev/null

# --- summary --------------------------------------------------------------------------------------
edita 413
espera '^Sum' sumario
clica 763 329; escreve 'Sumário do Estudo'
clica 763 389; escreve 'Emissão para comentários'
clica 867 507                                    # Visualizar
amostra sumario-amostra
clica 744 507                                    # Salvar

# --- index ------------------------------------------------------------------------------------------
edita 427
espera 'ndice' indice
clica 523 285; digita 'Indice'
clica 523 314; escreve 'Capítulo'
clica 769 314; escreve 'Página'
clica 523 364; digita 'Anexos'
clica 523 414; escreve 'Controle de Revisões'
clica 1114 551                                   # Visualizar
amostra indice-amostra
clica 991 551                                    # Salvar

# --- face sheet -------------------------------------------------------------------------------------
edita 441
espera 'Folha de Rosto' folha-rosto
clica 766 270; digita 'FOLHA DE ROSTO'
for campo in '551 306 Empresa' '551 343 Planta' '551 380 Setor' '551 417 Documentos' \
  '551 454 Equipe' '673 454 Nome' '759 454 Cargo' '551 520 Data'; do
  read -r x y texto <<<"$campo"
  clica "$x" "$y"; digita "$texto"
done
clica 662 482; xdotool type --delay 80 -- '-1'   # the member column's width
clica 917 611                                    # Salvar
espera 'ZUV - KEL' largura-recusada
clica 968 405
clica 662 482; tecla ctrl+a; digita '4,5'
clica 749 482; digita '3'
clica 1039 611                                   # Visualizar
amostra folha-rosto-amostra
clica 972 611                                    # Fechar: Salvar keeps the editor open

# --- results sheet ----------------------------------------------------------------------------------
edita 469
espera 'Planilha de Resultados' resultados
clica 763 234; digita 'Medidas Adicionais'
larguras=(2 '6,5' 9 4 3)                        # the follow-up pair too
i=0
for y in 338 352 366 380 394; do
  clica 568 "$y"; clica 645 "$y"                 # ticked, selected
  clica 972 323; tecla ctrl+a; digita "${larguras[$i]}"
  i=$((i + 1))
done
foto resultados-marcados >/dev/null
clica 962 609                                    # Visualizar
amostra resultados-amostra
clica 839 609; sleep 1                           # Salvar
clica 1037 610                                   # the print dialog's Fechar

# --- what the study holds ---------------------------------------------------------------------------
falhas=0
area() { echo "select prco_value from print_configure where prco_pkey like '%$1'"; }
confere_estudo sumario "$(area prin00020101)" 'Sumário do Estudo'
confere_estudo indice "$(area prin00030106)" 'Controle de Revisões'
confere_estudo folha-rosto "$(area prin00080101)" 'FOLHA DE ROSTO'
confere_estudo largura "select group_concat(prco_value, ' ') from (select prco_value from
  print_configure where prco_pkey like '%prin000801%' and prco_area in ('14', '15')
  order by prco_pkey)" '4,5 3'
confere_estudo resultados "select group_concat(prcr_tama || ':' || prcr_imprime, ' ') from
  (select * from print_ColunasResultados order by prcr_pkey)" '2.0:1 6.5:1 9.0:1 4.0:1 3.0:1'
confere_estudo descricao "$(area prin00050104)" 'Medidas Adicionais'
echo "screenshots in $fotos"
exit $falhas
