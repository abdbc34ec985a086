#pragma once

#include "tests/support/RecordingUiHandler.h"
#include "wizard/forms/frmCadEstudoNovoCampo.h"
#include "wizard/forms/frmNovoTemplate.h"

#include <QLineEdit>
#include <QPushButton>

namespace zk::test {

// Scripts the next entry prompt to take texto and confirm.
inline void TypeEntry(RecordingUiHandler& ui, const QString& texto) {
    ui.dialogScripts.push_back([texto](QDialog& dlg) {
        auto& p = dynamic_cast<frmCadEstudoNovoCampo&>(dlg);
        p.txtNovoCampo->setText(texto);
        p.cmdOK->click();
        return p.result();
    });
}

// Scripts the next template-name prompt to take nome and confirm.
inline void NameTemplate(RecordingUiHandler& ui, const QString& nome) {
    ui.dialogScripts.push_back([nome](QDialog& dlg) {
        auto& p = dynamic_cast<frmNovoTemplate&>(dlg);
        p.txtNovoTemplate->setText(nome);
        p.cmdOK->click();
        return p.result();
    });
}

} // namespace zk::test
