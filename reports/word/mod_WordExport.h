#pragma once

#include "platform/word/Application.h"

#include <memory>

namespace mod_WordExport {

// The word processor for a report's Word export. Kind 0 is the only kind; any other gives none.
std::shared_ptr<zk::word::Application> CriaObjetoWord(int Tipo);

} // namespace mod_WordExport
