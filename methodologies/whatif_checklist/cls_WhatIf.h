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
    bool SalvaCategorias(const QString& sCategoria, const QString& sDenominacao,
                         const QString& sDescricao, int Campo) override;
    bool SalvaMatrizRisco(const QString& sCategoriaFrequencia, const QString& sCategoriaSeveridade,
                          const QString& sCategoriaRisco) override;
    // True when the lookup ran ("ND" included); the risk code, or an empty text when the pair
    // has no cell, comes back in sReturnDescRisco.
    bool RetornaRisco(const QString& sDescFrequencia, const QString& sDescSeveridade,
                      QString& sReturnDescRisco) override;

    // Default width of a field type on sheet 1 (items) or 2 (results).
    static int RetornaLarguraPadrao(const QString& sTipoCampo, int iPlanilha);

    // The keys this object's creation wrote; empty on an object that did not write the study.
    const QString& PkeyCampoFrequencia() const { return sPkeyCampoFrequencia; }
    void SetPkeyCampoFrequencia(const QString& s) { sPkeyCampoFrequencia = s; }
    const QString& PkeyCampoSeveridade() const { return sPkeyCampoSeveridade; }
    void SetPkeyCampoSeveridade(const QString& s) { sPkeyCampoSeveridade = s; }
    const QString& PkeyCampoRisco() const { return sPkeyCampoRisco; }
    void SetPkeyCampoRisco(const QString& s) { sPkeyCampoRisco = s; }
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
    void GuardaChaveCampo(int iTipo, const QString& sChave) override;

private:
    QString sPkeyCampoFrequencia;
    QString sPkeyCampoSeveridade;
    QString sPkeyCampoRisco;
    QString sPkeyCampoCausas;
    QString sPkeyCampoEventosConsequencias;
};
