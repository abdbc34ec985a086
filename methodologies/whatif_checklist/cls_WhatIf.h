#pragma once

#include "methodologies/cls_Metodologia.h"

// The methodology object of What-If studies, held by gEstudo->Estudo_WHATIF. The writing
// operations keep the keys of the columns they created for the later writes of the same study
// creation; the queries read the open study.
class cls_WhatIf : public cls_Metodologia {
public:
    QString RetornaPkeyTipoCampo(int TipoCampo) const override;
    // Always empty: no What-If column has a hint.
    QString RetornaDescTipoCampo(const QString& TipoCampo) override;
    // The events-and-consequences bank on the events column this object wrote; none without it.
    bool CriaGuias() override;
    // TipoGuia 1, the events bank of the open study's events column; a study without that
    // column has no bank, takes nothing and that is no failure.
    bool SalvaGuiaItem(const QString& sDescri, int TipoGuia) override;

    // Default width of a field type on sheet 1 (items) or 2 (results).
    static int RetornaLarguraPadrao(const QString& sTipoCampo, int iPlanilha);

    // The keys this object's creation wrote; empty on an object that did not write the study.
    const QString& PkeyCampoCausas() const { return sPkeyCampoCausas; }
    void SetPkeyCampoCausas(const QString& s) { sPkeyCampoCausas = s; }
    const QString& PkeyCampoEventosConsequencias() const { return sPkeyCampoEventosConsequencias; }
    void SetPkeyCampoEventosConsequencias(const QString& s) { sPkeyCampoEventosConsequencias = s; }

    // Captions no operation reads or sets, kept as plain properties.
    QString DescCampoNumero;
    QString DescCampoItem;
    QString DescCampoCausas;
    QString DescCampoEventosConsequencias;
    QString DescCampoMedidasProtExistentes;
    QString DescCampoMedidasProtAdicionais;
    QString DescCampoResponsavel;
    QString DescCampoDataConclusao;
    QString DescCampoAdicional;

    bool CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade, bool bRisco,
                    int Tipo) override;
    QList<TemplateGuias> CarregaTemplates() override;
    QList<QStringList> CarregaGuiasTemplate(const QString& sChaveTemplate) override;
    QString CriaGuiaTemplate(const QString& sDescricao) override;
    bool SalvaGuiasTemplate(const QString& sChaveTemplate,
                            const QList<QStringList>& vListas) override;

protected:
    const TabelaTipoCampo* TabelaCampos() const override;
    CamposRisco CamposDeRisco() const override;
    void GuardaChaveCampo(int iTipo, const QString& sChave) override;

private:
    QString sPkeyCampoCausas;
    QString sPkeyCampoEventosConsequencias;
};
