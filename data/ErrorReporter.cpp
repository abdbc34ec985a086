#include "data/ErrorReporter.h"

#include "platform/ui/MsgBox.h"

namespace {

ErrorReporterFn& installed() {
    static ErrorReporterFn fn;
    return fn;
}

} // namespace

void SetErrorReporter(ErrorReporterFn reporter) {
    installed() = std::move(reporter);
}

void ReportError(int iNumber, const QString& sDescription) {
    if (installed()) {
        installed()(iNumber, sDescription);
        return;
    }
    // Only before the configuration object exists.
    zk::ui::MsgBox(QString::number(iNumber) + ": " + sDescription, zk::ui::vbCritical);
}
