#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A numbered run-time error raised by the data layer. Callers' error traps catch it and pass
// Number and Description on to the error reporter.
struct RuntimeError : std::exception {
    int Number = 0;
    QString Source;
    QString Description;

    RuntimeError(int number, const QString& source, const QString& description)
        : Number(number), Source(source), Description(description), m_what(description.toUtf8()) {}

    const char* what() const noexcept override { return m_what.constData(); }

private:
    QByteArray m_what;
};
