#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace mod_Generic {
class GradeRevisao;
}

// What changed in an items worksheet against the previous revision, read from the grid as it is
// shown (revision colours and merged rows), so unsaved edits count.
namespace AlteracoesRevisao {

// One group of the change list: "NEW", "ALT" or "EXC".
struct Grupo {
    QString chave;
    QString titulo;    // "Novos Itens", ...: the root's text before it is filled
    int cor = 0;       // BGR
    QStringList itens; // one entry per change
    // "Novos Itens (2)"
    QString Texto() const;
};

// The three groups, in the order the list shows them, without entries.
QList<Grupo> GruposVazios();

// The three groups, in the order the list shows them, with their entries.
QList<Grupo> AnalisaPlanilha(const mod_Generic::GradeRevisao& flxItem);

// The list as plain text: each group on its own line, each entry on a line of its own after
// seven blanks; CR LF between lines and none at the end.
QString TextoAreaTransferencia(const QList<Grupo>& grupos);

} // namespace AlteracoesRevisao
