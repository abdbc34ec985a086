// Print templates: the library of the models database, and copying a study's configuration
// into a template and back.

#include "reports/config/cls_Print.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "platform/db/Connection.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/mod_Print.h"

#include <QHash>

#include <functional>
#include <vector>

using PrintDatabases::PrimeiroValor;

namespace {

// How a copied column is written: a Null text or flag becomes an empty text or false; a Null
// number stays Null (a blank margin is no margin).
enum class Tipo { Texto, Flag, Numero, Binario };

// The name serves as the column of the INSERT, as the field read from the source row and as the
// lookup key among the substitutions. That lookup is case-sensitive, so a substitution must spell
// the column exactly as its table does.
struct Coluna {
    const char* nome;
    Tipo tipo;
};

using Linha = zk::db::Recordset;
using Substituicoes = QHash<QString, QVariant>;

// The key column must come first, since Chave reads the front entry. A column not listed here is
// not copied.
struct Tabela {
    const char* nome;
    std::vector<Coluna> colunas;
};

// The seven tables of a report configuration, in the order they are copied.
const Tabela kTemplates = {"Print_Templates",
                           {{"prte_pkey", Tipo::Texto},
                            {"prte_tipo_fkey", Tipo::Texto},
                            {"prte_sequen", Tipo::Texto},
                            {"prte_desc", Tipo::Texto},
                            {"prte_padrao", Tipo::Flag}}};
const Tabela kSecoes = {"print",
                        {{"prin_pkey", Tipo::Texto},
                         {"prin_prte_fkey", Tipo::Texto},
                         {"prin_sequen", Tipo::Texto},
                         {"prin_tipo_fkey", Tipo::Texto},
                         {"prin_desc", Tipo::Texto},
                         {"prin_Indice", Tipo::Flag},
                         {"prin_ordemimpre", Tipo::Numero},
                         {"prin_retrato", Tipo::Flag},
                         {"prin_rtf", Tipo::Binario}}};
const Tabela kTabelaAreas = {"print_configure",
                             {{"prco_pkey", Tipo::Texto},
                              {"prco_prin_fkey", Tipo::Texto},
                              {"prco_area", Tipo::Texto},
                              {"prco_conf", Tipo::Texto},
                              {"prco_value", Tipo::Texto}}};
const Tabela kFormatos = {"print_configureFont",
                          {{"prcf_pkey", Tipo::Texto},
                           {"prcf_prco_fkey", Tipo::Texto},
                           {"prcf_FontName", Tipo::Texto},
                           {"prcf_FontSize", Tipo::Numero},
                           {"prcf_FontBold", Tipo::Flag},
                           {"prcf_FontItalic", Tipo::Flag},
                           {"prcf_FontStrikethrough", Tipo::Flag},
                           {"prcf_FontUnderline", Tipo::Flag},
                           {"prcf_FontAlin", Tipo::Numero},
                           {"prcf_FontColor", Tipo::Texto},
                           {"prcf_BackColor", Tipo::Texto}}};
const Tabela kSlots = {"Print_CabecalhoRodape",
                       {{"prcr_pkey", Tipo::Texto},
                        {"prcr_prte_fkey", Tipo::Texto},
                        {"prcr_posicao", Tipo::Texto},
                        {"prcr_tipo_fkey", Tipo::Texto}}};
const Tabela kLogotipos = {"Print_ConfigureLogotipo",
                           {{"prcl_pkey", Tipo::Texto},
                            {"prcl_prte_fkey", Tipo::Texto},
                            {"prcl_tipo_fkey", Tipo::Texto},
                            {"prcl_Largura", Tipo::Numero},
                            {"prcl_Altura", Tipo::Numero}}};
const Tabela kMargens = {"Print_ConfigurePagina",
                         {{"prcp_pkey", Tipo::Texto},
                          {"prcp_prte_fkey", Tipo::Texto},
                          {"prcp_tipo_fkey", Tipo::Texto},
                          {"prcp_tamanho", Tipo::Numero}}};

// Makes a source value fit its target column. Numbers and binary contents pass through untouched,
// Null included, while texts and flags come out with a definite value.
QVariant ValorCopiado(const QVariant& valor, Tipo tipo) {
    const bool nulo = !valor.isValid() || valor.isNull();
    switch (tipo) {
    case Tipo::Texto:
        return nulo ? QVariant(QString()) : QVariant(CStr(valor));
    case Tipo::Flag:
        return nulo ? false : valor.toBool();
    case Tipo::Numero:
    case Tipo::Binario:
        return valor;
    }
    // Reached only by a value outside the enumeration; it gives the function a result on every
    // path.
    return valor;
}

// Inserts one row into the table: the substituted values where given, the source row's
// values otherwise.
bool InsereLinha(cls_Database& db, const Tabela& tabela, const Linha& origem,
                 const Substituicoes& novos) {
    // The three lists grow in step, so the nth placeholder belongs to the nth column. Only the
    // names, which come from the constant tables above, are joined into the statement; the values
    // are bound.
    QStringList nomes;
    QStringList marcas;
    QVariantList valores;
    for (const Coluna& c : tabela.colunas) {
        const QString nome = QLatin1String(c.nome);
        nomes << nome;
        marcas << QStringLiteral("?");
        // A substituted value is written as given, without the Null conversion. The source row may
        // carry further columns, as the joined rows in AplicarTemplate do, because fields are read
        // by name.
        valores << (novos.contains(nome) ? novos.value(nome)
                                         : ValorCopiado(origem.value(nome), c.tipo));
    }
    return db.sqlExec(QStringLiteral("INSERT INTO ") + QLatin1String(tabela.nome) +
                          QStringLiteral(" (") + nomes.join(QStringLiteral(", ")) +
                          QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) +
                          QLatin1Char(')'),
                      valores);
}

