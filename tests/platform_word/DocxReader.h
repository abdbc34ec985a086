#pragma once

#include "tests/support/OutputFiles.h"

#include <QByteArray>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

// Readable failures for texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace zk::test {

// One element of a part read back, with its attributes by qualified name ("w:val").
struct XmlNode {
    QString name;
    QMap<QString, QString> attrs;
    std::vector<XmlNode> children;
    QString text;

    QString attr(const QString& key) const { return attrs.value(key); }
    const XmlNode* child(const QString& childName) const;
    // Every element of that name below this one, in document order.
    std::vector<const XmlNode*> all(const QString& descendant) const;
    // The text of every w:t below, w:tab as a tab and w:br as a line feed.
    QString wordText() const;
};

// A .docx opened with libzip; its XML parts parsed with QXmlStreamReader.
class Docx {
public:
    explicit Docx(const QString& path);

    QStringList entries;
    bool opened = false;

    QByteArray entry(const QString& name) const;
    // Empty node and a test failure when the part is missing or not well-formed.
    XmlNode xml(const QString& name) const;
    // Names of the XML parts that do not parse.
    QStringList malformedParts() const;
    XmlNode body() const { return xml(QStringLiteral("word/document.xml")); }

private:
    QMap<QString, QByteArray> m_data;
};

// A PNG picture of w × h pixels at 96 dots per inch.
QByteArray PngPicture(int w, int h);

} // namespace zk::test
