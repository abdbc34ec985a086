#pragma once

#include <QString>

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

    // Appends one study column with its two width rows.
    virtual bool SalvaCampos(const QString& sCampoDescricao, const QString& sTipoCampo);
    // Creates the guide banks of the guided columns written by SalvaCampos on this object.
    virtual bool CriaGuias();
    // Appends one entry to a guide bank created by CriaGuias on this object.
    virtual bool SalvaGuiaItem(const QString& sDescri, int TipoGuia);
    // Appends one category to the column of Campo (1 frequency, 2 severity, 3 risk).
    virtual bool SalvaCategorias(const QString& sCategoria, const QString& sDenominacao,
                                 const QString& sDescricao, int Campo);
    // Appends one cell of the risk matrix.
    virtual bool SalvaMatrizRisco(const QString& sCategoriaFrequencia,
                                  const QString& sCategoriaSeveridade,
                                  const QString& sCategoriaRisco);
    // Writes the risk code of a frequency and a severity into sReturnDescRisco.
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

protected:
    // "esco" + group + (n - 1) as 2 digits, for n from 1 to iUltimo; empty otherwise.
    static QString ChaveTipoCampoDoGrupo(const QString& sGrupo, int n, int iUltimo);
};
