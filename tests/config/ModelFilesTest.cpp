// The built model files and models database: encrypted with the database key, holding the
// tables and columns the program uses, the shipped setting rows, and the cascades the
// worksheet save relies on.

#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Readable failure messages for the texts compared below.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

using zk::db::Connection;

// The macro must expand to a plain string literal, because QStringLiteral works on literals only.
// It points the tests at the folder the build wrote its files to.
const QString kConfigDir = QStringLiteral(ZK_BUILD_CONFIG_DIR);

// Also the parameter list of StudyModelFile, so a name added here runs through every test of that
// suite. Several tests compare these exact spellings to decide which extra tables or settings a
// file should hold.
const QStringList kStudyFiles = {"zuv.cfg",       "zuv-PHA.cfg",    "zuv-FMEA.cfg",
                                 "zuv-HACCP.cfg", "zuv-WhatIf.cfg", "zuv-CheckList.cfg"};
// Kept out of kStudyFiles because its schema differs; tests that cover all the files append it
// themselves.
const QString kModelsFile = QStringLiteral("ModelsZUV.cfg");

// One table and the columns it must at least have. Names are compared without regard to case, and
// further columns are allowed. The lists' sizes are also added up to give the exact table count of
// each file, so a table must be listed once for a given database.
struct TableColumns {
    QString table;
    QStringList columns;
};

// Report configuration tables of both databases.
const std::vector<TableColumns> kReportTables = {
    {"Print_Templates", {"prte_pkey", "prte_tipo_fkey", "prte_sequen", "prte_desc", "prte_padrao"}},
    {"print",
     {"prin_pkey", "prin_prte_fkey", "prin_sequen", "prin_tipo_fkey", "prin_desc", "prin_Indice",
      "prin_ordemimpre", "prin_retrato", "prin_rtf"}},
    {"print_configure", {"prco_pkey", "prco_prin_fkey", "prco_area", "prco_conf", "prco_value"}},
    {"print_configureFont",
     {"prcf_pkey", "prcf_prco_fkey", "prcf_FontName", "prcf_FontSize", "prcf_FontBold",
      "prcf_FontItalic", "prcf_FontStrikethrough", "prcf_FontUnderline", "prcf_FontAlin",
      "prcf_FontColor", "prcf_BackColor"}},
    {"Print_CabecalhoRodape", {"prcr_pkey", "prcr_prte_fkey", "prcr_posicao", "prcr_tipo_fkey"}},
    {"Print_ConfigureLogotipo",
     {"prcl_pkey", "prcl_prte_fkey", "prcl_tipo_fkey", "prcl_Largura", "prcl_Altura"}},
    {"Print_ConfigurePagina", {"prcp_pkey", "prcp_prte_fkey", "prcp_tipo_fkey", "prcp_tamanho"}},
};

// ... and the annexes and printed columns, which stay with the study.
const std::vector<TableColumns> kStudyReportTables = {
    {"print_anexos", {"pran_pkey", "pran_titulo", "pran_retrato", "pran_rtf", "pran_sequen"}},
    {"print_colunas", {"prco_pkey", "prco_esco_fkey", "prco_tama", "prco_imprime"}},
    {"print_ColunasResultados", {"prcr_pkey", "prcr_esco_fkey", "prcr_tama", "prcr_imprime"}},
};

// Sixteen tables that every study model shares. Together with the seven of kReportTables and the
// three of kStudyReportTables they make 26, the whole schema of a plain study; PHA, FMEA and
// Check-List add their own.
const std::vector<TableColumns> kStudyTables = {
    {"Estudo",
     {"estu_Pkey", "estu_empresa", "estu_planta", "estu_Descri", "estu_tipo_fkey", "estu_senha",
      "estu_numRel", "estu_logotipo", "estu_sumario"}},
    {"Revisao",
     {"revi_pkey", "revi_estu_fkey", "revi_sequen", "revi_Descri", "revi_obs", "revi_fechado",
      "revi_dtFechado"}},
    {"setor",
     {"seto_pkey", "seto_estu_fkey", "seto_sequen", "seto_descri", "seto_docrefe", "seto_data",
      "seto_dataend", "seto_obs"}},
    {"setorequipe",
     {"seeq_Pkey", "seeq_seto_fkey", "seeq_sequen", "seeq_nome", "seeq_cargo", "seeq_empresa",
      "seeq_Tel", "seeq_Email"}},
    {"Tipo", {"tipo_Pkey", "tipo_Tabl", "tipo_sequen", "tipo_desc"}},
    {"Item",
     {"item_pkey", "item_revi_fkey", "item_seto_fkey", "item_posicao", "item_revi_item_fkey",
      "item_Descri", "item_excluido"}},
    {"ItemConteudo",
     {"itco_Pkey", "itco_item_Fkey", "itco_esco_Fkey", "itco_descri", "itco_revi_itco_Fkey"}},
    {"GuiaDesvioPerigo",
     {"gudp_pkey", "gudp_itco_fkey", "gudp_guia_Parametro", "gudp_guia_PalavraGuia"}},
    {"EstudoColuna",
     {"esco_pkey", "esco_estu_Fkey", "esco_sequen", "esco_Descri", "esco_tipo_fkey"}},
    {"EstudoColunaTamanhos",
     {"esct_pkey", "esct_esco_fkey", "esct_tipo_fkey", "esct_Width_Value", "esct_Height_Value"}},
    {"DadosUsuario",
     {"daus_Pkey", "daus_nome", "daus_alia", "daus_isente", "daus_docu_01", "daus_docu_02",
      "daus_docu_03", "daus_endereco", "daus_bairro", "daus_Cidade", "daus_uf", "daus_pais",
      "daus_cep", "daus_telefone", "daus_fax", "daus_email", "daus_internet", "daus_logotipo"}},
    {"Setting", {"sett_pkey", "sett_descri", "sett_value"}},
    {"Guia", {"guia_Pkey", "guia_esco_fkey", "guia_sequen", "guia_descri"}},
    {"GuiaItem", {"guit_Pkey", "guit_guia_fkey", "guit_sequen", "guit_Descri"}},
    {"ColunaCategorias", {"coca_pkey", "coca_esco_fkey", "coca_cate", "coca_deno", "coca_descri"}},
    {"MatrizRisco",
     {"mari_Pkey", "mari_freq_coca_fkey", "mari_seve_coca_fkey", "mari_risc_coca_fkey"}},
};

// The tables only a PHA study has: its factors and the sectors' marks.
const std::vector<TableColumns> kPhaTables = {
    {"Fatores", {"fato_Pkey", "fato_Descri"}},
    {"SetorFatores", {"Sefa_Pkey", "Sefa_Seto_Fkey", "Sefa_Fato_Fkey", "Sefa_Checked"}},
};

// Conformity templates and their values: the models database and the Check-List model.
const std::vector<TableColumns> kConformidadeTables = {
    {"Conformidade_Template", {"cote_pkey", "cote_desc", "cote_padrao"}},
    {"Conformidade", {"conf_pkey", "conf_cote_fkey", "conf_sequen", "conf_value", "conf_descri"}},
};

