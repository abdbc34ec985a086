/*
 * Carries out the methodology calls for What-If studies, mostly by passing them to mod_WHATIF or
 * to the field table. While a study is being created, GuardaChaveCampo keeps the keys of the
 * causes and events columns, and CriaGuias later needs the events key to make the bank. Adding to
 * the bank of an open study does not use the kept key.
 */
#include "methodologies/whatif_checklist/cls_WhatIf.h"

#include "methodologies/EscritaEstudo.h"
#include "methodologies/whatif_checklist/TipoCampoWhatIf.h"
#include "methodologies/whatif_checklist/mod_WHATIF.h"

namespace mm = mod_Metodologia;
namespace twi = TipoCampoWhatIf;

const TabelaTipoCampo* cls_WhatIf::TabelaCampos() const {
    return &twi::Tabela();
}

CamposRisco cls_WhatIf::CamposDeRisco() const {
    return CamposRiscoDaMetodologia(6);
}

void cls_WhatIf::GuardaChaveCampo(int iTipo, const QString& sChave) {
    // iTipo counts in key order; the kept columns lie below the crossed pair 9 and 10.
    const std::pair<int, QString cls_WhatIf::*> kChavesGuardadas[] = {
        {twi::Causas, &cls_WhatIf::sPkeyCampoCausas},
        {twi::Eventos, &cls_WhatIf::sPkeyCampoEventosConsequencias},
    };
    // Only fields 4 and 5 match: 5 stores sChave as the events key, and a type such as 9 changes
    // nothing.
    for (const auto& [iGuardado, pChave] : kChavesGuardadas)
        if (iGuardado == iTipo)
            this->*pChave = sChave;
}

QString cls_WhatIf::RetornaPkeyTipoCampo(int TipoCampo) const {
    // Takes a field number, so 9 and 10 are crossed: 10 gives "esco0408". The table from
    // TabelaCampos is in key order instead.
    return twi::Chave(TipoCampo);
}

QString cls_WhatIf::RetornaDescTipoCampo(const QString&) {
    return {};
}

int cls_WhatIf::RetornaLarguraPadrao(const QString& sTipoCampo, int iPlanilha) {
    return twi::Tabela().LarguraPadrao(sTipoCampo, iPlanilha);
}

bool cls_WhatIf::CriaGuias() {
    cls_Database* db = Db();
    // The events key must have been kept on this same object first. The "1" is also the suffix
    // SalvaGuiaItem adds to the column key, so the two must stay alike.
    return db &&
           mod_EscritaEstudo::CriaGuias(*db, {{sPkeyCampoEventosConsequencias, QStringLiteral("1"),
                                               twi::kDescricaoGuia, nullptr}});
}

bool cls_WhatIf::SalvaGuiaItem(const QString& sDescri, int TipoGuia) {
    cls_Database* db = Db();
    if (!db || TipoGuia != twi::kGuiaEventos)
        return false;
    // Asks for the column's key afresh, as the kept member is empty on an object that did not
    // create the study.
    const QString sColuna = RetornaPkeyCampo(twi::Eventos).trimmed();
    if (sColuna.isEmpty())
        return true; // no events column, so no bank to fill
    return mm::SalvaGuiaItem(*db, sColuna + QStringLiteral("1"), sDescri);
}

bool cls_WhatIf::CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade,
                            bool bRisco, int Tipo) {
    return mod_WHATIF::CriaEstudo(def, bFrequencia, bSeveridade, bRisco, Tipo);
}

QList<cls_Metodologia::TemplateGuias> cls_WhatIf::CarregaTemplates() {
    return mod_WHATIF::CarregaTemplates();
}

QList<QStringList> cls_WhatIf::CarregaGuiasTemplate(const QString& sChaveTemplate) {
    // What-If has one bank, so its entries travel as the first and only inner list;
    // SalvaGuiasTemplate takes that one back and ignores any others.
    return {mod_WHATIF::CarregaGuiasTemplate(sChaveTemplate)};
}

QString cls_WhatIf::CriaGuiaTemplate(const QString& sDescricao) {
    return mod_WHATIF::CriaGuiaTemplate(sDescricao);
}

bool cls_WhatIf::SalvaGuiasTemplate(const QString& sChaveTemplate,
                                    const QList<QStringList>& vListas) {
    return mod_WHATIF::SalvaGuiasTemplate(sChaveTemplate, vListas.value(0));
}
