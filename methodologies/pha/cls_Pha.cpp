/*
 * Does the PHA part of the work on a study: guide banks, factors, the factor setting and the rows
 * of a new sector, with creation and templates handed on to mod_PHA. During creation the order
 * matters: GuardaChaveCampo notes the keys of guided columns, CriaGuias makes banks from them and
 * keeps the bank keys, and SalvaGuiaItem then fills those banks. Methods that write or query
 * through Db() give False when it has no database.
 */
#include "methodologies/pha/cls_Pha.h"

#include "data/CStr.h"
#include "data/cls_Estudo.h"
#include "data/mod_Model.h"
#include "methodologies/EscritaEstudo.h"
#include "methodologies/TabelaTipoCampo.h"
#include "methodologies/pha/TipoCampoPHA.h"
#include "methodologies/pha/mod_PHA.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"
#include "worksheet/PlanilhaMetodologia.h"

namespace mm = mod_Metodologia;
namespace tc = TipoCampoPHA;

const TabelaTipoCampo* cls_Pha::TabelaCampos() const {
    return &tc::Tabela();
}

CamposRisco cls_Pha::CamposDeRisco() const {
    // The same methodology number selects the sheet in MontaPlanilhaItens; the two must agree.
    return CamposRiscoDaMetodologia(3);
}

void cls_Pha::GuardaChaveCampo(int iTipo, const QString& sChave) {
    // A guided column's key, for its bank.
    const int iGuia = tc::GuiaDoCampo(iTipo);
    if (iGuia > 0)
        PkeyCampo_[iGuia - 1] = sChave;
}

bool cls_Pha::CriaGuias() {
    cls_Database* db = Db();
    if (!db)
        return false;
    // A bank goes only with its column: without one every bank would get the key "1".
    QList<mod_EscritaEstudo::BancoGuia> vBancos;
    // Each entry carries the address of its PkeyGuia_ element, through which the new bank's key
    // comes back. The array is a member, so the key is still there when SalvaGuiaItem needs it.
    for (int i = 0; i < tc::kGuias; ++i)
        vBancos.append(
            {PkeyCampo_[i], QStringLiteral("1"), tc::DescricaoGuia(i + 1), &PkeyGuia_[i]});
    return mod_EscritaEstudo::CriaGuias(*db, vBancos);
}

bool cls_Pha::SalvaGuiaItem(const QString& sDescri, int TipoGuia) {
    cls_Database* db = Db();
    // The bank number is checked before it indexes the key array, which has exactly kGuias
    // elements.
    if (!db || TipoGuia < 1 || TipoGuia > tc::kGuias)
        return false;
    const QString& sChaveGuia = PkeyGuia_[TipoGuia - 1];
    if (TrimEspacos(sChaveGuia).isEmpty())
        return true; // the study has no such column, so no bank to fill
    return mm::SalvaGuiaItem(*db, sChaveGuia, sDescri);
}

QString cls_Pha::RetornaPkeyTipoCampo(int TipoCampo) const {
    return tc::Chave(TipoCampo);
}

QString cls_Pha::RetornaDescTipoCampo(const QString& TipoCampo) {
    return tc::Dica(TipoCampo);
}

bool cls_Pha::VerificaExistenciaCampo(int Campo) {
    // A blank key means that the study has no such column.
    return !TrimEspacos(RetornaPkeyCampo(Campo)).isEmpty();
}

int cls_Pha::RetornaLarguraPadrao(const QString& sTipoCampo, int iPlanilha) {
    return tc::LarguraPadrao(sTipoCampo, iPlanilha);
}

