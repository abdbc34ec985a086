#pragma once

#include <QString>

#include <functional>

// The error reporter (the configuration object's ShowError) lives in the shell; the data layer
// reaches it through this hook so that it does not depend on the shell.
using ErrorReporterFn = std::function<void(int iNumber, const QString& sDescription)>;

// owner identifies the object that installs the reporter.
void SetErrorReporter(const void* owner, ErrorReporterFn reporter);

// Clears the hook only while owner still holds it: a newer configuration object keeps its own.
void ReleaseErrorReporter(const void* owner);

void ReportError(int iNumber, const QString& sDescription);
