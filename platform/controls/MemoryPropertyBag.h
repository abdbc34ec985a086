#pragma once

#include "platform/controls/PropertyBag.h"

#include <QList>
#include <QPair>

namespace zk::controls {

// A property bag in memory that keeps the order of writing, as a form's saved data does.
class MemoryPropertyBag : public PropertyBag {
public:
    QVariant read(const QString& name, const QVariant& def) override;
    void write(const QString& name, const QVariant& value, const QVariant& def) override;

    bool contains(const QString& name) const;
    void remove(const QString& name);
    // Names in the order they were first written, as written.
    QStringList names() const;
    // The names read, in order (a control's load order shows here).
    const QStringList& readLog() const { return readLog_; }

private:
    int indexOf(const QString& name) const;
    QList<QPair<QString, QVariant>> entries_;
    QStringList readLog_;
};

} // namespace zk::controls
