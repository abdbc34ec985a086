/*
 * Builds the control's exceptions from one constant table that pairs an error number with its
 * source and description. The named factories pass their number to fromTable, which copies the
 * matching texts into a CelvixError. Nothing is thrown here: the caller has to throw the returned
 * object.
 */
#include "gridcontrol/CelvixError.h"

namespace CelvixLib {

namespace {

// Plain pointers to string literals let the table be constexpr.
struct ErrorText {
    int number;
    const char* source;
    const char* description;
};

// Runtime errors keep the texts callers know them by; the control's own two keep its texts.
constexpr ErrorText kErrors[] = {
    {ErrorNumber::Overflow, "CelvixLib", "Overflow"},
    {ErrorNumber::SubscriptOutOfRange, "CelvixLib", "Subscript out of range"},
    {ErrorNumber::TypeMismatch, "CelvixLib", "Type mismatch"},
    {ErrorNumber::InvalidPropertyValue, "CelvixLib", "Invalid property value"},
    {ErrorNumber::InvalidRowValue, "grdDados", "Invalid Row value"},
    {ErrorNumber::InvalidColValue, "grdDados", "Invalid Col value"},
    {ErrorNumber::ComboValuesMissing, "CelvixLib.Celvix",
     "Vetor de valores para o combo não especificado."},
    {ErrorNumber::FixedCountTooLarge, "CelvixLib.Celvix",
     "Numero de linhas / colunas fixas é maior que a quantidade atual"},
};

} // namespace

CelvixError::CelvixError(int number, QString source, QString description)
    : number_(number), source_(std::move(source)), description_(std::move(description)) {
    // Reads description_, since the parameter has been moved from. Storing the text keeps the
    // pointer what() returns valid for the object's lifetime; overflow() gives "6: Overflow".
    what_ = (QString::number(number_) + QStringLiteral(": ") + description_).toStdString();
}

CelvixError CelvixError::fromTable(int number) {
    for (const auto& e : kErrors) {
        if (e.number == number) {
            // The descriptions hold accented letters, so they must be decoded as UTF-8.
            return CelvixError(number, QString::fromUtf8(e.source),
                               QString::fromUtf8(e.description));
        }
    }
    // A number without a table row still yields an error, with an empty description.
    return CelvixError(number, QStringLiteral("CelvixLib"), QString());
}

CelvixError CelvixError::subscriptOutOfRange() {
    return fromTable(ErrorNumber::SubscriptOutOfRange);
}
CelvixError CelvixError::overflow() {
    return fromTable(ErrorNumber::Overflow);
}
CelvixError CelvixError::typeMismatch() {
    return fromTable(ErrorNumber::TypeMismatch);
}
CelvixError CelvixError::invalidPropertyValue() {
    return fromTable(ErrorNumber::InvalidPropertyValue);
}
// Row and column errors carry the source "grdDados", not "CelvixLib".
CelvixError CelvixError::invalidRowValue() {
    return fromTable(ErrorNumber::InvalidRowValue);
}
CelvixError CelvixError::invalidColValue() {
    return fromTable(ErrorNumber::InvalidColValue);
}
CelvixError CelvixError::comboValuesMissing() {
    return fromTable(ErrorNumber::ComboValuesMissing);
}
CelvixError CelvixError::fixedCountTooLarge() {
    return fromTable(ErrorNumber::FixedCountTooLarge);
}

} // namespace CelvixLib