// Seventeen tables found only through this list for the models database. The conformity and
// failure-mode tables are left out because a study model holds them too; they are checked and
// counted separately. A new table in the schema must be entered here or the count in
// SqlcipherShellReadsOnlyWithTheKey no longer matches.
const std::vector<TableColumns> kModelsTables = {
    {"Setting", {"sett_pkey", "sett_descri", "sett_value"}},
    {"tipo", {"tipo_Pkey", "tipo_Tabl", "tipo_sequen", "tipo_desc"}},
    {"DadosUsuario",
     {"daus_Pkey", "daus_nome", "daus_alia", "daus_isente", "daus_docu_01", "daus_docu_02",
      "daus_docu_03", "daus_endereco", "daus_bairro", "daus_Cidade", "daus_uf", "daus_pais",
      "daus_cep", "daus_telefone", "daus_fax", "daus_email", "daus_internet", "daus_logotipo"}},
    {"files", {"file_pkey", "file_path", "file_data"}},
    {"GuiaTemplate", {"gute_pkey", "gute_tipo_fkey", "gute_sequen", "gute_descri", "gute_padrao"}},
    {"CamposTemplate",
     {"cate_pkey", "cate_tipo_fkey", "cate_sequen", "cate_descri", "Cate_Padrao"}},
    {"Campos",
     {"camp_pkey", "camp_cate_fkey", "camp_tipo_fkey", "camp_sequen", "camp_descri",
      "camp_utilizado"}},
    {"DefaultGuias",
     {"degu_pkey", "degu_tipo_fkey", "degu_sequen", "degu_gute_fkey", "degu_descri"}},
    {"DefaultCategorias", {"deca_pkey", "deca_colun", "deca_cate", "deca_deno", "deca_desc"}},
    {"MetodologiaCamposDefault",
     {"meca_pkey", "meca_tipo_mtdo_fkey", "meca_tipo_camp_fkey", "meca_utilizado", "meca_ordem"}},
    // PHA factor templates.
    {"Fatores_Template", {"fate_pkey", "fate_desc", "fate_Padrao"}},
    {"Fatores", {"fato_pkey", "fato_fate_fkey", "fato_Sequen", "fato_descri"}},
    // Team and cost analysis.
    {"ListaMembros", {"lime_Nome", "lime_Cargo", "lime_empresa", "lime_tel", "lime_email"}},
    {"Custos", {"cuto_pkey", "cuto_empresa", "cuto_planta", "cuto_descri"}},
    {"custos_organizacao",
     {"cuor_pkey", "cuor_cuto_fkey", "cuor_sequen", "cuor_desc", "cuor_custo", "cuor_imposto"}},
    {"custos_pessoas",
     {"cupe_pkey", "cupe_cuto_fkey", "cupe_sequen", "cupe_desc", "cupe_Periodo", "cupe_Custo",
      "cupe_Alimentacao", "cupe_Aereo", "cupe_Rodoviario", "cupe_Taxi", "cupe_Estacionamento",
      "cupe_Outros", "cupe_Hospedagem", "cupe_Impostos"}},
    // Personalised toolbar.
    {"BarraFerramentas",
     {"BaFe_Pkey", "BaFe_Tipo_Fkey", "BaFe_Sequen", "BaFe_MenuName", "BaFe_MenuText",
      "BaFe_ExibeMenu", "BaFe_Operacao", "BaFe_Icone"}},
};

QString builtFile(const QString& name) {
    return QDir(kConfigDir).filePath(name);
}

// Opens a copy, so tests that write leave the built file alone.
class WritableCopy {
public:
    explicit WritableCopy(const QString& name) {
        path_ = dir_.filePath(name);
        // The && keeps the open from being tried when the copy failed. Either failure leaves ok()
        // false, so a test asserts ok() before it uses db().
        ok_ = QFile::copy(builtFile(name), path_) &&
              db_.open(path_, zk::db::databaseKey(), Connection::OpenMode::Existing);
    }
    bool ok() const { return ok_; }
    Connection& db() { return db_; }

private:
    // Declared before db_ and therefore destroyed after it: the connection closes first, and only
    // then is the folder with the copy removed.
    QTemporaryDir dir_;
    QString path_;
    bool ok_ = false;
    Connection db_;
};

// First column of the first row as text; "<none>" when the query fails or has no row.
QString scalar(Connection& db, const QString& sql, const QVariantList& params = {}) {
    auto rs = db.query(sql, params);
    // The marker never equals a count such as "0", so a comparison with an expected number fails
    // when the query itself failed.
    if (!rs || rs->eof())
        return QStringLiteral("<none>");
    return rs->value(0).toString();
}

// The text goes straight into the statement after FROM, so a caller may add a condition, as in
// "Campos WHERE camp_cate_fkey = ...". It cannot be bound as a parameter for that reason, and
// callers pass only text written in this file.
int count(Connection& db, const QString& table) {
    return scalar(db, QStringLiteral("SELECT count(*) FROM ") + table).toInt();
}

// Declared type by column name, lower-cased names.
QMap<QString, QString> columnTypes(Connection& db, const QString& table) {
    QMap<QString, QString> types;
    auto rs = db.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
    for (; rs && !rs->eof(); rs->moveNext())
        types.insert(rs->value(0).toString().toLower(), rs->value(1).toString().toUpper());
    return types;
}

// Checks each listed table for its columns and for the declared types of all its columns, listed
// or not. A missing table ends this call, so the rest of that list is not looked at, but the
// calling test continues with its next check.
void expectTables(Connection& db, const std::vector<TableColumns>& tables) {
    for (const TableColumns& expected : tables) {
        const QMap<QString, QString> types = columnTypes(db, expected.table);
        ASSERT_FALSE(types.isEmpty()) << "missing table " << expected.table.toStdString();
        // Both sides are lower-cased, since the spelling of names varies, as in "cate_padrao" and
        // "Cate_Padrao"; SQLite itself ignores the case of names.
        for (const QString& column : expected.columns)
            EXPECT_TRUE(types.contains(column.toLower()))
                << expected.table.toStdString() << " lacks " << column.toStdString();
        // SQLite accepts any word as a declared type, so only this check holds the schema to the
        // six used here. A column declared VARCHAR(50), for example, would be created without
        // complaint and fail here.
        for (auto it = types.cbegin(); it != types.cend(); ++it)
            EXPECT_TRUE(QStringList({"TEXT", "INTEGER", "DOUBLE", "BOOLEAN", "DATETIME", "BLOB"})
                            .contains(it.value()))
                << expected.table.toStdString() << "." << it.key().toStdString() << " has type "
                << it.value().toStdString();
    }
}

// Returns every row as key and value, so comparing the result with an expected map catches a
// surplus row as well as a missing or different one.
QMap<QString, QString> settingValues(Connection& db) {
    QMap<QString, QString> values;
    auto rs = db.query(QStringLiteral("SELECT sett_pkey, sett_value FROM Setting"));
    for (; rs && !rs->eof(); rs->moveNext())
        values.insert(rs->value(0).toString(), rs->value(1).toString());
    return values;
}

