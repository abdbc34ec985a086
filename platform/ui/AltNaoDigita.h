#pragma once

#include <QObject>

namespace zk::ui {

// Installed on the application: a key held with Alt types nothing. An X display gives Alt+S the
// text "s", which a box, a grid's editor or a closed grid cell stored when no mnemonic took the
// key. The key still reaches the control, only without its text, so what acts on Alt+key still
// acts; mnemonics and shortcuts have taken theirs before the control sees it. AltGr (its own
// modifier on an X display, Ctrl with Alt elsewhere) types as usual, and an open menu still reads
// Alt+letter as the entry to choose.
class AltNaoDigita : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
};

} // namespace zk::ui
