#pragma once

#include <QString>

// The program's version: major, minor and revision, as the build names them.
struct VersaoPrograma {
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
};

VersaoPrograma VersaoAtual();
// "1.0.13" for 1, 0 and 13: the numbers without leading zeros.
QString TextoVersao(const VersaoPrograma& v);
