#pragma once

#include "data/cls_Database.h"
#include "data/cls_Functions.h"
#include "data/cls_System.h"

#include <memory>

// Helper container reached by the forms as gModel.
class cls_Model {
public:
    cls_Model();

    cls_Database Database; // never opened: its builder formats statements for callers
    cls_System System;
    cls_Functions Functions;
};

extern std::unique_ptr<cls_Model> gModel;
