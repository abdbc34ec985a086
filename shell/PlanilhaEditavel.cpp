#include "shell/PlanilhaEditavel.h"

#include "gridcontrol/Celvix.h"

#include <QApplication>

bool PlanilhaEditavel::EscreveCelula(CelvixLib::Celvix& grade, int r, int c, const QString& texto) {
    grade.jvk_SetValue(qint16(r), qint16(c), texto, QString(), true);
    return true;
}

namespace mod_Planilha {

CelvixLib::Celvix* GradeDe(QWidget* frm) {
    return frm ? frm->findChild<CelvixLib::Celvix*>(QStringLiteral("flxItem")) : nullptr;
}

QWidget* PlanilhaDe(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (dynamic_cast<PlanilhaEditavel*>(w))
            return w;
    return nullptr;
}

void MarcaNaoSalva(QWidget* w) {
    if (auto* planilha = dynamic_cast<PlanilhaEditavel*>(PlanilhaDe(w)))
        planilha->MarcaNaoSalva();
}

QWidget* JanelaPorNome(const QString& sNome) {
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName().compare(sNome, Qt::CaseInsensitive) == 0 &&
            dynamic_cast<PlanilhaEditavel*>(w))
            return w;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName().compare(sNome, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

} // namespace mod_Planilha
