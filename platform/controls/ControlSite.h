#pragma once

#include <QString>

namespace zk::controls {

// What a container tells a control about itself and hears from it: the ambient user mode (true
// at run time, false while a form is designed) and the property-change notification.
class ControlSite {
public:
    virtual ~ControlSite();
    virtual bool ambientUserMode() const = 0;
    virtual void propertyChanged(const QString& name) = 0;
};

// A run-mode site that ignores property changes: what a control assumes without a container.
class RunModeSite : public ControlSite {
public:
    bool ambientUserMode() const override { return true; }
    void propertyChanged(const QString&) override {}
};

} // namespace zk::controls
