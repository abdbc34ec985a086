#pragma once

#include "reports/config/PrintVocabulary.h"

#include <QDialog>

#include <vector>

class QListWidget;
class QPushButton;

// "Adicionar Seção": adds one of the predefined sections to the study's report, or hands over
// to the custom-section editor for a new one.
class frmPrintConfigureNovaSecao : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintConfigureNovaSecao(QWidget* parent = nullptr);

    // True when a section was added.
    bool pbEfetuouOperacao = false;

    // Adds the section of the list entry at iPosicao (from 0); False when it was not added (a
    // section of the type exists: the user is told).
    bool InsereSecao(int iPosicao);

    QListWidget* lstSecoes;
    QPushButton* cmdADDSecao;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

private:
    void Salvar();
    void NovaSecao();
    bool Insere(const std::vector<PrintVocabulary::SecaoPreDefinida>& secoes);

    // The entries as listed, built once at loading.
    std::vector<PrintVocabulary::SecaoPreDefinida> m_secoes;
};
