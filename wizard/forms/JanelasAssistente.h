#pragma once

// Hands the study's identification, summary and risk-matrix windows to the commands that open
// them.
void InstalaJanelasAssistente();
