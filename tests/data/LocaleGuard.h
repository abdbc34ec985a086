#pragma once

#include <QLocale>

// Switches the default locale for one test and puts the previous one back.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) : m_anterior(QLocale()) {
        QLocale::setDefault(locale);
    }
    ~LocaleGuard() { QLocale::setDefault(m_anterior); }

    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

    static QLocale Brasil() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }
    static QLocale EstadosUnidos() { return QLocale(QLocale::English, QLocale::UnitedStates); }

private:
    QLocale m_anterior;
};
