/*
 * Serves HACCP studies by passing work on: field lookups go to the constant table in
 * TipoCampoHACCP, study creation and templates to mod_HACCP, and bank writes to the shared writing
 * code. The one state an object keeps is the hazard column's key, which GuardaChaveCampo stores
 * and CriaGuias reads, so the columns must be written before the banks. The critical-control-point
 * decision goes through one function slot shared by the whole program.
 */
#include "methodologies/haccp/cls_HACCP.h"

#include "data/cls_Estudo.h"
#include "methodologies/EscritaEstudo.h"
#include "methodologies/haccp/TipoCampoHACCP.h"
#include "methodologies/haccp/mod_HACCP.h"

namespace mm = mod_Metodologia;
namespace tc = TipoCampoHACCP;

const TabelaTipoCampo* cls_HACCP::TabelaCampos() const {
    return &tc::Tabela();
}

CamposRisco cls_HACCP::CamposDeRisco() const {
    return CamposRiscoDaMetodologia(5);
}

// Keeps the key only for the hazard column; for another field type nothing changes.
void cls_HACCP::GuardaChaveCampo(int iTipo, const QString& sChave) {
    const std::pair<int, QString cls_HACCP::*> kChavesGuardadas[] = {
        {tc::Perigo, &cls_HACCP::sPkeyCampoPerigo},
    };
    for (const auto& [iGuardado, pChave] : kChavesGuardadas)
        if (iGuardado == iTipo)
            this->*pChave = sChave;
}

bool cls_HACCP::CriaGuias() {
    cls_Database* db = Db();
    if (!db)
        return false;
    // The four banks hang on the hazard column: without it there is no bank at all.
    QList<mod_EscritaEstudo::BancoGuia> vBancos;
    // The same number gives the bank its digit and its description: 3 goes with "Banco de Perigos
    // Químicos".
    for (int i = 1; i <= tc::kGuias; ++i)
        vBancos.append({sPkeyCampoPerigo, QString::number(i), tc::DescricaoGuia(i), nullptr});
    return mod_EscritaEstudo::CriaGuias(*db, vBancos);
}

bool cls_HACCP::SalvaGuiaItem(const QString& sDescri, int TipoGuia) {
    cls_Database* db = Db();
    if (!db || TipoGuia < 1 || TipoGuia > tc::kGuias)
        return false;
    // Asked of RetornaPkeyCampo because sPkeyCampoPerigo is empty on an object that did not write
    // the study.
    const QString sColuna = RetornaPkeyCampo(tc::Perigo).trimmed();
    if (sColuna.isEmpty())
        return true; // no hazard column, so no bank to fill
    // With a column key K, a chemical entry (TipoGuia 3) goes to bank K3.
    return mm::SalvaGuiaItem(*db, sColuna + QString::number(TipoGuia), sDescri);
}

QString cls_HACCP::RetornaPkeyTipoCampo(int TipoCampo) const {
    return tc::Tabela().Chave(TipoCampo);
}

QString cls_HACCP::RetornaDescTipoCampo(const QString& TipoCampo) {
    return tc::Tabela().Dica(TipoCampo);
}

int cls_HACCP::RetornaLarguraPadrao(const QString& sTipoCampo, int iPlanilha) {
    return tc::Tabela().LarguraPadrao(sTipoCampo, iPlanilha);
}

cls_HACCP::DialogoPCC& cls_HACCP::MostraDecisao() {
    static DialogoPCC mostra;
    return mostra;
}

bool cls_HACCP::DefinePCC(QString& sMedidasProtAdicionais, bool& bPossuiPCC) {
    if (!MostraDecisao())
        return false;
    // The dialog works on copies, so one that is abandoned after changing them still leaves the
    // caller's arguments alone.
    QString sMedidas = sMedidasProtAdicionais;
    bool bPCC = false;
    if (!MostraDecisao()(sMedidas, bPCC))
        return false;
    sMedidasProtAdicionais = sMedidas;
    bPossuiPCC = bPCC;
    return true;
}

bool cls_HACCP::CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade,
                           bool bRisco, int Tipo) {
    return mod_HACCP::CriaEstudo(def, bFrequencia, bSeveridade, bRisco, Tipo);
}

QList<cls_Metodologia::TemplateGuias> cls_HACCP::CarregaTemplates() {
    return mod_HACCP::CarregaTemplates();
}

QList<QStringList> cls_HACCP::CarregaGuiasTemplate(const QString& sChaveTemplate) {
    return mod_HACCP::CarregaGuiasTemplate(sChaveTemplate);
}

QString cls_HACCP::CriaGuiaTemplate(const QString& sDescricao) {
    return mod_HACCP::CriaGuiaTemplate(sDescricao);
}

bool cls_HACCP::SalvaGuiasTemplate(const QString& sChaveTemplate,
                                   const QList<QStringList>& vListas) {
    return mod_HACCP::SalvaGuiasTemplate(sChaveTemplate, vListas);
}