// Runs the sqlcipher shell on a file with the given statements on its standard input,
// so no key appears on a command line.
struct ShellResult {
    // Stays -1 when the shell does not start, and is set to -1 when it ends by a crash, so neither
    // can be taken for success.
    int exitCode = -1;
    QString out;
    QString err;
};

// Feeds the statements in, waits for the end and collects both outputs. It does not judge the
// result; callers look at the exit code and the texts.
ShellResult runShell(const QString& file, const QString& statements) {
    QProcess shell;
    shell.start(QStringLiteral("/usr/bin/sqlcipher"), {QStringLiteral("-batch"), file});
    ShellResult result;
    // After ten seconds without a start the default result goes back: exit code -1 and empty
    // texts.
    if (!shell.waitForStarted(10000))
        return result;
    shell.write(statements.toUtf8());
    // The shell reads until its input ends. Without closing the channel it would keep waiting for
    // statements, and the wait below would run to its 30-second limit.
    shell.closeWriteChannel();
    shell.waitForFinished(30000);
    // exitCode() has a meaning only after a normal exit, so the status is asked first.
    result.exitCode = shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1;
    result.out = QString::fromUtf8(shell.readAllStandardOutput());
    result.err = QString::fromUtf8(shell.readAllStandardError());
    return result;
}

// Everything the shell printed passes through here before it goes into a failure message, so the
// key does not land in the test log. The argument is taken by value because replace() changes the
// text in place.
QString hideKey(QString text) {
    return text.replace(zk::db::databaseKey(), QStringLiteral("***"));
}

// ---------------------------------------------------------------------------------------

class StudyModelFile : public ::testing::TestWithParam<QString> {};

TEST_P(StudyModelFile, HasTheStudySchemaAndNoStudyData) {
    Connection db;
    ASSERT_TRUE(db.open(builtFile(GetParam()), zk::db::databaseKey()))
        << db.lastError().toStdString();
    expectTables(db, kStudyTables);
    expectTables(db, kReportTables);
    expectTables(db, kStudyReportTables);
    // Only the PHA model is asked for the factor tables; for the others the exact table count in
    // the shell test would show them as surplus.
    if (GetParam() == "zuv-PHA.cfg") {
        expectTables(db, kPhaTables);
        // Counts are not negative, so a sum of 0 means that both tables are empty.
        EXPECT_EQ(count(db, "Fatores") + count(db, "SetorFatores"), 0);
    }
    // Setting is left out on purpose: two of the models ship one flag row there, which
    // ShipsTheStudyFlagsOfItsMethodology checks.
    for (const char* table :
         {"Estudo", "Revisao", "setor", "setorequipe", "Tipo", "Item", "ItemConteudo",
          "GuiaDesvioPerigo", "EstudoColuna", "EstudoColunaTamanhos", "DadosUsuario", "Guia",
          "GuiaItem", "ColunaCategorias", "MatrizRisco"})
        EXPECT_EQ(count(db, QString::fromLatin1(table)), 0) << table;
    // A new study has no report until a section is added or a template applied.
    for (const char* table :
         {"Print_Templates", "print", "print_configure", "print_configureFont",
          "Print_CabecalhoRodape", "Print_ConfigureLogotipo", "Print_ConfigurePagina",
          "print_anexos", "print_colunas", "print_ColunasResultados"})
        EXPECT_EQ(count(db, QString::fromLatin1(table)), 0) << table;
}

TEST_P(StudyModelFile, ShipsTheStudyFlagsOfItsMethodology) {
    // Lists only the files that ship a flag. For the other four, value() returns an empty map, so
    // the comparison below demands that their Setting table has no rows at all.
    const QMap<QString, QMap<QString, QString>> expected = {
        {"zuv-PHA.cfg", {{"01", "0"}}},
        {"zuv-CheckList.cfg", {{"02", "0"}}},
    };
    Connection db;
    ASSERT_TRUE(db.open(builtFile(GetParam()), zk::db::databaseKey()));
    EXPECT_EQ(settingValues(db), expected.value(GetParam()));
}

