#pragma once

#include <QObject>

class QWidget;

// Swallows Tab and Shift+Tab anywhere in a sheet window before its controls see them: the
// sheets move with Enter and the arrows, and Tab would carry the focus off the grid. Ctrl+Tab
// and Ctrl+Shift+Tab go on to the work area, which chooses its next or previous window.
class SemTab : public QObject {
public:
    // Watches the whole application for janela's keys, in its place among the program's key
    // filters; lives as long as janela.
    explicit SemTab(QWidget& janela);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& janela_;
};