QString Texto(const Linha& linha, const char* coluna) {
    return CStr(linha.value(QLatin1String(coluna)));
}

// The header row of template sChave in the library.
bool InsereCabecalho(cls_Database& db, const QString& sChave, const QString& sDescricao,
                     bool bPadrao) {
    // The other two key columns are cut from the key: "ABCDEFGH03" gives the type "ABCDEFGH" and
    // the sequence "03".
    return db.sqlExec(QStringLiteral("INSERT INTO Print_Templates (prte_pkey, prte_tipo_fkey, "
                                     "prte_sequen, prte_desc, prte_padrao) VALUES (?, ?, ?, ?, ?)"),
                      {sChave, sChave.left(8), sChave.right(2), sDescricao, bPadrao});
}

} // namespace

// Fits a remembered list position to a list of iCount entries: -1 for an empty list, the first
// entry when the position is past the end, the same position otherwise. With 3 entries, 2 stays 2
// and 3 becomes 0; a position of -1 stays -1.
int cls_Print::AjustaPosicao(int iCount, int iListIndex) {
    if (iCount <= 0)
        return -1;
    return iListIndex > iCount - 1 ? 0 : iListIndex;
}

QList<TemplateImpressao> cls_Print::ListaTemplates() {
    QList<TemplateImpressao> lista;
    cls_Database* modelos = PrintDatabases::Modelos();
    if (!modelos || !gEstudo)
        return lista;
    // Limited to the type key of the open study; ordering by key puts its templates in sequence
    // order.
    Recordset rst;
    if (!modelos->OpenRst(rst,
                          QStringLiteral("SELECT * FROM Print_Templates WHERE prte_tipo_fkey = ? "
                                         "ORDER BY prte_Pkey"),
                          {gEstudo->TipoEstudoAtual()}))
        return lista;
    for (; !rst->eof(); rst->moveNext())
        lista.append({Texto(*rst, "prte_desc"), Texto(*rst, "prte_pkey")});
    return lista;
}

QString cls_Print::ChaveNovoTemplate() {
    cls_Database* modelos = PrintDatabases::Modelos();
    if (!modelos || !gEstudo)
        return {};
    const QString sTipo = gEstudo->TipoEstudoAtual();

    // The first sequence from "00" that no template of the type key uses.
    int sequencia = 0;
    Recordset rst;
    if (modelos->OpenRst(rst,
                         QStringLiteral("SELECT prte_sequen FROM Print_Templates "
                                        "WHERE prte_tipo_fkey = ? ORDER BY prte_sequen"),
                         {sTipo})) {
        // Rows and counter advance together, so the first mismatch is a gap: "00", "01", "03"
        // stops with 2. Without a gap the counter ends one past the last row. This depends on the
        // query's ordering by sequence.
        for (; !rst->eof(); rst->moveNext(), ++sequencia) {
            if (Texto(*rst, "prte_sequen") != PrintVocabulary::ChaveTemplate(QString(), sequencia))
                break;
        }
        rst->close();
    }
    // Keys have two digits of sequence: a full type key takes no more templates.
    if (sequencia > PrintVocabulary::kUltimaSequenciaTemplate)
        return {};
    return sTipo + PrintVocabulary::ChaveTemplate(QString(), sequencia);
}

