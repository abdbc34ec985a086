#pragma once

#include <QString>

// System facts the forms ask for (gModel.System).
class cls_System {
public:
    // The locale's decimal separator.
    QString GetFloatPoint() const;
};
