#!/usr/bin/env bash
# Walks the HACCP road as a user would, on a virtual display: a HACCP study made through the
# chooser and the wizard (the built-in field template with the risk fields ticked, the shipped
# hazard template), its first sector, an item whose hazard comes from the hazard picker and
# whose critical control point is decided by clicking its PCC cell (Sim, Não with new
# measures, Não, Não: "S"), a save, the results sheet, the study's hazard list and the
# hazard-template editor, the study closed and opened again. With ZUVKEL_KEEP_OUTPUT set, a
# screenshot of each window met is kept there.
# Needs xvfb, xdotool and imagemagick. Clicks go to places measured on a 1600x1000 screen with
# the Fusion style and the Liberation fonts. Not run by the tests: a virtual display's timing
# is not something a test should depend on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
display=${ZUVKEL_DISPLAY:-:36}
work=$(mktemp -d)
shots=${ZUVKEL_KEEP_OUTPUT:-$work/shots}
mkdir -p "$shots" "$work/home" "$work/run"
chmod 700 "$work/run"

# A runtime folder of its own, so another running program does not count as this one.
export DISPLAY=$display ZUVKEL_HOME=$work/home XDG_RUNTIME_DIR=$work/run
export ZUVKEL_INSTALLED_CONFIG=$build/bin/config

Xvfb "$display" -screen 0 1600x1000x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
"$build/bin/zuv-kel" >"$work/zuv-kel.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT

n=0
# Waits for a window whose title matches $1 and keeps a picture of the screen as $2.
janela() {
  local id=""
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1) && [ -n "$id" ] && break
    sleep 0.2
  done
  [ -n "$id" ] || { echo "no window '$1'" >&2; exit 1; }
  sleep 0.5
  n=$((n + 1))
  import -window root "$shots/$(printf %02d "$n")-$2.png"
}
tecla() { xdotool key --delay 80 "$@"; sleep 0.5; }
digita() { xdotool type --delay 50 "$1"; sleep 0.3; }
clica() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep 0.6; }
duplo() { xdotool mousemove "$1" "$2" click --repeat 2 1; sleep 1; }

janela 'ZUV-KEL' inicio
tecla Return                                   # the start-up window
janela '^ZUV-KEL$' principal
sleep 2
# The presentation window, while it is still shown at start.
if [ "$(xdotool search --onlyvisible --name '.' | wc -l)" -gt 1 ]; then tecla Return; fi
clica 32 8; tecla n                            # Arquivo, Novo Estudo
janela 'Dados do Usu' aviso; tecla Return
janela 'Selecione uma metodologia' escolha
clica 314 260                                  # HACCP
janela 'Assistente' apresentacao; tecla alt+p
sleep 0.5
clica 527 7; digita 'Laticínios São João'
clica 527 35; digita 'Pasteurização do leite'
janela 'Assistente' dados; tecla alt+p
tecla Down                                     # the built-in field template
for y in 134 147 161; do clica 137 $y; done    # frequency, severity, risk
janela 'Assistente' campos; tecla alt+p
janela 'Assistente' perigos                    # the shipped hazard template, four tabs
clica 387 37
janela 'Assistente' perigos-fisicos; tecla alt+p
for pagina in niveis frequencia severidade risco matriz salvar; do
  janela 'Assistente' "$pagina"; tecla alt+p
done
janela 'Save As|Salvar como' arquivo
digita "$work/leite"; tecla Return
janela 'Setor' setor
digita 'Recepção do leite cru'
clica 733 291; digita 'APPCC-01'
clica 1030 378
janela 'Novo Membro' membro
digita 'Maria Conceição'; tecla Return; digita 'Engenheira de alimentos'; tecla alt+o
clica 956 700                                  # Salvar
janela 'leite.hac' estudo
xdotool windowsize "$(xdotool search --onlyvisible --name 'leite.hac' | head -n 1)" 1590 990
sleep 1
clica 160 218                                  # the sector's worksheet
janela 'Dados do Estudo' planilha
clica 556 41                                   # new item
clica 366 152; digita 'Recepção'
clica 500 152; clica 500 152                   # the hazard cell
clica 751 41                                   # the band's hazard button
janela 'Guias para HACCP' seletor
duplo 698 390                                  # Salmonella spp.
janela 'Guias para HACCP' seletor-escolhido
clica 952 737                                  # Inserir
clica 879 162                                  # the PCC cell
janela 'Definição de Ponto Crítico' etapa-1
tecla alt+s
janela 'Definição de Ponto Crítico' etapa-2
tecla alt+n
janela 'Medidas de Proteção Adicionais' medidas
digita 'Filtração e resfriamento imediato'
clica 821 617                                  # Retornar
janela 'Definição de Ponto Crítico' etapa-3
clica 833 507                                  # Não
janela 'Definição de Ponto Crítico' etapa-4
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
echo "screenshots in $shots"
