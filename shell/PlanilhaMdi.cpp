#include "shell/PlanilhaMdi.h"

#include "gridcontrol/Celvix.h"

void PlanilhaMdi::ConfirmaEdicao() {
    if (CelvixLib::Celvix* grade = Grade())
        grade->commitOpenEditor();
}

void PlanilhaMdi::OperacaoVoltar() {
    ConfirmaEdicao();
    Voltar();
}

void PlanilhaMdi::operacaoAvancar() {
    ConfirmaEdicao();
    Avancar();
}

bool PlanilhaMdi::Salva() {
    ConfirmaEdicao();
    return Grava();
}

bool PlanilhaMdi::PodeFechar() {
    ConfirmaEdicao();
    return PodeDescartar();
}

bool PlanilhaCustoMdi::AddRow(bool bInsereRedoUndo) {
    ConfirmaEdicao();
    return IncluiLinha(bInsereRedoUndo);
}

bool PlanilhaCustoMdi::Remover() {
    ConfirmaEdicao();
    return RemoveLinha();
}
