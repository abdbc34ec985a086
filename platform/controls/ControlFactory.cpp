#include "platform/controls/ControlFactory.h"

#include <QHash>
#include <QLibrary>
#include <QWidget>

namespace zk::controls {

namespace {

struct State {
    QHash<QString, ControlFactory::Creator> creators;
    ControlFactory::LibraryResolver resolver;
};

State& state() {
    static State s;
    return s;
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
