#pragma once

#include "platform/ui/UiHandler.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <deque>
#include <functional>

namespace zk::test {

// Records every window the code would show and answers from a script.
class RecordingUiHandler final : public ui::UiHandler {
public:
    RecordingUiHandler();
    ~RecordingUiHandler() override;

    QList<ui::MessageRequest> messages;
    QList<QString> dialogs;                    // objectName of each dialog shown modally
    QList<ui::FileDialogRequest> fileRequests; // each open and save dialog, in order
    QList<QColor> colorRequests;               // the colour each colour dialog started from
    int busyChanges = 0;

    // Answers for the next message boxes, in order; when none is queued the box's default
    // button answers.
    std::deque<int> messageAnswers;
    // Scripts for the next modal dialogs, in order: each gets the dialog (already shown,
    // controls live) and returns its result. With none queued the dialog is rejected.
    std::deque<std::function<int(QDialog&)>> dialogScripts;
    // When set, answer what nothing queued covers: a message box (its answer) and a modal
    // dialog (its result), decided as each one comes, for a caller that cannot know them ahead.
    std::function<int(const ui::MessageRequest&)> messageAnswerer;
    std::function<int(QDialog&)> dialogRunner;
    std::deque<QString> fileAnswers;
    std::deque<std::optional<QFont>> fontAnswers;
    std::deque<std::optional<QColor>> colorAnswers;

    int messageBox(const ui::MessageRequest& request) override;
    int showModal(QDialog& dlg) override;
    QString openFileName(const ui::FileDialogRequest& request) override;
    QString saveFileName(const ui::FileDialogRequest& request) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    void setBusy(bool busy) override;

    QString lastPrompt() const { return messages.isEmpty() ? QString() : messages.last().prompt; }
    // What each message box said, in order.
    QStringList prompts() const;
    void clear();
};

} // namespace zk::test
