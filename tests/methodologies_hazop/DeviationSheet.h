#pragma once

#include "data/CorRevisao.h"
#include "methodologies/hazop/TipoCampoHazop.h"
#include "methodologies/hazop/mod_HazopPalavraGuia.h"
#include "tests/worksheet/HazopSheet.h"

namespace zk::test {

// A "HAZOP tradicional" study in revision "101" with three parameters and three guide words,
// and its empty items worksheet (Nº, Nó, Parâmetro, Palavra-Guia, Desvio ...).
class DeviationSheet : public HazopSheet {
protected:
    void SetUp() override {
        HazopSheet::SetUp();
        Cria(2);
        if (HasFatalFailure())
            return;
        for (const char* p : {"Temperatura", "Fluxo"})
            ASSERT_TRUE(Hazop().SalvaGuiaItem(QString::fromUtf8(p), mod_Hazop::GuiaParametro));
        for (const char* g : {"Menos", "Nenhum"})
            ASSERT_TRUE(Hazop().SalvaGuiaItem(QString::fromUtf8(g), mod_Hazop::GuiaPalavraGuia));
        flx = Planilha();
        cItem = Coluna(*flx, "esco0002");
        cParametro = Coluna(*flx, "esco0012");
        cPalavra = Coluna(*flx, "esco0008");
        cDesvio = Coluna(*flx, "esco0003");
        ASSERT_EQ(flx->jvk_Rows(), 1);
        ASSERT_EQ(cItem, 1);
    }

    cls_Hazop& Hazop() { return *gEstudo->Estudo_HAZOP; }

    // Appends a row as the loader leaves it: texts, and the packed key in the Desvio/Perigo
    // cell (none when both parameter and guide word are null).
    int Linha(const QString& item, const QString& parametro, const QString& palavra,
              const QString& desvio, const QString& anterior = QString()) {
        const int row = NovaLinha(*flx, {{"esco0002", item},
                                         {"esco0012", parametro},
                                         {"esco0008", palavra},
                                         {"esco0003", desvio}});
        if (!parametro.isNull() || !palavra.isNull()) {
            QString chave = anterior;
            flx->jvk_SetHideValue(
                qint16(row), qint16(cDesvio),
                mod_HazopPalavraGuia::MontaChaveDesvio(chave, parametro, palavra));
        }
        return row;
    }
    // A deleted item of the previous revision, its Item cell read back as the item.
    int LinhaMesclada(const QString& item, const QString& parametro, const QString& palavra) {
        const int row = Linha(item, parametro, palavra, "Desvio");
        QString texto = mod_Generic::TextoItemExcluido("9");
        flx->jvk_MergeCells(qint16(row), texto, true, mod_Generic::CorItemExcluido);
        flx->jvk_SetValue(qint16(row), qint16(cItem), item);
        return row;
    }
    QString Texto(int row, int col) const { return flx->jvk_GetValue(qint16(row), qint16(col)); }
    QString Oculto(int row, int col) const {
        return flx->jvk_GetHideValue(qint16(row), qint16(col));
    }
    static QString Chave(const QString& anterior, const QString& parametro,
                         const QString& palavra) {
        QString a = anterior;
        return mod_HazopPalavraGuia::MontaChaveDesvio(a, parametro, palavra);
    }

    std::unique_ptr<CelvixLib::Celvix> flx;
    int cItem = -1;
    int cParametro = -1;
    int cPalavra = -1;
    int cDesvio = -1;
};

} // namespace zk::test
