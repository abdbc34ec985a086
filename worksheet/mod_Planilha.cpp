/*
 * Finds columns, recomputes risks, colours changes and saves results on the grids of the sheets.
 * The hidden value in header row 0 is a column's key and the one in column 0 a row's item key, so
 * lookups and saving go by key rather than by position. AlteraCelula handles an edit: the risk is
 * worked out first, then the edited cell is coloured. The open study in gEstudo is shared by
 * nearly all of this; without it or its database, colouring and saving do nothing.
 */
#include "worksheet/mod_Planilha.h"

#include "data/CorRevisao.h"
#include "data/ErrorReporter.h"
#include "data/RuntimeError.h"
#include "data/cls_AvancarVoltar_Alteracao.h"
#include "data/cls_Estudo.h"
#include "data/forms/GradeCelvix.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/CamposRisco.h"
#include "methodologies/cls_Metodologia.h"
#include "methodologies/mod_Metodologia.h"
#include "worksheet/PlanilhaMetodologia.h"

#include <exception>

using CelvixLib::Celvix;

namespace mod_Planilha {

int RetornaColunaCampo(const Celvix& flx, const QString& sChaveColuna) {
    // A blank key would match the first column with a blank header. The search starts at column 1,
    // which leaves 0 free to mean "not found".
    if (sChaveColuna.trimmed().isEmpty())
        return 0;
    for (int c = 1; c < flx.jvk_Cols(); ++c)
        if (flx.jvk_GetHideValue(0, c).trimmed().compare(sChaveColuna.trimmed(),
                                                         Qt::CaseInsensitive) == 0)
            return c;
    return 0;
}

void MarcaAlteracaoCelula(Celvix& flx, int r, int c, const QString& texto) {
    if (!gEstudo || !gEstudo->Database)
        return;
    GradeCelvix grade(flx);
    mod_Generic::MarcaAlteracaoCelula(grade, *gEstudo->Database, gEstudo->PkeyRevisao(), r, c,
                                      texto);
}

void AplicaAlteracao(Celvix& flx, cls_AvancarVoltar_Alteracao& alteracao, bool bVoltar) {
    qint16 r = 0, c = 0;
    QString antes, depois;
    alteracao.Resgatar(r, c, antes, depois);
    // The step holds a position that the grid may no longer have. Row 0 is the header and is
    // refused, while column 0 is allowed; with 5 rows, r may be 1 to 4.
    if (r < 1 || r >= flx.jvk_Rows() || c < 0 || c >= flx.jvk_Cols())
        return;
    const QString texto = alteracao.Texto(bVoltar, flx.jvk_GetValue(r, c));
    flx.jvk_SetValue(r, c, texto, QString(), true);
    MarcaAlteracaoCelula(flx, r, c, texto);
}

void MarcaAlteracoesPlanilha(Celvix& flx) {
    if (!gEstudo || !gEstudo->Database)
        return;
    GradeCelvix grade(flx);
    mod_Generic::MarcaAlteracoesPlanilha(grade, *gEstudo->Database, gEstudo->PkeyRevisao());
}

namespace {

// The column keys of the open study's frequency, severity and risk columns; empty when the
// study has none (a PHA study recomputes its risk its own way).
struct ChavesRisco {
    QString f, s, r;
};
ChavesRisco ChavesRiscoDoEstudo() {
    cls_Metodologia* m = MetodologiaAtual();
    const int estudo = gEstudo ? gEstudo->EstudoAtual() : 0;
    const CamposRisco campos = estudo == 3 ? CamposRisco{} : CamposRiscoDaMetodologia(estudo);
    // A frequency field of 0 marks a study without risk columns; the three keys then stay empty
    // and MesmaChave matches none of them.
    if (!m || campos.frequencia == 0)
        return {};
    return {m->RetornaPkeyCampo(campos.frequencia), m->RetornaPkeyCampo(campos.severidade),
            m->RetornaPkeyCampo(campos.risco)};
}

bool MesmaChave(const QString& a, const QString& b) {
    // An empty b never matches; otherwise a blank header would pass for the risk input of a study
    // that has none. Only a is trimmed.
    return !b.isEmpty() && a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

qint16 AlinhamentoCelula(const Celvix& flx, int c) {
    const PlanilhaMetodologia* planilha =
        gEstudo ? PlanilhaDaMetodologia(gEstudo->EstudoAtual()) : nullptr;
    // Reads the header's second hidden value, not the key that RetornaColunaCampo compares.
    return planilha ? planilha->AlinhamentoCelula(flx.jvk_GetHideValue2(0, c).trimmed()) : 0;
}

bool VerificaAtualizacaoFSR(Celvix& flx, int r, int c, const QString& v) {
    cls_Metodologia* m = MetodologiaAtual();
    const ChavesRisco chaves = ChavesRiscoDoEstudo();
    const QString& chaveF = chaves.f;
    const QString& chaveS = chaves.s;
    const QString& chaveR = chaves.r;
    const QString editada = flx.jvk_GetHideValue(0, c);
    if (!m || (!MesmaChave(editada, chaveF) && !MesmaChave(editada, chaveS)))
        return false;
    // The new text counts for the edited column even if the grid does not hold it yet. With
    // frequency in column 4 and severity in column 5, an edit at c = 4 takes the frequency from v
    // and the severity from cell (r, 5).
    auto valor = [&](const QString& chave) {
        const int k = RetornaColunaCampo(flx, chave);
        if (k == 0)
            return QString();
        return k == c ? v : flx.jvk_GetValue(r, k);
    };
    const QString frequencia = valor(chaveF);
    const QString severidade = valor(chaveS);
    const int colRisco = RetornaColunaCampo(flx, chaveR);
    // The risk needs both inputs and a risk column. While one is missing the risk cell is left
    // alone, but the edited cell is still coloured and the result is still true.
    if (!frequencia.trimmed().isEmpty() && !severidade.trimmed().isEmpty() && colRisco > 0) {
        QString risco;
        m->RetornaRisco(frequencia, severidade, risco);
        EscreveRisco(flx, r, colRisco, risco);
    }
    MarcaAlteracaoCelula(flx, r, c, v);
    return true;
}

void EscreveRisco(Celvix& flx, int r, int colRisco, const QString& risco) {
    // The grid's write makes the written cell the current one: the risk column takes no typing.
    const int linha = flx.jvk_oFlexGrid->Row();
    const int coluna = flx.jvk_oFlexGrid->Col();
    flx.jvk_SetValue(r, colRisco, risco, QString(), false, 3);
    MarcaAlteracaoCelula(flx, r, colRisco, risco);
    if (flx.jvk_oFlexGrid->Col() != coluna)
        flx.jvk_oFlexGrid->setCol(coluna);
    if (flx.jvk_oFlexGrid->Row() != linha)
        flx.jvk_oFlexGrid->setRow(linha);
}

bool AlteraCelula(Celvix& flx, int r, int c, const QString& texto) {
    PlanilhaMetodologia* m = gEstudo ? PlanilhaDaMetodologia(gEstudo->EstudoAtual()) : nullptr;
    // A methodology with its own sheet class computes the risk itself; the others use the shared
    // frequency and severity calculation. This function does not write texto to the cell itself.
    const bool bRisco =
        m ? m->CalculaRisco(flx, r, c, texto) : VerificaAtualizacaoFSR(flx, r, c, texto);
    // Every list column, not only the risk's inputs: the change list reads the colours.
    MarcaAlteracaoCelula(flx, r, c, texto);
    return bRisco;
}

void AjustaGradePlanilha(Celvix& flx) {
    flx.setJvk_AutoSize(true);
    flx.setJvk_NavegacaoAutomatica(false);
    flx.setJvk_NavegacaoAutomatica_Key(QString());
    flx.setJvk_EditColor(QString());
    flx.setJvk_AutoEditMode(true);
    flx.setJvk_ZoomRowHeight(650);
    flx.setJvk_ZoomColWidth(350);
    flx.setJvk_ZoomFontSize(2);
    flx.setJvk_FixedRowHeight(QString());
    flx.setJvk_txtAutoSize(false);
    flx.setJvk_txtAlign(0);
    flx.setJvk_cboAlign(3);
    flx.jvk_oFlexGrid->Font()->setName(QStringLiteral("Arial"));
}

QList<mod_Generic::TamanhoColuna> TamanhosColunas(const Celvix& flx) {
    QList<mod_Generic::TamanhoColuna> colunas;
    // Starts at column 0, unlike the key lookup, so that column's width is kept too when its
    // header has a key.
    for (int c = 0; c < flx.jvk_Cols(); ++c)
        if (!flx.jvk_GetHideValue(0, c).trimmed().isEmpty()) // a column the study lacks
            colunas.append({flx.jvk_GetHideValue(0, c), double(flx.jvk_GetColWidth(c))});
    return colunas;
}

double AlturaCabecalho(const Celvix& flx) {
    return flx.jvk_oFlexGrid->RowHeight(0);
}

bool SalvaEmTransacao(cls_Database& db, int iErro, const std::function<bool()>& salva) {
    return mod_Metodologia::EscreveEmTransacao(db, iErro, salva);
}

bool SalvaDadosResultado(const Celvix& flx) {
    if (!gEstudo || !gEstudo->Database)
        return false;
    cls_Database& db = *gEstudo->Database;
    // A false from the lambda rolls everything back, including deletes already done, so a failure
    // halfway through the rows brings the earlier contents back.
    return SalvaEmTransacao(db, -4, [&] {
        for (int r = 1; r < flx.jvk_Rows(); ++r) {
            if (flx.jvk_VerifyMerge(r))
                continue;
            const QString item = flx.jvk_GetHideValue(r, 0);
            for (int c = 1; c < flx.jvk_Cols(); ++c) {
                // A column without an editing control is not saved, so its stored content stays
                // untouched.
                if (flx.jvk_GetControl(c) == CelvixLib::Control_None)
                    continue;
                const QString coluna = flx.jvk_GetHideValue(0, c);
                // The row's key is the item key followed by the column key: item "12" and column
                // "7" give "127". Deleting first lets the same code serve new and existing cells,
                // and the new content is written only if the delete succeeded.
                if (!db.sqlExec(QStringLiteral("delete from itemConteudo where itco_pkey = ?"),
                                {item + coluna}) ||
                    !gEstudo->SalvaItemConteudo(item, coluna, flx.jvk_GetValue(r, c),
                                                flx.jvk_GetHideValue(r, c)))
                    return false;
            }
        }
        // The widths join the cells' transaction (a nested bracket).
        return mod_Generic::SalvaTamanhoColunas(db, kPlanilhaResultados, TamanhosColunas(flx),
                                                AlturaCabecalho(flx));
    });
}

} // namespace mod_Planilha
