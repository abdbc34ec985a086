#!/usr/bin/env bash
# Walks the report road as a user would, on a virtual display. The study is made first through
# the wizard (HAZOP tradicional with the shipped templates): a logo and report number in its
# identification, two sectors with an item each, revision 0 closed, and in revision 1 the first
# sector's item changed and a new one added, so the worksheet carries the revision colours.
# Then the print dialog: the shipped print template loaded; the new-section dialog (a second
# cover refused; a custom section with a picture and the study's risk levels, previewed, saved,
# listed in blue and moved up); the annex list (two annexes, one moved, the delete question
# answered No); the current settings kept as a new print template; margins (a negative one
# refused, the sample, saved); header and footer with the logo-size dialog; the cover with the
# area format dialog; the worksheet's printed columns; the report previewed page by page with
# revision control, and exported to PDF, Word, RTF and both HTML forms, revision 0 (superseded)
# to PDF as well. The exported files are read back (pdftotext, pdfimages, the .docx XML,
# LibreOffice for RTF and HTML) and what the study holds is checked.
#   ZUVKEL_DISPLAY=:52 ZUVKEL_KEEP_OUTPUT=/tmp/fotos scripts/try-report-road.sh
# The exported files stay in $ZUVKEL_TRY_DIR (a fresh folder when unset), and are copied to
# ZUVKEL_KEEP_OUTPUT with a screenshot of each window when it is set. Clicks go to places
# measured on a 1600x1000 screen with the Fusion style and the Liberation fonts; windows are
# found by ASCII parts of their titles. Without a window manager a window asking to open
# maximised keeps its own size, so the script sizes the preview and the text editor as one
# would. Not run by the tests: a virtual display's timing is not something a test should
# depend on.
set -euo pipefail
source "$(dirname "$0")/try-road.sh"
trap '[ "${ZUVKEL_TRY_KEEP:-}" = 1 ] || termina' EXIT

estudo=$trabalho/relatorio.zuv
rm -f "$estudo"
menu() { clica "$1" 8; sleep 0.4; }
# Gives the window titled $1 the place and size $2 $3 $4 $5.
posiciona() {
  local id; id=$(xdotool search --onlyvisible --name "$1" | tail -n 1)
  xdotool windowmove "$id" "$2" "$3" windowsize "$id" "$4" "$5"
  sleep 0.8
}
# The preview window, given the whole screen and kept as $1, then closed.
amostra() {
  espera '^Impress'
  posiciona '^Impress' 0 0 1600 1000
  foto "$1" >/dev/null
}
fecha_amostra() { tecla Escape; sleep 0.6; }
# Replaces the text of the box at $1,$2.
campo() { clica "$1" "$2"; tecla End shift+Home; xdotool type --delay 150 -- "$3"; sleep 0.3; }

convert -size 300x150 xc:'#1f4e79' -font Liberation-Sans -fill white -pointsize 60 -annotate +40+100 PSJ \
  "$trabalho/logo.jpg"
convert -size 240x120 xc:'#c0392b' -font Liberation-Sans -fill white -pointsize 36 -annotate +20+75 R-101 \
  "$trabalho/figura.png"

# --- the study, through the wizard --------------------------------------------------------------
set +o pipefail # the helper's key comes from a pipe cut short on purpose
inicia >/dev/null
set -o pipefail
espera 'ZUV-KEL'
tecla alt+o                                      # the start-up window
espera '^ZUV-KEL$'
xdotool windowsize "$(xdotool search --onlyvisible --name '^ZUV-KEL$' | head -n 1)" 1600 1000
sleep 2
if [ "$(xdotool search --onlyvisible --name '.' | wc -l)" -gt 1 ]; then clica 1059 635; fi
menu 32; tecla n                                 # Arquivo, Novo Estudo
espera 'Dados do Usu'; tecla alt+o
espera 'Selecione uma metodologia'
em 'Selecione' 139 37                            # HAZOP tradicional
A='Assistente de Cria'
espera "$A"
em "$A" 690 689
espera "$A"
em "$A" 396 90; escreve 'Petroquímica São João'
em "$A" 396 118; escreve 'Unidade de destilação'
foto assistente-dados >/dev/null
em "$A" 690 689
em "$A" 354 91; tecla Down; tecla Return         # the shipped field template
for y in 161 175 245 259 273; do em "$A" 33 $y; done # parameter, guide word, the risk fields
em "$A" 690 689
em "$A" 396 91; tecla Down; tecla Return         # the shipped guide template
em "$A" 690 689
em "$A" 272 276; tecla ctrl+a; digita 3          # three categories
for _ in frequencia severidade risco; do em "$A" 690 689; sleep 0.5; done
em "$A" 690 689
riscos=(1 1 2 1 2 3 2 3 3)
i=0
for y in 346 389 432; do
  for x in 349 392 435; do
    em "$A" $x $y # one click opens the cell's list; Down picks R1, R2 or R3
    for _ in $(seq "${riscos[$i]}"); do xdotool key Down; done
    i=$((i + 1))
  done
