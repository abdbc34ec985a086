#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace zk::word {

// An error of the document layer, raised to the caller as the word processor's automation
// errors were: the export that drives the writer reports it.
struct WordError : std::exception {
    enum Code : int {
        NoDocument = 4248,
        ValueOutOfRange = 4608,
        MissingMember = 5941,
        BadPicture = 5152,
        CannotSave = 5153,
    };

    int Number = 0;
    QString Description;

    WordError(int number, const QString& description)
        : Number(number), Description(description), m_what(description.toUtf8()) {}

    const char* what() const noexcept override { return m_what.constData(); }

private:
    QByteArray m_what;
};

} // namespace zk::word
