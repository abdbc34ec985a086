#!/usr/bin/env bash
# Walks the Check-List road as a user would, on a virtual display: a Check-List study made
# through the chooser and the wizard (the built-in field template with every field ticked and
# the results sheet on; the shipped conformity template with one more value typed on the
# conformity page, kept as a new template), its first sector with a team member, an item typed
# with accents whose conformity comes from the conformity combo, a save, the study's
# conformity list (124) and the conformity-template editor (178: a repeated code refused, one
# more value saved), the results sheet with its two columns typed and saved, the study closed
# and opened again. The tree shows the "Resultados" nodes and the worksheet hides the results
# columns. The saved study and the models database are then read back and checked. With
# ZUVKEL_KEEP_OUTPUT set, a screenshot of each window is kept there.
#   ZUVKEL_DISPLAY=:47 scripts/try-checklist-road.sh
# Leaves the study in $ZUVKEL_TRY_DIR (a fresh folder when unset) as inspecao.chl, with the key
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
# Answers the open conformity prompt: code $1, description $2, Ok.
conformidade() {
  espera 'Nova Conformidade'
  digita "$1"; tecla Tab; escreve "$2"
  foto "${3:-nova-conformidade}" >/dev/null
  clica 942 533
}

estudo=$trabalho/inspecao.chl
rm -f "$estudo"
comeca

# --- the wizard -------------------------------------------------------------------------------
clica 32 8; tecla n                              # Arquivo, Novo Estudo
espera 'Dados do Usu' aviso-dados-usuario; tecla alt+o
espera 'Selecione uma metodologia' metodologias
em 'Selecione' 139 272                           # CHECK-LIST: Alt+H is HAZOP's too
espera "$A" apresentacao; tecla Return
escreve 'Usina São João'; tecla Tab
escreve 'Inspeção da caldeira'
foto dados-do-estudo >/dev/null
tecla alt+p
tecla Down                                       # the built-in Check-List field template
for y in 161 217; do em "$A" 33 "$y"; done     # the two it leaves unticked: every field
em "$A" 29 646                                   # Utilizar a Planilha de Resultados
foto campos >/dev/null
tecla alt+p; sleep 1
foto conformidades >/dev/null                    # the shipped template, chosen at first
clica 1031 785                                   # Adicionar
conformidade P 'Parcialmente conforme, ação necessária'
foto conformidade-adicionada >/dev/null
proximo
espera 'Confirmar' conformidades-alteradas
clica 599 487; clica 872 552                     # Criar um novo modelo, Ok
espera 'Novo Modelo'
escreve 'Conformidades da caldeira'
foto novo-modelo-conformidades >/dev/null
clica 844 533; sleep 1
foto salvar >/dev/null
proximo
espera 'Salvar como' salvar-como
xdotool type --delay 40 "${estudo%.chl}"; tecla Return

# --- the sector -------------------------------------------------------------------------------
primeiro_setor 'Caldeira B-201' 'NR-13 / PI-201' 'Conceição Araújo' 'Inspetora de caldeiras'
espera 'inspecao.chl' estudo                     # with its "Resultados" nodes

# --- the worksheet: the results columns hidden ------------------------------------------------
clica 160 218                                    # Dados do Estudo
espera 'Dados do Estudo' planilha
clica 524 41; sleep 1                            # new item
clica 366 156; escreve 'Válvula de segurança calibrada?'
clica 499 156; escreve 'NR-13 item 13.5.1.2'
clica 632 156; escreve 'Certificado de calibração'
escolhe_na_celula 737 160 4                      # P, after C, NA and NC
foto lista-conformidade >/dev/null
clica 842 156; escreve 'Recalibrar até a próxima parada'
clica 1000 600
foto item >/dev/null
clica 89 41; sleep 2                             # save
foto salvo >/dev/null

# --- the Check-List windows -------------------------------------------------------------------
clica 270 8; clica 308 119; clica 482 119        # Estudo, CHECK-LIST, Conformidades: 124
espera 'Conformidades Presentes' visor-conformidades
clica 60 89                                      # P: the value and its description below
foto visor-conformidades-clicado >/dev/null
clica 350 362                                    # Ok
clica 342 8; clica 363 207; clica 585 207        # Ferramentas, CHECK-LIST, Conformidade: 178
espera 'Guias para CHECK-LIST' editor-conformidades
clica 219 51; clica 90 73                        # the template made in the wizard
foto editor-modelo >/dev/null
clica 589 90                                     # Inserir a code already listed
conformidade nc 'Não conforme' editor-repetida
espera 'ZUV - KEL' editor-recusada               # "Já existe este item."
clica 840 486
clica 589 90                                     # Inserir
conformidade R 'Requer verificação em campo' editor-nova
clica 502 397                                    # Salvar
espera 'ZUV - KEL' editor-salvo                  # "Conformidades Salvas com sucesso."
clica 892 486; clica 589 397                     # OK, Fechar

# --- the results sheet ------------------------------------------------------------------------
clica 136 253; duplo 136 253
espera 'Resultados' resultados
clica 712 185; escreve 'João Peçanha'
clica 819 185; escreve 'Em execução'
clica 1000 750
foto resultados-digitados >/dev/null
clica 89 41; sleep 2                             # save
foto resultados-salvos >/dev/null

# --- closed and opened again ------------------------------------------------------------------
reabre_planilha 'inspecao.chl'

# --- what the files hold ----------------------------------------------------------------------
confere "$(celula_do_tipo esco0501)" 'Válvula de segurança calibrada?'
confere "$(celula_do_tipo esco0502)" 'NR-13 item 13.5.1.2'
confere "$(celula_do_tipo esco0503)" 'Certificado de calibração'
confere "$(celula_do_tipo esco0504)" 'P'
confere "$(celula_do_tipo esco0505)" 'Recalibrar até a próxima parada'
confere "$(celula_do_tipo esco0507)" 'João Peçanha'
confere "$(celula_do_tipo esco0508)" 'Em execução'
confere "$(le "$estudo" "select sett_value from Setting where sett_pkey = '02'")" 1
confere "$(le "$estudo" "select group_concat(conf_sequen || ' ' || conf_value, ', ')
  from (select * from Conformidade order by conf_sequen)")" '01 C, 02 NC, 03 NA, 04 P'
confere "$(le "$estudo" "select cote_desc from Conformidade_Template")" 'Conformidades da caldeira'
# The worksheet keeps the results columns at width 0 in the study that uses the results sheet.
confere "$(le "$estudo" "select group_concat(cast(t.esct_Width_Value as integer), ' ')
  from EstudoColunaTamanhos t join EstudoColuna e on e.esco_pkey = t.esct_esco_fkey
  where t.esct_tipo_fkey = 'plan0001' and e.esco_tipo_fkey in ('esco0507', 'esco0508')")" '0 0'
modelos=$(find "$trabalho/home" -iname 'ModelsZUV.cfg' | head -n 1)
confere "$(le "$modelos" "select group_concat(conf_value, ' ') from (select c.conf_value
  from Conformidade c join Conformidade_Template t on t.cote_pkey = c.conf_cote_fkey
  where t.cote_desc = 'Conformidades da caldeira' order by c.conf_sequen)")" 'C NA NC P R'
echo "screenshots in $fotos"
exit $falhas
