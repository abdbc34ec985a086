#pragma once

#include <QString>

#include <functional>

// The error reporter (the configuration object's ShowError) lives in the shell; the data layer
// reaches it through this hook so that it does not depend on the shell.
using ErrorReporterFn = std::function<void(int iNumber, const QString& sDescription)>;

void SetErrorReporter(ErrorReporterFn reporter);
void ReportError(int iNumber, const QString& sDescription);
