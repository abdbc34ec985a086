#include "platform/ui/CadeiaDeTeclas.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <memory>

namespace zk::ui::CadeiaDeTeclas {

namespace {

struct Elo {
    Lugar lugar;
    QPointer<QObject> filtro;
};

// The one filter the application holds; it asks the chain's filters in turn.
class Cadeia : public QObject {
public:
    void Poe(Lugar lugar, QObject& filtro) {
        auto nova = std::make_shared<std::vector<Elo>>();
        for (const Elo& e : *elos_)
            if (e.filtro && e.filtro != &filtro)
                nova->push_back(e);
        // After the filters of its place that came before it.
        const auto depois = std::find_if(nova->begin(), nova->end(),
                                         [lugar](const Elo& e) { return e.lugar > lugar; });
        nova->insert(depois, {lugar, &filtro});
        elos_ = std::move(nova);
    }
    std::vector<std::pair<Lugar, QObject*>> Ordem() const {
        std::vector<std::pair<Lugar, QObject*>> ordem;
        for (const Elo& e : *elos_)
            if (e.filtro)
                ordem.emplace_back(e.lugar, e.filtro.data());
        return ordem;
    }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        // A filter may give a place to another as it handles the event (a key that opens a
        // sheet): this event goes on through the chain as it stood.
        const std::shared_ptr<const std::vector<Elo>> elos = elos_;
        for (const Elo& e : *elos)
            if (QObject* f = e.filtro.data(); f && f->eventFilter(obj, event))
                return true;
        return false;
    }

private:
    std::shared_ptr<const std::vector<Elo>> elos_ = std::make_shared<std::vector<Elo>>();
};

Cadeia& cadeia() {
    static Cadeia c;
    return c;
}

} // namespace

void Ocupa(Lugar lugar, QObject& filtro) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(&filtro);
    cadeia().Poe(lugar, filtro);
}

std::vector<std::pair<Lugar, QObject*>> Ordem() {
    return cadeia().Ordem();
}

void Instala() {
    QCoreApplication::instance()->installEventFilter(&cadeia());
}

void Retira() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(&cadeia());
}

} // namespace zk::ui::CadeiaDeTeclas