// Builds one study with two revisions, two sectors and four items, each item with one cell and one
// guide-word row, then deletes an item, a sector and a revision in turn. The later counts depend
// on the earlier deletions, so the order of the three steps must stay.
TEST_P(StudyModelFile, DeletesCascadeFromItemsSectorsAndRevisions) {
    WritableCopy copy(GetParam());
    ASSERT_TRUE(copy.ok());
    Connection& db = copy.db();
    // Reports a failed statement with its text and goes on, so one run shows every insert that the
    // schema refuses.
    const auto exec = [&db](const QString& sql, const QVariantList& params = {}) {
        EXPECT_TRUE(db.exec(sql, params))
            << sql.toStdString() << ": " << db.lastError().toStdString();
    };
    exec("INSERT INTO Estudo (estu_Pkey, estu_tipo_fkey) VALUES ('1', 'mtdo0001')");
    // Revision keys are the study key followed by a two-digit sequence: "101" is study "1" and
    // sequence "01", which mid(1) cuts out. Parents are inserted before children because the
    // foreign keys are enforced.
    for (const char* revision : {"101", "102"})
        exec("INSERT INTO Revisao (revi_pkey, revi_estu_fkey, revi_sequen, revi_fechado) "
             "VALUES (?, '1', ?, 0)",
             {revision, QString::fromLatin1(revision).mid(1)});
    // Sector keys follow the same pattern as revisions, so "101" names both a revision and a
    // sector below. Each sector gets one team member, whose key adds "01": sector "102" has member
    // "10201".
    for (const char* sector : {"101", "102"}) {
        exec("INSERT INTO setor (seto_pkey, seto_estu_fkey, seto_sequen) VALUES (?, '1', ?)",
             {sector, QString::fromLatin1(sector).mid(1)});
        exec("INSERT INTO setorequipe (seeq_Pkey, seeq_seto_fkey, seeq_sequen) "
             "VALUES (?, ?, '01')",
             {QString::fromLatin1(sector) + "01", sector});
    }
    // Item key: revision, sector, position. The copy in revision 102 points back to 101101001.
    for (const char* item : {"101101001", "101101002", "101102001", "102101001"}) {
        // Takes the key apart again for the foreign keys: "101102001" gives revision "101", sector
        // "102" and position "001". Only the item of revision 102 gets an origin; the others store
        // null there. The origin comes first in the list, so it exists by the time it is pointed
        // to.
        const QString key = QString::fromLatin1(item);
        exec("INSERT INTO Item (item_pkey, item_revi_fkey, item_seto_fkey, item_posicao, "
             "item_revi_item_fkey, item_Descri) VALUES (?, ?, ?, ?, ?, '1')",
             {key, key.left(3), key.mid(3, 3), key.right(3),
              key.startsWith("102") ? QVariant("101101001") : QVariant()});
        // A cell's key is the item key plus the column key: item "101101001" and column "102" give
        // "101101001102". The guide-word row below takes the same key as its cell, so each item
        // can be followed through all three tables.
        exec("INSERT INTO ItemConteudo (itco_Pkey, itco_item_Fkey, itco_esco_Fkey, "
             "itco_descri) VALUES (?, ?, '102', 'Pressão Alta')",
             {key + "102", key});
        exec("INSERT INTO GuiaDesvioPerigo (gudp_pkey, gudp_itco_fkey, gudp_guia_Parametro, "
             "gudp_guia_PalavraGuia) VALUES (?, ?, 'Pressão', 'Mais')",
             {key + "102", key + "102"});
    }

    // An item whose deleted flag is not written is live; Yes/No columns read as bool.
    auto flag = db.query("SELECT item_excluido FROM Item WHERE item_pkey = '101101001'");
    // The insert above never mentions item_excluido, so the value read here is the column's
    // default. The fatal check protects the reads that follow from a missing row.
    ASSERT_TRUE(flag && !flag->eof());
    EXPECT_EQ(flag->value(0).typeId(), QMetaType::Bool);
    EXPECT_FALSE(flag->value(0).toBool());
    // Cell texts compare without regard to case.
    EXPECT_EQ(
        scalar(db, "SELECT count(*) FROM ItemConteudo WHERE itco_descri = ?", {"pressão ALTA"}),
        "4");

    // Deleting an item deletes its cells and guide-word rows, and nothing of the item that
    // points back to it.
    exec("DELETE FROM Item WHERE item_pkey = '101101001'");
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM ItemConteudo WHERE itco_item_Fkey = '101101001'"),
              "0");
    EXPECT_EQ(
        scalar(db, "SELECT count(*) FROM GuiaDesvioPerigo WHERE gudp_pkey = ?", {"101101001102"}),
        "0");
    // Three of four remain, among them 102101001, whose origin has just been deleted. A cascade
    // along that reference would leave two.
    EXPECT_EQ(count(db, "Item"), 3);
    EXPECT_EQ(count(db, "ItemConteudo"), 3);
    EXPECT_EQ(count(db, "GuiaDesvioPerigo"), 3);

    // Deleting a sector deletes its team and its items with their cells.
    exec("DELETE FROM setor WHERE seto_pkey = '102'");
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM setorequipe WHERE seeq_seto_fkey = '102'"), "0");
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM Item WHERE item_seto_fkey = '102'"), "0");
    // The member of sector 101 stays. Of the items, 101102001 went with its sector, which leaves
    // 101101002 and 102101001 with one cell each.
    EXPECT_EQ(count(db, "setorequipe"), 1);
    EXPECT_EQ(count(db, "ItemConteudo"), 2);

    // Deleting a revision deletes its items.
    exec("DELETE FROM Revisao WHERE revi_pkey = '102'");
    // Joining the keys of all remaining rows checks number and identity at once: the text equals a
    // single key only when exactly that item is left.
    EXPECT_EQ(scalar(db, "SELECT group_concat(item_pkey) FROM Item"), "101101002");
    EXPECT_EQ(count(db, "ItemConteudo"), 1);
    EXPECT_EQ(count(db, "GuiaDesvioPerigo"), 1);
}

TEST_P(StudyModelFile, RefusesAnItemOfAMissingSector) {
    WritableCopy copy(GetParam());
    ASSERT_TRUE(copy.ok());
    Connection& db = copy.db();
    // The revision exists, so sector 199 is the only missing parent and the refusal below can only
    // be due to it.
    ASSERT_TRUE(db.exec("INSERT INTO Revisao (revi_pkey, revi_fechado) VALUES ('101', 0)"));
    EXPECT_FALSE(db.exec("INSERT INTO Item (item_pkey, item_revi_fkey, item_seto_fkey) "
                         "VALUES ('101199001', '101', '199')"));
}

// Runs the four StudyModelFile tests on each of the six files, 24 in all.
INSTANTIATE_TEST_SUITE_P(ConfigFolder, StudyModelFile, ::testing::ValuesIn(kStudyFiles),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // hyphen and the extension go: "zuv-PHA.cfg" becomes "zuvPHA". The
                             // parameter is const and remove() works in place, hence the copy. The
                             // shortened names must stay distinct.
                             QString name = info.param;
                             return name.remove('-').remove(".cfg").toStdString();
                         });

// ---------------------------------------------------------------------------------------

TEST(ModelsDatabase, HasItsTablesAndShipsNoUserData) {
    Connection db;
    // Opens the built file itself, without a copy, because this test only reads.
    ASSERT_TRUE(db.open(builtFile(kModelsFile), zk::db::databaseKey()))
        << db.lastError().toStdString();
    expectTables(db, kModelsTables);
    expectTables(db, kReportTables);
    for (const char* table : {"DadosUsuario", "files"})
        EXPECT_EQ(count(db, QString::fromLatin1(table)), 0) << table;
    // The only field templates are the built-in HAZOP, PHA, FMEA, HACCP, What-If and Check-List
    // ones.
    EXPECT_EQ(count(db, "CamposTemplate"), 6);
    // The total above is six and so is the number of rows with these keys and the default mark.
    // Together they allow no other template and none of these without its mark.
    EXPECT_EQ(count(db, "CamposTemplate WHERE cate_pkey IN ('mtdo000000', 'mtdo000300', "
                        "'mtdo000400', 'mtdo000500', 'mtdo000600', 'mtdo000700') "
                        "AND Cate_Padrao = 1"),
              6);
    // Fields attached to any other template would be leftovers, as no other template exists.
    EXPECT_EQ(count(db, "Campos WHERE camp_cate_fkey NOT IN ('mtdo000000', 'mtdo000300', "
                        "'mtdo000400', 'mtdo000500', 'mtdo000600', 'mtdo000700')"),
              0);
}

