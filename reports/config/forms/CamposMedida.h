#pragma once

#include "data/forms/Painel.h"

#include <QLineEdit>

// The captioned centimetre boxes of the page-layout dialogs.

// A narrow box for a measure; iMaximo characters at the most when given.
inline QLineEdit* CaixaMedida(QWidget* parent, const QString& nome, int iLargura, int iMaximo = 0) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(nome);
    t->setFixedWidth(iLargura);
    if (iMaximo > 0)
        t->setMaxLength(iMaximo);
    return t;
}
