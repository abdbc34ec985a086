#pragma once

#include "methodologies/CamposRisco.h"
#include "methodologies/mod_Metodologia.h"

#include <QList>
#include <QString>
#include <QStringList>

class TabelaTipoCampo;
class cls_Database;
struct DefinicaoEstudo;
namespace CelvixLib {
class Celvix;
}

// The common operations of every methodology object (cls_Hazop, cls_Pha, cls_FMEA, cls_HACCP,
// cls_WhatIf, cls_CheckList). Callers branch on gEstudo->EstudoAtual() and take the object from
// the study's member of that methodology; an empty key result means "the study has no such
// column". An operation a methodology does not offer (Check-List has no guides, categories or
// risk) answers False or an empty text and writes nothing.
class cls_Metodologia {
public:
    cls_Metodologia() = default;
    virtual ~cls_Metodologia();
    cls_Metodologia(const cls_Metodologia&) = delete;
    cls_Metodologia& operator=(const cls_Metodologia&) = delete;

    // Appends one study column with its two width rows, at the default widths of the
    // methodology's field-type table; False for a methodology without one.
    bool SalvaCampos(const QString& sCampoDescricao, const QString& sTipoCampo);
    // Creates the guide banks of the guided columns written by SalvaCampos on this object.
    virtual bool CriaGuias();
    // Appends one entry to a guide bank created by CriaGuias on this object.
    virtual bool SalvaGuiaItem(const QString& sDescri, int TipoGuia);
    // Appends one category to the column of Campo (1 frequency, 2 severity, 3 risk) that this
    // object's creation wrote; False, writing nothing, when it wrote no such column.
    virtual bool SalvaCategorias(const QString& sCategoria, const QString& sDenominacao,
                                 const QString& sDescricao, int Campo);
    // Appends one cell of the risk matrix over the columns this object's creation wrote; each
    // code is looked up among its own column's categories.
    virtual bool SalvaMatrizRisco(const QString& sCategoriaFrequencia,
                                  const QString& sCategoriaSeveridade,
                                  const QString& sCategoriaRisco);
    // Writes the risk code of a frequency and a severity of the open study into
    // sReturnDescRisco: True when the lookup ran ("ND" included), the code empty when the pair
    // has no cell. False, leaving sReturnDescRisco alone, for a methodology without risk.
    virtual bool RetornaRisco(const QString& sDescFrequencia, const QString& sDescSeveridade,
                              QString& sReturnDescRisco);
    // ChaveTipoCampo of a field number; empty outside the methodology's range.
    virtual QString RetornaPkeyTipoCampo(int TipoCampo) const = 0;
    // Status-bar hint of a field type.
    virtual QString RetornaDescTipoCampo(const QString& TipoCampo);
    // Caption of the study column of a field number; empty when the study has none.
    virtual QString RetornaNomeCampo(int TipoCampo);
    // ChaveColuna of the study column of a field number; empty when the study has none.
    virtual QString RetornaPkeyCampo(int Campo);

    // The keys of the frequency, severity and risk columns this object's creation wrote; empty on
    // an object that did not write the study.
    const QString& PkeyCampoFrequencia() const { return sPkeyCampoFrequencia; }
    void SetPkeyCampoFrequencia(const QString& s) { sPkeyCampoFrequencia = s; }
    const QString& PkeyCampoSeveridade() const { return sPkeyCampoSeveridade; }
    void SetPkeyCampoSeveridade(const QString& s) { sPkeyCampoSeveridade = s; }
    const QString& PkeyCampoRisco() const { return sPkeyCampoRisco; }
    void SetPkeyCampoRisco(const QString& s) { sPkeyCampoRisco = s; }

    // Writes what a new sector of the study needs beyond its own rows (PHA: one unticked factor
    // mark per study factor), inside the sector's transaction; True when there is nothing to do.
    virtual bool CriaFatoresSetor(const QString& /*sPkeySetor*/) { return true; }

