#pragma once

#include "methodologies/cls_Metodologia.h"

// The methodology object of both HAZOP kinds, held by gEstudo->Estudo_HAZOP. The writing
// operations keep the keys of the columns and guide banks they created, so that the later
// writes of the same study creation can refer to them; the queries read the open study.
class cls_Hazop : public cls_Metodologia {
public:
    bool CriaGuias() override;
    bool SalvaGuiaItem(const QString& sDescri, int TipoGuia) override;
    QString RetornaPkeyTipoCampo(int TipoCampo) const override;
    QString RetornaDescTipoCampo(const QString& TipoCampo) override;

    // Replaces the parameter and guide word stored for one deviation cell, in a transaction of
    // its own level.
    bool SalvaGuiaDesvioPerigo(const QString& sPkeyItem, const QString& sPkeyEstudoColuna,
                               const QString& sDescParametro, const QString& sDescPalavraGuia);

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
    QString PkeyCampoDesvioPerigo;
    QString PkeyCampoCausas;
    QString PkeyCampoEventos;
    QString PkeyGuiaPalavraGuia;
    QString PkeyGuiaParametro;
    QString PkeyGuiaCausas;
    QString PkeyGuiaEventos;
};
