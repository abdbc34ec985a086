#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

// The start-up splash: closes itself after six seconds, or at once on Ok.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QLabel* panTitulo;
    QTimer* Timer1;
    QPushButton* cmdOK;
    // Work of the start that may take long: run once the splash has been drawn, so the user
    // sees the program starting. Its timer counts from the show.
    std::function<void()> EnquantoAberta;

    // Runs EnquantoAberta now if it has not run yet.
    void FazEnquantoAberta();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Shows the splash modally: returns when its timer or Ok closed it, and enquantoAberta has run
// (with the splash on screen, unless it closed before it was drawn).
void MostraSplash(const std::function<void()>& enquantoAberta = {});