TEST(ModelsDatabase, ShipsTheFmeaRowsAndTheFailureModeLibrary) {
    WritableCopy copy(kModelsFile);
    ASSERT_TRUE(copy.ok());
    Connection& db = copy.db();
    for (int n = 0; n < 18; ++n) {
        // Two digits with a leading zero: n = 3 gives "esco0203". The loop covers "esco0200" to
        // "esco0217", the eighteen FMEA field types, and each must be offered exactly once by
        // methodology mtdo0004.
        const QString key = QStringLiteral("esco02%1").arg(n, 2, 10, QChar('0'));
        EXPECT_FALSE(scalar(db, "SELECT tipo_desc FROM tipo WHERE tipo_Pkey = ?", {key}).isEmpty())
            << key.toStdString();
        EXPECT_EQ(scalar(db,
                         "SELECT count(*) FROM MetodologiaCamposDefault "
                         "WHERE meca_tipo_mtdo_fkey = 'mtdo0004' AND meca_tipo_camp_fkey = ?",
                         {key}),
                  "1")
            << key.toStdString();
    }
    // The built-in field template's fields are FMEA types, fixed wherever the methodology fixes
    // them.
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM Campos c LEFT JOIN MetodologiaCamposDefault m "
                         "ON m.meca_tipo_mtdo_fkey = 'mtdo0004' "
                         "AND m.meca_tipo_camp_fkey = c.camp_tipo_fkey "
                         "WHERE c.camp_cate_fkey = 'mtdo000400' AND (m.meca_pkey IS NULL OR "
                         "(m.meca_utilizado = 1 AND c.camp_utilizado = 0))"),
              "0");
    // In SQLite || binds tighter than =, so the condition reads: the key equals 'fa' followed by
    // the category. Rows with another key or a blank description are not counted and can push the
    // number below three.
    const int fa = scalar(db, "SELECT count(*) FROM DefaultCategorias WHERE deca_colun = 'fa' "
                              "AND deca_pkey = 'fa' || deca_cate AND trim(deca_desc) <> ''")
                       .toInt();
    EXPECT_TRUE(fa >= 3 && fa <= 8) << fa;
    // The key is list type, template and sequence joined, so only rows that start with
    // "degu0050mtdo000400" and end in their own sequence count. At least one is needed.
    EXPECT_NE(scalar(db, "SELECT count(*) FROM DefaultGuias WHERE degu_gute_fkey = 'mtdo000400' "
                         "AND degu_tipo_fkey = 'degu0050' "
                         "AND degu_pkey = degu_tipo_fkey || degu_gute_fkey || degu_sequen"),
              "0");
    // The default library template: items keyed by it, modes by their item, children cascade.
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM ModosFalha_Template WHERE mote_Padrao = 1"), "1");
    // Counts the rows that break the key rule, so 0 means that every item key is its template's
    // key plus its sequence.
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM ModosFalha_Equipamento "
                         "WHERE moeq_Pkey <> moeq_mote_Fkey || moeq_Sequen"),
              "0");
    // The second condition also finds modes whose item does not exist; the key comparison alone
    // would not notice those.
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM ModosFalha WHERE mofa_Pkey <> mofa_moeq_fkey || "
                         "mofa_Sequen OR mofa_moeq_fkey NOT IN "
                         "(SELECT moeq_Pkey FROM ModosFalha_Equipamento)"),
              "0");
    ASSERT_TRUE(
        db.exec("INSERT INTO ModosFalha_Template (mote_Pkey, mote_Desc) VALUES ('07', 'x')"));
    // The insert gave no value for mote_Padrao, so this reads its default: a new template must not
    // become a second default beside the shipped one.
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM ModosFalha_Template WHERE mote_Pkey = '07' "
                         "AND mote_Padrao = 0"),
              "1");
    // Removes the shipped template along with "07". The cascade has two levels, from template to
    // equipment and from equipment to modes, so both tables below must end up empty. It runs last
    // because the checks above need the rows.
    ASSERT_TRUE(db.exec("DELETE FROM ModosFalha_Template"));
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM ModosFalha_Equipamento"), "0");
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM ModosFalha"), "0");
}

TEST(StudyModelFiles, OnlyTheFmeaModelHoldsTheEmptyFailureModeTables) {
    for (const QString& file : kStudyFiles) {
        Connection db;
        ASSERT_TRUE(db.open(builtFile(file), zk::db::databaseKey()));
        // The pattern matches ModosFalha_Template, ModosFalha_Equipamento and ModosFalha itself,
        // hence the "3" expected for the FMEA model.
        const QString n = scalar(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                     "AND name LIKE 'ModosFalha%'");
        EXPECT_EQ(n, file == "zuv-FMEA.cfg" ? "3" : "0") << file.toStdString();
        if (file == "zuv-FMEA.cfg")
            EXPECT_EQ(scalar(db, "SELECT count(*) FROM ModosFalha_Template"), "0");
    }
}

TEST(ModelsDatabase, ShipsTheMethodologyRows) {
    WritableCopy copy(kModelsFile);
    ASSERT_TRUE(copy.ok());
    Connection& db = copy.db();
    // Every HAZOP field type, with a caption; their fields offered in order.
    for (int n = 1; n <= 15; ++n) {
        // The HAZOP types start at 1, "esco0001" to "esco0015", while the loops for PHA, FMEA and
        // Check-List start at 0.
        const QString key = QStringLiteral("esco00%1").arg(n, 2, 10, QChar('0'));
        EXPECT_FALSE(scalar(db, "SELECT tipo_desc FROM tipo WHERE tipo_Pkey = ?", {key}).isEmpty())
            << key.toStdString();
        EXPECT_EQ(scalar(db,
                         "SELECT count(*) FROM MetodologiaCamposDefault "
                         "WHERE meca_tipo_mtdo_fkey = 'mtdo0000' AND meca_tipo_camp_fkey = ?",
                         {key}),
                  "1")
            << key.toStdString();
    }
    // Every PHA field type, offered by the field-template editor; the default factor template.
    for (int n = 0; n <= 13; ++n) {
        // Covers "esco0100" to "esco0113", fourteen types, each with one row under methodology
        // mtdo0003.
        const QString key = QStringLiteral("esco01%1").arg(n, 2, 10, QChar('0'));
        EXPECT_FALSE(scalar(db, "SELECT tipo_desc FROM tipo WHERE tipo_Pkey = ?", {key}).isEmpty())
            << key.toStdString();
        EXPECT_EQ(scalar(db,
                         "SELECT count(*) FROM MetodologiaCamposDefault "
                         "WHERE meca_tipo_mtdo_fkey = 'mtdo0003' AND meca_tipo_camp_fkey = ?",
                         {key}),
                  "1")
            << key.toStdString();
    }
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM Fatores_Template WHERE fate_pkey = '01' AND "
                         "fate_Padrao = 1"),
              "1");
    // A factor's key is its template's key plus its sequence, so sequence '03' under template '01'
    // would be '0103'. At least one row must follow that rule.
    EXPECT_NE(scalar(db, "SELECT count(*) FROM Fatores WHERE fato_fate_fkey = '01' AND "
                         "fato_pkey = fato_fate_fkey || fato_Sequen"),
              "0");
    // Three to eight suggested categories of each kind.
    for (const char* kind : {"fr", "se", "ri"}) {
        // All rows of a kind are counted here, whatever their key or description, unlike the 'fa'
        // check, which counts only well-keyed rows with a description.
        const int n = scalar(db, "SELECT count(*) FROM DefaultCategorias WHERE deca_colun = ?",
                             {QString::fromLatin1(kind)})
                          .toInt();
        EXPECT_TRUE(n >= 3 && n <= 8) << kind << " " << n;
    }
    // The built-in templates hold every list of their methodology; their entries go with them.
    const std::pair<const char*, QStringList> templates[] = {
        {"mtdo000000", {"degu0001", "degu0002", "degu0003", "degu0004"}},
        {"mtdo000300", {"degu0010", "degu0011", "degu0012", "degu0013", "degu0014"}}};
    // Each template is first checked for its lists and then deleted, so the order inside the loop
    // matters. The second pass also shows that deleting the HAZOP template left the PHA entries in
    // place.
    for (const auto& [key, kinds] : templates) {
        for (const QString& kind : kinds)
            EXPECT_NE(scalar(db,
                             "SELECT count(*) FROM DefaultGuias WHERE degu_gute_fkey = ? "
                             "AND degu_tipo_fkey = ? AND degu_pkey = degu_tipo_fkey || "
                             "degu_gute_fkey || degu_sequen",
                             {QString::fromLatin1(key), kind}),
                      "0")
                << key << " " << kind.toStdString();
        // Deletes only the template row; the entries are expected to go by the foreign key's
        // cascade, with no statement of their own.
        ASSERT_TRUE(
            db.exec("DELETE FROM GuiaTemplate WHERE gute_pkey = ?", {QString::fromLatin1(key)}));
        EXPECT_EQ(scalar(db, "SELECT count(*) FROM DefaultGuias WHERE degu_gute_fkey = ?",
                         {QString::fromLatin1(key)}),
                  "0");
    }
}