// Adds only the header row, without any configuration, and makes it the current template once the
// insert has succeeded.
bool cls_Print::SalvaTemplate(const QString& sDescricao) {
    cls_Database* modelos = PrintDatabases::Modelos();
    const QString sChave = ChaveNovoTemplate();
    if (!modelos || sChave.isEmpty() || !InsereCabecalho(*modelos, sChave, sDescricao, false))
        return false;
    mod_Print::DefineTemplateAtual(sChave);
    return true;
}

bool cls_Print::ExcluiTemplate(const QString& PkeyTemplate) {
    cls_Database* modelos = PrintDatabases::Modelos();
    if (!modelos) {
        ReportError(-250, QString());
        return false;
    }
    const QVariant padrao = PrimeiroValor(
        *modelos, QStringLiteral("SELECT prte_Padrao FROM Print_Templates WHERE prte_Pkey = ?"),
        {PkeyTemplate});
    // No value means no template has this key.
    if (!padrao.isValid()) {
        ReportError(-250, QString());
        return false;
    }
    // Checked before deleting so that a built-in template gets its own message, -253, and not the
    // general failure -250.
    if (padrao.toBool()) {
        ReportError(-253, QString());
        return false;
    }
    // The statement itself spares built-in templates; the template's rows go with it, its
    // areas (which outlive their sections) by their key.
    const bool ok = PrintDatabases::EmTransacao(*modelos, [&] {
        // A DELETE that matches no row still succeeds, so the number of changed rows decides
        // whether the template was removed. It must be read before the second DELETE replaces it;
        // zero rolls the transaction back.
        return modelos->sqlExec(QStringLiteral("DELETE FROM Print_Templates WHERE prte_Pkey = ? "
                                               "AND prte_padrao = 0"),
                                {PkeyTemplate}) &&
               modelos->Connection().changes() > 0 &&
               modelos->sqlExec(
                   QStringLiteral("DELETE FROM Print_Configure WHERE Left(prco_pkey, 10) = ?"),
                   {PkeyTemplate});
    });
    if (!ok)
        ReportError(-250, QString());
    return ok;
}

