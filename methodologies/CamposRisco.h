#pragma once

// Field numbers of a methodology's frequency, severity and risk columns; zeros for one without
// them (Check-List, no study). The risk-matrix viewer and the worksheet's risk fill share them.
struct CamposRisco {
    int frequencia = 0;
    int severidade = 0;
    int risco = 0;
};

CamposRisco CamposRiscoDaMetodologia(int CodigoMetodologia);
