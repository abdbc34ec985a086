#pragma once

#include "data/MethodologyFactory.h"
#include "data/cls_Estudo.h"
#include "methodologies/CamposRisco.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/cls_Metodologia.h"
#include "worksheet/FolhaRosto.h"

#include <gtest/gtest.h>

#include <functional>

namespace zk::test {

// A new study of a methodology with every field of its list ticked ("Nº" first, then "Campo n"),
// two categories of each kind, a 2 x 2 risk matrix and, for Check-List, two conformity codes
// and the results sheet in use.
inline DefinicaoEstudo DefinicaoCompleta(cls_Metodologia& metodologia) {
    DefinicaoEstudo def;
    def.empresa = "Refinaria d'Oeste";
    def.planta = "Unidade 1";
    def.descricao = "Resultados";
    for (int n = 1; !metodologia.RetornaPkeyTipoCampo(n).isEmpty(); ++n)
        def.campos.append({n == 1 ? QStringLiteral("Nº") : QStringLiteral("Campo %1").arg(n),
                           "mtdo000000" + metodologia.RetornaPkeyTipoCampo(n), true});
    for (int kind = 1; kind <= 3; ++kind)
        for (int i = 1; i <= 2; ++i)
            def.categorias[kind].append(
                {QStringLiteral("%1%2").arg(QChar("FSR"[kind - 1])).arg(i), "N", "D"});
    def.matrizFrequencias = {"F1", "F2"};
    def.matrizSeveridades = {"S1", "S2"};
    def.matrizRiscos = {{"R1", "R2"}, {"R2", "R1"}};
    def.conformidadeTemplate = "00";
    def.conformidadeTemplateNome = "Padrão CHECK-LIST";
    def.conformidades = {{"C", "Conforme"}, {"NC", "Não conforme"}};
    def.bUtilizarResultados = true;
    return def;
}

// Creates path as such a study of methodology tipo (or as definicao makes it, with the
// categories and the matrix when it ticks their fields), open in revision "101" on one sector,
// "Setor 1", made through the cover sheet; sPkeySetor gets the sector's key.
inline void CriaEstudoCompleto(
    const QString& path, int tipo, QString& sPkeySetor,
    const std::function<DefinicaoEstudo(cls_Metodologia&)>& definicao = DefinicaoCompleta) {
    ASSERT_TRUE(gEstudo->CriaArquivo(path, tipo));
    gEstudo->AbreArquivoDados(path);
    ASSERT_TRUE(CreateMethodologyObject(*gEstudo, tipo));
    cls_Metodologia* metodologia = MetodologiaDoCodigo(tipo);
    ASSERT_NE(metodologia, nullptr);
    const DefinicaoEstudo def = definicao(*metodologia);
    const auto marcado = [&def, metodologia](int campo) {
        for (const DefinicaoEstudo::Campo& c : def.campos)
            if (campo && c.utilizado && c.tipo.right(8) == metodologia->RetornaPkeyTipoCampo(campo))
                return true;
        return false;
    };
    const CamposRisco risco = CamposRiscoDaMetodologia(tipo);
    ASSERT_TRUE(metodologia->CriaEstudo(def, marcado(risco.frequencia), marcado(risco.severidade),
                                        marcado(risco.risco), tipo));
    gEstudo->SetEstudoAtual(tipo);
    gEstudo->SetPkeyRevisao("101");
    FolhaRosto::Setor s;
    s.descri = "Setor 1";
    s.data = QDateTime::currentDateTime();
    ASSERT_EQ(FolhaRosto::CriaSetor(s, {}, sPkeySetor), FolhaRosto::Resultado::Ok);
}

} // namespace zk::test