TEST(ModelsDatabase, ShipsTheCheckListRows) {
    WritableCopy copy(kModelsFile);
    ASSERT_TRUE(copy.ok());
    Connection& db = copy.db();
    // These two tables are not part of kModelsTables, so the general schema test does not look at
    // them in this database.
    expectTables(db, kConformidadeTables);
    // Every Check-List field type with a caption, offered once; the built-in field template
    // holds the number first.
    for (int n = 0; n <= 9; ++n) {
        // Covers "esco0500" to "esco0509", ten types.
        const QString key = QStringLiteral("esco05%1").arg(n, 2, 10, QChar('0'));
        EXPECT_FALSE(scalar(db, "SELECT tipo_desc FROM tipo WHERE tipo_Pkey = ?", {key}).isEmpty())
            << key.toStdString();
        EXPECT_EQ(scalar(db,
                         "SELECT count(*) FROM MetodologiaCamposDefault "
                         "WHERE meca_tipo_mtdo_fkey = 'mtdo0007' AND meca_tipo_camp_fkey = ?",
                         {key}),
                  "1")
            << key.toStdString();
    }
    EXPECT_EQ(scalar(db, "SELECT tipo_desc FROM tipo WHERE tipo_Pkey = 'esco0504'"),
              "Conformidade");
    EXPECT_EQ(scalar(db, "SELECT camp_tipo_fkey FROM Campos WHERE camp_cate_fkey = 'mtdo000700' "
                         "AND camp_sequen = '01'"),
              "esco0500");
    // The methodology fixes only the number, so a template may hold a study of the number
    // alone, which the wizard refuses.
    EXPECT_EQ(scalar(db, "SELECT group_concat(meca_tipo_camp_fkey) FROM MetodologiaCamposDefault "
                         "WHERE meca_tipo_mtdo_fkey = 'mtdo0007' AND meca_utilizado = 1"),
              "esco0500");

    // The default conformity template and its three values, keyed template & position.
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM Conformidade_Template"), "1");
    // The column reads as a bool, whose text is "true" or "false", and not "1" or "0". Conditions
    // inside SQL compare with 1 instead, because there the stored number is seen.
    EXPECT_EQ(scalar(db, "SELECT cote_padrao FROM Conformidade_Template WHERE cote_pkey = '00'"),
              "true");
    // Each row becomes one text, such as "0001|01|C|Conforme" for key, sequence, value and
    // description, so a mismatch prints the whole row. The key is template "00" plus sequence
    // "01". The sort matters because the lists are compared in order.
    QStringList values;
    auto rs = db.query("SELECT conf_pkey, conf_sequen, conf_value, conf_descri FROM Conformidade "
                       "WHERE conf_cote_fkey = '00' ORDER BY conf_sequen");
    for (; rs && !rs->eof(); rs->moveNext())
        values << QStringList{rs->value(0).toString(), rs->value(1).toString(),
                              rs->value(2).toString(), rs->value(3).toString()}
                      .join('|');
    EXPECT_EQ(values, (QStringList{"0001|01|C|Conforme", "0002|02|NC|Não conforme",
                                   "0003|03|NA|Não aplicável"}));

    // A new template is no default; its values go with it; a key is two characters.
    ASSERT_TRUE(db.exec("INSERT INTO Conformidade_Template (cote_pkey, cote_desc) "
                        "VALUES ('01', 'Obra')"));
    // cote_padrao was not given in the insert, so this is the column's default.
    EXPECT_EQ(scalar(db, "SELECT cote_padrao FROM Conformidade_Template WHERE cote_pkey = '01'"),
              "false");
    ASSERT_TRUE(db.exec("INSERT INTO Conformidade (conf_pkey, conf_cote_fkey, conf_sequen, "
                        "conf_value, conf_descri) VALUES ('0101', '01', '01', 'S', 'Sim')"));
    // Run only after a value was stored under the template, since the cascade check below would
    // prove nothing without a row to delete.
    ASSERT_TRUE(db.exec("DELETE FROM Conformidade_Template WHERE cote_pkey = '01'"));
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM Conformidade WHERE conf_cote_fkey = '01'"), "0");
    // '100' has three characters and must be refused by the schema. The fixed width keeps the
    // joined keys unambiguous: the first two characters of a value's key are the template, the
    // rest its sequence.
    EXPECT_FALSE(db.exec("INSERT INTO Conformidade_Template (cote_pkey, cote_desc) "
                         "VALUES ('100', 'Demais')"));
}

TEST(StudyModelFiles, OnlyTheCheckListModelHoldsTheEmptyConformityTables) {
    for (const QString& file : kStudyFiles) {
        Connection db;
        ASSERT_TRUE(db.open(builtFile(file), zk::db::databaseKey()));
        if (file == "zuv-CheckList.cfg")
            expectTables(db, kConformidadeTables);
        // Conformidade_Template and Conformidade both match, hence "2" for the Check-List model;
        // every other study model must have neither.
        const QString n = scalar(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                     "AND name LIKE 'Conformidade%'");
        EXPECT_EQ(n, file == "zuv-CheckList.cfg" ? "2" : "0") << file.toStdString();
        // The two counts are texts, so + joins them: "0" and "0" give "00". Any row in either
        // table changes the text.
        if (file == "zuv-CheckList.cfg")
            EXPECT_EQ(scalar(db, "SELECT count(*) FROM Conformidade_Template") +
                          scalar(db, "SELECT count(*) FROM Conformidade"),
                      "00");
    }
}

