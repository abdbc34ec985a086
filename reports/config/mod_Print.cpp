/*
 * Holds one template key as text in a file-local variable that all callers share.
 */
#include "reports/config/mod_Print.h"

#include "data/CStr.h"

namespace mod_Print {

namespace {

QString TemplateAtual;

} // namespace

void DefineTemplateAtual(const QVariant& key) {
    TemplateAtual = CStr(key);
}

QString RetornaTemplateAtual() {
    return TemplateAtual;
}

} // namespace mod_Print
