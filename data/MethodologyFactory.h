#pragma once

#include <functional>

class cls_Estudo;

// Creates the methodology object of a CodigoMetodologia into its member of the study object,
// replacing the one it held; False for a code without a methodology. The methodology
// subsystems install it (methodologies/MetodologiaFactory.h), so the data layer does not link
// them.
using MethodologyFactoryFn = std::function<bool(cls_Estudo& estudo, int codigo)>;

void SetMethodologyFactory(MethodologyFactoryFn factory);
// False when none is installed or the code has no methodology.
bool CreateMethodologyObject(cls_Estudo& estudo, int codigo);
