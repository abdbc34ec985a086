#pragma once

// Lets the study object create the methodology objects (AbrirEstudo). Run once at start-up.
void InstalaMetodologias();
