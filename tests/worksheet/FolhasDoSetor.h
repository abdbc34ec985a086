#pragma once

#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"

#include <QString>

#include <memory>

namespace zk::test {

// The items worksheet of a sector of the open study, loaded as the study tree opens it.
inline std::unique_ptr<frmCadItens> AbreItensDoSetor(const QString& sPkeySetor,
                                                     const QString& sDescricao = "Setor 1") {
    auto itens = std::make_unique<frmCadItens>();
    itens->psPkeySetor = sPkeySetor;
    itens->psSetorDesc = sDescricao;
    itens->Carrega();
    return itens;
}

// The results sheet of a sector of the open study.
inline std::unique_ptr<frmResultados> AbreResultadosDoSetor(const QString& sPkeySetor) {
    auto resultados = std::make_unique<frmResultados>();
    resultados->psPkeySetor = sPkeySetor;
    resultados->Carrega();
    return resultados;
}

} // namespace zk::test
