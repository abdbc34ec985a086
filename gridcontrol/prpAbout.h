#pragma once

#include "gridcontrol/CelvixPropertyPage.h"

class QLabel;

namespace CelvixLib {

// "Sobre": the library's title and version.
class prpAbout : public CelvixPropertyPage {
    Q_OBJECT

public:
    explicit prpAbout(QWidget* parent = nullptr);

    QLabel* lblVersao;

protected:
    void fill() override {}
    void apply() override {}
};

} // namespace CelvixLib