    // Lays out an items worksheet grid of the sector (captions, widths, header keys, editors and
    // lists) without filling it. False when the methodology leaves the layout to the caller,
    // which then copies the open worksheet's columns.
    virtual bool MontaPlanilhaItens(CelvixLib::Celvix& /*flxItem*/, const QString& /*sPkeySetor*/) {
        return false;
    }

    // Procedures of fixed roles: each methodology offers them under these names.
    using TemplateGuias = mod_Metodologia::TemplateGuias;

    // Writes the definition rows of a new study (study row, columns, guides, categories, risk
    // matrix) on the open study's connection, whole or not at all; reports its own failure.
    // The flags say whether the frequency, severity and risk columns are in use.
    virtual bool CriaEstudo(const DefinicaoEstudo& /*def*/, bool /*bFrequencia*/,
                            bool /*bSeveridade*/, bool /*bRisco*/, int /*Tipo*/) {
        return false;
    }
    // The methodology's guide templates in key order.
    virtual QList<TemplateGuias> CarregaTemplates() { return {}; }
    // The lists of a guide template, in the methodology's order of lists.
    virtual QList<QStringList> CarregaGuiasTemplate(const QString& /*sChaveTemplate*/) {
        return {};
    }
    // A new, empty guide template; its key, or an empty text when it was refused.
    virtual QString CriaGuiaTemplate(const QString& /*sDescricao*/) { return {}; }
    // Replaces a template's entries by the lists (in the order of CarregaGuiasTemplate).
    virtual bool SalvaGuiasTemplate(const QString& /*sChaveTemplate*/,
                                    const QList<QStringList>& /*vListas*/) {
        return false;
    }

protected:
    // The open study's connection; null while no study file is open.
    static cls_Database* Db();
    // The field types whose columns SalvaCampos writes; null when the methodology writes none.
    virtual const TabelaTipoCampo* TabelaCampos() const { return nullptr; }
    // The width SalvaCampos stores for a field type on sheet 1 (items) or 2 (results): the
    // table's, unless a methodology's widths depend on the open study.
    virtual int LarguraPadrao(const QString& sTipoCampo, int iPlanilha);
    // The field numbers of the frequency, severity and risk columns; zeros for a methodology
    // without risk.
    virtual CamposRisco CamposDeRisco() const { return {}; }
    // Keeps the key of a column SalvaCampos wrote (iTipo its field number, 0 for a key outside
    // the table) for the later writes of the same creation; a later column of a type replaces it.
    // The frequency, severity and risk keys are kept here already.
    virtual void GuardaChaveCampo(int /*iTipo*/, const QString& /*sChave*/) {}

    // Appends a category to a column this object's creation wrote: never a row with an empty
    // column key.
    static bool SalvaCategoriaNaColuna(const QString& sColuna, const QString& sCategoria,
                                       const QString& sDenominacao, const QString& sDescricao);

    // "esco" + group + (n - 1) as 2 digits, for n from 1 to iUltimo; empty otherwise.
    static QString ChaveTipoCampoDoGrupo(const QString& sGrupo, int n, int iUltimo);

private:
    // Keeps the key of a frequency, severity or risk column SalvaCampos wrote.
    void GuardaChaveRisco(const QString& sTipoCampo, const QString& sChave);

    QString sPkeyCampoFrequencia;
    QString sPkeyCampoSeveridade;
    QString sPkeyCampoRisco;
};

// The methodology object of a CodigoMetodologia as the study object holds it (1 and 2 share the
// HAZOP one): null for a code without a methodology (0: no study) or a member not created yet.
// Callers take it at each call and keep no reference of their own.
cls_Metodologia* MetodologiaDoCodigo(int CodigoMetodologia);
// The methodology object of the open study (cls_Estudo::EstudoAtual); null when none is open.
cls_Metodologia* MetodologiaAtual();
