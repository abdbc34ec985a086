/*
 * Defines the global gModel, which stays null until something assigns it.
 */
#include "data/cls_Model.h"

std::unique_ptr<cls_Model> gModel;

cls_Model::cls_Model() = default;
