#!/usr/bin/env bash
# Walks the What-If road as a user would, on a virtual display: a What-If study made through the
# chooser and the wizard (the built-in field template with frequency, severity and risk ticked;
# the shipped events template with one more event typed on the page, kept as a new template;
# the categories and matrix as offered), its first sector with a team member, an item typed
# with accents whose events cell comes from the events picker (code 120) with more text typed
# after the pick, frequency and severity picked and the risk following, a save, the study's
# events list (119) and the events-template editor (171) with one more event saved, the
# results sheet, the study closed and opened again. The saved study and the models database
# are then read back and checked. With ZUVKEL_KEEP_OUTPUT set, a screenshot of each window is
# kept there.
#   ZUVKEL_DISPLAY=:47 scripts/try-whatif-road.sh
# Leaves the study in $ZUVKEL_TRY_DIR (a fresh folder when unset) as caldeira.whf, with the key
# of that folder; ZUVKEL_TRY_KEEP=1 leaves the program running. Clicks go to places measured on
# a 1600x1000 screen with the Fusion style and the Liberation fonts. Not run by the tests: a
# virtual display's timing is not something a test should depend on.
set -euo pipefail
export ZUVKEL_DISPLAY=${ZUVKEL_DISPLAY:-:47}
# shellcheck source=scripts/try-road.sh
source "$(dirname "$0")/try-road.sh"
trap '[ "${ZUVKEL_TRY_KEEP:-}" = 1 ] || termina' EXIT

A='Assistente de Cria'
proximo() { clica 1118 829; sleep 1; } # the wizard's "Próximo"

estudo=$trabalho/caldeira.whf
rm -f "$estudo"
comeca

# --- the wizard -------------------------------------------------------------------------------
clica 32 8; tecla n                              # Arquivo, Novo Estudo
espera 'Dados do Usu' aviso-dados-usuario; tecla alt+o
espera 'Selecione uma metodologia' metodologias; tecla alt+w
espera "$A" apresentacao; tecla Return
escreve 'Usina São João'; tecla Tab
escreve 'Caldeira de vapor - análise e se'
foto dados-do-estudo >/dev/null
tecla alt+p
tecla Down                                       # the built-in What-If field template
for y in 203 217 231; do em "$A" 33 "$y"; done   # frequency, severity, risk
foto campos >/dev/null
tecla alt+p; sleep 1
tecla Down; sleep 0.5                            # the shipped events template
foto eventos >/dev/null
clica 1031 785                                   # Adicionar
espera 'Novo Evento'
escreve 'E se faltar água de alimentação?'
foto novo-evento >/dev/null
clica 865 533
foto evento-adicionado >/dev/null
proximo
espera 'Confirmar' eventos-alterados
clica 599 487; clica 872 552                     # Criar um novo modelo, Ok
espera 'Novo Modelo'
escreve 'Eventos da caldeira'
foto novo-modelo-eventos >/dev/null
clica 844 533; sleep 1
for pagina in categorias frequencia severidade risco matriz; do
  foto "$pagina" >/dev/null
  proximo
done
foto salvar >/dev/null
proximo
espera 'Salvar como' salvar-como
xdotool type --delay 40 "${estudo%.whf}"; tecla Return

# --- the sector -------------------------------------------------------------------------------
primeiro_setor 'Caldeira B-201 e desaerador' 'FL-BT-201' 'Conceição Araújo' 'Técnica de operação'
espera 'caldeira.whf' estudo

# --- the worksheet ----------------------------------------------------------------------------
clica 160 218                                    # Dados do Estudo
espera 'Dados do Estudo' planilha
clica 556 41; sleep 1                            # new item
clica 366 156; escreve 'Alimentação da caldeira'
clica 499 156; escreve 'a bomba de água parar?'
clica 632 156; sleep 0.5                         # the events cell
clica 719 41                                     # the band's events button: code 120
espera 'Guias para WHAT-IF' picker
duplo 790 311                                    # the event added in the wizard
escreve 'Perda de nível e superaquecimento dos tubos.'
foto picker-escolhido >/dev/null
clica 828 682                                    # Inserir
sleep 0.5
# The cell's editor is open again after the picker, at the end of the picked text: typing goes on.
escreve ' Risco de explosão.'
foto evento-na-celula >/dev/null
clica 632 160; clica 1000 600                    # the cell again, then outside: the text commits
escolhe_na_celula 729 160 3                      # F3
escolhe_na_celula 793 160 3                      # S3: R3 from the matrix
clica 927 160; escreve 'Alarme de nível baixo LAL-201'
clica 1060 160; escreve 'Instalar bomba reserva com partida automática'
clica 1000 600
foto item >/dev/null
clica 89 41; sleep 2                             # save
foto salvo >/dev/null

# --- the What-If windows ----------------------------------------------------------------------
clica 270 8; clica 297 141; clica 530 141        # Estudo, WHAT-IF, Eventos / Conseqüências: 119
espera 'Guias Presentes no Estudo' visor-eventos
clica 76 60                                      # an entry shows in full below
foto visor-eventos-clicado >/dev/null
clica 350 362                                    # Ok
clica 342 8; clica 353 184; clica 617 185        # Ferramentas, WHAT-IF, Eventos: 171
espera 'Guias para What-If' editor-eventos
clica 253 51; clica 90 73                        # the template made in the wizard
clica 657 125                                    # Inserir
espera 'Novo Evento'
escreve 'E se a válvula de segurança não abrir?'
clica 865 533
foto editor-eventos-inserido >/dev/null
clica 582 457                                    # Salvar
espera 'ZUV - KEL' editor-eventos-salvo
clica 864 486; clica 668 457                     # OK, Fechar
clica 166 253; duplo 166 253                     # the results sheet
espera 'Resultados' resultados

# --- closed and opened again ------------------------------------------------------------------
reabre_planilha 'caldeira.whf'

# --- what the files hold ----------------------------------------------------------------------
confere "$(celula_do_tipo esco0401)" 'Alimentação da caldeira'
confere "$(celula_do_tipo esco0402)" 'a bomba de água parar?'
confere "$(celula_do_tipo esco0404)" \
  'E se faltar água de alimentação? |  | Perda de nível e superaquecimento dos tubos. Risco de explosão.'
confere "$(celula_do_tipo esco0405)" 'F3'
confere "$(celula_do_tipo esco0406)" 'S3'
confere "$(celula_do_tipo esco0407)" 'R3'
confere "$(celula_do_tipo esco0409)" 'Alarme de nível baixo LAL-201'
confere "$(celula_do_tipo esco0408)" 'Instalar bomba reserva com partida automática'
confere "$(le "$estudo" "select count(*) from GuiaItem
  where guit_descri = 'E se faltar água de alimentação?'")" 1
modelos=$(find "$trabalho/home" -iname 'ModelsZUV.cfg' | head -n 1)
confere "$(le "$modelos" "select count(*) from GuiaTemplate t join DefaultGuias d
  on d.degu_gute_fkey = t.gute_pkey where t.gute_descri = 'Eventos da caldeira'
  and d.degu_descri in ('E se faltar água de alimentação?',
                        'E se a válvula de segurança não abrir?')")" 2
echo "screenshots in $fotos"
exit $falhas
