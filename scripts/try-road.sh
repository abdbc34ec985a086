#!/usr/bin/env bash
# Helpers for trying the program as a user would on a virtual display, one step at a time:
#   source scripts/try-road.sh; inicia            # Xvfb, model files of this run, the program
#   tecla ctrl+n; escreve 'Área de reação'; clica 300 200; foto nome; le estudo.zuv "select ..."
#   janela 'Setor' setor; em 'Setor' 416 65     # waits for a window; clicks inside it
#   termina
# Each run has its own key for the model and study files, so a study it saves can be read back
# with the sqlcipher shell. Pictures go to ZUVKEL_KEEP_OUTPUT when set. Needs xvfb, xdotool,
# imagemagick and sqlcipher. Not run by the tests: a virtual display's timing is not something
# a test should depend on.
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZUVKEL_BUILD:-$raiz/build}
export DISPLAY=${ZUVKEL_DISPLAY:-:29}
trabalho=${ZUVKEL_TRY_DIR:-$(mktemp -d)}
fotos=${ZUVKEL_KEEP_OUTPUT:-$trabalho/fotos}
mkdir -p "$fotos" "$trabalho/home" "$trabalho/config" "$trabalho/help"

inicia() {
  [ -f "$trabalho/chave" ] || tr -dc 'a-z0-9' </dev/urandom | head -c 20 >"$trabalho/chave"
  export ZUVKEL_DB_KEY=$(cat "$trabalho/chave") ZUVKEL_HOME=$trabalho/home
  export ZUVKEL_INSTALLED_CONFIG=$trabalho/config
  # A runtime folder of its own: another copy of the program elsewhere holds the usual lock.
  export XDG_RUNTIME_DIR=$trabalho/run
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  # The recent files and file-type registration of this run, not the user's own.
  export XDG_CONFIG_HOME=$trabalho/xdg-config XDG_DATA_HOME=$trabalho/xdg-data
  # The model files again, under this run's key.
  ninja -C "$build" -t commands | grep '/tools/zk_mkcfg ' |
    sed "s#$build/bin/config/#$trabalho/config/#" | bash
  cp -rn "$build/bin/config/." "$trabalho/config/" 2>/dev/null || true
  # The program takes its help pages from help/ beside the installed configuration.
  cp -rn "$build/bin/help/." "$trabalho/help/" 2>/dev/null || true
  if ! xdpyinfo >/dev/null 2>&1; then
    Xvfb "$DISPLAY" -screen 0 1600x1000x24 >/dev/null 2>&1 &
    echo $! >"$trabalho/xvfb.pid"
    sleep 1
  fi
  taskset -c 2-7 "$build/bin/zuv-kel" "$@" >"$trabalho/zuv-kel.log" 2>&1 &
  echo $! >"$trabalho/app.pid"
  sleep 3
  echo "trabalho: $trabalho"
}

termina() {
  for p in app xvfb; do
    # Gone already (the road may end the program itself) is fine.
    [ -f "$trabalho/$p.pid" ] && { kill "$(cat "$trabalho/$p.pid")" 2>/dev/null || true; }
    rm -f "$trabalho/$p.pid"
  done
  return 0
}

