#pragma once

#include <QList>
#include <QString>

class cls_Database;

// The open study's categories and risk matrix as the risk-matrix viewer shows them.
namespace mod_MatrizRisco {

// Keys (ChaveColuna) of the study's frequency, severity and risk columns; empty for a column
// the study does not have.
struct ChavesRisco {
    QString frequencia;
    QString severidade;
    QString risco;
};

// The keys of the open study's columns, asked of its methodology object.
ChavesRisco ChavesDoEstudoAtual();

struct Categoria {
    QString codigo;
    QString descricao;
};

struct Celula {
    QString risco;
    QString frequencia;
    QString severidade;
};

struct Matriz {
    // Each kind in the database's order of the codes.
    QList<Categoria> frequencias;
    QList<Categoria> severidades;
    QList<Categoria> riscos;
    // Every matrix entry whose three categories exist.
    QList<Celula> celulas;
};

// Reads the three category lists (one query each) and the matrix (one joined query). False,
// with nothing read, when the study has neither a frequency nor a severity column.
bool Carrega(cls_Database& db, const ChavesRisco& chaves, Matriz& matriz);

// Row and column of a matrix entry on a grid whose row 0 holds the severity codes and column 0
// the frequency codes (exact comparison); -1 when a code has no heading.
int LinhaDaFrequencia(const Matriz& matriz, const QString& sFrequencia);
int ColunaDaSeveridade(const Matriz& matriz, const QString& sSeveridade);

} // namespace mod_MatrizRisco
