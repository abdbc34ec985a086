#!/usr/bin/env bash
# Walks the report road as a user would, on a virtual display, over the PHA study the PHA road
# leaves (made first when $ZUVKEL_TRY_DIR holds none): the print dialog with the shipped print
# template loaded; the margins dialog (a negative margin refused, the sample, saved); the header
# and footer editor (the logo-size dialog's arrows saved, a slot changed, the sample, saved);
# the cover editor (a text typed, the area format dialog's alignment, the sample, saved); the
# printed-columns editor of the worksheet section (every column ticked with a width, the
# sample, saved, opened again); then the report itself, paged through. What the study holds
# afterwards is read back and checked. With ZUVKEL_KEEP_OUTPUT set, a screenshot of each window
# is kept there.
#   ZUVKEL_DISPLAY=:52 scripts/try-report-road.sh
# Clicks go to places measured on a 1600x1000 screen with the Fusion style and the Liberation
# fonts. Without a window manager a window asking to open maximised keeps its own size, so the
# script gives the preview the whole screen as one would. Not run by the tests: a virtual
# display's timing is not something a test should depend on.
set -euo pipefail
export ZUVKEL_TRY_DIR=${ZUVKEL_TRY_DIR:-$(mktemp -d)}
if [ ! -f "$ZUVKEL_TRY_DIR/destilacao.pha" ]; then
  "$(dirname "$0")/try-pha-road.sh" >/dev/null
fi
source "$(dirname "$0")/try-road.sh"
n_foto=$(find "$fotos" -maxdepth 1 -name '*.png' | wc -l)
trap '[ "${ZUVKEL_TRY_KEEP:-}" = 1 ] || termina' EXIT

# The preview window, given the whole screen and kept as $1, then closed.
amostra() {
  espera '^Impressão$'
  local id; id=$(xdotool search --onlyvisible --name '^Impressão$' | tail -n 1)
  xdotool windowmove "$id" 0 0 windowsize "$id" 1600 1000
  sleep 1
  foto "$1" >/dev/null
}
fecha_amostra() { tecla Escape; sleep 0.6; }
# Replaces the text of the box at $1,$2.
campo() { clica "$1" "$2"; tecla ctrl+a; xdotool type --delay 150 -- "$3"; sleep 0.3; }

estudo=$trabalho/destilacao.pha
set +o pipefail # the helper's key comes from a pipe cut short on purpose
inicia "$estudo"
set -o pipefail
espera 'ZUV-KEL'
tecla Return
espera 'destilacao.pha'
xdotool windowsize "$(xdotool search --onlyvisible --name 'destilacao.pha' | head -n 1)" 1600 1000
sleep 1
if [ "$(xdotool search --onlyvisible --name '.' | wc -l)" -gt 1 ]; then tecla Return; sleep 1; fi

# --- the print dialog and its template --------------------------------------------------------
clica 48 8; tecla i                              # Arquivo, Imprimir
espera 'ZUV - KEL' sem-configuracao-de-impressao
clica 988 486
espera 'Configuração de Impressão' impressao
clica 540 367; clica 640 388                     # Modelos, Carregar um modelo de impressão
espera 'Modelos de Impressão' modelos
clica 741 433; sleep 2
foto secoes >/dev/null

# --- margins ----------------------------------------------------------------------------------
clica 886 367                                    # Margens
espera '^Margens$' margens
campo 832 325 '3,0'                              # Margem Superior
campo 832 385 '-1'                               # Margem Esquerda
clica 851 513                                    # Salvar
espera 'ZUV - KEL' margem-negativa
clica 885 406
campo 832 385 '2'
clica 622 513                                    # Visualizar
amostra margens-amostra
fecha_amostra
clica 851 513                                    # Salvar