namespace {

// The copies need three outcomes: Falhou rolls everything back, Vazia skips the table, and
// ComLinhas replaces the target's rows.
enum class Leitura { Falhou, Vazia, ComLinhas };

// A failed query leaves no recordset; a query without rows leaves one at its end.
Leitura Le(cls_Database& db, Recordset& rst, const QString& sSql, const QVariantList& params) {
    // OpenRst answers false both for a failed query and for an empty one; only the recordset left
    // in rst tells them apart.
    if (db.OpenRst(rst, sSql, params))
        return Leitura::ComLinhas;
    return rst ? Leitura::Vazia : Leitura::Falhou;
}

// One table's copy from the study into a template: the study's read, the delete of the
// template's rows (one parameter, the template key) and the keys rewritten under it.
struct CopiaParaTemplate {
    const Tabela* tabela;
    // Takes no parameter: the study's rows are read whichever template key they carry.
    const char* leitura;
    const char* exclusao;
    std::function<Substituicoes(const Linha&, const QString&)> chaves;
};

QString Chave(const Linha& linha, const Tabela& tabela) {
    return Texto(linha, tabela.colunas.front().nome);
}

// The steps run in list order, with sections before their areas and areas before their formats,
// because each later table refers to keys written by the earlier one. Each rewritten key puts the
// target template's key in place of the study's, so copies in different templates do not collide.
const std::vector<CopiaParaTemplate>& CopiasParaTemplate() {
    using PrintVocabulary::kTamanhoChaveTemplate;
    static const std::vector<CopiaParaTemplate> copias = {
        {&kSecoes, "SELECT * FROM Print", "Delete From Print Where prin_prte_fkey = ?",
         [](const Linha& l, const QString& t) {
             // Drops the first ten characters, the study's template key, and keeps the rest:
             // "ABCDEFGH01" plus a tail becomes "ABCDEFGH05" plus the same tail.
             return Substituicoes{{"prin_pkey", t + Chave(l, kSecoes).mid(kTamanhoChaveTemplate)},
                                  {"prin_prte_fkey", t}};
         }},
        // Areas left behind by a removed section are not part of the configuration.
        {&kTabelaAreas, "Select * From Print_Configure Where prco_prin_fkey Is Not Null",
         "Delete From Print_Configure Where Left(prco_pkey, 10) = ?",
         [](const Linha& l, const QString& t) {
             // An area key is its section's key plus two characters of area. Cutting the new key
             // at that point gives a section reference that matches the prin_pkey written by the
             // step before; a key ending in "07" gives the area "07".
             const QString chave = t + Chave(l, kTabelaAreas).mid(kTamanhoChaveTemplate);
             return Substituicoes{{"prco_pkey", chave},
                                  {"prco_prin_fkey", chave.chopped(2)},
                                  {"prco_area", chave.right(2)}};
         }},
        {&kFormatos,
         "Select * from Print_ConfigureFont Where prcf_prco_fkey In (Select prco_pkey From "
         "Print_Configure Where prco_prin_fkey Is Not Null)",
         "Delete From Print_ConfigureFont Where Left(prcf_pkey, 10) = ?",
         [](const Linha& l, const QString& t) {
             // Keeps the last 12 characters of both keys. The area reference must equal the key
             // written by the step above, which keeps everything after the first 10 characters;
             // the two agree for area keys of 22 characters.
             return Substituicoes{{"prcf_pkey", t + Chave(l, kFormatos).right(12)},
                                  {"prcf_prco_fkey", t + Texto(l, "prcf_prco_fkey").right(12)}};
         }},
        {&kSlots, "Select * From Print_CabecalhoRodape",
         "Delete From Print_CabecalhoRodape Where prcr_prte_fkey = ?",
         [](const Linha& l, const QString& t) {
             // Built from the position and not cut from the old key, so the key is the template
             // plus the slot's position.
             return Substituicoes{{"prcr_pkey", t + Texto(l, "prcr_posicao")},
                                  {"prcr_prte_fkey", t}};
         }},
        {&kLogotipos, "Select * from Print_ConfigureLogotipo",
         "Delete From Print_ConfigureLogotipo Where prcl_prte_fkey = ?",
         [](const Linha& l, const QString& t) {
             // The last 8 characters identify the row within its template; the margins below
             // follow the same rule.
             return Substituicoes{{"prcl_pkey", t + Chave(l, kLogotipos).right(8)},
                                  {"prcl_prte_fkey", t}};
         }},
        {&kMargens, "Select * From Print_ConfigurePagina",
         "Delete From Print_ConfigurePagina Where prcp_prte_fkey = ?",
         [](const Linha& l, const QString& t) {
             return Substituicoes{{"prcp_pkey", t + Chave(l, kMargens).right(8)},
                                  {"prcp_prte_fkey", t}};
         }},
    };
    return copias;
}

// One table's copy from a template into the study: the template's rows (one parameter, the
// template key) replace every row of the study's table.
struct CopiaParaEstudo {
    const Tabela* tabela;
    const char* leitura;
    // The column that receives the applied template's key in each copied row.
    const char* chaveTemplate;
};

// Holds only the tables that can be copied row by row. Sections, areas and formats are missing
// because AplicarTemplate reads areas and formats through a join and clears their tables together.
const std::vector<CopiaParaEstudo>& CopiasParaEstudo() {
    static const std::vector<CopiaParaEstudo> copias = {
        {&kSlots, "Select * From Print_CabecalhoRodape Where prcr_prte_fkey = ?", "prcr_prte_fkey"},
        {&kLogotipos, "Select * from Print_ConfigureLogotipo Where prcl_prte_fkey = ?",
         "prcl_prte_fkey"},
        {&kMargens, "Select * From Print_ConfigurePagina Where prcp_prte_fkey = ?",
         "prcp_prte_fkey"},
    };
    return copias;
}

} // namespace

