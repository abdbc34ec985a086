/*
 * Builds the two arrow buttons and passes their clicks on as the widget's own signals, holding no
 * value of its own.
 */
#include "reports/config/forms/SetasUpDown.h"

#include <QBoxLayout>
#include <QToolButton>

SetasUpDown::SetasUpDown(Qt::Orientation orientacao, QWidget* parent) : QWidget(parent) {
    const bool vertical = orientacao == Qt::Vertical;
    // btnSobe is added first in both layouts, so the horizontal one runs right to left to put its
    // right arrow on the right.
    auto* box = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::RightToLeft, this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    btnSobe = new QToolButton(this);
    btnSobe->setObjectName(QStringLiteral("btnSobe"));
    btnSobe->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
    btnDesce = new QToolButton(this);
    btnDesce->setObjectName(QStringLiteral("btnDesce"));
    btnDesce->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
    for (QToolButton* b : {btnSobe, btnDesce}) {
        // Without focus on the arrows, the keys stay with the text box while one is pressed.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        box->addWidget(b);
    }
    connect(btnSobe, &QToolButton::clicked, this, &SetasUpDown::Sobe);
    connect(btnDesce, &QToolButton::clicked, this, &SetasUpDown::Desce);
}
