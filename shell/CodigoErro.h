#pragma once

#include <QString>

// Message of a program error code; a code the table does not list gives the default message.
QString MensagemCodigoErro(int iNumber);

struct CodigoErroEntry {
    int code;
    const char* message;
};

// The whole table, in its catalogue order.
const CodigoErroEntry* CodigoErroBegin();
const CodigoErroEntry* CodigoErroEnd();

inline constexpr auto kMensagemErroPadrao = "Ocorreu um erro durante a execução do programa.";
