/*
 * Keeps named values in a list that is searched from the start without regard to case, so a name
 * has one entry and the order of first writing is preserved.
 */
#include "platform/controls/MemoryPropertyBag.h"

namespace zk::controls {

int MemoryPropertyBag::indexOf(const QString& name) const {
    for (int i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first.compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

QVariant MemoryPropertyBag::read(const QString& name, const QVariant& def) {
    // Logged before the lookup, so names that fall back to the default appear too.
    readLog_ << name;
    const int i = indexOf(name);
    return i < 0 ? def : entries_[i].second;
}

void MemoryPropertyBag::write(const QString& name, const QVariant& value, const QVariant&) {
    const int i = indexOf(name);
    if (i < 0) {
        entries_.append({name, value});
    } else {
        // The place and first spelling stay: writing "caption" after "Caption" changes only the
        // value.
        entries_[i].second = value;
    }
}

bool MemoryPropertyBag::contains(const QString& name) const {
    return indexOf(name) >= 0;
}

void MemoryPropertyBag::remove(const QString& name) {
    const int i = indexOf(name);
    if (i >= 0) {
        // A name written again after this goes to the end of the order.
        entries_.removeAt(i);
    }
}

QStringList MemoryPropertyBag::names() const {
    QStringList out;
    for (const auto& e : entries_) {
        out << e.first;
    }
    return out;
}

} // namespace zk::controls