TEST(ModelsDatabase, ShipsTheKeyedAndNamedSettings) {
    Connection db;
    ASSERT_TRUE(db.open(builtFile(kModelsFile), zk::db::databaseKey()));
    // Filled once and then used in both directions: by key for the numbered settings and by name,
    // through key(), for the settings that are found by name.
    QMap<QString, QString> nameByKey;
    auto rs = db.query("SELECT sett_pkey, sett_descri FROM Setting");
    for (; rs && !rs->eof(); rs->moveNext())
        nameByKey.insert(rs->value(0).toString(), rs->value(1).toString());
    // Putting "0" before the number gives two-digit keys only up to 9, which is where the numbered
    // settings "01" to "09" end.
    for (int key = 1; key <= 9; ++key)
        EXPECT_TRUE(nameByKey.contains(QStringLiteral("0%1").arg(key))) << key;

    // The size written under "02" is the one read at start by name.
    EXPECT_EQ(nameByKey.value("02"), "TamanhoBFerramentas");
    const QString named = "SELECT sett_value FROM Setting WHERE sett_descri = ?";
    // These three are looked up by description and not by key, so their names in the table are
    // part of what must not change.
    for (const auto& [name, value] : std::vector<std::pair<QString, QString>>{
             {"TamanhoBFerramentas", "2"}, {"ShowInitMessage", "1"}, {"ShowMessageNewFile", "0"}})
        EXPECT_EQ(scalar(db, named, {name}), value) << name.toStdString();
    EXPECT_EQ(scalar(db, "SELECT sett_value FROM Setting WHERE sett_pkey = '01'"), "0");

    // Every row has its own key and its own name.
    const QStringList names = nameByKey.values();
    // A set drops repeated names, so both sizes agree only when no name occurs twice. A lookup by
    // name could otherwise meet two rows.
    EXPECT_EQ(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
    // The two named settings must lie beyond the numbered range "01" to "09". A missing name makes
    // key() return an empty text, which converts to 0 and fails as well.
    for (const QString& name :
         {QStringLiteral("ShowInitMessage"), QStringLiteral("ShowMessageNewFile")})
        EXPECT_GT(nameByKey.key(name).toInt(), 9) << name.toStdString();
}

TEST(ModelsDatabase, TemplateDefaultsAndCascade) {
    WritableCopy copy(kModelsFile);
    ASSERT_TRUE(copy.ok());
    Connection& db = copy.db();
    ASSERT_TRUE(db.exec("INSERT INTO GuiaTemplate (gute_pkey, gute_tipo_fkey, gute_sequen, "
                        "gute_descri) VALUES ('mtdo000001', 'mtdo0000', '01', 'Modelo')"));
    // gute_padrao was left out of the insert, so the row shows the default: a template is not the
    // default one unless it is marked.
    auto padrao = db.query("SELECT gute_padrao FROM GuiaTemplate WHERE gute_pkey = 'mtdo000001'");
    ASSERT_TRUE(padrao && !padrao->eof());
    EXPECT_EQ(padrao->value(0), QVariant(false));

    // The template key is the methodology plus a two-digit sequence: "mtdo0001" and "00" give
    // "mtdo000100". The field below joins template, field type and sequence into
    // "mtdo000100esco000101".
    ASSERT_TRUE(db.exec("INSERT INTO CamposTemplate (cate_pkey, cate_tipo_fkey, cate_sequen, "
                        "cate_descri) VALUES ('mtdo000100', 'mtdo0001', '00', 'Campos')"));
    ASSERT_TRUE(db.exec("INSERT INTO Campos (camp_pkey, camp_cate_fkey, camp_tipo_fkey, "
                        "camp_sequen) VALUES ('mtdo000100esco000101', 'mtdo000100', "
                        "'esco0001', '01')"));
    ASSERT_TRUE(db.exec("DELETE FROM CamposTemplate WHERE cate_pkey = 'mtdo000100'"));
    // The field was not deleted directly, so 0 shows that it went with its template.
    EXPECT_EQ(count(db, "Campos WHERE camp_cate_fkey = 'mtdo000100'"), 0);

    // Recent files: one path in another letter case is the same file.
    ASSERT_TRUE(db.exec("INSERT INTO files (file_pkey, file_path) VALUES ('1', '/tmp/A.zuv')"));
    EXPECT_EQ(scalar(db, "SELECT file_pkey FROM files WHERE file_path = '/TMP/a.zuv'"), "1");
}

// ---------------------------------------------------------------------------------------

TEST(ModelFilesKey, EveryFileNeedsTheDatabaseKey) {
    const QStringList all = kStudyFiles + QStringList{kModelsFile};
    for (const QString& name : all) {
        SCOPED_TRACE(name.toStdString());
        // Each attempt has a connection of its own, so a refused open leaves no state behind for
        // the next one.
        Connection wrong;
        EXPECT_FALSE(wrong.open(builtFile(name), QStringLiteral("abcdefghij0123456789")));
        Connection none;
        EXPECT_FALSE(none.open(builtFile(name), QString()));
        Connection right;
        // The same path opens with the right key, which shows that the two refusals above were due
        // to the key and not to a missing or damaged file.
        EXPECT_TRUE(right.open(builtFile(name), zk::db::databaseKey()));
    }
}

TEST(ModelFilesKey, SqlcipherShellReadsOnlyWithTheKey) {
    const QStringList all = kStudyFiles + QStringList{kModelsFile};
    const QString tables =
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table';\n");
    // The key is placed inside a quoted SQL text, so a single quote in it has to be doubled or it
    // would end the text early: a'b is written a''b.
    QString key = zk::db::databaseKey();
    key.replace('\'', QStringLiteral("''"));
    for (const QString& name : all) {
        SCOPED_TRACE(name.toStdString());
        // The failure-mode library's three tables: the models database and the FMEA model; the
        // conformity tables: the models database and the Check-List model.
        const size_t modosFalha = name == kModelsFile || name == "zuv-FMEA.cfg" ? 3 : 0;
        const size_t conformidade =
            name == kModelsFile || name == "zuv-CheckList.cfg" ? kConformidadeTables.size() : 0;
        // The exact number of tables in the file: 26 for a plain study, 28 for PHA and for
        // Check-List, 29 for FMEA, and 29 for the models database (7 + 3 + 2 + 17). A table added
        // to a schema but to none of the lists shows up here, which the column checks cannot
        // notice.
        const QString expected = QString::number(
            kReportTables.size() + modosFalha + conformidade +
            (name == kModelsFile ? kModelsTables.size()
                                 : kStudyTables.size() + kStudyReportTables.size() +
                                       (name == "zuv-PHA.cfg" ? kPhaTables.size() : 0)));

        const ShellResult locked = runShell(builtFile(name), tables);
        // Whole lines are compared, so the number inside an error text does not count as an
        // answer.
        EXPECT_FALSE(locked.out.split('\n', Qt::SkipEmptyParts).contains(expected))
            << locked.out.toStdString();
        // Either sign of refusal is enough: a non-zero exit code, or the "not a database" message
        // in case the shell still ends with 0.
        EXPECT_TRUE(locked.exitCode != 0 || locked.err.contains("not a database"))
            << locked.err.toStdString();

        // The key must be the first statement, because SQLCipher needs it before anything reads
        // the database.
        const ShellResult opened =
            runShell(builtFile(name), "PRAGMA key = '" + key + "';\n" + tables);
        EXPECT_EQ(opened.exitCode, 0) << hideKey(opened.err).toStdString();
        const QStringList lines = opened.out.split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty()) << hideKey(opened.err).toStdString();
        EXPECT_EQ(lines.last().trimmed(), expected) << hideKey(opened.out).toStdString();
    }
}

