#include "data/ModelsDatabase.h"

namespace {

cls_Database* gLent = nullptr;

} // namespace

cls_Database* ModelsDatabase() {
    return gLent;
}

void SetModelsDatabase(cls_Database* db) {
    gLent = db;
}

void ReleaseModelsDatabase(cls_Database* db) {
    if (gLent == db)
        gLent = nullptr;
}
