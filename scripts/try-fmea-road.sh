#!/usr/bin/env bash
# Walks the FMEA road as a user would, on a virtual display: an FMEA study made through the
# chooser and the wizard (failure category and risk fields ticked, the shipped events template,
# the shipped failure-mode library), its first sector with a team member, an item whose
# failure mode comes from the band's failure-mode picker and is typed on, whose failure
# categories come from the checklist a click on their cell opens and whose effect comes from
# the band's events picker, frequency and severity picked; a save, the study's failure-mode and
# events viewers, the study closed and opened again, and what the file holds read back.
# With ZUVKEL_KEEP_OUTPUT set, a screenshot of each window met is kept there.
#   ZUVKEL_DISPLAY=:35 scripts/try-fmea-road.sh
# Needs xvfb, xdotool, imagemagick and sqlcipher. Clicks go to places measured on a 1600x1000
# screen with the Fusion style and the Liberation fonts, inside the window they belong to where
# its place may change. Not run by the tests: a virtual display's timing is not something a
# test should depend on.
set -euo pipefail
export ZUVKEL_DISPLAY=${ZUVKEL_DISPLAY:-:35}
# shellcheck source=scripts/try-road.sh
source "$(dirname "$0")/try-road.sh"
trap termina EXIT

estudo=$trabalho/bombas.fme
rm -f "$estudo"
comeca

# --- the wizard -------------------------------------------------------------------------------
clica 32 8; tecla n                              # Arquivo, Novo Estudo
espera 'Dados do Usu' aviso; tecla alt+o
espera 'Selecione uma metodologia' escolha; tecla alt+f
espera 'Assistente' apresentacao; tecla Return
escreve 'Petroquímica São João'; tecla Return; escreve 'Utilidades - água de resfriamento'
foto dados >/dev/null
tecla alt+p
tecla Down                                       # the built-in field template
for y in 344 400 414 428; do clica 452 "$y"; done # failure category, freq., sev., risk
foto campos >/dev/null
tecla alt+p
espera 'Assistente' eventos                      # the shipped events template, chosen
tecla alt+p
clica 783 232; tecla Down; tecla Return          # the shipped failure-mode library
clica 484 274                                    # its first item shows its modes
foto modos-de-falha >/dev/null
for pagina in niveis frequencia severidade risco matriz categorias-de-falha salvar; do
  tecla alt+p
  espera 'Assistente' "$pagina"
done
tecla alt+p
espera 'Salvar como' salvar-como
xdotool type --delay 40 "${estudo%.fme}"; tecla Return

# --- the sector -------------------------------------------------------------------------------
primeiro_setor 'Bombas de água de resfriamento' 'P&ID-101' 'João Conceição' 'Engenheiro de confiabilidade'
espera 'bombas.fme' estudo

# --- the worksheet ----------------------------------------------------------------------------
clica 160 218                                    # Dados do Estudo
espera 'Dados do Estudo' planilha
clica 556 41; sleep 1                            # new item
clica 366 156; escreve 'Bomba centrífuga P-101'
clica 499 156                                    # the failure-mode cell's editor
clica 719 41                                     # the band's failure-mode picker
M='Banco de Modos de Falha'
espera "$M" seletor-modos
em "$M" 68 36                                    # Bomba centrífuga
duplo 822 325                                    # Vazamento externo
foto seletor-modos-escolhido >/dev/null
em "$M" 466 448                                  # Retornar
sleep 1
digita 'pelo selo'                               # typing goes on in the cell
foto modo-digitado >/dev/null
clica 591 156                                    # the category cell opens the checklist
C='Categorias de Falha'
espera "$C" categorias
em "$C" 21 50; em "$C" 21 64                     # C2, C3
foto categorias-marcadas >/dev/null
em "$C" 403 267                                  # Ok
sleep 1
clica 816 156                                    # the effects cell's editor, past the causes
clica 784 41                                     # the band's events picker
E='Guias para FMEA'
espera "$E" seletor-eventos
duplo 818 381                                    # Vazamento de produto para o meio ambiente
em "$E" 223 467                                  # Inserir
sleep 1
foto efeito-inserido >/dev/null
clica 1046 160; tecla Down; tecla Down; tecla Down # past the detection: Frequência's list, F3
clica 1108 160; tecla Down; tecla Down; tecla Down # Severidade S3: R3 from the matrix
clica 500 500
espera 'Dados do Estudo' item
clica 90 41; sleep 1.5                           # Salvar
foto salvo >/dev/null

# --- the study's viewers ----------------------------------------------------------------------
clica 270 8; clica 290 141; clica 502 141        # Estudo, FMEA, Modos de Falha
V='Modos de Falha Presentes no Estudo'
espera "$V" visor-modos
em "$V" 67 58                                    # Bomba centrífuga: the study's own modes
foto visor-modos-item >/dev/null
em "$V" 572 363                                  # Ok
clica 270 8; clica 290 141; clica 556 185        # Estudo, FMEA, Eventos / Efeitos / ...
G='Guias Presentes no Estudo'
espera "$G" visor-eventos
em "$G" 350 362                                  # Ok

# --- closed and opened again ------------------------------------------------------------------
reabre_planilha 'bombas.fme'

# --- what the study holds ---------------------------------------------------------------------
confere "$(celula Componente)" 'Bomba centrífuga P-101'
confere "$(celula 'Modos de Falha')" 'Vazamento externo pelo selo'
confere "$(celula Categoria)" 'C2 |  | C3'
confere "$(celula Efeitos)" 'Vazamento de produto para o meio ambiente |  | '
confere "$(celula Risco)" 'R3'
echo "screenshots in $fotos"
