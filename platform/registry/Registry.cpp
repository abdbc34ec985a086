/*
 * Keeps a tree of keys with named text values in one ini file through QSettings. Paths and value
 * names are first brought to one lower-case form, which becomes the setting's full name, so
 * lookups disregard case. A marker entry stands for the existence of a key, and creating a key
 * marks its parents too. Nothing stays open between calls: a Key is just a path and a flag, and
 * the functions that reach the store build a QSettings for that one call. The store's path is
 * shared by the whole process, so replacing it redirects keys that are already open.
 */
#include "platform/registry/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zk::registry {

namespace {

// Every key carries this entry, so that a key without values still exists in the ini file.
const QString kExistsMarker = QStringLiteral("_key_");
// Name under which a key's default (unnamed) value is kept.
const QString kDefaultValue = QStringLiteral("_default_");

QString& storePathRef() {
    static QString path;
    return path;
}

// Doubled, leading and trailing separators vanish: "\Software\\Classes\" becomes
// "software/classes". A path of separators alone becomes empty, which callers treat as no key.
QString normalise(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.join(QLatin1Char('/')).toLower();
}

QString valueName(const QString& name) {
    return name.isEmpty() ? kDefaultValue : name.toLower();
}

} // namespace

QString storePath() {
    // The default is worked out on first use and then kept; setting an empty path makes the next
    // call work it out again.
    if (storePathRef().isEmpty()) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        storePathRef() = dir + QStringLiteral("/zuv-kel/registry.ini");
    }
    return storePathRef();
}

void setStorePath(const QString& path) {
    storePathRef() = path;
}

bool keyExists(const QString& path) {
    const QString p = normalise(path);
    if (p.isEmpty()) {
        return false;
    }
    QSettings s(storePath(), QSettings::IniFormat);
    return s.contains(p + QLatin1Char('/') + kExistsMarker);
}

std::optional<Key> createKey(const QString& path) {
    const QString p = normalise(path);
    if (p.isEmpty()) {
        return std::nullopt;
    }
    QDir().mkpath(QFileInfo(storePath()).absolutePath());
    QSettings s(storePath(), QSettings::IniFormat);
    QString prefix;
    // Marks one level at a time: "a\b\c" sets the marker under a, a/b and a/b/c. Values the key
    // already holds are not touched.
    for (const QString& part : p.split(QLatin1Char('/'))) {
        prefix = prefix.isEmpty() ? part : prefix + QLatin1Char('/') + part;
        s.setValue(prefix + QLatin1Char('/') + kExistsMarker, 1);
    }
    // Changes are otherwise written later, so the sync must come before status() for a failed
    // write to show here.
    s.sync();
    if (s.status() != QSettings::NoError) {
        return std::nullopt;
    }
    return Key{p, true};
}

std::optional<Key> openKey(const QString& path) {
    if (!keyExists(path)) {
        return std::nullopt;
    }
    return Key{normalise(path), true};
}

bool setValue(const Key& key, const QString& name, const QString& value) {
    if (!key.open) {
        return false;
    }
    QSettings s(storePath(), QSettings::IniFormat);
    s.setValue(key.path + QLatin1Char('/') + valueName(name), value);
    s.sync();
    return s.status() == QSettings::NoError;
}

std::optional<QString> queryValue(const Key& key, const QString& name) {
    if (!key.open) {
        return std::nullopt;
    }
    QSettings s(storePath(), QSettings::IniFormat);
    const QString full = key.path + QLatin1Char('/') + valueName(name);
    // Tells a missing value (nullopt) from one stored as empty text.
    if (!s.contains(full)) {
        return std::nullopt;
    }
    return s.value(full).toString();
}

void closeKey(Key& key) {
    key.open = false;
}

bool deleteKey(const QString& path) {
    if (!keyExists(path)) {
        return false;
    }
    QSettings s(storePath(), QSettings::IniFormat);
    // Removes the group with everything below it, while the parents keep their markers. The path
    // cannot be empty here, since keyExists refuses that; QSettings would take an empty name as
    // the whole store.
    s.remove(normalise(path));
    s.sync();
    return s.status() == QSettings::NoError;
}

int setValues(const QList<Entry>& entries) {
    QDir().mkpath(QFileInfo(storePath()).absolutePath());
    QSettings s(storePath(), QSettings::IniFormat);
    int written = 0;
    // Sees what this pass has already set, so a parent shared by several entries is counted once.
    // In an empty store, a default value for "a\b" counts 3 (two markers and the value); a second
    // value in that key adds 1, and a repeat of the whole call returns 0.
    auto hold = [&](const QString& full, const QVariant& value) {
        // An ini file reads every value back as text.
        if (s.contains(full) && s.value(full).toString() == value.toString())
            return;
        s.setValue(full, value);
        ++written;
    };
    for (const Entry& e : entries) {
        const QString p = normalise(e.keyPath);
        // An entry without a usable path is passed over and does not fail the rest.
        if (p.isEmpty())
            continue;
        QString prefix;
        for (const QString& part : p.split(QLatin1Char('/'))) {
            prefix = prefix.isEmpty() ? part : prefix + QLatin1Char('/') + part;
            hold(prefix + QLatin1Char('/') + kExistsMarker, 1);
        }
        hold(p + QLatin1Char('/') + valueName(e.name), e.value);
    }
    // Nothing differed, so the file is neither synced nor checked for errors.
    if (written == 0)
        return 0;
    s.sync();
    return s.status() == QSettings::NoError ? written : -1;
}

} // namespace zk::registry
