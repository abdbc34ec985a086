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

// A caption panel one line high (315 twips), that never takes a window's spare height.
inline QLabel* PainelLinha(QWidget* parent, const QString& nome, const QString& texto) {
    QLabel* p = Painel(parent, nome, texto);
    p->setFixedHeight(21);
    return p;
}
