/*
 * Creates the application object that clsWord writes through, a new one per call.
 */
#include "reports/word/mod_WordExport.h"

namespace mod_WordExport {

std::shared_ptr<zk::word::Application> CriaObjetoWord(int Tipo) {
    if (Tipo != 0)
        return nullptr;
    return std::make_shared<zk::word::Application>();
}

} // namespace mod_WordExport
