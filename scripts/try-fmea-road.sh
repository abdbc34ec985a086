#!/usr/bin/env bash
# Walks the FMEA road as a user would, on a virtual display: an FMEA study made through the
# chooser and the wizard (failure category and risk fields ticked, the shipped failure-mode
# library, the suggested failure categories), its first sector, two items typed on the
# worksheet (frequency and severity picked, the second item continuing the first one's
# component), a save, the results sheet, the study closed and opened again. With
# ZUVKEL_KEEP_OUTPUT set, a screenshot of each window met is kept there.
# Needs xvfb, xdotool and imagemagick. Clicks go to places measured on a 1600x1000 screen with
# the Fusion style and the Liberation fonts. Not run by the tests: a virtual display's timing
# is not something a test should depend on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
display=${ZUVKEL_DISPLAY:-:34}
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
clica 32 8; tecla n                 # Arquivo, Novo Estudo
janela 'Dados do Usu' aviso; tecla Return
janela 'Selecione uma metodologia' escolha; tecla alt+f
janela 'Assistente' apresentacao; tecla Return
digita 'Petroquímica São João'; tecla Return; digita 'Utilidades - água de resfriamento'
janela 'Assistente' dados; tecla alt+p
tecla Down                                     # the built-in field template
for y in 203 259 273 287; do clica 32 $y; done # failure category, frequency, severity, risk
janela 'Assistente' campos; tecla alt+p
janela 'Assistente' eventos; tecla alt+p
tecla Down                                     # the shipped failure-mode library
clica 80 134                                   # its first item shows its modes
janela 'Assistente' modos-de-falha; tecla alt+p
for pagina in niveis frequencia severidade risco matriz categorias-de-falha salvar; do
  janela 'Assistente' "$pagina"; tecla alt+p
done
janela 'Save As' arquivo
digita "$work/bombas"; tecla Return
janela 'Setor' setor
digita 'Bombas de água de resfriamento'
clica 733 291; digita 'P&ID-101'
clica 1030 378
janela 'Novo Membro' membro
digita 'João Conceição'; tecla Return; digita 'Engenheiro de confiabilidade'; tecla alt+o
clica 956 700                                  # Salvar
janela 'bombas.fme' estudo
xdotool windowsize "$(xdotool search --onlyvisible --name 'bombas.fme' | head -n 1)" 1590 990
sleep 1
clica 138 218                                  # the sector's worksheet
janela 'Dados do Estudo' planilha
clica 556 41                                   # new item
clica 285 157; digita 'Bomba centrífuga P-101'
clica 418 157; digita 'Vazamento externo pelo selo'
clica 698 160; clica 710 152                   # leaves the text editor, selects the cell
clica 698 160; tecla alt+Down
janela 'Dados do Estudo' frequencias
clica 683 192                                  # F3
clica 760 161; tecla alt+Down; clica 745 192   # S3: the risk follows from the matrix
clica 600 162; digita 'Incêndio na casa de bombas'
clica 600 500
janela 'Dados do Estudo' primeiro-item
clica 556 41                                   # new item: continue the component?
janela 'ZUV - KEL' continuar; tecla Return
clica 418 200; digita 'Falha ao partir'
clica 600 500; clica 89 41                     # save
janela 'Dados do Estudo' salvo
clica 129 253; duplo 129 253                   # the results sheet
janela 'Resultados' resultados
clica 40 8; tecla f                            # Arquivo, Fechar Estudo
janela '^ZUV-KEL$' fechado
clica 40 8; clica 123 163                      # the study from the recent files
janela 'bombas.fme' reaberto
clica 60 181; clica 138 218                    # the worksheet again, with its two items
janela 'Dados do Estudo' planilha-reaberta
echo "screenshots in $shots"
