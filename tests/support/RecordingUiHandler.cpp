/*
 * Stands in for the user while a test runs: constructing it registers it as the UI handler, and
 * from then on each request is logged and answered at once from queues the test filled beforehand.
 * A queued answer is used up by the request that takes it. Message boxes and modal dialogs fall
 * back to a callback when their queue is empty, and then to a fixed answer.
 */
#include "tests/support/RecordingUiHandler.h"
#include "platform/ui/MsgBox.h"

namespace zk::test {

RecordingUiHandler::RecordingUiHandler() {
    ui::setHandler(this);
}

RecordingUiHandler::~RecordingUiHandler() {
    // The registered pointer would dangle once this object is gone. A handler registered earlier
    // is not brought back here.
    ui::setHandler(nullptr);
}

int RecordingUiHandler::messageBox(const ui::MessageRequest& request) {
    messages.append(request);
    if (!messageAnswers.empty()) {
        const int answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    if (messageAnswerer)
        return messageAnswerer(request);
    switch (ui::buttonsOf(request.style)) {
    case ui::vbYesNo:
    case ui::vbYesNoCancel:
        return ui::defaultButtonOf(request.style) == 1 ? ui::vbNo : ui::vbYes;
    case ui::vbRetryCancel:
        return ui::vbRetry;
    default:
        return ui::vbOK;
    }
}

int RecordingUiHandler::showModal(QDialog& dlg) {
    dialogs.append(dlg.objectName());
    dlg.setModal(true);
    // show() returns at once, unlike exec(), so the script below drives the dialog and no nested
    // event loop waits for a person.
    dlg.show();
    int result = QDialog::Rejected;
    if (!dialogScripts.empty()) {
        // Taken off the queue before it runs, so a dialog opened from inside the script gets the
        // next entry and not this one again.
        auto script = std::move(dialogScripts.front());
        dialogScripts.pop_front();
        result = script(dlg);
    } else if (dialogRunner) {
        result = dialogRunner(dlg);
    }
    dlg.hide();
    return result;
}

QString RecordingUiHandler::openFileName(const ui::FileDialogRequest& request) {
    fileRequests.append(request);
    if (fileAnswers.empty())
        return {};
    QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

QString RecordingUiHandler::saveFileName(const ui::FileDialogRequest& request) {
    // Open and save dialogs share one log and one queue, so their answers must be queued in the
    // order the dialogs come, whatever their kind.
    return openFileName(request);
}

std::optional<QFont> RecordingUiHandler::chooseFont(const QFont&) {
    if (fontAnswers.empty())
        return std::nullopt;
    auto answer = fontAnswers.front();
    fontAnswers.pop_front();
    return answer;
}

std::optional<QColor> RecordingUiHandler::chooseColor(const QColor& initial) {
    colorRequests << initial;
    if (colorAnswers.empty())
        return std::nullopt;
    auto answer = colorAnswers.front();
    colorAnswers.pop_front();
    return answer;
}

void RecordingUiHandler::setBusy(bool) {
    // Both directions count: turning busy on and then off adds 2.
    ++busyChanges;
}

QStringList RecordingUiHandler::prompts() const {
    QStringList out;
    for (const ui::MessageRequest& m : messages)
        out << m.prompt;
    return out;
}

void RecordingUiHandler::clear() {
    messages.clear();
    dialogs.clear();
    fileRequests.clear();
    colorRequests.clear();
    messageAnswers.clear();
    dialogScripts.clear();
    fileAnswers.clear();
}

} // namespace zk::test
