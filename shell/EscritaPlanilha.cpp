/*
 * Brackets a write into a grid: construction commits the open edit, the writes collect the rows
 * they touch, and the end reports those rows and may reopen the editor.
 */
#include "shell/EscritaPlanilha.h"

#include "gridcontrol/Celvix.h"
#include "shell/PlanilhaEditavel.h"

#include <QPlainTextEdit>

EscritaPlanilha::EscritaPlanilha(CelvixLib::Celvix& grade, int iRow, int iCol)
    : grade_(&grade), iRow_(iRow), iCol_(iCol) {
    janela_ = mod_Planilha::PlanilhaDe(&grade);
    planilha_ = dynamic_cast<PlanilhaEditavel*>(janela_.data());
    qint16 r = 0, c = 0;
    if (grade.openEditorCell(r, c)) {
        // Worked out before the commit below, which ends the edit this condition looks at.
        bReabre_ = iRow >= 0 && r == iRow && c == iCol && !grade.jvk_oTextBox->isHidden();
        grade.commitOpenEditor();
    }
}

EscritaPlanilha::~EscritaPlanilha() {
    try {
        Conclui();
    } catch (...) {
        // A grid that refuses a member here has nothing left to tell.
    }
}

bool EscritaPlanilha::Escreve(int iRow, int iCol, const QString& sTexto) {
    if (!grade_)
        return false;
    bool bEscrito = true;
    // planilha_ is a raw pointer into the window janela_ tracks; janela_ turns null when that
    // window is destroyed.
    if (planilha_ && janela_)
        bEscrito = planilha_->EscreveCelula(*grade_, iRow, iCol, sTexto);
    else
        grade_->jvk_SetValue(qint16(iRow), qint16(iCol), sTexto, QString(), true);
    if (bEscrito)
        Escrita(iRow);
    return bEscrito;
}

void EscritaPlanilha::Escrita(int iRow) {
    if (!linhas_.contains(iRow))
        linhas_.append(iRow);
}

void EscritaPlanilha::Conclui() {
    if (bConcluida_)
        return;
    // Set before the calls below, so that if one throws, the destructor does not run them again.
    bConcluida_ = true;
    if (!grade_)
        return;
    if (planilha_ && janela_)
        for (int r : std::as_const(linhas_))
            planilha_->EscritaNaoRegistrada(r);
    // The write may have removed or merged the row.
    if (bReabre_ && iRow_ < grade_->jvk_Rows() && !grade_->jvk_VerifyMerge(qint16(iRow_)))
        grade_->openTextEditorAt(qint16(iRow_), qint16(iCol_));
}
