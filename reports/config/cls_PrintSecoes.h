#pragma once

#include <QList>
#include <QString>

// The print dialog's rules without its window: the revisions to report, the sections in print
// order, their stored order and their removal.
class cls_PrintSecoes {
public:
    struct Revisao {
        QString texto; // "Revisão n"
        QString chave; // revi_pkey
    };
    struct Secao {
        QString chave; // prin_pkey
        QString titulo;
        QString tipo;
    };

    // Every revision by sequence; the last one is the current.
    static QList<Revisao> Revisoes();
    // The sections in stored print order; a Check-List without its results sheet hides it.
    static QList<Secao> Secoes();
    // Stores the order of the keys as print order 1, 2 …, all or none; a failure is reported.
    static bool SalvaSequenciaImpressao(const QStringList& chaves);
    // The keys a removal of sChave takes away: the face sheet and the worksheets go together.
    static QStringList ChavesExcluidas(const QString& sChave);
    // Removes those sections in one transaction (their texts and formats stay stored, unlinked,
    // for a section of the same key added again).
    static bool ExcluiSecao(const QStringList& chaves);
    // Whether the study has a report configuration (a Print_Templates row).
    static bool TemConfiguracao();
};
