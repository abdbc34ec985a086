/*
 * Stores a column number and its list of texts, copied in and out.
 */
#include "gridcontrol/cls_CboValues.h"

#include "gridcontrol/VbConvert.h"

namespace CelvixLib {

void cls_CboValues::setCol(const QVariant& col) {
    // A failed conversion throws before the assignment, so col_ keeps its value.
    col_ = VbConvert::toInteger(col);
}

void cls_CboValues::SetVetValues(const QStringList& vetValues) {
    values_ = vetValues;
    values_.detach();
}

void cls_CboValues::GetVetValues(QStringList& vet) const {
    vet = values_;
}

} // namespace CelvixLib
