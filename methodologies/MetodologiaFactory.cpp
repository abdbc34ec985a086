/*
 * Connects methodology codes 1 to 7 to their study objects and sheets. InstalaMetodologias hands
 * CriaObjeto to the data layer as a callback and registers one sheet object per methodology. A new
 * methodology needs an entry in both places, under the same code.
 */
#include "methodologies/MetodologiaFactory.h"

#include "data/MethodologyFactory.h"
#include "data/cls_Estudo.h"
#include "methodologies/fmea/PlanilhaFMEA.h"
#include "methodologies/fmea/cls_FMEA.h"
#include "methodologies/haccp/PlanilhaHACCP.h"
#include "methodologies/haccp/cls_HACCP.h"
#include "methodologies/hazop/PlanilhaHazop.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "methodologies/pha/PlanilhaPHA.h"
#include "methodologies/pha/cls_Pha.h"
#include "methodologies/whatif_checklist/PlanilhaCheckList.h"
#include "methodologies/whatif_checklist/PlanilhaWhatIf.h"
#include "methodologies/whatif_checklist/cls_CheckList.h"
#include "methodologies/whatif_checklist/cls_WhatIf.h"

namespace {

// Puts a new object in the study member that belongs to the code and leaves the other members as
// they were. An unknown code changes nothing and returns False.
bool CriaObjeto(cls_Estudo& estudo, int codigo) {
    switch (codigo) {
    case 1:
    case 2:
        estudo.Estudo_HAZOP = std::make_shared<cls_Hazop>();
        return true;
    case 3:
        estudo.Estudo_PHA = std::make_shared<cls_Pha>();
        return true;
    case 4:
        estudo.Estudo_FMEA = std::make_shared<cls_FMEA>();
        return true;
    case 5:
        estudo.Estudo_HACCP = std::make_shared<cls_HACCP>();
        return true;
    case 6:
        estudo.Estudo_WHATIF = std::make_shared<cls_WhatIf>();
        return true;
    case 7:
        estudo.Estudo_CHECKLIST = std::make_shared<cls_CheckList>();
        return true;
    default:
        return false;
    }
}

} // namespace

void InstalaMetodologias() {
    SetMethodologyFactory(CriaObjeto);
    // Codes 1 and 2 share this one instance, so any state kept in it would be common to both.
    const auto hazop = std::make_shared<PlanilhaHazop>();
    RegistraPlanilhaMetodologia(1, hazop);
    RegistraPlanilhaMetodologia(2, hazop);
    RegistraPlanilhaMetodologia(3, std::make_shared<PlanilhaPHA>());
    RegistraPlanilhaMetodologia(4, std::make_shared<PlanilhaFMEA>());
    RegistraPlanilhaMetodologia(5, std::make_shared<PlanilhaHACCP>());
    RegistraPlanilhaMetodologia(6, std::make_shared<PlanilhaWhatIf>());
    RegistraPlanilhaMetodologia(7, std::make_shared<PlanilhaCheckList>());
}
