#!/usr/bin/env bash
# Walks the HAZOP road as a user would, on a virtual display: a "HAZOP tradicional" study made
# through the chooser and the wizard (a 3 by 3 risk matrix picked cell by cell), its first
# sector and team, an item typed on the worksheet with accented text and read back from the
# file, the deviation wizard, a save, the study closed and opened again, revision 0 closed and
# an item changed in revision 1, the study team, a people cost sheet, a password, save-as
# without an extension (the copy heads the recent files), a "HAZOP baseado no conhecimento"
# study with an item left unsaved, and the question on exit ("Sim" leaves without it).
# With ZUVKEL_KEEP_OUTPUT set, a screenshot of each window met is kept there.
# Needs xvfb, xdotool, imagemagick and sqlcipher. Clicks go to places measured on a 1600x1000
# screen with the Fusion style and the Liberation fonts, inside the window they belong to where
# its place may change. Not run by the tests: a virtual display's timing is not something a
# test should depend on.
set -euo pipefail
export ZUVKEL_DISPLAY=${ZUVKEL_DISPLAY:-:29}
# shellcheck source=scripts/try-road.sh
source "$(dirname "$0")/try-road.sh"
trap termina EXIT

# Titles are matched without their accents, which the search does not take.
# Accented text: the virtual keyboard maps each such character on the fly, so it goes slowly.
acentos() { xdotool type --delay 400 "$1"; sleep 0.3; }
menu() { clica "$1" 8; sleep 0.4; }
# Answers a window that may show (a first-use notice) with its Ok: Enter presses no button there.
talvez() {
  sleep 1.5
  if xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then
    foto "$2" >/dev/null
    tecla alt+o
  fi
}

estudo=$trabalho/linha_reator
item='Linha de alimentação (P-101 → R-101): 50%; ç/ã/é/ô, "aspas" e '"'"'apóstrofo'"'"

# The helpers' start-up pipes end early by design.
set +o pipefail
inicia >/dev/null
set -o pipefail
janela 'ZUV-KEL' inicio
tecla alt+o                                         # the start-up window
janela '^ZUV-KEL$' principal
sleep 2
# The presentation window of a first start.
if [ "$(xdotool search --onlyvisible --name '.' | wc -l)" -gt 1 ]; then
  foto apresentacao >/dev/null
  clica 1059 635
fi

# --- the first study: HAZOP tradicional -------------------------------------------------------
menu 32; tecla n                                    # Arquivo, Novo Estudo
janela 'Dados do Usu' aviso; tecla alt+o
janela 'Selecione uma metodologia' escolha
em 'Selecione' 139 37                               # HAZOP tradicional
A='Assistente de Cria'
janela "$A" apresentacao
em "$A" 690 689                                     # Próximo
janela "$A" dados
em "$A" 396 90; acentos 'Petroquímica São João'
em "$A" 396 118; acentos 'Unidade de destilação'
em "$A" 690 689
em "$A" 354 91; tecla Down; tecla Return           # the shipped field template
for y in 161 175 245 259 273; do em "$A" 33 $y; done # parameter, guide word, the risk fields
janela "$A" campos
em "$A" 690 689
em "$A" 396 91; tecla Down; tecla Return           # the shipped guide template
janela "$A" guias
em "$A" 690 689
em "$A" 272 276; tecla ctrl+a; digita 3            # three categories
janela "$A" niveis
for pagina in frequencia severidade risco; do
  em "$A" 690 689
  janela "$A" "$pagina"
done
em "$A" 690 689
janela "$A" matriz
# One click opens each cell's list; Down picks R1, R2 or R3.
riscos=(1 1 2 1 2 3 2 3 3)
i=0
for y in 346 389 432; do
  for x in 349 392 435; do
    em "$A" $x $y
    for _ in $(seq "${riscos[$i]}"); do xdotool key Down; done
    i=$((i + 1))
  done
done
em "$A" 305 303                                     # the corner: the last choice is kept
janela "$A" matriz-preenchida
em "$A" 690 689
janela "$A" salvar
em "$A" 690 689
janela 'Salvar como' dialogo-salvar
digita "$estudo"; tecla Return