done
em "$A" 305 303
foto assistente-matriz >/dev/null
em "$A" 690 689
em "$A" 690 689
espera 'Salvar como'
digita "${estudo%.zuv}"; tecla Return

S='^Setor$'
espera "$S" setor
em "$S" 416 65; escreve 'Reator R-101 e linha de alimentação'
em "$S" 263 93; digita 'P&ID-101 rev. B'
em "$S" 560 180
espera 'Novo Membro'
escreve 'João Conceição'; tecla Tab; digita 'Engenheiro de processos'; tecla alt+o
sleep 0.5
foto setor-equipe >/dev/null
em "$S" 486 502                                  # Salvar
espera 'relatorio.zuv'
xdotool windowsize "$(xdotool search --onlyvisible --name 'relatorio.zuv' | head -n 1)" 1600 1000
sleep 1
clica 160 218                                    # Dados do Estudo
espera 'Dados do Estudo'
clica 556 41                                     # new item
clica 765 156                                    # Desvio: the deviation wizard
espera 'Desvio / Perigo'
clica 694 466; clica 966 662                     # Pressão
clica 700 447; clica 966 662                     # Mais
clica 966 662
clica 898 165; escreve 'Falha da válvula de controle PCV-101'
clica 1262 165; tecla Down; tecla Down; tecla Down # F3
clica 1325 165; tecla Down; tecla Down           # S2
clica 1031 165; escreve 'Sobrepressão no reator'
clica 800 500
foto planilha-setor-1 >/dev/null
clica 90 41; sleep 1.5                           # Salvar
menu 270; clica 305 165                          # Estudo, Novo Setor
espera "$S"
em "$S" 416 65; escreve 'Tanque de carga T-102'
em "$S" 263 93; digita 'P&ID-102'
em "$S" 486 502; sleep 2
clica 160 235                                    # its Dados do Estudo
sleep 1.5
clica 556 41; sleep 0.5
clica 898 165; escreve 'Transbordamento na carga'
clica 1031 165; escreve 'Derramamento de nafta no dique'
clica 1262 165; tecla Down                       # F1
clica 1325 165; tecla Down; tecla Down; tecla Down # S3
clica 800 500
foto planilha-setor-2 >/dev/null
clica 90 41; sleep 1.5
menu 270; clica 310 28; clica 530 28             # Estudo, Informações, Identificação
I='Identifica.*o do Estudo'
espera "$I"
em "$I" 297 98; digita 'RT-2026-07'              # Nº de Relatório
em "$I" 323 327                                  # the logo
espera '^Abrir$'
digita "$trabalho/logo.jpg"; tecla Return; sleep 1
foto identificacao-logotipo >/dev/null
em "$I" 322 432; sleep 1                         # Salvar
menu 270; clica 297 118; clica 517 163           # Estudo, Revisão, Fechar Revisão Atual
espera 'ZUV - KEL'
clica 897 488                                    # Sim
espera 'Data de encerramento'
clica 891 513; sleep 1.5
menu 270; clica 297 118; clica 495 141           # Nova Revisão
sleep 2
clica 60 180; clica 150 218                      # the first sector's worksheet
espera 'Dados do Estudo'
sleep 1
clica 1031 165; tecla End; escreve ' e ruptura'  # changed
clica 1325 165; tecla Up                         # S1
clica 800 500
clica 556 41; sleep 1.5                          # new in revision 1
# A new HAZOP item below another asks "Existem mais parâmetros e/ou palavras-guia para o item
# anterior ?"; Esc answers Não. Each cell is then given a second to open its own editor.
tecla Escape
clica 898 200; sleep 1; escreve 'Bloqueio da linha de saída'
clica 1031 200; sleep 1; escreve 'Aumento de pressão'
clica 800 500
foto planilha-revisao-1 >/dev/null
clica 90 41; sleep 1.5

