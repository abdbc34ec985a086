/*
 * Shared write and lookup steps of the methodology objects over the open study's database, with
 * defaults that answer false or empty. Creation depends on order: SalvaCampos writes a column and
 * keeps its key in the object when it is the frequency, severity or risk one, and SalvaCategorias
 * and SalvaMatrizRisco then write against those kept keys. RetornaRisco and RetornaNomeCampo
 * instead look the column up by field type in the open study, so they also work on an object that
 * created nothing. MetodologiaAtual picks the object for the open study.
 */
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

// The connection stays owned by the study object, so callers borrow the pointer for the current
// call.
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
    const bool bOk =
        mod_Metodologia::SalvaColuna(*db, sCampoDescricao, sTipoCampo, LarguraPadrao(sTipoCampo, 1),
                                     LarguraPadrao(sTipoCampo, 2), sChave);
    // An empty key means there is no column to remember. With a key present, it is kept even when
    // bOk is false, and the caller still gets that false.
    if (sChave.isEmpty())
        return false;
    GuardaChaveRisco(sTipoCampo, sChave);
    GuardaChaveCampo(tabela->TipoDaChave(sTipoCampo), sChave);
    return bOk;
}

void cls_Metodologia::GuardaChaveRisco(const QString& sTipoCampo, const QString& sChave) {
    const CamposRisco campos = CamposDeRisco();
    const std::pair<int, QString*> vGuardadas[] = {{campos.frequencia, &sPkeyCampoFrequencia},
                                                   {campos.severidade, &sPkeyCampoSeveridade},
                                                   {campos.risco, &sPkeyCampoRisco}};
    // A field number of 0 marks a role the methodology lacks and is skipped. No break after a
    // match, so a type serving two roles would fill both keys; a later column of the same type
    // overwrites the earlier key.
    for (const auto& [iCampo, pChave] : vGuardadas)
        if (iCampo != 0 &&
            RetornaPkeyTipoCampo(iCampo).compare(sTipoCampo, Qt::CaseInsensitive) == 0)
            *pChave = sChave;
}

int cls_Metodologia::LarguraPadrao(const QString& sTipoCampo, int iPlanilha) {
    const TabelaTipoCampo* tabela = TabelaCampos();
    return tabela ? tabela->LarguraPadrao(sTipoCampo, iPlanilha) : 0;
}

bool cls_Metodologia::CriaGuias() {
    return false;
}

bool cls_Metodologia::SalvaGuiaItem(const QString&, int) {
    return false;
}

bool cls_Metodologia::SalvaCategorias(const QString& sCategoria, const QString& sDenominacao,
                                      const QString& sDescricao, int Campo) {
    // Any Campo outside 1 to 3 yields an empty key, which SalvaCategoriaNaColuna refuses before
    // writing.
    const QString sColuna = Campo == 1   ? sPkeyCampoFrequencia
                            : Campo == 2 ? sPkeyCampoSeveridade
                            : Campo == 3 ? sPkeyCampoRisco
                                         : QString();
    return SalvaCategoriaNaColuna(sColuna, sCategoria, sDenominacao, sDescricao);
}

bool cls_Metodologia::SalvaMatrizRisco(const QString& sCategoriaFrequencia,
                                       const QString& sCategoriaSeveridade,
                                       const QString& sCategoriaRisco) {
    cls_Database* db = Db();
    return db && CamposDeRisco().risco != 0 &&
           mod_Metodologia::SalvaMatrizRisco(*db, sPkeyCampoFrequencia, sPkeyCampoSeveridade,
                                             sPkeyCampoRisco, sCategoriaFrequencia,
                                             sCategoriaSeveridade, sCategoriaRisco);
}

bool cls_Metodologia::RetornaRisco(const QString& sDescFrequencia, const QString& sDescSeveridade,
                                   QString& sReturnDescRisco) {
    const CamposRisco campos = CamposDeRisco();
    if (campos.frequencia == 0 || campos.severidade == 0)
        return false;
    // Cleared after the check above, so a methodology without risk leaves the caller's text
    // untouched, while a closed database returns false with the text already emptied.
    sReturnDescRisco.clear();
    cls_Database* db = Db();
    return db && mod_Metodologia::RetornaRisco(*db, RetornaPkeyCampo(campos.frequencia),
                                               RetornaPkeyCampo(campos.severidade), sDescFrequencia,
                                               sDescSeveridade, sReturnDescRisco);
}

QString cls_Metodologia::RetornaDescTipoCampo(const QString&) {
    return {};
}

QString cls_Metodologia::RetornaNomeCampo(int TipoCampo) {
    const QString sChave = RetornaPkeyCampo(TipoCampo);
    if (sChave.isEmpty())
        return {};
    // The database can be used unchecked here because RetornaPkeyCampo gives a key only when the
    // study is connected.
    return mod_Metodologia::NomeColuna(*gEstudo->Database, sChave);
}

QString cls_Metodologia::RetornaPkeyCampo(int Campo) {
    const QString tipo = RetornaPkeyTipoCampo(Campo);
    if (tipo.isEmpty() || !gEstudo || !gEstudo->Database || !gEstudo->Database->Connected())
        return {};
    // The ordering by key gives a fixed sequence when a study has several columns of one type.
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

QString cls_Metodologia::ChaveTipoCampoDoGrupo(const QString& sGrupo, int n, int iUltimo) {
    if (n < 1 || n > iUltimo)
        return {};
    // Field numbers start at 1 but suffixes at 0, so n = 3 ends in "02".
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
