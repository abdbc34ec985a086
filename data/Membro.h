#pragma once

#include <QString>

// A person of a sector team or of the global member list: five texts in a fixed order.
struct Membro {
    QString nome;
    QString funcao;
    QString empresa;
    QString telefone;
    QString email;

    bool operator==(const Membro&) const = default;
};
