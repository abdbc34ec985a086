#pragma once

#include "shell/frmExibeErros.h"
#include "tests/support/RecordingUiHandler.h"

#include <QStringList>

namespace zk::test {

// Scripts the next error windows to record their messages.
inline void RecordErrorWindows(RecordingUiHandler& ui, QStringList& messages, int count = 4) {
    for (int i = 0; i < count; ++i)
        ui.dialogScripts.push_back([&messages](QDialog& dlg) {
            if (auto* form = qobject_cast<frmExibeErros*>(&dlg))
                messages << form->ErrDesc;
            return int(QDialog::Accepted);
        });
}

} // namespace zk::test
