#pragma once

#include "reports/word/clsCell.h"
#include "reports/word/clsHeaderFooter.h"
#include "reports/word/clsSection.h"
#include "reports/word/clsTable.h"
#include "reports/word/clsWord.h"
#include "tests/platform_word/DocxReader.h"
#include "tests/support/RecordingUiHandler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zk::test {

// A portrait A4 document with 2 cm margins, as the report generator starts one.
class WordFixture : public ::testing::Test {
protected:
    void SetUp() override {
        word.StartDoc(1);
        for (int margin = 1; margin <= 4; ++margin)
            word.SetMargin(margin, 2.0f);
    }

    // Saves through SaveAs and reads the package back; every part must be well-formed.
    Docx Save(const QString& name) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(word.SaveAs(path));
        KeepOutput(path);
        Docx docx(path);
        EXPECT_TRUE(docx.opened) << path.toStdString();
        EXPECT_TRUE(docx.malformedParts().isEmpty())
            << docx.malformedParts().join(QLatin1Char(' ')).toStdString();
        return docx;
    }

    // The table cursor of the last section, table n (0 keeps the current one).
    clsTable& LastTable(short n = 0) {
        clsSection& s = word.Section(0);
        return word.Section(s.Count()).Table(n);
    }

    RecordingUiHandler ui;
    QTemporaryDir dir;
    clsWord word;
};

inline std::vector<const XmlNode*> Children(const XmlNode& n, const QString& name) {
    std::vector<const XmlNode*> found;
    for (const XmlNode& c : n.children)
        if (c.name == name)
            found.push_back(&c);
    return found;
}

// Cells (w:tc) of row r, from 1.
inline std::vector<const XmlNode*> RowCells(const XmlNode& tbl, int r) {
    const auto rows = Children(tbl, QStringLiteral("w:tr"));
    if (r < 1 || r > int(rows.size()))
        return {};
    return Children(*rows[size_t(r - 1)], QStringLiteral("w:tc"));
}

// An attribute of the first element of that name below n; empty when there is none.
inline QString Prop(const XmlNode& n, const QString& element,
                    const QString& attribute = QStringLiteral("w:val")) {
    const auto found = n.all(element);
    return found.empty() ? QString() : found.front()->attr(attribute);
}

inline bool Has(const XmlNode& n, const QString& element) {
    return !n.all(element).empty();
}

// Texts and field codes of a cell or paragraph in order ("PAGE" for a field).
inline QStringList Tokens(const XmlNode& n) {
    QStringList out;
    bool inResult = false; // a field's cached result is left out
    for (const XmlNode* r : n.all(QStringLiteral("w:r"))) {
        if (const XmlNode* fc = r->child(QStringLiteral("w:fldChar"))) {
            inResult = fc->attr(QStringLiteral("w:fldCharType")) == QLatin1String("separate");
            continue;
        }
        if (const XmlNode* code = r->child(QStringLiteral("w:instrText")))
            out << code->text.trimmed();
        else if (r->child(QStringLiteral("w:t")) && !inResult)
            out << r->wordText();
    }
    return out;
}

} // namespace zk::test
