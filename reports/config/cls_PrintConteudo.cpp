/*
 * Writes the sections and annexes of the open study's report and builds the category texts that
 * can be inserted into them. Nothing is held between calls: each method fetches its database
 * again, and the tables are the shared state. A section key starts with the template key, so both
 * section writers call GaranteTemplate inside their own transaction, and a template row made for a
 * section that then fails is undone with it. Section and annex bodies are handed to cls_Print,
 * while new keys, print orders and the annex removal are worked out here.
 */
#include "reports/config/cls_PrintConteudo.h"

#include "data/CStr.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "methodologies/CamposRisco.h"
#include "methodologies/cls_Metodologia.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/cls_Print.h"
#include "reports/config/cls_PrintColunas.h"

using PrintDatabases::EmBranco;
using PrintDatabases::EmTransacao;
using PrintDatabases::PrimeiroValor;

namespace {

// Ends each line of the two category texts and also opens them, so a text with one level is a
// break, the line and another break.
const QString kQuebra = QStringLiteral("\r\n");

// The numeric greatest value of a column (texts read as numbers), 0 for none.
int Maximo(cls_Database& db, const QString& sSql, const QVariantList& params = {}) {
    // A maximum over no rows is Null, which converts to 0, so the callers' + 1 starts their
    // numbering at 1.
    return PrimeiroValor(db, sSql, params).toInt();
}

} // namespace

std::vector<PrintVocabulary::SecaoPreDefinida> cls_PrintConteudo::SecoesPreDefinidas() {
    // With no study open the methodology is passed as 0.
    return PrintVocabulary::SecoesPreDefinidas(gEstudo ? gEstudo->EstudoAtual() : 0,
                                               cls_PrintColunas::UsaFolhaResultados());
}

QString cls_PrintConteudo::GaranteTemplate() {
    cls_Database* db = PrintDatabases::Estudo();
    if (!db || !gEstudo)
        return {};
    const QString atual = cls_Print().ChaveTemplateEstudo();
    // An existing key is returned as it stands, so repeated calls add no second template row.
    if (!EmBranco(atual))
        return atual;
    const QString sMetodologia = gEstudo->RetornaMetodologiaPkey();
    if (sMetodologia.isEmpty())
        return {};
    // The sequence is written twice, as 1 in the key and as "01" in Prte_Sequen; the two must
    // change together.
    const QString sChave = PrintVocabulary::ChaveTemplate(sMetodologia, 1);
    if (!db->sqlExec(QStringLiteral("INSERT INTO Print_Templates (Prte_Pkey, Prte_tipo_fkey, "
                                    "Prte_Sequen, Prte_Desc, Prte_Padrao) VALUES (?, ?, ?, ?, ?)"),
                     {sChave, sMetodologia, QStringLiteral("01"), QStringLiteral("Modelo"), false}))
        return {};
    return sChave;
}

