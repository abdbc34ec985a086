#pragma once

#include <functional>

class QEvent;
class QObject;

namespace zk::ui {

// What input a run that can be stopped lets through: the event as it reaches the program's
// window (receiver the window), or a shortcut or composed text as it reaches its object.
using EntradaPermitida = std::function<bool(const QObject* receiver, const QEvent* event)>;

// Long work that holds the user's input back while it runs (a compaction, a study's close, a
// report's run). A click, a key, a file dropped or the window manager's close made meanwhile
// must not act on what the work leaves on screen when it ends: DoEvents inside it drops the
// input it finds, and the outermost one's end drops what is still on its way, before the user
// can see the outcome. The program's own closing of a window is not the user's, and goes on.
//
// A release whose press reached the program before the work is not dropped: it waits for the
// end and reaches its window once the handler that began the work has returned, so a control
// is never left with half a click, though a window shown during the work was up when the button
// or key was let go. What was pressed during the work is forgotten with it: the release that
// comes after belongs to no work.
class TrabalhoLongo {
public:
    TrabalhoLongo();
    // A run that can be stopped: the input permitida accepts gets through, as long as no work
    // that cannot be stopped runs inside it.
    explicit TrabalhoLongo(EntradaPermitida permitida);
    ~TrabalhoLongo();
    TrabalhoLongo(const TrabalhoLongo&) = delete;
    TrabalhoLongo& operator=(const TrabalhoLongo&) = delete;

    // Whether the input is held back now: a work under way, and no window shown during it up.
    static bool EmCurso();

    // Alive while a window shown in the middle of the work (a message box, a dialog) is up: the
    // input on its way when it appears is dropped, and what the user does once it is there
    // reaches it. The window is modal, so nothing gets past it to the windows of the work; a
    // work begun from it is one of its own.
    class JanelaMostrada {
    public:
        JanelaMostrada();
        ~JanelaMostrada();
        JanelaMostrada(const JanelaMostrada&) = delete;
        JanelaMostrada& operator=(const JanelaMostrada&) = delete;

    private:
        bool retem_ = false;
    };
};

// Lets the windows repaint and the timers run inside long work, dropping the user's input found
// meanwhile (see TrabalhoLongo). Outside a TrabalhoLongo, the call is one of its own.
void DoEvents();

} // namespace zk::ui