// ---------------------------------------------------------------------------------------

TEST(MakeConfigTool, AFailedBuildLeavesNoFile) {
    QTemporaryDir dir;
    const QString good = dir.filePath("good.sql");
    const QString bad = dir.filePath("bad.sql");
    {
        // The file object ends with the block, which flushes and closes the script before the tool
        // reads it. The second script is written the same way.
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The accented text shows that a UTF-8 script reaches the database unchanged; it is read
        // back after the build.
        f.write("CREATE TABLE t (a TEXT);\nINSERT INTO t VALUES ('Revisão 0');\n");
    }
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The table does not exist, so this script fails when it runs.
        f.write("INSERT INTO missing VALUES (1);\n");
    }
    // The folder "config" has not been made, so the first build also shows that the tool creates
    // the output's folder.
    const QString output = dir.filePath("config/out.cfg");

    QProcess tool;
    tool.start(QStringLiteral(ZK_MKCFG_PATH), {output, good});
    ASSERT_TRUE(tool.waitForFinished(30000));
    // Must succeed, or the second run would have no earlier output to remove.
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    {
        // The connection closes at the end of the block, before the tool is started again on the
        // same output.
        Connection db;
        ASSERT_TRUE(db.open(output, zk::db::databaseKey()));
        EXPECT_EQ(scalar(db, "SELECT a FROM t"), QStringLiteral("Revisão 0"));
    }

    // A failing script removes the earlier output instead of leaving it stale.
    tool.start(QStringLiteral(ZK_MKCFG_PATH), {output, good, bad});
    // good.sql comes first in this run, so the failure strikes after a script has already been
    // applied, when a half-built file would be possible.
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_NE(tool.exitCode(), 0);
    EXPECT_TRUE(tool.readAllStandardError().contains("bad.sql"));
    // Lists every file in the folder, so a partial file left under another name would be found
    // too.
    EXPECT_EQ(QDir(dir.filePath("config")).entryList(QDir::Files), QStringList());
}

TEST(ModelsDatabase, ShipsTheHazopFieldTemplateNumberFirstAndFixedWhereItsMethodologyFixes) {
    Connection db;
    ASSERT_TRUE(db.open(builtFile(kModelsFile), zk::db::databaseKey()))
        << db.lastError().toStdString();
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM CamposTemplate WHERE cate_pkey = 'mtdo000000' "
                         "AND cate_tipo_fkey = 'mtdo0000' AND Cate_Padrao = 1"),
              "1");
    // Sequence '01' is the first field, and it must be the number, "esco0001".
    EXPECT_EQ(scalar(db, "SELECT camp_tipo_fkey FROM Campos WHERE camp_cate_fkey = 'mtdo000000' "
                         "AND camp_sequen = '01'"),
              "esco0001");
    // Every field is a HAZOP type, fixed wherever the methodology fixes it.
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM Campos c LEFT JOIN MetodologiaCamposDefault m "
                         "ON m.meca_tipo_mtdo_fkey = 'mtdo0000' "
                         "AND m.meca_tipo_camp_fkey = c.camp_tipo_fkey "
                         "WHERE c.camp_cate_fkey = 'mtdo000000' AND (m.meca_pkey IS NULL OR "
                         "(m.meca_utilizado = 1 AND c.camp_utilizado = 0))"),
              "0");
}

// Every built-in field template ticks its methodology's two results-only fields, "Responsável"
// and "Situação", so a study made with it as offered has its follow-up columns; its fields are
// its methodology's, the number first, and the ones the methodology fixes are ticked.
TEST(ModelsDatabase, ShipsEveryBuiltInFieldTemplateWithBothResultsOnlyFieldsTicked) {
    Connection db;
    ASSERT_TRUE(db.open(builtFile(kModelsFile), zk::db::databaseKey()))
        << db.lastError().toStdString();
    // One row for each built-in template. Its key is the methodology plus "00", and numero is the
    // field type that has to come first. The two results-only types differ from one methodology to
    // the next, so they are written out and not computed.
    const struct {
        const char *modelo, *metodologia, *numero, *responsavel, *situacao;
    } modelos[] = {
        {"mtdo000000", "mtdo0000", "esco0001", "esco0013", "esco0014"}, // HAZOP, both kinds
        {"mtdo000300", "mtdo0003", "esco0100", "esco0109", "esco0110"}, // PHA
        {"mtdo000400", "mtdo0004", "esco0200", "esco0215", "esco0216"}, // FMEA
        {"mtdo000500", "mtdo0005", "esco0300", "esco0313", "esco0314"}, // HACCP
        {"mtdo000600", "mtdo0006", "esco0400", "esco0410", "esco0411"}, // What-If
        {"mtdo000700", "mtdo0007", "esco0500", "esco0507", "esco0508"}, // Check-List
    };
    for (const auto& m : modelos) {
        SCOPED_TRACE(m.modelo);
        const QString modelo = QString::fromLatin1(m.modelo);
        EXPECT_EQ(
            scalar(db, "SELECT Cate_Padrao FROM CamposTemplate WHERE cate_pkey = ?", {modelo}),
            "true");
        // Takes the field with the lowest sequence, whatever that sequence is.
        EXPECT_EQ(scalar(db,
                         "SELECT camp_tipo_fkey FROM Campos WHERE camp_cate_fkey = ? "
                         "ORDER BY camp_sequen LIMIT 1",
                         {modelo}),
                  QString::fromLatin1(m.numero));
        for (const auto& [tipo, descricao] :
             {std::pair{m.responsavel, "Responsável"}, std::pair{m.situacao, "Situação"}})
            EXPECT_EQ(scalar(db,
                             "SELECT camp_descri FROM Campos WHERE camp_cate_fkey = ? "
                             "AND camp_tipo_fkey = ? AND camp_utilizado = 1",
                             {modelo, QString::fromLatin1(tipo)}),
                      QString::fromUtf8(descricao))
                << tipo;
        // Counts offending fields, so 0 is the good result. The LEFT JOIN keeps fields without a
        // match: a null meca_pkey means that the type is not one of this methodology's. The other
        // condition finds types that the methodology fixes (meca_utilizado = 1) but the template
        // leaves unticked. A ticked field that the methodology does not fix is allowed.
        EXPECT_EQ(scalar(db,
                         "SELECT count(*) FROM Campos c LEFT JOIN MetodologiaCamposDefault m "
                         "ON m.meca_tipo_mtdo_fkey = ? "
                         "AND m.meca_tipo_camp_fkey = c.camp_tipo_fkey "
                         "WHERE c.camp_cate_fkey = ? AND (m.meca_pkey IS NULL OR "
                         "(m.meca_utilizado = 1 AND c.camp_utilizado = 0))",
                         {QString::fromLatin1(m.metodologia), modelo}),
                  "0");
    }
}

} // namespace
