#include "methodologies/cls_Metodologia.h"

#include "data/cls_Estudo.h"
#include "data/mod_Model.h"

cls_Metodologia::~cls_Metodologia() = default;

bool cls_Metodologia::SalvaCampos(const QString&, const QString&) {
    return false;
}

bool cls_Metodologia::CriaGuias() {
    return false;
}

bool cls_Metodologia::SalvaGuiaItem(const QString&, int) {
    return false;
}

bool cls_Metodologia::SalvaCategorias(const QString&, const QString&, const QString&, int) {
    return false;
}

bool cls_Metodologia::SalvaMatrizRisco(const QString&, const QString&, const QString&) {
    return false;
}

bool cls_Metodologia::RetornaRisco(const QString&, const QString&, QString&) {
    return false;
}

QString cls_Metodologia::RetornaDescTipoCampo(const QString&) {
    return {};
}

QString cls_Metodologia::RetornaNomeCampo(int) {
    return {};
}

QString cls_Metodologia::RetornaPkeyCampo(int Campo) {
    const QString tipo = RetornaPkeyTipoCampo(Campo);
    if (tipo.isEmpty() || !gEstudo || !gEstudo->Database || !gEstudo->Database->Connected())
        return {};
    return gEstudo->Database->GetField(QStringLiteral("esco_pkey"), QStringLiteral("EstudoColuna"),
                                       QStringLiteral("esco_tipo_fkey = ? order by esco_pkey"),
                                       {tipo});
}

QString cls_Metodologia::ChaveTipoCampoDoGrupo(const QString& sGrupo, int n, int iUltimo) {
    if (n < 1 || n > iUltimo)
        return {};
    return QStringLiteral("esco") + sGrupo + mod_Model::PreencheZeros(QString::number(n - 1), 2, 1);
}
