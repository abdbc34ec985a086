#pragma once

#include "platform/ui/UiHandler.h"

namespace zk::ui {

// The program's handler: real Qt windows.
class QtUiHandler final : public UiHandler {
public:
    int messageBox(const MessageRequest& request) override;
    int showModal(QDialog& dlg) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    void setBusy(bool busy) override;
};

} // namespace zk::ui
