#pragma once

#include <QString>

#include <exception>
#include <string>

namespace CelvixLib {

// The automation error a member raises to its caller: the control never shows a box, the host's
// own error handling decides.
class CelvixError : public std::exception {
public:
    CelvixError(int number, QString source, QString description);

    int number() const { return number_; }
    const QString& source() const { return source_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }

    // The errors the control raises, numbers and texts in one table (CelvixError.cpp).
    static CelvixError subscriptOutOfRange();  // 9
    static CelvixError overflow();             // 6
    static CelvixError typeMismatch();         // 13
    static CelvixError invalidPropertyValue(); // 380
    static CelvixError invalidRowValue();      // inner grid: row outside the grid
    static CelvixError invalidColValue();      // inner grid: column outside the grid
    static CelvixError comboValuesMissing();   // -1000
    static CelvixError fixedCountTooLarge();   // -1001

private:
    static CelvixError fromTable(int number);
    int number_;
    QString source_;
    QString description_;
    std::string what_;
};

namespace ErrorNumber {
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int InvalidPropertyValue = 380;
constexpr int InvalidRowValue = 30009;
constexpr int InvalidColValue = 30010;
constexpr int ComboValuesMissing = -1000;
constexpr int FixedCountTooLarge = -1001;
} // namespace ErrorNumber

} // namespace CelvixLib