// Copies the study's configuration into a library template. The study is only read; all writes go
// to the models database in one transaction. A null sDescricaoNova means an existing template is
// being updated, while any other text, even an empty one, names a new template.
bool cls_Print::SalvarConfigTemplate(const QString& sPkeyTemplate, const QString& sDescricaoNova) {
    cls_Database* estudo = PrintDatabases::Estudo();
    cls_Database* modelos = PrintDatabases::Modelos();
    const QString& T = sPkeyTemplate;
    // The length must be exact: the key rewriting and the deletes by prefix both count on a
    // template key of this size.
    if (!estudo || !modelos || T.size() != PrintVocabulary::kTamanhoChaveTemplate) {
        ReportError(-251, QString());
        return false;
    }
    zk::ui::Hourglass ampulheta;

    // The template keeps its name and built-in flag; one not yet in the library is written
    // with its configuration, so that no failure leaves it there empty.
    QString sDesc = sDescricaoNova;
    bool bPadrao = false;
    bool bNovo = !sDescricaoNova.isNull();
    Recordset rst;
    // A template already in the library is not new, whatever name was passed: its stored name and
    // flag replace the arguments and are written back with the header.
    if (Le(*modelos, rst, QStringLiteral("SELECT * FROM Print_Templates WHERE prte_pkey = ?"),
           {T}) == Leitura::ComLinhas) {
        sDesc = Texto(*rst, "prte_desc");
        bPadrao = rst->value(QStringLiteral("prte_padrao")).toBool();
        bNovo = false;
        rst->close();
    }

    // SetTransation takes 1 to begin, 2 to commit and 3 to roll back, as its uses here show.
    if (!modelos->SetTransation(1)) {
        ReportError(-251, QString());
        return false;
    }
    // Rolls back, reports and answers false, so each failing step can leave with a single return.
    auto falha = [&] {
        modelos->SetTransation(3);
        ReportError(-251, QString());
        return false;
    };

    // A table the study has no rows of is left alone; a failed delete was reported by the
    // data layer and shows again as a failed insert.
    switch (Le(*estudo, rst, QStringLiteral("SELECT * FROM Print_Templates"), {})) {
    // The study's row only shows whether there is one; the header is written from T, the name and
    // the flag, never from the study's own values.
    case Leitura::Falhou:
        return falha();
    case Leitura::Vazia:
        // With no template row in the study, an existing template keeps its header, but a new one
        // still needs one for its sections to belong to.
        if (!bNovo)
            break;
        [[fallthrough]];
    case Leitura::ComLinhas:
        // The old header goes first because the new row has the same key.
        modelos->sqlExec(QStringLiteral("DELETE FROM print_templates WHERE prte_pkey = ?"), {T});
        if (!InsereCabecalho(*modelos, T, sDesc, bPadrao))
            return falha();
        break;
    }
    for (const CopiaParaTemplate& copia : CopiasParaTemplate()) {
        const Leitura leitura = Le(*estudo, rst, QLatin1String(copia.leitura), {});
        if (leitura == Leitura::Falhou)
            return falha();
        // Skipped before the delete, so no rows are removed here unless the study has others to
        // put in their place.
        if (leitura == Leitura::Vazia)
            continue;
        modelos->sqlExec(QLatin1String(copia.exclusao), {T});
        for (; !rst->eof(); rst->moveNext()) {
            if (!InsereLinha(*modelos, *copia.tabela, *rst, copia.chaves(*rst, T)))
                return falha();
        }
    }
    if (!modelos->SetTransation(2))
        return falha();
    // Set only after the commit, so the current template cannot be one that was rolled back.
    if (bNovo)
        mod_Print::DefineTemplateAtual(T);
    return true;
}

