#pragma once

#include <QLabel>

// A sunken 3-D caption panel of the sheet windows and dialogs of every subsystem.
inline QLabel* Painel(QWidget* parent, const QString& nome, const QString& texto) {
    auto* p = new QLabel(texto, parent);
    p->setObjectName(nome);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    return p;
}