cls_PrintConteudo::Insercao
cls_PrintConteudo::InsereSecoes(const std::vector<PrintVocabulary::SecaoPreDefinida>& secoes) {
    cls_Database* db = PrintDatabases::Estudo();
    if (!db || secoes.empty())
        return Insercao::Falhou;
    // The transaction's body can only answer true or false; this flag carries out the reason, so
    // that a refused duplicate can be told from a failed write after the rollback.
    bool bExistente = false;
    const bool ok = EmTransacao(*db, [&] {
        const QString sTemplate = GaranteTemplate();
        if (sTemplate.isEmpty())
            return false;
        for (const auto& s : secoes) {
            // Predefined sections exist once per study, whatever template they came with.
            if (!EmBranco(CStr(PrimeiroValor(
                    *db, QStringLiteral("select prin_pkey from print where prin_tipo_fkey = ?"),
                    {s.tipo})))) {
                bExistente = true;
                return false;
            }
            // The check above found no section of this type, so the count normally starts again at
            // 1. That gives a section added again under the same template its former key, which
            // the relinking below depends on.
            const int sequencia =
                Maximo(*db,
                       QStringLiteral("select max(Val(prin_sequen)) from print "
                                      "where prin_prte_fkey = ? and prin_tipo_fkey = ?"),
                       {sTemplate, s.tipo}) +
                1;
            // Read again for each section, so rows inserted earlier in this transaction count:
            // with a highest order of 5, two new sections get 6 and 7. An empty table gives 1.
            const double ordem =
                PrimeiroValor(*db, QStringLiteral("select max(prin_ordemimpre) from print"))
                    .toDouble() +
                1;
            const QString sChave = PrintVocabulary::ChaveSecao(sTemplate, s.tipo, sequencia);
            // ChaveTemplate with an empty prefix gives just the sequence digits for prin_sequen.
            if (!db->sqlExec(QStringLiteral("INSERT INTO print (prin_pkey, prin_prte_fkey, "
                                            "prin_sequen, prin_tipo_fkey, prin_desc, "
                                            "prin_ordemimpre) VALUES (?, ?, ?, ?, ?, ?)"),
                             {sChave, sTemplate,
                              PrintVocabulary::ChaveTemplate(QString(), sequencia), s.tipo,
                              s.titulo, ordem}))
                return false;
            // A section removed before left its texts and formats under the same key.
            if (!db->sqlExec(QStringLiteral("UPDATE print_configure SET prco_prin_fkey = ? "
                                            "WHERE prco_prin_fkey IS NULL AND "
                                            "Left(prco_pkey, ?) = ?"),
                             {sChave, PrintVocabulary::kTamanhoChaveSecao, sChave}))
                return false;
        }
        return true;
    });
    if (ok)
        return Insercao::Inserida;
    return bExistente ? Insercao::Existente : Insercao::Falhou;
}

bool cls_PrintConteudo::SalvaSecao(QString& sPkey, const QString& sDesc, bool bIndice,
                                   const QTextDocument& corpo, int iOrientacao) {
    cls_Database* db = PrintDatabases::Estudo();
    // Without a study database the call still goes to the store, so the answer and its message
    // come from there.
    if (!db)
        return cls_Print().SaveSecao(sPkey, sDesc, bIndice, corpo, iOrientacao);
    // The key is worked out on a copy. If the transaction fails, sPkey stays empty and the next
    // save is again treated as a new section, not as an update of a key that was rolled back.
    QString sChave = sPkey;
    const bool ok = EmTransacao(*db, [&] {
        if (sChave.isEmpty()) {
            // Every section key is template, type and sequence: the template row comes first.
            const QString sTemplate = GaranteTemplate();
            if (sTemplate.isEmpty())
                return false;
            const QString tipo = QString::fromLatin1(PrintVocabulary::kSecaoPersonalizada);
            // The sequence runs over the custom sections of all templates in the study, and gaps
            // are not filled: with sequences 1 and 3 stored, the new section gets 4.
            sChave = PrintVocabulary::ChaveSecao(
                sTemplate, tipo,
                Maximo(*db,
                       QStringLiteral("select max(Val(prin_sequen)) from print "
                                      "where prin_tipo_fkey = ?"),
                       {tipo}) +
                    1);
        }
        return cls_Print().SaveSecao(sChave, sDesc, bIndice, corpo, iOrientacao);
    });
    if (ok)
        sPkey = sChave;
    return ok;
}

bool cls_PrintConteudo::SalvaAnexo(int& iPkey, const QString& sTitulo, const QTextDocument& corpo,
                                   int iOrientacao) {
    // As in SalvaSecao, the caller's key changes only after a successful save, so 0 keeps meaning
    // a new annex.
    int chave = iPkey;
    if (chave == 0) {
        cls_Database* db = PrintDatabases::Estudo();
        // One above the highest key: 7 gives 8, and an empty table gives 1. Removing the annex
        // with the highest key therefore frees that key for the next one.
        chave = db ? Maximo(*db, QStringLiteral("select max(pran_pkey) from print_anexos")) + 1 : 1;
    }
    if (!cls_Print().SaveAnexo(chave, sTitulo, corpo, iOrientacao))
        return false;
    iPkey = chave;
    return true;
}

