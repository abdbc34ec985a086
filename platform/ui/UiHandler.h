#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/ui/TrabalhoLongo.h"

#include <optional>

class QDialog;

namespace zk::ui {

struct MessageRequest {
    QString prompt;
    int style = 0;
    QString title;
};

struct FileDialogRequest {
    QString title;
    QString directory;
    QString fileName;
    QString filter; // Qt filter text, e.g. "Estudos (*.zuv);;Todos (*)"
};

// Every window the program shows goes through one replaceable handler: the program's shows
// real Qt windows; the tests' records what would be shown and answers from a script.
class UiHandler {
public:
    virtual ~UiHandler() = default;
    virtual int messageBox(const MessageRequest& request) = 0;
    // Runs dlg modally; returns its QDialog::DialogCode result.
    virtual int showModal(QDialog& dlg) = 0;
    // Empty text when the user cancelled.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
    virtual QString saveFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QFont> chooseFont(const QFont& initial) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
    virtual void setBusy(bool busy) = 0;
};

// Installs handler (not owned); nullptr restores the fallback, which writes boxes to stderr and
// answers with their default button.
void setHandler(UiHandler* handler);
UiHandler& handler();

int ShowModal(QDialog& dlg);
QString OpenFileDialog(const FileDialogRequest& request);
QString SaveFileDialog(const FileDialogRequest& request);
// A filter as the common dialog takes it, pairs of text and patterns between bars
// ("Estudos|*.zuv;*.pha|Todos|*.*|", spaces around a bar allowed), in Qt's form
// ("Estudos (*.zuv *.pha);;Todos (*.*)").
QString QtFilter(const QString& commonDialogFilter);
std::optional<QFont> FontDialog(const QFont& initial);
std::optional<QColor> ColorDialog(const QColor& initial);

// A font with its text colour, as a font dialog with effects gives them; no colour when its
// step was cancelled (the text keeps its own).
struct FontWithColor {
    QFont font;
    std::optional<QColor> color;
};
// The font dialog carrying the text colour: Qt's has none, so the colour is chosen right after
// the font, starting from initialColor. None when the font was cancelled.
std::optional<FontWithColor> FontDialogWithColor(const QFont& initial, const QColor& initialColor);

// Shows the hourglass while alive.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};
// Sets the mouse pointer back to the default (an operation that showed the hourglass failed).
void ResetMousePointer();

} // namespace zk::ui
