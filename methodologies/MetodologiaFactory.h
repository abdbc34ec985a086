#pragma once

// Lets the study object create the methodology objects (AbrirEstudo) and registers each
// methodology's sheets for the sheet windows. Run once at start-up.
void InstalaMetodologias();
