#pragma once

#include <QObject>
#include <QSet>

class QWidget;

namespace zk::ui {

// Alive while a modal window runs. A click that opens a window on its release leaves the second
// click of a double click to land on that window where it opened under the pointer: a widget
// there gets the double click without its first press and takes it for a press of its own (a
// list picks the entry under the pointer, a button is pushed). A double click whose first press
// went to another window adds nothing here, nor does its release.
class CliqueDeOutraJanela : public QObject {
public:
    CliqueDeOutraJanela();
    ~CliqueDeOutraJanela() override;
    CliqueDeOutraJanela(const CliqueDeOutraJanela&) = delete;
    CliqueDeOutraJanela& operator=(const CliqueDeOutraJanela&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<const QWidget*> pressionadas_; // the windows a press reached since this one opened
    bool soltura_ = false;              // the release of a dropped double click is still due
};

} // namespace zk::ui
