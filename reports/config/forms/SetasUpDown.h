#pragma once

#include <QWidget>

class QToolButton;

// A pair of arrow buttons beside a text box: up and down (vertical) or right and left
// (horizontal). The box's owner steps its value on Sobe and Desce.
class SetasUpDown : public QWidget {
    Q_OBJECT
public:
    SetasUpDown(Qt::Orientation orientacao, QWidget* parent = nullptr);

    QToolButton* btnSobe;
    QToolButton* btnDesce;

signals:
    void Sobe();
    void Desce();
};
