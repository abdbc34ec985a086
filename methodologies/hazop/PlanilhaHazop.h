#pragma once

#include "methodologies/PlanilhaPadrao.h"

#include <QHash>

#include <utility>

// The sheets of both HAZOP kinds: the shared sheet road over HAZOP's column table. In a "HAZOP
// tradicional" study the deviation columns are filled through their wizard, and the deviation
// cell carries its parameter and guide word in its hidden value.
class PlanilhaHazop : public PlanilhaPadrao {
public:
    PlanilhaHazop();
    bool ClicaCelula(CelvixLib::Celvix& flxItem, int iRow, int iCol) override;
    void ContinuaItemAnterior(CelvixLib::Celvix& flxItem, int iRow) override;
    QString OcultoColado(const QString& sTipo, const QString& sOcultoCelula,
                         const QString& sOcultoCopiado) const override;

protected:
    bool SemEditor(const QString& sTipo) const override;
    void PreparaCarga(const QString& sPkeySetor) override;
    QString OcultoCarregado(const QString& sTipo, const QString& sChaveCelula,
                            const QString& sAnterior) override;
    QString PonteiroSalvo(const QString& sTipo, const QString& sOculto) const override;
    bool SalvaCelula(const QString& sTipo, const QString& sPkeyItem, const QString& sChaveColuna,
                     const QString& sOculto) override;

private:
    // The deviation cell of a "HAZOP tradicional" study.
    static bool Desvio(const QString& sTipo);

    // Parameter and guide word of each deviation cell of the sector being loaded, by cell key
    // in upper case.
    QHash<QString, std::pair<QString, QString>> guias_;
};

// The column table of HAZOP's sheets.
TabelaPlanilha TabelaPlanilhaHazop();
