/*
 * Loads a saved .docx into memory for the tests to inspect. The constructor copies the zip entries
 * into m_data and closes the archive, so later lookups never touch the disk. Both xml() and
 * malformedParts() run the stored bytes through parse(), but the first records a test failure on
 * an error while the second only returns names. The pointers that child() and all() return lead
 * into the tree they were called on, which must outlive them.
 */
#include "tests/platform_word/DocxReader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <zip.h>

#include <functional>

namespace zk::test {
namespace {

// The root passed in is a nameless holder: the document element becomes its first child, which is
// what xml() hands out.
bool parse(const QByteArray& data, XmlNode& root, QString* error) {
    QXmlStreamReader reader(data);
    std::vector<XmlNode*> stack{&root};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            XmlNode node;
            node.name = reader.qualifiedName().toString();
            for (const QXmlStreamAttribute& a : reader.attributes())
                node.attrs.insert(a.qualifiedName().toString(), a.value().toString());
            // Growing this vector may move earlier siblings, but their end tags have already
            // popped them, so no pointer on the stack goes stale.
            stack.back()->children.push_back(std::move(node));
            stack.push_back(&stack.back()->children.back());
        } else if (reader.isEndElement()) {
            stack.pop_back();
        } else if (reader.isCharacters()) {
            // Text may arrive in several pieces, and pieces on either side of a child element are
            // joined in the parent's text.
            stack.back()->text += reader.text();
        }
    }
    if (reader.hasError() && error)
        *error = reader.errorString();
    return !reader.hasError();
}

} // namespace

const XmlNode* XmlNode::child(const QString& childName) const {
    for (const XmlNode& c : children)
        if (c.name == childName)
            return &c;
    return nullptr;
}

std::vector<const XmlNode*> XmlNode::all(const QString& descendant) const {
    std::vector<const XmlNode*> found;
    std::function<void(const XmlNode&)> walk = [&](const XmlNode& n) {
        for (const XmlNode& c : n.children) {
            if (c.name == descendant)
                found.push_back(&c);
            walk(c);
        }
    };
    // The walk begins with the children, so a node is never among its own results.
    walk(*this);
    return found;
}

QString XmlNode::wordText() const {
    QString out;
    std::function<void(const XmlNode&)> walk = [&](const XmlNode& n) {
        if (n.name == QLatin1String("w:t"))
            out += n.text;
        else if (n.name == QLatin1String("w:tab"))
            out += QLatin1Char('\t');
        else if (n.name == QLatin1String("w:br"))
            out += QLatin1Char('\n');
        for (const XmlNode& c : n.children)
            walk(c);
    };
    // Unlike all(), this visits the node itself too. Paragraph ends add nothing, so the texts of
    // neighbouring paragraphs run together.
    walk(*this);
    return out;
}

Docx::Docx(const QString& path) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &st) != 0)
            continue;
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!file)
            continue;
        QByteArray data(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t read = zip_fread(file, data.data(), st.size);
        zip_fclose(file);
        const QString name = QString::fromUtf8(st.name);
        entries << name;
        // After a short read the name stays listed but the content is stored empty, which parse()
        // rejects if the part is XML.
        m_data.insert(name, read == zip_int64_t(st.size) ? data : QByteArray());
    }
    zip_close(archive);
    opened = true;
}

QByteArray Docx::entry(const QString& name) const {
    return m_data.value(name);
}

XmlNode Docx::xml(const QString& name) const {
    XmlNode root;
    QString error;
    if (!m_data.contains(name)) {
        // ADD_FAILURE does not leave the function, so the caller still gets a node and the test
        // goes on.
        ADD_FAILURE() << "missing part " << name.toStdString();
        return root;
    }
    if (!parse(m_data.value(name), root, &error))
        ADD_FAILURE() << name.toStdString() << ": " << error.toStdString();
    return root.children.empty() ? XmlNode{} : root.children.front();
}

// An archive that could not be opened also gives an empty list; check opened to tell the two
// apart.
QStringList Docx::malformedParts() const {
    QStringList bad;
    for (auto it = m_data.begin(); it != m_data.end(); ++it) {
        if (!it.key().endsWith(QLatin1String(".xml")) && !it.key().endsWith(QLatin1String(".rels")))
            continue;
        XmlNode root;
        if (!parse(it.value(), root, nullptr))
            bad << it.key();
    }
    return bad;
}

QByteArray PngPicture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace zk::test