// Copies a library template into the study, the reverse of SalvarConfigTemplate. The deletes on
// the study name no template, because the study holds one configuration and the applied one
// replaces it. Template keys are kept, so areas and formats need no rewriting.
bool cls_Print::AplicarTemplate(const QString& sPkeyTemplate) {
    cls_Database* estudo = PrintDatabases::Estudo();
    cls_Database* modelos = PrintDatabases::Modelos();
    const QString& T = sPkeyTemplate;
    // The transaction is begun last in this condition, so it is opened only when everything else
    // is present and leaving here needs no rollback.
    if (!estudo || !modelos || !gEstudo || !estudo->SetTransation(1)) {
        ReportError(-252, QString());
        return false;
    }
    zk::ui::Hourglass ampulheta;
    auto falha = [&] {
        estudo->SetTransation(3);
        ReportError(-252, QString());
        return false;
    };

    // A table the template has no rows of keeps the study's rows.
    QString sSequen;
    Recordset rst;
    switch (Le(*modelos, rst, QStringLiteral("SELECT * FROM Print_Templates WHERE prte_pkey = ?"),
               {T})) {
    case Leitura::Falhou:
        return falha();
    case Leitura::Vazia:
        break;
    case Leitura::ComLinhas:
        sSequen = Texto(*rst, "prte_sequen");
        // The copy in the study is stored without the built-in flag, even when the library
        // template has it.
        if (!estudo->sqlExec(QStringLiteral("DELETE FROM Print_Templates")) ||
            !InsereLinha(*estudo, kTemplates, *rst, {{"prte_padrao", false}}))
            return falha();
        break;
    }

    // The study's sections, area texts and formats give way to the template's.
    switch (
        Le(*modelos, rst, QStringLiteral("SELECT * FROM Print WHERE prin_prte_fkey = ?"), {T})) {
    case Leitura::Falhou:
        return falha();
    case Leitura::Vazia:
        break;
    case Leitura::ComLinhas:
        // Areas are deleted by their own statement because they can outlive their sections.
        if (!estudo->sqlExec(QStringLiteral("Delete From Print")) ||
            !estudo->sqlExec(QStringLiteral("Delete From Print_Configure")))
            return falha();
        // Sections go in before the areas and formats below, which refer to them.
        for (; !rst->eof(); rst->moveNext()) {
            if (!InsereLinha(*estudo, kSecoes, *rst, {{"prin_prte_fkey", T}}))
                return falha();
        }
        break;
    }

    // Gives one row per format, repeating the section and area columns. The ordering by prco_pkey
    // brings the repeats of an area together, which the loop below needs.
    const Leitura areas = Le(*modelos, rst,
                             QStringLiteral("SELECT * FROM Print "
                                            " LEFT JOIN (Print_Configure "
                                            " LEFT JOIN Print_ConfigureFont "
                                            " ON Print_Configure.prco_pkey = "
                                            "Print_ConfigureFont.prcf_prco_fkey) "
                                            " ON Print.prin_pkey = Print_Configure.prco_prin_fkey "
                                            " WHERE prin_prte_fkey = ? "
                                            " ORDER BY prco_pkey "),
                             {T});
    if (areas == Leitura::Falhou)
        return falha();
    QString sAnterior;
    for (; areas == Leitura::ComLinhas && !rst->eof(); rst->moveNext()) {
        // A section without areas gives one row without an area key.
        const QString sArea = Texto(*rst, "prco_pkey");
        // Comparing with the previous key is enough to write an area once: an area with two
        // formats comes as two neighbouring rows and gives one area insert and two format inserts.
        if (!sArea.isEmpty() && sArea != sAnterior) {
            if (!InsereLinha(*estudo, kTabelaAreas, *rst, {}))
                return falha();
            sAnterior = sArea;
        }
        // An area without a format has no format key in its joined row. The area is written first
        // because the format refers to it.
        if (!Texto(*rst, "prcf_pkey").isEmpty() && !InsereLinha(*estudo, kFormatos, *rst, {}))
            return falha();
    }

    for (const CopiaParaEstudo& copia : CopiasParaEstudo()) {
        const Leitura leitura = Le(*modelos, rst, QLatin1String(copia.leitura), {T});
        if (leitura == Leitura::Falhou)
            return falha();
        if (leitura == Leitura::Vazia)
            continue;
        // Reached only when the template has rows for this table, so the study is never emptied
        // without a replacement.
        if (!estudo->sqlExec(QStringLiteral("DELETE FROM ") + QLatin1String(copia.tabela->nome)))
            return falha();
        for (; !rst->eof(); rst->moveNext()) {
            if (!InsereLinha(*estudo, *copia.tabela, *rst, {{copia.chaveTemplate, T}}))
                return falha();
        }
    }
    if (!estudo->SetTransation(2))
        return falha();

    // Which template a study of the methodology had last; written once the study holds it.
    const QString sSetting = PrintVocabulary::ChaveSettingTemplate(gEstudo->EstudoAtual());
    // An empty setting name means there is nothing to remember for the methodology. The value is
    // the two-digit sequence, not the whole key; this runs after the commit and does not change
    // the answer.
    if (!sSetting.isEmpty())
        gEstudo->SetSetting(sSetting, sSequen);
    return true;
}
