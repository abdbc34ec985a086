#pragma once

#include <QString>
#include <QStringList>

namespace zk::test {

// What ls -li and md5sum say of the entry at path, without following a link: its number, its
// count of names, its kind and mode, the text of a link and the digest of its data.
QString Retrato(const QString& path);
// The Retrato of every entry below root, links included and never followed.
QStringList Arvore(const QString& root);
// The entries below root that were made, changed or taken away between two of its Arvore, by
// their paths from root, sorted. Paths below root hold no blank.
QStringList Mudados(const QString& root, const QStringList& antes, const QStringList& depois);

} // namespace zk::test
