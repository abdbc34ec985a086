#pragma once

#include "methodologies/DefinicaoEstudo.h"

#include <QStringList>

#include <utility>

namespace zk::test {

// Field types of every HAZOP column the wizard offers, in its order.
inline const QStringList kCamposHazop{"esco0001", "esco0002", "esco0012", "esco0008",
                                      "esco0003", "esco0004", "esco0005", "esco0006",
                                      "esco0010", "esco0009", "esco0011", "esco0007"};

// A HAZOP study definition with the fields of kCamposHazop, the ticked ones in use, and no
// guides, categories or matrix yet.
inline DefinicaoEstudo DefinicaoHazop(const QStringList& ticked = kCamposHazop) {
    DefinicaoEstudo def;
    def.empresa = "Refinaria d'Oeste";
    def.planta = "Unidade de Craqueamento";
    def.descricao = "Estudo HAZOP da seção de fracionamento";
    const std::pair<const char*, const char*> fields[] = {
        {"Nº", "esco0001"},
        {"Nó", "esco0002"},
        {"Parâmetro", "esco0012"},
        {"Palavra-Guia", "esco0008"},
        {"Desvio", "esco0003"},
        {"Causas", "esco0004"},
        {"Conseqüências", "esco0005"},
        {"Salvaguardas", "esco0006"},
        {"Freq.", "esco0010"},
        {"Sev.", "esco0009"},
        {"Risco", "esco0011"},
        {"Recomendações", "esco0007"},
    };
    for (const auto& [caption, type] : fields)
        def.campos.append({QString::fromUtf8(caption), QString("mtdo000000") + type,
                           ticked.contains(QString::fromLatin1(type))});
    return def;
}

} // namespace zk::test
