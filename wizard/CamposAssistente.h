#pragma once

#include <QList>
#include <QString>

// The field templates of the models database as the new-study wizard (and the field-template
// editor) read them, and the rules of the wizard's field list.
namespace mod_CamposAssistente {

// Text colour of a fixed field in the field list (BGR 16711680, blue).
inline constexpr unsigned kCorCampoFixo = 16711680;

// One field of a template, in the template's order.
struct CampoTemplate {
    QString descricao; // camp_descri
    QString tipoDesc;  // tipo_desc of the field type
    QString tipo;      // ChaveTipoCampo
    bool fixo = false; // camp_utilizado: always a column of the study
};

// The fields of a template ordered by their sequence; empty for an unknown key or a failed
// query (reported by the data layer).
QList<CampoTemplate> CamposDoTemplate(const QString& sChaveTemplate);

// Moving the entry at position i (from 1) of n entries one place up or down: the position it
// goes to, 0 when nothing happens; or the refusal (the first entry never moves).
struct MovimentoCampo {
    int destino = 0;
    QString mensagem;
};
MovimentoCampo MoveCampo(int i, int n, bool bParaCima);

// True when no text of the list equals sDado, both trimmed and without regard to case.
bool ItemNovo(const QString& sDado, const QList<QString>& vTextos);

} // namespace mod_CamposAssistente
