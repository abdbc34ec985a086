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

// Makes Qt's own windows (file, font and colour dialogs, standard buttons, context menus of the
// text boxes) speak Brazilian Portuguese, the program's language, whatever the system's
// language is. False when Qt's translation files are not installed.
bool CarregaTraducoesQt();

} // namespace zk::ui
