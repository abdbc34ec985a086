/*
 * Makes the Qt application object, gives it its name, style, locale, message handler and key
 * handling, and returns what IniciaPrograma gives back as the exit status. The handler and key
 * objects are locals of main, so they outlive the event loop and go before app does.
 */
#include "app/IniciaPrograma.h"
#include "platform/ui/CadeiaDeTeclas.h"
#include "platform/ui/ColagemSegura.h"
#include "platform/ui/ProgramLocale.h"
#include "platform/ui/QtUiHandler.h"
#include "platform/ui/TeclasDoPrograma.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Comes before QApplication, whose constructor on Unix takes the process locale from the
    // environment.
    zk::ui::useProgramProcessLocaleWhenUnset();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZUV-KEL"));
    QApplication::setOrganizationName(QStringLiteral("ZUV-KEL"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    zk::ui::useProgramLocaleWhenUnset();
    zk::ui::QtUiHandler handler;
    zk::ui::setHandler(&handler);
    zk::ui::CarregaTraducoesQt();
    const zk::ui::TeclasDoPrograma teclas;
    zk::ui::ColagemSegura colagem;
    zk::ui::CadeiaDeTeclas::Ocupa(zk::ui::CadeiaDeTeclas::Lugar::Colagem, colagem);
    return IniciaPrograma();
}
