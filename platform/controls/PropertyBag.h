#pragma once

#include <QString>
#include <QVariant>

namespace zk::controls {

// The store a container gives a control to load and save its persisted properties. Names are
// compared without regard to case.
class PropertyBag {
public:
    virtual ~PropertyBag() = default;
    // The stored value, or def when the bag holds no such name.
    virtual QVariant read(const QString& name, const QVariant& def) = 0;
    virtual void write(const QString& name, const QVariant& value, const QVariant& def) = 0;
};

} // namespace zk::controls
