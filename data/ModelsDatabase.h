#pragma once

class cls_Database;

// The models database belongs to the configuration object of the shell; the data layer reaches
// it through this hook so that it does not depend on the shell.
// Null while no configuration object lends one.
cls_Database* ModelsDatabase();

void SetModelsDatabase(cls_Database* db);

// Clears the hook only while it still holds db: a newer configuration object keeps its own.
void ReleaseModelsDatabase(cls_Database* db);