S='^Setor$'
janela "$S" setor
em "$S" 416 65; acentos 'Reator R-101 e linha de alimentação'
em "$S" 263 93; digita 'P&ID-101 rev. B'
em "$S" 560 180
janela 'Novo Membro' membro
acentos 'João Conceição'; tecla Tab; digita 'Engenheiro de processos'; tecla alt+o
sleep 0.5
janela "$S" setor-equipe
em "$S" 486 502                                     # Salvar
janela 'linha_reator.zuv' estudo
xdotool windowsize "$(xdotool search --onlyvisible --name 'linha_reator' | head -n 1)" 1590 990
sleep 1

# --- the worksheet ------------------------------------------------------------------------------
clica 160 218                                       # Dados do Estudo
janela 'Dados do Estudo' planilha
clica 556 41                                        # new item
clica 367 156; acentos "$item"
clica 765 156                                       # Desvio: one click opens the deviation wizard
janela 'Desvio / Perigo' desvio-parametro
clica 694 466; clica 966 662                        # Pressão
janela 'Desvio / Perigo' desvio-palavra-guia
clica 700 447; clica 966 662                        # Mais
janela 'Desvio / Perigo' desvio
clica 966 662
clica 898 165; acentos 'Falha da válvula de controle PCV-101'
clica 1262 165; tecla Down; tecla Down; tecla Down  # one click opens Frequência's list: F3
clica 1325 165; tecla Down; tecla Down              # Severidade S2
clica 1031 165; acentos 'Sobrepressão no reator'
clica 800 500
janela 'Dados do Estudo' item
clica 90 41                                         # Salvar
sleep 1.5
foto salvo >/dev/null
conteudo() {
  le "$estudo.zuv" "select itco_descri from ItemConteudo where itco_esco_Fkey = '$1' \
    and itco_item_Fkey = (select min(itco_item_Fkey) from ItemConteudo)"
}
confere "$(conteudo 102)" "$item"
confere "$(conteudo 107)" 'Sobrepressão no reator'
confere "$(conteudo 111)" 'R3'                      # F3 and S2 through the matrix

# --- closed and opened again ----------------------------------------------------------------
menu 48; tecla f                                    # Arquivo, Fechar Estudo
janela '^ZUV-KEL$' fechado
menu 32; clica 130 163                              # the study from the recent files
janela 'linha_reator.zuv' reaberto

# --- revision 0 closed, revision 1 changed ------------------------------------------------------
menu 253; clica 280 118; clica 500 163              # Estudo, Revisão, Fechar Revisão Atual
janela 'ZUV - KEL' fechar-revisao
clica 897 488                                       # Sim
janela 'Data de encerramento' data-revisao
clica 891 513                                       # Ok
sleep 1.5
foto revisao-fechada >/dev/null
menu 253; clica 280 118; clica 480 141              # Nova Revisão
sleep 1.5
foto revisao-1 >/dev/null
clica 60 186; clica 150 222                         # the sector's worksheet
janela 'Dados do Estudo' planilha-revisao-1
clica 1031 165; tecla End; acentos ' e ruptura'
clica 1325 165; tecla Up                            # Severidade S1
clica 800 500
janela 'Dados do Estudo' item-alterado
clica 90 41
sleep 1.5
revisao1() {
  le "$estudo.zuv" "select itco_descri from ItemConteudo where itco_esco_Fkey = '$1' \
    and itco_item_Fkey = (select max(itco_item_Fkey) from ItemConteudo)"
}
confere "$(revisao1 107)" 'Sobrepressão no reator e ruptura'
confere "$(revisao1 110)" 'S1'
confere "$(conteudo 107)" 'Sobrepressão no reator'  # revision 0 keeps its text

