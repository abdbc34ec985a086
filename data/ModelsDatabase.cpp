/*
 * Holds one borrowed database pointer that this code never opens, closes or deletes; the latest
 * set wins.
 */
#include "data/ModelsDatabase.h"

namespace {

cls_Database* gModelosEmprestado = nullptr;

} // namespace

cls_Database* ModelsDatabase() {
    return gModelosEmprestado;
}

void SetModelsDatabase(cls_Database* db) {
    gModelosEmprestado = db;
}

void ReleaseModelsDatabase(cls_Database* db) {
    if (gModelosEmprestado == db)
        gModelosEmprestado = nullptr;
}
