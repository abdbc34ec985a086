#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What the user chose for a new study, as the creation wizard hands it to the methodology's
// study writer.
struct DefinicaoEstudo {
    struct Campo {
        QString descricao; // the column caption
        QString tipo;      // ChaveTipoCampo (the last 8 characters are taken)
        bool utilizado = false;
    };
    struct Conformidade {
        QString valor; // the code the conformity column offers
        QString descricao;
    };
    struct Categoria {
        QString codigo;
        QString denominacao;
        QString descricao;
    };

    QString empresa;
    QString planta;
    QString descricao;

    // Every field of the list in its order; the ticked ones become the study's columns.
    QList<Campo> campos;
    // Guide entries by the methodology's bank number, each list in its order.
    QMap<int, QStringList> guias;
    // Category rows by kind (1 frequency, 2 severity, 3 risk, 4 FMEA failure category), as the
    // grids show them; a row with a blank code is left out by the writer.
    QMap<int, QList<Categoria>> categorias;
    // The risk matrix as its grid shows it: the frequency code of each row, the severity code
    // of each column, and the risk code of each cell, riscos[row][column].
    QStringList matrizFrequencias;
    QStringList matrizSeveridades;
    QList<QStringList> matrizRiscos;
    // PHA: the study's factors in list order, and whether a click in a hazard or event cell
    // opens the sector's factors.
    QStringList fatores;
    bool bExibirFatoresAutomatico = false;
    // FMEA: the key of the failure-mode library template copied into the study; empty for none.
    QString modosFalhaTemplate;
    // Check-List: the conformity template chosen (key and name) and the values listed for the
    // study in their order; whether the study uses the results sheet.
    QString conformidadeTemplate;
    QString conformidadeTemplateNome;
    QList<Conformidade> conformidades;
    bool bUtilizarResultados = false;
};
