#include "platform/ui/TeclasDoPrograma.h"

#include <QCoreApplication>

namespace zk::ui {

TeclasDoPrograma::TeclasDoPrograma() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(&altNaoDigita);
    app->installEventFilter(&menuPelaLetra);
    app->installEventFilter(&menuDevolveTeclas);
    app->installEventFilter(&teclasDeAbas);
}

} // namespace zk::ui
