/*
 * Keeps the dispatcher factory and the window table in function-local statics, built on first use,
 * so other files' static initialisers can already register entries.
 */
#include "shell/JanelasExternas.h"

std::unique_ptr<MenuDispatcher> gMenu;

namespace {

MenuDispatcherFactory& Fabrica() {
    static MenuDispatcherFactory fabrica;
    return fabrica;
}

} // namespace

void SetMenuDispatcherFactory(MenuDispatcherFactory factory) {
    Fabrica() = std::move(factory);
}

std::unique_ptr<MenuDispatcher> CriaMenuDispatcher() {
    return Fabrica() ? Fabrica()() : nullptr;
}

JanelasExternas& Janelas() {
    static JanelasExternas janelas;
    return janelas;
}
