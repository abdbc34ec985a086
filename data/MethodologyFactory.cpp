#include "data/MethodologyFactory.h"

namespace {

MethodologyFactoryFn& installed() {
    static MethodologyFactoryFn fn;
    return fn;
}

} // namespace

void SetMethodologyFactory(MethodologyFactoryFn factory) {
    installed() = std::move(factory);
}

bool CreateMethodologyObject(cls_Estudo& estudo, int codigo) {
    return installed() ? installed()(estudo, codigo) : false;
}