# --- the print dialog and its template --------------------------------------------------------
menu 50; tecla i                                 # Arquivo, Imprimir
espera 'ZUV - KEL' sem-configuracao-de-impressao
clica 988 486
P='Configura.*o de Impress'
espera "$P" impressao
clica 540 367; clica 640 388                     # Modelos, Carregar um modelo de impressão
espera 'Modelos de Impress' modelos
clica 825 485; tecla Return                      # Modelo Padrão
clica 853 513; sleep 2                           # Ok
foto secoes >/dev/null

# --- a new section: a second cover refused, then a custom section ----------------------------------
clica 617 367                                    # Nova Seção
espera 'Adicionar Se' nova-secao
clica 657 337; clica 807 550                     # Capa, Salvar
espera 'ZUV - KEL' nova-secao-capa-existente
tecla Return
clica 665 550                                    # Nova Seção: the text editor
espera '^Se.*o$'
posiciona '^Se.*o$' 100 120 1450 700
clica 825 258; escreve 'Critérios de risco'      # Título
clica 1170 185                                   # Exibir Seção no índice
clica 825 400; escreve 'Matriz de riscos do estudo'; tecla Return
clica 568 185                                    # Inserir figura
espera '^Abrir$' secao-figura-abrir
digita "$trabalho/figura.png"; tecla Return; sleep 1
tecla Return
clica 828 185                                    # Inserir Informações do Estudo
espera 'Inserir Informa' secao-informacoes
clica 717 433; clica 812 618                     # Níveis de Risco, Inserir
sleep 0.6
foto secao-texto >/dev/null
clica 673 185                                    # Visualizar anexo
amostra secao-amostra
fecha_amostra
clica 1412 797; sleep 1.5                        # Salvar
foto secao-em-azul >/dev/null
clica 540 511                                    # the new section, last
clica 1037 477; clica 1037 477                   # up twice, before the results
foto secao-movida >/dev/null

# --- the annex list ---------------------------------------------------------------------------------
anexo() {
  clica 602 538; sleep 1.2                       # Novo
  posiciona '^Anexo$' 100 120 1450 700
  clica 825 258; escreve "$1"
  clica 825 400; escreve "$2"
  foto "anexo-$3" >/dev/null
  clica 1412 797; sleep 1                        # Salvar
}
clica 540 511; clica 707 367                     # Anexos, Editar Seção
espera '^Anexos$' anexos
anexo 'Lista de participantes' 'Reunião de 10/12/2026: equipe de operação e segurança.' 1
anexo 'Fluxograma de engenharia' 'Ver P&ID-101 rev. B e P&ID-102.' 2
foto anexos-dois >/dev/null
clica 700 409; clica 958 432                     # the second one up
clica 700 409; clica 773 538                     # the other one, Excluir
espera 'ZUV - KEL' anexo-excluir
clica 847 407                                    # Não
foto anexos-movidos >/dev/null
clica 872 567; sleep 1                           # Salvar

# --- the settings kept as a new template ------------------------------------------------------------
clica 540 367; clica 717 412                     # Modelos, Salvar ... como um modelo de impressão
espera 'Modelos de Impress' modelo-salvar
clica 662 513                                    # Novo Modelo
espera 'Novo Modelo'
escreve 'Relatório da destilação'
foto modelo-novo >/dev/null
clica 893 513; sleep 1
foto modelo-escolhido >/dev/null
clica 853 513; sleep 1                           # Ok

# --- margins ----------------------------------------------------------------------------------------
clica 886 367                                    # Margens
espera '^Margens$' margens
campo 832 325 '3,0'                              # Margem Superior
campo 832 385 '-1'                               # Margem Esquerda
clica 851 513                                    # Salvar
espera 'ZUV - KEL' margem-negativa
clica 885 406
foto margem-recusada >/dev/null                  # the boxes as typed, "3,0" included
campo 832 385 '2'
clica 622 513                                    # Visualizar
amostra margens-amostra
fecha_amostra
clica 851 513                                    # Salvar

# --- header and footer, logo size -------------------------------------------------------------------
clica 997 367                                    # Cabeçalhos e Rodapés
espera 'Cabe.*alho e Rodap' cabecalho-rodape
clica 652 347                                    # the first header slot's logo
espera 'Configura.*o do Logotipo' logotipo
clica 777 393; clica 812 445                     # height and width arrows up
foto logotipo-setas >/dev/null
clica 775 517                                    # Salvar
clica 1057 567                                   # Visualizar
amostra cabecalho-amostra
fecha_amostra
clica 934 567; sleep 1                           # Salvar: the dialog stays
foto cabecalho-salvo >/dev/null
clica 991 567                                    # Fechar

