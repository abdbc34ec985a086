/*
 * Routes data-layer errors to the one installed reporter, or to a critical message box while none
 * is installed.
 */
#include "data/ErrorReporter.h"

#include "platform/ui/MsgBox.h"

namespace {

struct Installed {
    const void* owner = nullptr;
    ErrorReporterFn fn;
};

Installed& installed() {
    // A function-local static is built on first use, so the hook works even during other files'
    // static initialisation.
    static Installed hook;
    return hook;
}

} // namespace

void SetErrorReporter(const void* owner, ErrorReporterFn reporter) {
    installed() = {owner, std::move(reporter)};
}

void ReleaseErrorReporter(const void* owner) {
    if (installed().owner == owner)
        installed() = {};
}

void ReportError(int iNumber, const QString& sDescription) {
    if (installed().fn) {
        installed().fn(iNumber, sDescription);
        return;
    }
    // Only before the configuration object exists.
    zk::ui::MsgBox(QString::number(iNumber) + ": " + sDescription, zk::ui::vbCritical);
}
