#pragma once

#include <QObject>

namespace CelvixLib {
Q_NAMESPACE

// Editor kind of a column.
enum eControl : qint16 {
    Control_None = 0,
    Control_TextBox = 1,
    Control_ComboBox = 2,
};
Q_ENUM_NS(eControl)

} // namespace CelvixLib
