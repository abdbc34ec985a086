#pragma once

#include "methodologies/cls_Metodologia.h"

// The methodology object of Check-List studies, held by gEstudo->Estudo_CHECKLIST. It keeps no
// state: every operation reads or writes the open study. Check-List has no guide banks,
// categories, matrix or risk.
class cls_CheckList : public cls_Metodologia {
public:
    QString RetornaPkeyTipoCampo(int TipoCampo) const override;

    // True when the study uses the results sheet (its Setting row "02" holds exactly "1").
    bool UtilizarResultados();
    // Stores the option as "1" or "0"; False when the write failed (the data layer showed why)
    // or no study is open.
    bool SetUtilizarResultados(bool bUtilizar);

    // Default width of a field type on sheet 1 (items) or 2 (results); the two results columns
    // are hidden on the items sheet while the open study uses the results sheet.
    int RetornaLarguraPadrao(const QString& sTipoCampo, int iPlanilha);

    bool CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade, bool bRisco,
                    int Tipo) override;
    // The conformity templates. A template's values travel as two lists: the codes and their
    // descriptions, in stored order.
    QList<TemplateGuias> CarregaTemplates() override;
    QList<QStringList> CarregaGuiasTemplate(const QString& sChaveTemplate) override;
    QString CriaGuiaTemplate(const QString& sDescricao) override;
    bool SalvaGuiasTemplate(const QString& sChaveTemplate,
                            const QList<QStringList>& vListas) override;

protected:
    const TabelaTipoCampo* TabelaCampos() const override;
    int LarguraPadrao(const QString& sTipoCampo, int iPlanilha) override;
};
