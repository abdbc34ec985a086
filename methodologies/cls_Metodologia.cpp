#include "methodologies/cls_Metodologia.h"

#include "data/cls_Estudo.h"
#include "data/mod_Model.h"
#include "methodologies/TabelaTipoCampo.h"
#include "methodologies/fmea/cls_FMEA.h"
#include "methodologies/haccp/cls_HACCP.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "methodologies/pha/cls_Pha.h"
#include "methodologies/whatif_checklist/cls_CheckList.h"
#include "methodologies/whatif_checklist/cls_WhatIf.h"

cls_Metodologia::~cls_Metodologia() = default;

cls_Database* cls_Metodologia::Db() {
    if (!gEstudo || !gEstudo->Database || !gEstudo->Database->Connected())
        return nullptr;
    return gEstudo->Database.get();
}

bool cls_Metodologia::SalvaCampos(const QString& sCampoDescricao, const QString& sTipoCampo) {
    const TabelaTipoCampo* tabela = TabelaCampos();
    cls_Database* db = Db();
    if (!tabela || !db)
        return false;
    QString sChave;
    const bool bOk = mod_Metodologia::SalvaColuna(*db, sCampoDescricao, sTipoCampo,
                                                  tabela->LarguraPadrao(sTipoCampo, 1),
                                                  tabela->LarguraPadrao(sTipoCampo, 2), sChave);
    if (sChave.isEmpty())
        return false;
    GuardaChaveCampo(tabela->TipoDaChave(sTipoCampo), sChave);
    return bOk;
}

bool cls_Metodologia::CriaGuias() {
    return false;
}

bool cls_Metodologia::SalvaGuiaItem(const QString&, int) {
    return false;
}

bool cls_Metodologia::SalvaCategorias(const QString&, const QString&, const QString&, int) {
    return false;
}

bool cls_Metodologia::SalvaMatrizRisco(const QString&, const QString&, const QString&) {
    return false;
}

bool cls_Metodologia::RetornaRisco(const QString&, const QString&, QString&) {
    return false;
}

QString cls_Metodologia::RetornaDescTipoCampo(const QString&) {
    return {};
}

QString cls_Metodologia::RetornaNomeCampo(int TipoCampo) {
    const QString sChave = RetornaPkeyCampo(TipoCampo);
    if (sChave.isEmpty())
        return {};
    return mod_Metodologia::NomeColuna(*gEstudo->Database, sChave);
}

QString cls_Metodologia::RetornaPkeyCampo(int Campo) {
    const QString tipo = RetornaPkeyTipoCampo(Campo);
    if (tipo.isEmpty() || !gEstudo || !gEstudo->Database || !gEstudo->Database->Connected())
        return {};
    return gEstudo->Database->GetField(QStringLiteral("esco_pkey"), QStringLiteral("EstudoColuna"),
                                       QStringLiteral("esco_tipo_fkey = ? order by esco_pkey"),
                                       {tipo});
}

bool cls_Metodologia::SalvaCategoriaNaColuna(const QString& sColuna, const QString& sCategoria,
                                             const QString& sDenominacao,
                                             const QString& sDescricao) {
    cls_Database* db = Db();
    return db && !sColuna.trimmed().isEmpty() &&
           mod_Metodologia::SalvaCategoria(*db, sColuna, sCategoria, sDenominacao, sDescricao);
}

bool cls_Metodologia::RetornaRiscoDosCampos(int iFrequencia, int iSeveridade,
                                            const QString& sDescFrequencia,
                                            const QString& sDescSeveridade,
                                            QString& sReturnDescRisco) {
    sReturnDescRisco.clear();
    cls_Database* db = Db();
    return db && mod_Metodologia::RetornaRisco(*db, RetornaPkeyCampo(iFrequencia),
                                               RetornaPkeyCampo(iSeveridade), sDescFrequencia,
                                               sDescSeveridade, sReturnDescRisco);
}

QString cls_Metodologia::ChaveTipoCampoDoGrupo(const QString& sGrupo, int n, int iUltimo) {
    if (n < 1 || n > iUltimo)
        return {};
    return QStringLiteral("esco") + sGrupo + mod_Model::PreencheZeros(QString::number(n - 1), 2, 1);
}

cls_Metodologia* MetodologiaDoCodigo(int CodigoMetodologia) {
    if (!gEstudo)
        return nullptr;
    switch (CodigoMetodologia) {
    case 1:
    case 2:
        return gEstudo->Estudo_HAZOP.get();
    case 3:
        return gEstudo->Estudo_PHA.get();
    case 4:
        return gEstudo->Estudo_FMEA.get();
    case 5:
        return gEstudo->Estudo_HACCP.get();
    case 6:
        return gEstudo->Estudo_WHATIF.get();
    case 7:
        return gEstudo->Estudo_CHECKLIST.get();
    default:
        return nullptr;
    }
}

cls_Metodologia* MetodologiaAtual() {
    return gEstudo ? MetodologiaDoCodigo(gEstudo->EstudoAtual()) : nullptr;
}