n_foto=0
# A picture of the whole screen.
foto() {
  n_foto=$((n_foto + 1))
  local f
  f="$fotos/$(printf %02d "$n_foto")-${1:-tela}.png"
  import -window root "$f"
  echo "$f"
}
tecla() { xdotool key --delay 80 "$@"; sleep 0.4; }
digita() { xdotool type --delay 50 "$1"; sleep 0.3; }
# Accented text needs a slower typist.
escreve() { xdotool type --delay 400 "$1"; sleep 0.4; }
# Waits for a window whose title matches $1, then keeps a picture of the screen as $2 when given.
espera() {
  local id=""
  for _ in $(seq 60); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1) && [ -n "$id" ] && break
    sleep 0.25
  done
  [ -n "$id" ] || { echo "no window '$1'" >&2; janelas >&2; return 1; }
  sleep 0.6
  [ -z "${2:-}" ] || foto "$2" >/dev/null
}
clica() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep 0.4; }
duplo() { xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1; sleep 0.4; }
# Waits for a window whose title matches $1 and keeps a picture of the screen as $2.
janela() {
  local id=""
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1) && [ -n "$id" ] && break
    sleep 0.2
  done
  [ -n "$id" ] || { echo "no window '$1'" >&2; return 1; }
  sleep 0.6
  foto "$2" >/dev/null
}
# Clicks at ($2, $3) inside the window whose title matches $1, wherever it was placed.
em() {
  local id X Y WIDTH HEIGHT SCREEN WINDOW
  id=$(xdotool search --onlyvisible --name "$1" | tail -n 1)
  eval "$(xdotool getwindowgeometry --shell "$id")"
  clica $((X + $2)) $((Y + $3))
}
# Clicks at ($2, $3) until a window whose title matches $1 shows: without a window manager the
# first click after a dialog may only give the main window its focus back.
abre() {
  for _ in 1 2 3; do
    clica "$2" "$3"; sleep 1
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
  done
  echo "no window '$1' from $2,$3" >&2; return 1
}
# The titles of the windows shown.
janelas() {
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    echo "$id $(xdotool getwindowname "$id")"
  done
}
# Starts the program as a user first meets it: the start-up window answered, the main window
# over the whole screen as a window manager would show it (so dialogs centre on it), the
# presentation window of a first start closed.
comeca() {
  inicia || true # its key comes from a pipe cut short on purpose
  espera 'ZUV-KEL' inicio
  tecla alt+o
  espera '^ZUV-KEL$'
  xdotool windowsize "$(xdotool search --onlyvisible --name '^ZUV-KEL$' | head -n 1)" 1600 1000
  sleep 1
  foto principal >/dev/null
  if [ "$(xdotool search --onlyvisible --name '.' | wc -l)" -gt 1 ]; then tecla alt+o; sleep 1; fi
}
# Stops the road with a message when $1 is not $2.
confere() {
  [ "$1" = "$2" ] || { echo "expected '$2', found '$1'" >&2; exit 1; }
  echo "ok: $2"
}
# The text a study file $estudo holds in the column captioned $1, line breaks shown as " | ".
celula() {
  le "$estudo" "select replace(c.itco_descri, char(13) || char(10), ' | ') from ItemConteudo c
    join EstudoColuna e on e.esco_pkey = c.itco_esco_fkey where e.esco_descri = '$1'"
}
# The same, for the column of field type $1 ("esco0401"), whatever its caption.
celula_do_tipo() {
  le "$estudo" "select replace(c.itco_descri, char(13) || char(10), ' | ') from ItemConteudo c
    join EstudoColuna e on e.esco_pkey = c.itco_esco_fkey where e.esco_tipo_fkey = '$1'"
}
# Reads a study file with this run's key.
le() {
  printf "PRAGMA key = '%s';\n.headers off\n%s;\n" "$(cat "$trabalho/chave")" "$2" |
    sqlcipher "$1" | sed '1{/^ok$/d}'
}
# Picks the $3-th entry of the list of the worksheet combo cell at $1,$2: the cell is chosen
# with a click and its list dropped with Alt+Down; a first click may only close an editor
# left open in another cell.
escolhe_na_celula() {
  local antes aberta=""
  antes=$(xdotool search --onlyvisible --class zuv-kel 2>/dev/null | wc -l)
  for _ in 1 2 3 4; do
    clica "$1" "$2"; sleep 0.5
    tecla alt+Down; sleep 0.5
    [ "$(xdotool search --onlyvisible --class zuv-kel 2>/dev/null | wc -l)" -le "$antes" ] ||
      { aberta=1; break; }
  done
  [ -n "$aberta" ] || { echo "no list at $1,$2" >&2; return 1; }
  tecla Home
  for _ in $(seq 2 "$3"); do tecla Down; done
  tecla Return
}
# Closes the study (Arquivo, Fechar Estudo), opens it again from the recent files, waiting for
# the window whose title matches $1, then the first sector's worksheet.
reabre_planilha() {
  clica 48 8; tecla f
  espera '^ZUV-KEL$' fechado
  clica 32 8; clica 123 163
  espera "$1" reaberto
  clica 60 181; clica 160 218
  espera 'Dados do Estudo' planilha-reaberta
}
# Scripts that count their own differences keep them here.
falhas=0
# Counts a difference when the study file $estudo answers query $2 with other than $3; $1 names
# the check.
confere_estudo() {
  local obtido; obtido=$(le "$estudo" "$2")
  [ "$obtido" = "$3" ] || { echo "$1: got '$obtido', expected '$3'" >&2; falhas=1; }
}
# Fills the first sector's window of a new study: name $1, document $2, one member $3 with the
# function $4; then saves it.
primeiro_setor() {
  espera '^Setor$'
  escreve "$1"
  clica 733 292; xdotool type --delay 80 "$2"
  clica 1030 378 # Novo Membro
  espera 'Novo Membro'
  escreve "$3"; tecla Return; escreve "$4"
  foto membro >/dev/null
  clica 852 489 # Ok
  foto setor >/dev/null
  clica 956 700; sleep 1.5 # Salvar
}
