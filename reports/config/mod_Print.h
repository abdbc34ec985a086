#pragma once

#include <QString>
#include <QVariant>

// The current template key of the report module: the prefix and template key of the rows the
// header and footer editor and the logo-size dialog insert into a study. Empty at start and
// kept for the whole run.
namespace mod_Print {

void DefineTemplateAtual(const QVariant& key);
QString RetornaTemplateAtual();

} // namespace mod_Print
