#!/usr/bin/env bash
# Walks the HACCP road as a user would, on a virtual display: a HACCP study made through the
# chooser and the wizard (the built-in field template with the risk fields ticked, the shipped
# hazard template), its first sector with a team member, an item whose hazard comes from the
# band's hazard picker and whose critical control point is decided by clicking its PCC cell
# (Sim, Não with new measures, Não, Não: "S"), a save, the results sheet, the study closed and
# opened again, and what the file holds read back. With ZUVKEL_KEEP_OUTPUT set, a screenshot of
# each window met is kept there.
#   ZUVKEL_DISPLAY=:36 scripts/try-haccp-road.sh
# Needs xvfb, xdotool, imagemagick and sqlcipher. Clicks go to places measured on a 1600x1000
# screen with the Fusion style and the Liberation fonts, inside the window they belong to where
# its place may change. Not run by the tests: a virtual display's timing is not something a
# test should depend on.
set -euo pipefail
export ZUVKEL_DISPLAY=${ZUVKEL_DISPLAY:-:36}
# shellcheck source=scripts/try-road.sh
source "$(dirname "$0")/try-road.sh"
trap termina EXIT

estudo=$trabalho/leite.hac
rm -f "$estudo"
comeca

# --- the wizard -------------------------------------------------------------------------------
clica 32 8; tecla n                            # Arquivo, Novo Estudo
janela 'Dados do Usu' aviso; tecla alt+o
janela 'Selecione uma metodologia' escolha
em 'Selecione' 138 193                         # HACCP
janela 'Assistente' apresentacao; tecla Return
escreve 'Laticínios São João'; tecla Return; escreve 'Pasteurização do leite'
foto dados >/dev/null
tecla alt+p
tecla Down                                     # the built-in field template
for y in 358 372 386; do clica 452 "$y"; done  # frequency, severity, risk
foto campos >/dev/null
tecla alt+p
janela 'Assistente' perigos                    # the shipped hazard template, four tabs
clica 710 263
janela 'Assistente' perigos-fisicos
for pagina in niveis frequencia severidade risco matriz salvar; do
  tecla alt+p
  janela 'Assistente' "$pagina"
done
tecla alt+p
janela 'Salvar como' arquivo
xdotool type --delay 40 "${estudo%.hac}"; tecla Return

# --- the sector -------------------------------------------------------------------------------
primeiro_setor 'Recepção do leite cru' 'APPCC-01' 'Maria Conceição' 'Engenheira de alimentos'
janela 'leite.hac' estudo

# --- the worksheet ----------------------------------------------------------------------------
clica 160 218                                  # the sector's worksheet
janela 'Dados do Estudo' planilha
clica 556 41; sleep 1                          # new item
clica 366 156; escreve 'Recepção'
clica 499 156                                  # the hazard cell's editor
clica 751 41                                   # the band's hazard button
janela 'Guias para HACCP' seletor
duplo 637 390                                  # Salmonella spp.
janela 'Guias para HACCP' seletor-escolhido
clica 951 737                                  # Inserir
sleep 1
foto perigo-inserido >/dev/null
abre 'Defini' 879 158                          # the PCC cell
janela 'Defini' etapa-1
tecla alt+s
janela 'Defini' etapa-2
tecla alt+n
janela 'Medidas de Prote' medidas
escreve 'Filtração e resfriamento imediato'
clica 821 617                                  # Retornar
janela 'Defini' etapa-3
clica 833 507                                  # Não
janela 'Defini' etapa-4
clica 833 507                                  # Não: a critical control point
janela 'Dados do Estudo' pcc-decidido
clica 89 41                                    # save
janela 'Dados do Estudo' salvo
clica 157 253; duplo 157 253                   # the results sheet
janela 'Resultados' resultados
clica 40 8; tecla f                            # Arquivo, Fechar Estudo
janela '^ZUV-KEL$' fechado
clica 40 8; clica 123 163                      # the study from the recent files
janela 'leite.hac' reaberto
clica 60 181; clica 160 218                    # the worksheet again, with its item
janela 'Dados do Estudo' planilha-reaberta

# --- what the study holds ---------------------------------------------------------------------
confere "$(celula 'Etapa do Processo')" 'Recepção'
confere "$(celula Perigo)" 'Salmonella spp. |  | '
confere "$(celula PCC)" 'S'
confere "$(celula 'Medidas de Proteção Adicionais')" 'Filtração e resfriamento imediato'
echo "screenshots in $fotos"
