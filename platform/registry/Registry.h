#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace zk::registry {

// The per-user store that stands for the registry: keys are paths such as
// "Software\\Classes\\CelvixLib.Celvix", compared without regard to case; each key holds named
// text values (the empty name is the key's default value). Backed by one ini file.
QString storePath();
// Replaces the store's file for this process (tests use a fresh one each).
void setStorePath(const QString& path);

// An open key. A default-constructed key is closed.
struct Key {
    QString path; // normalised: forward slashes, lower case
    bool open = false;
};

// Creates the key (and its parents) when missing and opens it.
std::optional<Key> createKey(const QString& path);
// Opens an existing key; nullopt when it does not exist.
std::optional<Key> openKey(const QString& path);
bool setValue(const Key& key, const QString& name, const QString& value);
// nullopt when the key is closed or holds no such value.
std::optional<QString> queryValue(const Key& key, const QString& name);
void closeKey(Key& key);
// Deletes the key with its values and sub-keys; false when it did not exist.
bool deleteKey(const QString& path);
bool keyExists(const QString& path);

// One value to hold: the key (created with its parents when missing), the value's name and text.
struct Entry {
    QString keyPath;
    QString name;
    QString value;
};
// Creates the keys and sets the values of entries in one pass over the store, writing the file
// (one sync) only when something stored differs. Returns how many keys and values were written,
// or -1 when the store could not be written.
int setValues(const QList<Entry>& entries);

} // namespace zk::registry
