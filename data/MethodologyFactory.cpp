/*
 * Keeps one replaceable factory function in a function-local static and forwards creation requests
 * to it when one is installed.
 */
#include "data/MethodologyFactory.h"

namespace {

MethodologyFactoryFn& fabricaInstalada() {
    static MethodologyFactoryFn fn;
    return fn;
}

} // namespace

void SetMethodologyFactory(MethodologyFactoryFn factory) {
    fabricaInstalada() = std::move(factory);
}

bool CreateMethodologyObject(cls_Estudo& estudo, int codigo) {
    return fabricaInstalada() ? fabricaInstalada()(estudo, codigo) : false;
}
