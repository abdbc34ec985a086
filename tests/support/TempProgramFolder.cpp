/*
 * Makes each object's own temporary directory the program folder.
 */
#include "tests/support/TempProgramFolder.h"
#include "platform/folder/ProgramFolder.h"

namespace zk::test {

TempProgramFolder::TempProgramFolder() {
    folder::setProgramFolder(dir_.path());
}

} // namespace zk::test
