// The baseline of the start-up benchmark: a process that shows a bare Qt main window and quits.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QMainWindow janela;
    janela.menuBar()->addMenu(QStringLiteral("Arquivo"));
    janela.statusBar()->showMessage(QStringLiteral("Pronto"));
    janela.showMaximized();
    QCoreApplication::processEvents();
    return 0;
}
