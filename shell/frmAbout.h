#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;
class QPushButton;

// "Sobre o ZUV-KEL": version, maker, web address and the system-information tool.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // The maker's web address, opened by a click on Label6.
    static QUrl EnderecoWeb();
    // Starts the system-information tool; without one, says so.
    void StartSysInfo();

    QLabel* lblVersion;
    QLabel* lblCopy;
    QLabel* Label6;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;
};
