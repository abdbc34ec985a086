/*
 * Writes new PHA studies and keeps the guide and factor templates of the models database.
 * CriaEstudo wraps the private EscreveEstudo in the shared study transaction, where the first
 * refused step ends the run. The guide functions mostly add the PHA key or the PHA list types to
 * calls of mod_Metodologia, whereas the factor functions hold their own SQL. Factor keys are
 * numbers padded to two digits, which is where the limits of 99 come from.
 */
#include "methodologies/pha/mod_PHA.h"

#include "data/CStr.h"
#include "data/ModelsDatabase.h"
#include "data/cls_Estudo.h"
#include "data/mod_Model.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/EscritaEstudo.h"
#include "methodologies/pha/TipoCampoPHA.h"
#include "methodologies/pha/cls_Pha.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"

namespace mod_PHA {

namespace tc = TipoCampoPHA;

namespace {

const QString kTitulo = QString::fromUtf8(zk::ui::kAppTitle);
const QString kErroFatores = QStringLiteral("Erro ao Salvar Fatores");

void Avisa(const QString& sTexto) {
    zk::ui::MsgBox(sTexto, zk::ui::vbExclamation | zk::ui::vbOKOnly, kTitulo);
}

// Entry i - 1 holds the type of bank i. Lists that travel beside this one must follow the same
// order, since they are matched by position.
QStringList TiposDefaultGuias() {
    QStringList tipos;
    for (int i = 1; i <= tc::kGuias; ++i)
        tipos << tc::TipoDefaultGuias(i);
    return tipos;
}

// The study writer's steps after the transaction began; False at the first refused write.
bool EscreveEstudo(cls_Pha& pha, const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade,
                   bool bRisco, int Tipo) {
    QStringList vTipos;
    // The study row and its columns come first because the later steps build on them: a bank
    // belongs to a column, and entries whose column is absent are skipped.
    if (!mod_EscritaEstudo::SalvaEstudoECampos(pha, def, Tipo, vTipos))
        return false;
    if (!pha.CriaGuias())
        return false;
    // Causes and consequences first, as the wizard's lists are read; a list whose column the
    // study does not have is left out by SalvaGuiaItem.
    for (int iGuia : {tc::GuiaCausas, tc::GuiaConsequencias, tc::GuiaPerigoEvento, tc::GuiaPerigo,
                      tc::GuiaEvento})
        for (const QString& sItem : def.guias.value(iGuia))
            if (!pha.SalvaGuiaItem(sItem, iGuia))
                return false;
    for (const QString& sFator : def.fatores)
        if (!pha.SalvaFatores(sFator))
            return false;

    // Pairs each category field number with the flag that says whether the study uses it. An
    // unused field is passed over and does not count as a failure. The matrix follows the
    // categories and is written just when risk is used.
    const std::pair<int, bool> vCategorias[] = {{1, bFrequencia}, {2, bSeveridade}, {3, bRisco}};
    for (const auto& [iCampo, bUsado] : vCategorias)
        if (bUsado && !mod_EscritaEstudo::SalvaCategoriasDoTipo(pha, def, iCampo))
            return false;
    if (bRisco && !mod_EscritaEstudo::SalvaMatriz(pha, def))
        return false;
    return pha.SetExibirFatoresAutomatico(def.bExibirFatoresAutomatico);
}

} // namespace

bool CriaEstudo(const DefinicaoEstudo& def, bool bFrequencia, bool bSeveridade, bool bRisco,
                int Tipo) {
    // A missing study is not answered here: the null pointer makes the lambda give False, so the
    // case takes the same failure path as a refused write.
    cls_Pha* pha = gEstudo ? gEstudo->Estudo_PHA.get() : nullptr;
    return mod_EscritaEstudo::EscreveEstudo(
        [&] { return pha && EscreveEstudo(*pha, def, bFrequencia, bSeveridade, bRisco, Tipo); });
}

bool VerificaCampoRisco(const QString& sTipoCampo) {
    return sTipoCampo.compare(tc::Chave(tc::Risco), Qt::CaseInsensitive) == 0;
}

// Walks the list once and notes the place and caption of each category field, comparing type keys
// without regard to case. Places count from 1, so 0 can stand for a field that was not found.
bool VerificaSequenciaCategorias(const QList<CampoLista>& vCampos) {
    struct Achado {
        int posicao = 0;
        QString descricao;
    } frequencia, severidade, risco;
    int iCategorias = 0;
    for (int i = 0; i < vCampos.size(); ++i) {
        const QString& sTipo = vCampos[i].tipo;
        Achado* achado = nullptr;
        if (sTipo.compare(tc::Chave(tc::Frequencia), Qt::CaseInsensitive) == 0)
            achado = &frequencia;
        else if (sTipo.compare(tc::Chave(tc::Severidade), Qt::CaseInsensitive) == 0)
            achado = &severidade;
        else if (VerificaCampoRisco(sTipo))
            achado = &risco;
        if (achado) {
            *achado = {i + 1, vCampos[i].descricao};
            ++iCategorias;
        }
    }
    // A single category field, or none, has no neighbour to be out of step with, so any place is
    // accepted.
    if (iCategorias < 2)
        return true;
    // Frequency is the anchor. With frequency at 3, severity must be at 4 and risk, if present, at
    // 5; risk at 6 fails because another field stands between them. The same three in another
    // order fail too.
    bool bEmOrdem = severidade.posicao == frequencia.posicao + 1;
    if (risco.posicao > 0)
        bEmOrdem = bEmOrdem && risco.posicao == frequencia.posicao + 2;
    if (bEmOrdem)
        return true;
    QString sTexto = QStringLiteral("Os campos: \r\n-") + frequencia.descricao +
                     QStringLiteral("\r\n-") + severidade.descricao;
    // Risk is named in the message just when the list holds it, as in the check above.
    if (risco.posicao > 0)
        sTexto += QStringLiteral("\r\n-") + risco.descricao;
    sTexto +=
        QStringLiteral("\r\nDevem estar em sequência para comporem a estrutura de categorias.");
    zk::ui::MsgBox(sTexto, zk::ui::vbInformation, kTitulo);
    return false;
}

// ---- Guide templates ----

QList<mod_Metodologia::TemplateGuias> CarregaTemplates() {
    return mod_Metodologia::CarregaTemplates(kChaveMetodologia);
}

QList<QStringList> CarregaGuiasTemplate(const QString& sChaveTemplate) {
    return mod_Metodologia::CarregaGuiasTemplate(sChaveTemplate, TiposDefaultGuias());
}

QString CriaGuiaTemplate(const QString& sDescricao) {
    return mod_Metodologia::CriaGuiaTemplate(kChaveMetodologia, sDescricao);
}

bool SalvaGuiasTemplate(const QString& sChaveTemplate, const QList<QStringList>& vListas) {
    // Works on a copy because the argument is const. The resize pads missing lists with empty ones
    // and drops extra ones, so each list has its type: a caller that passes three lists saves the
    // fourth and fifth as empty.
    QList<QStringList> vCinco = vListas;
    vCinco.resize(tc::kGuias);
    return mod_Metodologia::SalvaGuiasTemplate(sChaveTemplate, vCinco, TiposDefaultGuias());
}

bool SalvaDefaultGuias(const QStringList& vLista, const QString& sTipo,
                       const QString& sChaveTemplate) {
    return mod_Metodologia::SalvaDefaultGuias(vLista, sTipo, sChaveTemplate);
}

// ---- Factor templates ----

QList<TemplateFatores> CarregaComboFatoresTemplate() {
    // An unreachable database or a failed query gives the same empty list as a database without
    // templates, so callers cannot tell these cases apart. The select's column order must follow
    // the fields of TemplateFatores, caption before key.
    QList<TemplateFatores> vTemplates;
    cls_Database* models = ModelsDatabase();
    Recordset rst;
    if (!models || !models->OpenRst(rst, QStringLiteral("select fate_desc, fate_pkey from "
                                                        "Fatores_Template order by fate_desc")))
        return vTemplates;
    for (; !rst->eof(); rst->moveNext())
        vTemplates.append({CStr(rst->value(0)), CStr(rst->value(1))});
    rst->close();
    return vTemplates;
}

// A blank key returns before the query is run. Here too a failed query looks like a template
// without factors.
QStringList CarregaFatoresTemplate(const QString& sChaveTemplate) {
    QStringList vFatores;
    cls_Database* models = ModelsDatabase();
    Recordset rst;
    if (!models || TrimEspacos(sChaveTemplate).isEmpty() ||
        !models->OpenRst(rst,
                         QStringLiteral("select fato_descri from Fatores where fato_fate_fkey = ? "
                                        "order by fato_descri"),
                         {sChaveTemplate}))
        return vFatores;
    for (; !rst->eof(); rst->moveNext())
        vFatores << CStr(rst->value(0));
    rst->close();
    return vFatores;
}

QString CriaFatoresTemplate(const QString& sDescricao) {
    cls_Database* models = ModelsDatabase();
    if (!models)
        return {};
    const QString sMaximo = TrimEspacos(
        models->GetMaxCode(QStringLiteral("fate_pkey"), QStringLiteral("Fatores_Template"), {}));
    // The next key is the highest one plus one: "07" leads to "08", and an empty table starts at
    // "01". A gap left by a deleted template below the highest key is not filled, so the limit
    // applies to the number reached, not to how many templates exist. After "99" the next number
    // is 100, which no longer fits two digits and is refused.
    const int iProximo = sMaximo.isEmpty() ? 1 : sMaximo.toInt() + 1;
    if (iProximo > kMaxFatoresTemplate) {
        Avisa(QStringLiteral("Não é possível criar mais de %1 modelos de fatores.")
                  .arg(kMaxFatoresTemplate));
        return {};
    }
    const QString sChave = mod_Model::PreencheZeros(QString::number(iProximo), 2, 1);
    if (!models->sqlExec(QStringLiteral("insert into Fatores_Template (fate_pkey, fate_desc, "
                                        "fate_Padrao) values (?, ?, 0)"),
                         {sChave, sDescricao}))
        return {};
    return sChave;
}

bool SalvaFatoresTemplate(const QString& sChaveTemplate, const QStringList& vFatores) {
    cls_Database* models = ModelsDatabase();
    if (!models)
        return false;
    // Checked before anything is deleted, so a refused list leaves the stored factors untouched. A
    // hundredth factor would need a three-digit sequence.
    if (vFatores.size() > kMaxFatoresTemplate) {
        Avisa(QStringLiteral("Um modelo de fatores pode ter no máximo %1 fatores.")
                  .arg(kMaxFatoresTemplate));
        return false;
    }
    zk::ui::Hourglass ampulheta;
    // The delete and the inserts share one transaction. The lambda gives False at the first
    // refused statement, and the rollback then brings the old factors back.
    return EscreveFatores(*models, [&] {
        if (!models->sqlExec(QStringLiteral("delete from Fatores where fato_fate_fkey = ?"),
                             {sChaveTemplate}))
            return false;
        for (int i = 0; i < vFatores.size(); ++i) {
            // Keys are built anew from the place in the list: the third factor of template "07"
            // gets sequence "03" and key "0703". The old rows have to go first, as they hold keys
            // of the same form. A factor's key can change when the list is saved again in another
            // order, so it is no lasting reference.
            const QString sSequen = mod_Model::PreencheZeros(QString::number(i + 1), 2, 1);
            if (!models->sqlExec(QStringLiteral("insert into Fatores (fato_pkey, "
                                                "fato_fate_fkey, fato_Sequen, fato_descri) "
                                                "values (?, ?, ?, ?)"),
                                 {sChaveTemplate + sSequen, sChaveTemplate, sSequen, vFatores[i]}))
                return false;
        }
        return true;
    });
}

// The lambda reports failure by returning False. Callers must run their statements on the same db
// that they pass here, or the rollback would not cover them.
bool EscreveFatores(cls_Database& db, const std::function<bool()>& escreve) {
    return mod_Metodologia::EscreveEmTransacao(db, -10, escreve, kErroFatores);
}

} // namespace mod_PHA