QList<cls_PrintConteudo::Anexo> cls_PrintConteudo::Anexos() {
    QList<Anexo> anexos;
    cls_Database* db = PrintDatabases::Estudo();
    Recordset rst;
    // The term "pran_sequen is null" sorts as 0 or 1 and so puts unordered annexes last, wherever
    // the database would place Null by itself.
    if (!db || !db->OpenRst(rst, QStringLiteral("select pran_pkey, pran_titulo from print_anexos "
                                                "order by pran_sequen is null, pran_sequen, "
                                                "pran_pkey")))
        return anexos;
    for (; !rst->eof(); rst->moveNext())
        anexos.push_back({rst->value(0).toInt(), CStr(rst->value(1))});
    return anexos;
}

bool cls_PrintConteudo::SalvaOrdemAnexos(const QList<int>& chaves, const QString& sPkeySecao,
                                         bool bComentarios) {
    cls_Database* db = PrintDatabases::Estudo();
    if (!db)
        return false;
    return EmTransacao(*db, [&] {
        // For the keys 4 and 2, annex 4 gets order 1 and annex 2 gets order 2. An annex missing
        // from the list keeps its former number and may tie with another; Anexos then sorts the
        // two by key.
        for (int i = 0; i < chaves.size(); ++i)
            if (!db->sqlExec(QStringLiteral("update print_anexos set pran_sequen = ? "
                                            "where pran_pkey = ?"),
                             {i + 1, chaves[i]}))
                return false;
        // The flag is written inside the transaction and its result decides the outcome, so a
        // failure here also undoes the new order.
        return cls_Print().SetConfigure(
            sPkeySecao, 33, 1, bComentarios ? QStringLiteral("1") : QStringLiteral("0"), false);
    });
}

bool cls_PrintConteudo::ExcluiAnexo(int iPkey) {
    cls_Database* db = PrintDatabases::Estudo();
    return db &&
           db->sqlExec(QStringLiteral("delete from print_anexos where pran_pkey = ?"), {iPkey});
}

QString cls_PrintConteudo::TextoNiveis(int iCampo) {
    cls_Database* db = PrintDatabases::Estudo();
    cls_Metodologia* metodologia = MetodologiaAtual();
    if (!db || !metodologia || !gEstudo)
        return {};
    const CamposRisco campos = CamposRiscoDaMetodologia(gEstudo->EstudoAtual());
    // A column number of 0 means the methodology has no such field; an iCampo outside 1 to 3 ends
    // the same way.
    const int n = iCampo == 1   ? campos.frequencia
                  : iCampo == 2 ? campos.severidade
                  : iCampo == 3 ? campos.risco
                                : 0;
    if (n == 0)
        return {};
    const QString sColuna = metodologia->RetornaPkeyCampo(n);
    if (sColuna.isEmpty())
        return {};
    Recordset rst;
    // OpenRst also answers false for a query without rows, so a column without categories gives an
    // empty text and not a lone line break.
    if (!db->OpenRst(rst,
                     QStringLiteral("SELECT coca_cate, coca_deno, coca_descri FROM "
                                    "ColunaCategorias WHERE coca_esco_fkey = ? ORDER BY coca_cate"),
                     {sColuna}))
        return {};
    QString texto = kQuebra;
    // A row with 1, "Low" and "Rare" becomes "1 - Low: Rare".
    for (; !rst->eof(); rst->moveNext())
        texto += CStr(rst->value(0)) + QStringLiteral(" - ") + CStr(rst->value(1)) +
                 QStringLiteral(": ") + CStr(rst->value(2)) + kQuebra;
    return texto;
}

QString cls_PrintConteudo::TextoCategoriasFalha() {
    cls_Database* modelos = PrintDatabases::Modelos();
    Recordset rst;
    if (!modelos ||
        !modelos->OpenRst(rst, QStringLiteral("SELECT deca_cate, deca_desc FROM DefaultCategorias "
                                              "WHERE deca_colun = 'fa' ORDER BY deca_cate")))
        return {};
    // Reached only with at least one row, as in TextoNiveis.
    QString texto = kQuebra;
    for (; !rst->eof(); rst->moveNext())
        texto += CStr(rst->value(0)) + QStringLiteral(": ") + CStr(rst->value(1)) + kQuebra;
    return texto;
}