# --- the cover ----------------------------------------------------------------------------------------
clica 522 414; clica 707 367                     # Capa, Editar Seção
espera '^Capa$' capa
clica 755 457
escreve 'Refinaria São José - emissão para comentários'
clica 919 304                                    # the first area's format
espera 'Formata' formato
clica 795 375; sleep 0.6                         # Alinhamento's list
foto formato-alinhamentos >/dev/null
clica 783 572                                    # Esquerda - Superior
foto formato-escolhido >/dev/null
clica 812 547                                    # Salvar
clica 904 538                                    # Visualizar
amostra capa-amostra
fecha_amostra
clica 781 538; sleep 1                           # Salvar

# --- the printed columns of the worksheet section -----------------------------------------------------
clica 555 469; clica 707 367                     # Estudo de Perigo e Operabilidade, Editar Seção
espera 'Planilha de Itens' colunas
larguras=(1 '2,5' 2 2 '2,5' '3,5' '3,5' 2 '1,2' '1,2' '1,2' '2,5')
y=245
for largura in "${larguras[@]}"; do
  clica 581 "$y"                                 # ticked
  clica 700 "$y"; campo 599 495 "$largura"
  y=$((y + 14))
done
foto colunas-marcadas >/dev/null
clica 950 625                                    # Visualizar
amostra colunas-amostra
fecha_amostra
clica 827 625; sleep 1                           # Salvar

# --- the results sheet's columns ----------------------------------------------------------------------
clica 530 497; clica 707 367                     # Medidas Adicionais, Editar Seção
espera 'Planilha de Resultados' resultados
larguras=(1 '6,5' 9 4 3)                        # with the follow-up pair
i=0
for y in 338 352 366 380 394; do
  clica 568 "$y"; clica 645 "$y"                 # ticked, selected
  clica 972 323; tecla ctrl+a; digita "${larguras[$i]}"
  i=$((i + 1))
done
foto resultados-marcados >/dev/null
clica 839 609; sleep 1                           # Salvar

# --- the report, with revision control ------------------------------------------------------------------
clica 510 337                                    # Imprimir Controle de Revisão
clica 865 610                                    # Imprimir
sleep 4
amostra relatorio-p01
for p in $(seq -w 2 16); do
  tecla Next; sleep 0.6
  foto "relatorio-p$p" >/dev/null
done
fecha_amostra

# --- exports ----------------------------------------------------------------------------------------------
# Format $1 (its place in the list), to file $2 (no extension: the format's own is added).
exporta() {
  clica 952 610                                  # Exportar
  espera 'Exportar Arquivo'
  clica 793 413; sleep 0.4
  clica 733 $((415 + 21 * $1))
  foto "exportar-$1" >/dev/null
  clica 790 455                                  # Exportar
  if [ "$1" = 4 ]; then                          # RTF: not every element shows
    espera 'ZUV - KEL' exportar-rtf-pergunta
    tecla Return
  fi
  espera 'Salvar como'
  digita "$trabalho/$2"; tecla Return
  espera 'ZUV - KEL' "exportado-$1"              # "Exportação realizada com sucesso."
  tecla Return
  sleep 0.5
}
exporta 3 relatorio-r1                           # PDF
exporta 0 relatorio-r1                           # DOC
exporta 4 relatorio-r1                           # RTF
exporta 1 relatorio-r1-unica                     # HTML - Única Página
exporta 2 relatorio-r1-paginas                   # HTML - Várias Páginas
clica 793 308; tecla Up; tecla Return            # Revisão 0, superseded
sleep 0.5
foto revisao-superada >/dev/null
exporta 3 relatorio-r0                           # PDF
clica 1037 610                                   # Fechar

