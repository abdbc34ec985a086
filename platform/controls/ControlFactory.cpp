#include "platform/controls/ControlFactory.h"

#include <QHash>
#include <QLibrary>
#include <QWidget>

#include <dlfcn.h>

namespace {

struct State {
    QHash<QString, zk::controls::ControlFactory::Creator> creators;
    zk::controls::ControlFactory::LibraryResolver resolver;
};

} // namespace

extern "C" __attribute__((visibility("default"))) void* zk_controls_factory_state() {
    static State s;
    return &s;
}

namespace zk::controls {

namespace {

// A host may link this layer both into its own executable and, through a control library,
// into a shared object; each copy then has its own table. Every copy looks the table up by one
// exported name, so all of them share the first table the process can see.
State& state() {
    static State* shared = [] {
        using Accessor = void* (*)();
        auto accessor =
            reinterpret_cast<Accessor>(dlsym(RTLD_DEFAULT, "zk_controls_factory_state"));
        return static_cast<State*>(accessor ? accessor() : zk_controls_factory_state());
    }();
    return *shared;
}

QString keyOf(const QString& progId) {
    return progId.trimmed().toLower();
}

} // namespace

void ControlFactory::registerControl(const QString& progId, Creator creator) {
    state().creators.insert(keyOf(progId), std::move(creator));
}

void ControlFactory::unregisterControl(const QString& progId) {
    state().creators.remove(keyOf(progId));
}

bool ControlFactory::isRegistered(const QString& progId) {
    return state().creators.contains(keyOf(progId));
}

void ControlFactory::setLibraryResolver(LibraryResolver resolver) {
    state().resolver = std::move(resolver);
}

QWidget* ControlFactory::create(const QString& progId, QWidget* parent) {
    const QString key = keyOf(progId);
    auto it = state().creators.constFind(key);
    if (it == state().creators.constEnd() && state().resolver) {
        const QString file = state().resolver(progId);
        if (!file.isEmpty()) {
            QLibrary lib(file);
            auto entry = reinterpret_cast<ClassObjectEntry>(lib.resolve("DllGetClassObject"));
            void* raw = nullptr;
            const QByteArray id = progId.toUtf8();
            if (entry && entry(id.constData(), &raw) == 0 && raw) {
                // The library stays loaded: the controls it makes run its code.
                auto fn = reinterpret_cast<RawCreator>(raw);
                registerControl(progId, [fn](QWidget* p) { return fn(p); });
                it = state().creators.constFind(key);
            }
        }
    }
    if (it == state().creators.constEnd()) {
        return nullptr;
    }
    return (*it)(parent);
}

} // namespace zk::controls
