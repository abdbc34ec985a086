/*
 * Passes on the decimal separator exactly as mod_Model returns it.
 */
#include "data/cls_System.h"

#include "data/mod_Model.h"

QString cls_System::GetFloatPoint() const {
    return mod_Model::RetornaSeparadorDecimal();
}
