#pragma once

#include "methodologies/cls_Metodologia.h"

#include <functional>

// The methodology object of HACCP studies, held by gEstudo->Estudo_HACCP. The writing operations
// keep the keys of the columns they created, so that the later writes of the same study creation
// can refer to them; the queries read the open study.
class cls_HACCP : public cls_Metodologia {
public:
    // The four hazard banks on the hazard column this object wrote; none without that column.
    bool CriaGuias() override;
    // Appends one entry to the bank of a TipoGuiaHACCP (1 to 4) of the open study's hazard
    // column; a study without that column has no banks, takes nothing and that is no failure.
    bool SalvaGuiaItem(const QString& sDescri, int TipoGuia) override;
    QString RetornaPkeyTipoCampo(int TipoCampo) const override;
    QString RetornaDescTipoCampo(const QString& TipoCampo) override;

    // Default width of a field type on sheet 1 (items) or 2 (results).
    static int RetornaLarguraPadrao(const QString& sTipoCampo, int iPlanilha);

    // The keys this object's creation wrote; empty on an object that did not write the study.
    const QString& PkeyCampoPerigo() const { return sPkeyCampoPerigo; }
    void SetPkeyCampoPerigo(const QString& s) { sPkeyCampoPerigo = s; }

    // The critical-control-point decision: sMedidasProtAdicionais carries the item's measures in
    // and the measures to store out, bPossuiPCC the result. False when the user abandoned it, and
    // then neither argument changes.
    bool DefinePCC(QString& sMedidasProtAdicionais, bool& bPossuiPCC);
    // What shows the decision's dialogs; set by the HACCP windows, empty without them (the
    // decision is then abandoned).
    using DialogoPCC = std::function<bool(QString& sMedidas, bool& bPossuiPCC)>;
    static DialogoPCC& MostraDecisao();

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
    QString sPkeyCampoPerigo;
};