# --- header and footer, logo size ---------------------------------------------------------------
clica 997 367                                    # Cabeçalhos e Rodapés
espera 'Cabeçalho e Rodapé' cabecalho-rodape
clica 674 348                                    # the first header slot's button: its logo
espera 'Configuração do Logotipo' logotipo
clica 776 392; clica 814 445                     # height and width arrows up
foto logotipo-setas >/dev/null
clica 775 517                                    # Salvar
clica 775 322; sleep 0.6                         # the middle header slot
foto cabecalho-conteudos >/dev/null
clica 750 279                                    # Planta / Projeto
clica 985 564                                    # Visualizar
amostra cabecalho-amostra
fecha_amostra
clica 868 564; sleep 1                           # Salvar: the dialog stays
foto cabecalho-salvo >/dev/null
clica 925 564                                    # Fechar

# --- the cover ----------------------------------------------------------------------------------
clica 522 414; clica 707 367                     # Capa, Editar Seção
espera '^Capa$' capa
clica 755 457
escreve 'Refinaria São José - emissão para comentários'
clica 919 304                                    # the first area's format
espera 'Formatação' formato
clica 795 375; sleep 0.6                         # Alinhamento's list
foto formato-alinhamentos >/dev/null
clica 783 572                                    # Esquerda - Superior
foto formato-escolhido >/dev/null
clica 812 547                                    # Salvar
clica 904 538                                    # Visualizar
amostra capa-amostra
fecha_amostra
clica 781 538; sleep 1                           # Salvar

# --- the printed columns of the worksheet section -------------------------------------------------
clica 555 469; clica 707 367                     # Análise Preliminar de Perigo, Editar Seção
espera 'Planilha de Itens' colunas
larguras=(1 5 '4,5' '4,5' '1,2' '1,2' '1,2' 5)
y=244
for largura in "${larguras[@]}"; do
  clica 581 "$y"                                 # ticked
  clica 700 "$y"; campo 599 495 "$largura"
  y=$((y + 14))
done
foto colunas-marcadas >/dev/null
clica 950 615                                    # Visualizar
amostra colunas-amostra
fecha_amostra
clica 820 615; sleep 1                           # Salvar
clica 555 469; clica 707 367
espera 'Planilha de Itens' colunas-reabertas
clica 882 615                                    # Fechar

# --- the report -----------------------------------------------------------------------------------
clica 865 610                                    # Imprimir
sleep 4
amostra relatorio-p1
for p in 2 3 4 5; do
  tecla Next; sleep 0.8
  foto "relatorio-p$p" >/dev/null
done
fecha_amostra
clica 1037 610                                   # Fechar

# --- what the study holds -------------------------------------------------------------------------
falhas=0
confere() {
  local obtido; obtido=$(le "$estudo" "$2")
  [ "$obtido" = "$3" ] || { echo "$1: got '$obtido', expected '$3'" >&2; falhas=1; }
}
confere margens "select group_concat(prcp_tamanho, ' ') from (select * from Print_ConfigurePagina
  order by prcp_pkey)" '3.0 2.5 2.0 2.5'
confere logotipos "select group_concat(prcl_Largura || 'x' || prcl_Altura, ' ') from
  (select * from Print_ConfigureLogotipo order by prcl_pkey)" '4.0x2.5 3.0x1.5'
confere cabecalho "select prcr_tipo_fkey from Print_CabecalhoRodape where prcr_posicao = '02'" \
  prcr0003
confere capa "select prco_value from print_configure where prco_pkey like '%prin00010103'" \
  'Refinaria São José - emissão para comentários'
confere alinhamento "select prcf_FontAlin from print_configureFont
  where prcf_pkey like '%prin00010101'" 9
confere colunas "select group_concat(prco_tama || ':' || prco_imprime, ' ') from
  (select * from print_colunas order by prco_pkey)" \
  '1.0:1 5.0:1 4.5:1 4.5:1 1.2:1 1.2:1 1.2:1 5.0:1'
echo "screenshots in $fotos"
exit $falhas