# --- team, cost sheet, password ---------------------------------------------------------------
menu 270; clica 310 95                              # Estudo, Equipe de Estudo
janela 'Equipe' equipe
em 'Equipe' 380 21; tecla Down; tecla Return         # the sector
janela 'Equipe' equipe-setor
em 'Equipe' 668 396                                 # Fechar
menu 326; foto menu-ferramentas >/dev/null; clica 410 231  # Análise de Custo do Estudo
janela 'lise de Custo do Estudo' custo
C='lise de Custo do Estudo'                          # a window of its own, centred
em "$C" 59 123                                      # Nova Análise
janela '^An.*lise de Custo$' custo-nova
clica 839 326; acentos 'Petroquímica São João'
clica 839 354; acentos 'Destilação'
clica 907 582                                       # Salvar
janela "$C" custo-analise
em "$C" 447 257                                     # Configurar Custo: the people sheet
janela 'Custo das pessoas' custo-pessoas
clica 491 42                                        # new row
clica 457 119; acentos 'Engenheiro de segurança'
clica 657 119; digita 3
clica 745 119; digita '1200,50'
clica 700 400
janela 'Custo das pessoas' custo-digitado
clica 90 41
menu 424; clica 450 77; clica 780 77                # Utilidades, Segurança, Definir Senha
janela 'de Senha' senha
clica 845 432; digita 'Senha123'
clica 845 460; digita 'Senha123'
clica 781 488
sleep 1
foto senha-definida >/dev/null

# --- save-as without an extension -------------------------------------------------------------
menu 48; clica 115 95                               # Arquivo, Salvar Estudo como
janela 'Salvar' salvar-como
digita "${estudo}_v2"; tecla Return
janela 'linha_reator_v2.zuv' copia
[ -f "${estudo}_v2.zuv" ] && echo "ok: ${estudo}_v2.zuv"
# The copy heads the recent files, in the menu and in the models file.
menu 32
foto recentes >/dev/null
tecla Escape
confere "$(le "$ZUVKEL_HOME/config/ModelsZUV.cfg" \
  "select file_path from files order by file_data desc limit 1")" "${estudo}_v2.zuv"

# --- the second study: HAZOP baseado no conhecimento ---------------------------------------------
menu 32; tecla n
talvez 'Dados do Usu' aviso-2
janela 'Selecione uma metodologia' escolha-2
em 'Selecione' 139 76                               # HAZOP baseado no conhecimento
janela "$A" apresentacao-2
em "$A" 690 689
em "$A" 396 90; acentos 'Petroquímica São João'
em "$A" 396 118; acentos 'Tancagem'
em "$A" 690 689
em "$A" 354 91; tecla Down; tecla Return
for y in 245 259 273; do em "$A" 33 $y; done
janela "$A" campos-2
for pagina in guias-2 niveis-2 frequencia-2 severidade-2 risco-2 matriz-2 salvar-2; do
  em "$A" 690 689
  janela "$A" "$pagina"
done
em "$A" 690 689
janela 'Salvar como' dialogo-salvar-2
digita "$trabalho/tancagem"; tecla Return
janela "$S" setor-2
em "$S" 416 65; acentos 'Tanques de armazenagem'
em "$S" 263 93; digita 'P&ID-201'
em "$S" 560 180
janela 'Novo Membro' membro-2
acentos 'Luíza Gonçalves'; tecla Tab; digita 'Operadora'; tecla alt+o
sleep 0.5
janela "$S" setor-2-equipe
em "$S" 486 502                                     # Salvar
janela 'tancagem.zuv' estudo-2
clica 160 218                                       # Dados do Estudo
janela 'Dados do Estudo' planilha-2
clica 556 41                                        # new item, left unsaved
clica 367 156; acentos 'Tanque T-201 de nafta'
clica 800 500
foto item-2 >/dev/null

# --- exit: the unsaved sheet asks first ---------------------------------------------------------
menu 32; tecla Up; tecla Return                     # Arquivo, Sair
janela 'ZUV - KEL' saida-pergunta
tecla Return                                        # Sim: leave without saving
for _ in $(seq 40); do kill -0 "$(cat "$trabalho/app.pid")" 2>/dev/null || break; sleep 0.25; done
if kill -0 "$(cat "$trabalho/app.pid")" 2>/dev/null; then
  foto saida >/dev/null
  echo "the program did not end" >&2
  exit 1
fi
echo "ok: the program ended"
confere "$(le "$trabalho/tancagem.zuv" "select count(*) from ItemConteudo where \
  itco_descri like 'Tanque%'")" 0                   # the item was dropped, as answered
echo "screenshots in $fotos"