bool cls_Pha::SalvaFatores(const QString& sDescri) {
    cls_Database* db = Db();
    if (!db)
        return false;
    // The next number follows the largest key, not the count of rows, so gaps left by deleted
    // factors are not filled: "01" and "07" lead to 8. A table without factors starts at 1.
    const QString sMaximo =
        TrimEspacos(db->GetMaxCode(QStringLiteral("fato_Pkey"), QStringLiteral("Fatores"), {}));
    const int iProximo = sMaximo.isEmpty() ? 1 : sMaximo.toInt() + 1;
    if (iProximo > mod_PHA::kMaxFatores) {
        zk::ui::MsgBox(QStringLiteral("O estudo já possui o número máximo de %1 fatores.")
                           .arg(mod_PHA::kMaxFatores),
                       zk::ui::vbExclamation | zk::ui::vbOKOnly, QLatin1String(zk::ui::kAppTitle));
        return false;
    }
    // The key is padded to two digits, 8 becoming "08", so that text order matches number order.
    // Unpadded, "9" would stay the largest even after "10".
    return db->sqlExec(QStringLiteral("insert into Fatores (fato_Pkey, fato_Descri) values (?, ?)"),
                       {mod_Model::PreencheZeros(QString::number(iProximo), 2, 1), sDescri});
}

bool cls_Pha::ExibirFatoresAutomatico() {
    cls_Database* db = Db();
    // Only the exact text "1" counts as on; any other value reads as off.
    return db && db->GetField(QStringLiteral("sett_value"), QStringLiteral("setting"),
                              QStringLiteral("sett_pkey = '01'")) == QLatin1String("1");
}

bool cls_Pha::SetExibirFatoresAutomatico(bool bExibir) {
    cls_Database* db = Db();
    // This is an update alone, so the setting's row must already exist.
    return db &&
           db->sqlExec(QStringLiteral("update Setting set sett_value = ? where sett_pkey = '01'"),
                       {bExibir ? QStringLiteral("1") : QStringLiteral("0")});
}

bool cls_Pha::CriaFatoresSetor(const QString& sPkeySetor) {
    cls_Database* db = Db();
    if (!db || TrimEspacos(sPkeySetor).isEmpty())
        return false;
    // One statement gives the sector an unmarked row for each factor. The sector key is bound
    // twice, first as the start of the row key and then as the sector column: sector "12" and
    // factor "03" give "1203". It is meant for a sector without rows, since a second run would
    // build the same keys again.
    return db->sqlExec(QStringLiteral("insert into SetorFatores (Sefa_Pkey, Sefa_Seto_Fkey, "
                                      "Sefa_Fato_Fkey, Sefa_Checked) select ? || fato_Pkey, ?, "
                                      "fato_Pkey, 0 from Fatores order by fato_Pkey"),
                       {sPkeySetor, sPkeySetor});
}

bool cls_Pha::MontaPlanilhaItens(CelvixLib::Celvix& flxItem, const QString& /*sPkeySetor*/) {
    // Only the columns are laid out, so the sector plays no part; without a registered sheet the
    // answer is False.
    PlanilhaMetodologia* planilha = PlanilhaDaMetodologia(3);
    return planilha && planilha->MontaColunasItens(flxItem);
}

bool cls_Pha::CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade,
                         bool bRisco, int Tipo) {
    return mod_PHA::CriaEstudo(def, bFrequencia, bSeveridade, bRisco, Tipo);
}

// The template methods do not go through Db(): templates belong to the models database and need no
// open study.
QList<cls_Metodologia::TemplateGuias> cls_Pha::CarregaTemplates() {
    return mod_PHA::CarregaTemplates();
}

QList<QStringList> cls_Pha::CarregaGuiasTemplate(const QString& sChaveTemplate) {
    return mod_PHA::CarregaGuiasTemplate(sChaveTemplate);
}

QString cls_Pha::CriaGuiaTemplate(const QString& sDescricao) {
    return mod_PHA::CriaGuiaTemplate(sDescricao);
}

bool cls_Pha::SalvaGuiasTemplate(const QString& sChaveTemplate, const QList<QStringList>& vListas) {
    return mod_PHA::SalvaGuiasTemplate(sChaveTemplate, vListas);
}
