#pragma once

#include "methodologies/hazop/TipoCampoHazop.h"
#include "methodologies/hazop/mod_Hazop.h"
#include "tests/methodologies_hazop/DefinicaoHazop.h"
#include "tests/methodologies_hazop/HazopStudy.h"

#include <QTest>
#include <QTreeWidget>

namespace zk::test {

// A HAZOP study with every column, whose guides were typed in no particular order, mixing
// accents and letter case; the events bank has no entry.
class GuiasHazopEstudo : public HazopStudy {
protected:
    void SetUp() override {
        HazopStudy::SetUp();
        DefinicaoEstudo def = DefinicaoHazop();
        def.guias[mod_Hazop::GuiaParametro] = {"Pressão", "fluxo", "Água", "Temperatura", "nível"};
        def.guias[mod_Hazop::GuiaPalavraGuia] = {"Reverso", "menos", "Nenhum", "Além de", "Mais"};
        def.guias[mod_Hazop::GuiaCausas] = {"Válvula fechada", "Falha da bomba", "Erro d'operação",
                                            "entupimento"};
        ASSERT_TRUE(mod_Hazop::CriaEstudo(def, true, true, true, 2));
        gEstudo->SetEstudoAtual(2);
    }

    QString Coluna(int tipoCampo) { return Hazop().RetornaPkeyCampo(tipoCampo); }

    // The entries in the Portuguese order, whatever their stored sequence.
    const QStringList parametros{"Água", "fluxo", "nível", "Pressão", "Temperatura"};
    const QStringList palavrasGuia{"Além de", "Mais", "menos", "Nenhum", "Reverso"};
    const QStringList causas{"entupimento", "Erro d'operação", "Falha da bomba", "Válvula fechada"};
};

inline QStringList Entradas(const QTreeWidget& lista) {
    QStringList textos;
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        textos << lista.topLevelItem(i)->text(0);
    return textos;
}

// Double-clicks the entry as a user would.
inline void DuploClique(QTreeWidget& lista, const QString& texto) {
    const auto itens = lista.findItems(texto, Qt::MatchExactly, 0);
    ASSERT_EQ(itens.size(), 1) << texto.toStdString();
    lista.setCurrentItem(itens.first());
    // The view takes a double-click only on the entry its first click pressed.
    const QPoint p = lista.visualItemRect(itens.first()).center();
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, p);
}

} // namespace zk::test
