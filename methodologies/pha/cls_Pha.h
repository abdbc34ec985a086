#pragma once

#include "methodologies/cls_Metodologia.h"

// The methodology object of PHA studies, held by gEstudo->Estudo_PHA. The writing operations
// keep the keys of the guided columns and of their banks, so that the later writes of the same
// study creation can refer to them; the queries read the open study.
class cls_Pha : public cls_Metodologia {
public:
    // The banks of the guided columns this object wrote; a bank goes only with its column.
    bool CriaGuias() override;
    // Appends one entry to the bank of a TipoGuiaPHA; a bank the study does not have takes
    // nothing and that is no failure.
    bool SalvaGuiaItem(const QString& sDescri, int TipoGuia) override;
    QString RetornaPkeyTipoCampo(int TipoCampo) const override;
    QString RetornaDescTipoCampo(const QString& TipoCampo) override;
    // Whether the open study has a column of field number Campo.
    bool VerificaExistenciaCampo(int Campo);
    // Default width of a field type on sheet 1 (items) or 2 (results).
    static int RetornaLarguraPadrao(const QString& sTipoCampo, int iPlanilha);

    // Appends one factor to the study's list; the 100th is refused with a message.
    bool SalvaFatores(const QString& sDescri);
    // The study setting: a click in a hazard or event cell opens the sector's factors.
    bool ExibirFatoresAutomatico();
    bool SetExibirFatoresAutomatico(bool bExibir);
    bool CriaFatoresSetor(const QString& sPkeySetor) override;

    // Lays the items worksheet out (no rows), as the item comparison shows it.
    bool MontaPlanilhaItens(CelvixLib::Celvix& flxItem, const QString& sPkeySetor) override;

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
    // Column and bank keys of the guided columns, by TipoGuiaPHA - 1.
    QString PkeyCampo_[5];
    QString PkeyGuia_[5];
};