# --- the exported files, read back -------------------------------------------------------------------------
falhas=0
tem() { # what, text, pattern (grep -E)
  grep -qE -- "$3" <<<"$2" || { echo "$1: no '$3'" >&2; falhas=1; }
}
nao_tem() {
  ! grep -qE -- "$3" <<<"$2" || { echo "$1: '$3' should not be there" >&2; falhas=1; }
}
# The text of documents as LibreOffice lays them out (as PDF: its plain-text export leaves out
# the positioned frames that carry headers and footers), under a profile of this run.
texto_office() {
  soffice -env:UserInstallation="file://$trabalho/office" --headless --convert-to pdf \
    --outdir "$trabalho/lido" "$@" >/dev/null 2>&1
  local f
  for f in "$@"; do pdftotext -layout "$trabalho/lido/$(basename "${f%.*}").pdf" -; done
}
pdf=$trabalho/relatorio-r1.PDF
paginas=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
texto=$(pdftotext -layout "$pdf" -)
tem pdf "$texto" "Página 1 de $paginas"
tem pdf "$texto" "Página $paginas de $paginas"
tem pdf "$texto" 'RT-2026-07'                    # footer: report number
tem pdf "$texto" 'HAZOP'                         # header: methodology
tem pdf "$texto" 'Critérios de risco'
tem pdf "$texto" 'R3 - '                         # the study's risk levels in the custom section
tem pdf "$texto" 'Fluxograma de engenharia'
tem pdf "$texto" 'Refinaria São José - emissão para comentários'
tem pdf "$texto" 'FOLHA DE ROSTO'
tem pdf "$texto" 'Tanque de carga T-102'
nao_tem pdf "$texto" 'Revisão Superada'
imagens=$(pdfimages -list "$pdf" | awk 'NR > 2 && $4 == 300 && $5 == 150' | wc -l)
[ "$imagens" -ge "$paginas" ] || { echo "pdf: $imagens logos on $paginas pages" >&2; falhas=1; }
[ "$(pdfimages -list "$pdf" | awk 'NR > 2 && $4 == 240 && $5 == 120' | wc -l)" -ge 1 ] ||
  { echo "pdf: the custom section's picture is missing" >&2; falhas=1; }
r0=$(pdftotext -layout "$trabalho/relatorio-r0.PDF" -)
tem 'pdf of revision 0' "$r0" 'Revisão Superada'
docx=$trabalho/relatorio-r1.docx
xml=$(unzip -p "$docx" word/document.xml)
cabecalhos=$(unzip -p "$docx" 'word/header*.xml')
rodapes=$(unzip -p "$docx" 'word/footer*.xml')
tem docx "$xml" 'Critérios de risco'
tem docx "$xml" 'Tanque de carga T-102'
tem docx "$cabecalhos" 'HAZOP'
tem docx "$cabecalhos" '<pic:pic'                # the logo
tem docx "$rodapes" 'RT-2026-07'
tem docx "$rodapes" 'NUMPAGES'
[ "$(unzip -l "$docx" | grep -c 'word/media/')" -ge 2 ] ||
  { echo "docx: logo and picture not both in word/media" >&2; falhas=1; }
# The several-pages HTML keeps the chosen file as its first page, the others beside it.
for f in relatorio-r1.RTF relatorio-r1-unica.HTML 'relatorio-r1-paginas*.HTML'; do
  # shellcheck disable=SC2086 # the pattern names the pages of one export
  lido=$(texto_office $trabalho/$f)
  tem "$f" "$lido" 'Critérios de risco'
  tem "$f" "$lido" 'Tanque de carga' # the face sheet's cell may wrap
  tem "$f" "$lido" 'RT-2026-07'
  tem "$f" "$lido" 'Página 2 de'
done

# --- what the study holds ---------------------------------------------------------------------------------
confere_estudo margens "select group_concat(prcp_tamanho, ' ') from (select * from Print_ConfigurePagina
  order by prcp_pkey)" '3.0 2.5 2.0 2.5'
confere_estudo resultados "select group_concat(prcr_tama || ':' || prcr_imprime, ' ') from
  (select * from print_ColunasResultados order by prcr_pkey)" '1.0:1 6.5:1 9.0:1 4.0:1 3.0:1'
confere_estudo capa "select prco_value from print_configure where prco_pkey like '%prin00010103'" \
  'Refinaria São José - emissão para comentários'
confere_estudo anexos "select group_concat(pran_titulo, ' | ') from (select * from print_anexos
  order by pran_sequen)" 'Fluxograma de engenharia | Lista de participantes'
modelos=$(find "$trabalho/home" -iname ModelsZUV.cfg | head -n 1)
[ "$(le "$modelos" "select count(*) from Print_Templates where prte_desc = 'Relatório da destilação'")" = 1 ] ||
  { echo "the new print template is not in the models database" >&2; falhas=1; }
if [ -n "${ZUVKEL_KEEP_OUTPUT:-}" ]; then
  cp "$trabalho"/relatorio-r*.* "$estudo" "$ZUVKEL_KEEP_OUTPUT/"
fi
echo "screenshots and files in $fotos"
exit $falhas
