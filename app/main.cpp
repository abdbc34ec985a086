#include "platform/ui/QtUiHandler.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("ZUV-KEL");
    QApplication::setOrganizationName("ZUV-KEL");
    QApplication::setStyle("Fusion");
    zk::ui::QtUiHandler handler;
    zk::ui::setHandler(&handler);
    QMainWindow window;
    window.setWindowTitle("ZUV - KEL");
    window.showMaximized();
    return app.exec();
}
