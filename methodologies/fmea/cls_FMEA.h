#pragma once

#include "methodologies/cls_Metodologia.h"

// The methodology object of FMEA studies, held by gEstudo->Estudo_FMEA. The writing operations
// keep the keys of the columns and guide banks they created, so that the later writes of the
// same study creation can refer to them; the queries read the open study.
class cls_FMEA : public cls_Metodologia {
public:
    QString RetornaPkeyTipoCampo(int TipoCampo) const override;
    QString RetornaDescTipoCampo(const QString& TipoCampo) override;
    bool CriaGuias() override;
    // Campo 4 is the failure-category column.
    bool SalvaCategorias(const QString& sCategoria, const QString& sDenominacao,
                         const QString& sDescricao, int Campo) override;
    // Replaces the study's copy of a failure-mode library template (template, items and
    // modes) in a transaction of its own level; False, with nothing copied, when the library
    // lacks the template or a read or a write failed.
    bool SalvaModosFalha(const QString& sPkeyTemplate);
    // TipoGuia 1, the events bank, is the only bank that takes entries; it is found in the
    // open study, so this works on any FMEA object. False when the study has no such column.
    bool SalvaGuiaItem(const QString& sDescri, int TipoGuia) override;

    // Default width of a field type on sheet 1 (items) or 2 (results).
    static int RetornaLarguraPadrao(const QString& sTipoCampo, int iPlanilha);

    bool CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade, bool bRisco,
                    int Tipo) override;
    QList<TemplateGuias> CarregaTemplates() override;
    QList<QStringList> CarregaGuiasTemplate(const QString& sChaveTemplate) override;
    QString CriaGuiaTemplate(const QString& sDescricao) override;
    bool SalvaGuiasTemplate(const QString& sChaveTemplate,
                            const QList<QStringList>& vListas) override;

    // The keys this object's creation wrote; empty on an object that did not write the study.
    const QString& PkeyCampoModosDeFalha() const { return sPkeyCampoModosDeFalha; }
    void SetPkeyCampoModosDeFalha(const QString& s) { sPkeyCampoModosDeFalha = s; }
    const QString& PkeyCampoCategoriaFalha() const { return sPkeyCampoCategoriaFalha; }
    void SetPkeyCampoCategoriaFalha(const QString& s) { sPkeyCampoCategoriaFalha = s; }
    const QString& PkeyCampoEventosConsequencias() const { return sPkeyCampoEventosConsequencias; }
    void SetPkeyCampoEventosConsequencias(const QString& s) { sPkeyCampoEventosConsequencias = s; }
    const QString& PkeyGuiaModosDeFalha() const { return sPkeyGuiaModosDeFalha; }
    void SetPkeyGuiaModosDeFalha(const QString& s) { sPkeyGuiaModosDeFalha = s; }
    const QString& PkeyGuiaCategoriaFalha() const { return sPkeyGuiaCategoriaFalha; }
    void SetPkeyGuiaCategoriaFalha(const QString& s) { sPkeyGuiaCategoriaFalha = s; }

protected:
    const TabelaTipoCampo* TabelaCampos() const override;
    CamposRisco CamposDeRisco() const override;
    void GuardaChaveCampo(int iTipo, const QString& sChave) override;

private:
    QString sPkeyCampoModosDeFalha;
    QString sPkeyCampoCategoriaFalha;
    QString sPkeyCampoEventosConsequencias;
    QString sPkeyGuiaModosDeFalha;
    QString sPkeyGuiaCategoriaFalha;
};
