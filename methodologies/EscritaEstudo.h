#pragma once

#include "methodologies/DefinicaoEstudo.h"

#include <QList>
#include <QString>

#include <functional>

class cls_Database;
class cls_Metodologia;

// The steps of a new study's definition that every methodology's writer takes the same way,
// through the methodology object's own writers.
namespace mod_EscritaEstudo {

// Runs the writer's steps in one transaction on the open study's connection: committed when
// they all succeed; otherwise rolled back, with the error window (-100), and False.
bool EscreveEstudo(const std::function<bool()>& passos);

// Writes the study row with revision 0 and, in list order, the ticked fields as columns (the
// last 8 characters of a field's type are its key); the keys written come back in vTipos.
bool SalvaEstudoECampos(cls_Metodologia& metodologia, const DefinicaoEstudo& def, int Tipo,
                        QStringList& vTipos);

// One guide bank of the guided columns a creation wrote: a blank column key means the study
// has no such column, and no bank is made.
struct BancoGuia {
    QString sChaveColuna;
    QString sSequen;
    QString sDescricao;
    QString* pChaveGuia; // receives the bank's key; may be null
};
// Creates the banks in a transaction of its own level; a refused one rolls them all back and
// shows the error window (-8).
bool CriaGuias(cls_Database& db, const QList<BancoGuia>& vBancos);

// Writes the categories of kind Campo whose code is not blank, codes as typed.
bool SalvaCategoriasDoTipo(cls_Metodologia& metodologia, const DefinicaoEstudo& def, int Campo);
// Writes every cell of the risk matrix, row by row.
bool SalvaMatriz(cls_Metodologia& metodologia, const DefinicaoEstudo& def);

} // namespace mod_EscritaEstudo
