#include "data/cls_Database.h"
#include "data/MotivoArquivo.h"
#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/DiscoRecusa.h"
#include "tests/support/RecordingUiHandler.h"
#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

namespace {

using zk::test::RecordingUiHandler;
using zk::test::TempProgramFolder;

QByteArray RandomBytes(int n) {
    QByteArray bytes(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        bytes[i] = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return bytes;
}

QString WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    f.close();
    return path;
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class DatabaseAccess : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.file("teste.zuv");
        zk::db::Connection create;
        ASSERT_TRUE(create.open(path, zk::db::databaseKey(), zk::db::Connection::OpenMode::Create))
            << create.lastError().toStdString();
        ASSERT_TRUE(create.execScript(
            "CREATE TABLE estudo (estu_pkey TEXT PRIMARY KEY, estu_nome TEXT COLLATE NOCASE,"
            " estu_senha TEXT, estu_logo BLOB);"
            "CREATE TABLE setor (seto_pkey TEXT PRIMARY KEY, seto_ordem INTEGER);"
            "INSERT INTO estudo (estu_pkey, estu_nome) VALUES ('1', 'Estudo');"));
        create.close();
        ASSERT_TRUE(db.OpenDB(path));
    }

    TempProgramFolder folder;
    RecordingUiHandler ui;
    QString path;
    cls_Database db;
};

// The builder's statements run bound (prepared once per text): every kind of value must be stored
// exactly as the written statement stores it, in columns of each affinity.
TEST_F(DatabaseAccess, ABuiltStatementStoresWhatItsWrittenTextStores) {
    ASSERT_TRUE(db.Connection().execScript(
        "CREATE TABLE valores (via TEXT, caso INTEGER, t TEXT, n NUMERIC, i INTEGER, r REAL, "
        "b BOOLEAN, d DATETIME, x);"));
    struct Caso {
        QVariant valor;
        int tipo, formato;
        bool nulo;
    };
    const Caso casos[] = {
        {QStringLiteral(" a'b ''c' "), tcTexto, 1, false},
        {QStringLiteral("   "), tcTexto, 1, true},
        {QStringLiteral(""), tcTexto, 1, false},
        {QVariant(), tcTexto, 1, false},
        {QStringLiteral("0042"), tcTexto, 1, false},
        {QStringLiteral("Ação\r\n#01/02/2024# & ?"), tcTexto, 1, false},
        {QStringLiteral("''"), tcTexto, 1, false},
        {2.5, tcTexto, 1, false},
        {QDate(2024, 3, 5), tcTexto, 1, true},
        {true, tcBoolean, 0, false},
        {false, tcBoolean, 0, false},
        {QStringLiteral("1.234,56"), tcNumero, 0, false},
        {QStringLiteral("-3"), tcNumero, 0, false},
        {7, tcNumero, 0, false},
        {QStringLiteral("99999999999999999999"), tcNumero, 0, false},
        {QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), tcData, 0, false},
        {QStringLiteral("1 + 1"), tcBruto, 0, false},
    };
    const char* colunas[] = {"t", "n", "i", "r", "b", "d", "x"};
    int caso = 0;
    for (const Caso& c : casos) {
        ++caso;
        for (const char* coluna : colunas) {
            for (const char* via : {"escrita", "ligada"}) {
                Cls_Record& r = db.Record;
                r.AddNew(QStringLiteral("valores"));
                r.Fd(QStringLiteral("via"), QString::fromLatin1(via), tcTexto, 1, false);
                r.Fd(QStringLiteral("caso"), caso, tcNumero, 0, false);
                r.Fd(QString::fromLatin1(coluna), c.valor, c.tipo, c.formato, c.nulo);
                r.CreateSQL();
                // The written text straight to the connection; the builder's through the layer.
                ASSERT_TRUE(QLatin1String(via) == QLatin1String("escrita")
                                ? db.Connection().exec(r.Sql())
                                : db.sqlExec(r.Sql()))
                    << r.Sql().toStdString();
            }
        }
    }
    auto linhas = [&](const char* via) {
        QStringList l;
        auto rst = db.Connection().query(
            "select caso, quote(t), quote(n), quote(i), quote(r), quote(b), quote(d), quote(x) "
            "from valores where via = ? order by rowid",
            {QString::fromLatin1(via)});
        for (; rst && !rst->eof(); rst->moveNext()) {
            QStringList campos;
            for (int i = 0; i < rst->fieldCount(); ++i)
                campos << rst->value(i).toString();
            l << campos.join('|');
        }
        return l;
    };
    const QStringList escritas = linhas("escrita");
    EXPECT_EQ(escritas.size(), int(std::size(casos) * std::size(colunas)));
    EXPECT_EQ(linhas("ligada"), escritas);
}

TEST_F(DatabaseAccess, QueryWithNoRowIsFalseAndSilent) {
    Recordset rst;
    EXPECT_FALSE(db.OpenRst(rst, "select * from setor"));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(DatabaseAccess, FailedStatementsShowTheCriticalBoxAndReturnFalse) {
    struct Case {
        bool query;
        const char* sql;
        const char* marker;
    } cases[] = {
        {true, "select * fromm setor", "OpenRst()"},
        {false, "insert into nada values (1)", "sqlExec()"},
    };
    for (const Case& c : cases) {
        ui.clear();
        Recordset rst;
        const bool ok = c.query ? db.OpenRst(rst, c.sql) : db.sqlExec(c.sql);
        EXPECT_FALSE(ok) << c.sql;
        ASSERT_EQ(ui.messages.size(), 1) << c.sql;
        const auto& box = ui.messages.first();
        EXPECT_EQ(box.title, "ERRO INESPERADO");
        EXPECT_EQ(box.style, zk::ui::vbCritical);
        EXPECT_TRUE(box.prompt.startsWith(
            QString("ERRO NÃO CATALOGADO! CAPTURE ESTA TELA E ENVIE PARA O SUPORTE! ") + c.marker +
            "\r\n\r\n"));
        EXPECT_TRUE(box.prompt.endsWith("\r\n\r\n" + QString(c.sql)));
    }
}

TEST_F(DatabaseAccess, ARowThatFailsPartWayShowsTheBox) {
    ASSERT_TRUE(db.sqlExec("insert into setor values ('1', 1)"));
    ASSERT_TRUE(db.sqlExec("insert into setor values ('x', 2)"));
    Recordset rst;
    ASSERT_TRUE(db.OpenRst(rst, "select CInt(seto_pkey) as n from setor where seto_ordem > 0"));
    EXPECT_EQ(rst->value("n").toInt(), 1);
    EXPECT_TRUE(ui.messages.isEmpty());
    rst->moveNext();
    EXPECT_TRUE(rst->eof());
    EXPECT_FALSE(rst->lastError().isEmpty());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages.first().title, "ERRO INESPERADO");
    EXPECT_TRUE(ui.lastPrompt().contains("OpenRst()"));
    EXPECT_TRUE(ui.lastPrompt().endsWith("where seto_ordem > 0"));
}

TEST_F(DatabaseAccess, ErrorBoxNeverShowsAPassword) {
    EXPECT_FALSE(db.sqlExec("UPDATE estudo SET estu_senha= 'segredo' WHERE nada = 1"));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_FALSE(ui.lastPrompt().contains("segredo"));
    EXPECT_TRUE(ui.lastPrompt().contains("estu_senha"));
}

TEST_F(DatabaseAccess, GivesTheMaximumAndTheFieldAsText) {
    EXPECT_EQ(db.GetMaxCode("seto_pkey", "setor", "   "), "");
    EXPECT_EQ(db.GetField("count(*)", "setor", ""), "0");
    EXPECT_TRUE(db.sqlExec("insert into setor values ('101', 1)"));
    EXPECT_TRUE(db.sqlExec("insert into setor values ('102', 2)"));
    EXPECT_EQ(db.GetMaxCode("seto_pkey", "setor", ""), "102");
    EXPECT_EQ(db.GetMaxCode("seto_pkey", "setor", "seto_ordem = 1"), "101");
    EXPECT_EQ(db.GetField("seto_pkey", "setor", "seto_ordem = ?", {2}), "102");
    EXPECT_EQ(db.GetField("seto_pkey", "setor", "seto_ordem = 9"), "");
    EXPECT_TRUE(ui.messages.isEmpty());
    // A failed look-up shows the data layer's box and gives an empty text.
    EXPECT_EQ(db.GetField("nada", "setor", ""), "");
    EXPECT_EQ(ui.messages.size(), 1);
}

TEST_F(DatabaseAccess, BlobsRoundTripExactly) {
    for (int size : {0, 1, 1023, 1024, 1500, 2048, 5000}) {
        const QByteArray bytes = RandomBytes(size);
        const QString source = WriteFile(folder.file("logo.bin"), bytes);
        ASSERT_TRUE(db.SaveBinary("estudo", "estu_pkey = ?", "estu_logo", source, {"1"})) << size;
        Recordset rst;
        ASSERT_TRUE(db.OpenRst(rst, "select estu_logo from estudo"));
        QString file;
        ASSERT_TRUE(db.GetBinaryFile(rst->value("ESTU_LOGO"), file)) << size;
        EXPECT_EQ(ReadFile(file), bytes) << size;
        EXPECT_TRUE(file.endsWith(".tmp"));
        QFile::remove(file);
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(DatabaseAccess, BlankFileStoresNullAndNoRowIsFalse) {
    const QString source = WriteFile(folder.file("logo.bin"), RandomBytes(10));
    ASSERT_TRUE(db.SaveBinary("estudo", "", "estu_logo", source));
    EXPECT_TRUE(db.SaveBinary("estudo", "", "estu_logo", "  "));
    EXPECT_EQ(db.GetField("count(*)", "estudo", "estu_logo is null"), "1");
    EXPECT_FALSE(db.SaveBinary("estudo", "estu_pkey = '9'", "estu_logo", source));
    Recordset rst;
    ASSERT_TRUE(db.OpenRst(rst, "select estu_logo from estudo"));
    QString file;
    EXPECT_FALSE(db.GetBinaryFile(rst->value("estu_logo"), file));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(DatabaseAccess, UnreadableFileLeavesTheRowUnchanged) {
    const QByteArray before = RandomBytes(3000);
    const QString source = WriteFile(folder.file("logo.bin"), before);
    ASSERT_TRUE(db.SaveBinary("estudo", "", "estu_logo", source));
    ui.clear();
    EXPECT_FALSE(db.SaveBinary("estudo", "", "estu_logo", folder.file("nao-existe.bmp")));
    ASSERT_EQ(ui.messages.size(), 1); // reported through the error reporter (-200)
    EXPECT_TRUE(ui.lastPrompt().startsWith("-200"));
    Recordset rst;
    ASSERT_TRUE(db.OpenRst(rst, "select estu_logo from estudo"));
    EXPECT_EQ(rst->value("estu_logo").toByteArray(), before);
}

TEST_F(DatabaseAccess, BeginsCommitsAndRollsBackByCode) {
    db.SetTransation(1);
    EXPECT_TRUE(db.sqlExec("insert into setor values ('101', 1)"));
    db.SetTransation(3);
    EXPECT_EQ(db.GetField("count(*)", "setor", ""), "0");
    db.SetTransation(1);
    EXPECT_TRUE(db.sqlExec("insert into setor values ('101', 1)"));
    db.SetTransation(2);
    EXPECT_EQ(db.GetField("count(*)", "setor", ""), "1");
    EXPECT_TRUE(db.SetTransation(7));
    EXPECT_FALSE(db.SetTransation(2)); // nothing begun
}

TEST_F(DatabaseAccess, ReportsEveryBracketTheEngineRefuses) {
    ASSERT_TRUE(db.sqlExec("CREATE TABLE filho (pai TEXT REFERENCES estudo (estu_pkey) "
                           "DEFERRABLE INITIALLY DEFERRED)"));
    struct Case {
        const char* what;
        std::function<void()> before;
        int code;
        const char* statement;
    } cases[] = {
        {"commit with nothing begun", [] {}, 2, "COMMIT TRANSACTION"},
        {"rollback with nothing begun", [] {}, 3, "ROLLBACK TRANSACTION"},
        {"commit refused by a deferred constraint",
         [&] {
             ASSERT_TRUE(db.SetTransation(1));
             ASSERT_TRUE(db.sqlExec("insert into filho values ('nenhum')"));
         },
         2, "COMMIT TRANSACTION"},
    };
    for (const Case& c : cases) {
        ui.clear();
        c.before();
        EXPECT_FALSE(db.SetTransation(c.code)) << c.what;
        ASSERT_EQ(ui.messages.size(), 1) << c.what;
        EXPECT_EQ(ui.messages.first().title, "ERRO INESPERADO");
        EXPECT_TRUE(ui.lastPrompt().startsWith(
            "ERRO NÃO CATALOGADO! CAPTURE ESTA TELA E ENVIE PARA O SUPORTE! SetTransation()"))
            << c.what;
        EXPECT_TRUE(ui.lastPrompt().endsWith(c.statement)) << c.what;
    }
    // The refused commit left the bracket open for the caller to roll back.
    ui.clear();
    EXPECT_TRUE(db.SetTransation(3));
    EXPECT_EQ(db.GetField("count(*)", "filho", ""), "0");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(DatabaseAccess, ReportsACommitThatTheDiskRefuses) {
    for (const zk::test::DiscoRecusa& recusa : zk::test::DiscoRecusas()) {
        SCOPED_TRACE(recusa.nome);
        ui.clear();
        ASSERT_TRUE(db.SetTransation(1));
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(db.sqlExec("insert into setor values (?, ?)", {QString::number(i), i}));
        bool committed = true;
        {
            const auto emVigor = recusa.aplica(4096);
            committed = db.SetTransation(2);
        }
        EXPECT_FALSE(committed);
        ASSERT_EQ(ui.messages.size(), 1);
        // A write the system refuses for want of room is told as a full disk.
        EXPECT_EQ(ui.lastPrompt(), MotivoArquivo::DiscoCheio(path));
        db.SetTransation(3);
        EXPECT_EQ(db.GetField("count(*)", "setor", ""), "0");
    }
}

TEST(DatabaseOpen, RefusesWhatIsNotAStudyWithoutAMessage) {
    TempProgramFolder folder;
    RecordingUiHandler ui;
    const QString text = WriteFile(folder.file("texto.zuv"), "isto não é um banco de dados");
    {
        zk::db::Connection create;
        ASSERT_TRUE(create.open(folder.file("outra.zuv"), "outrachave",
                                zk::db::Connection::OpenMode::Create));
        ASSERT_TRUE(create.execScript("CREATE TABLE t (a TEXT);"));
    }
    // A study whose first pages were overwritten.
    {
        zk::db::Connection create;
        ASSERT_TRUE(create.open(folder.file("danificado.zuv"), zk::db::databaseKey(),
                                zk::db::Connection::OpenMode::Create));
        ASSERT_TRUE(create.execScript("CREATE TABLE t (a TEXT); INSERT INTO t VALUES ('x');"));
    }
    QByteArray damaged = ReadFile(folder.file("danificado.zuv"));
    damaged.replace(0, 2048, RandomBytes(2048));
    WriteFile(folder.file("danificado.zuv"), damaged);
    const QStringList refused = {folder.file("nao-existe.zuv"), text, folder.file("outra.zuv"),
                                 folder.file("danificado.zuv")};
    for (const QString& p : refused) {
        cls_Database db;
        EXPECT_FALSE(db.OpenDB(p)) << p.toStdString();
        EXPECT_FALSE(db.Connected());
        db.CloseDB();
    }
    EXPECT_FALSE(QFileInfo::exists(folder.file("nao-existe.zuv")));
    EXPECT_EQ(ReadFile(folder.file("danificado.zuv")), damaged);
    EXPECT_TRUE(ui.messages.isEmpty());
}

class Compaction : public DatabaseAccess {
protected:
    void SetUp() override {
        DatabaseAccess::SetUp();
        ASSERT_TRUE(db.SetTransation(1));
        for (int i = 0; i < 400; ++i)
            db.sqlExec("insert into setor values (?, ?)", {QString::number(i), i});
        db.SetTransation(2);
        db.sqlExec("delete from setor where seto_ordem < 300");
        db.CloseDB();
        original = ReadFile(path);
    }
    QString backup() const { return mod_Model::CaminhoCopiaCompactacao(path); }
    QByteArray original;
};

TEST_F(Compaction, KeepsDataAndLeavesTheUncompactedBackup) {
    ASSERT_TRUE(mod_Model::CompactaBanco(path));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ReadFile(backup()), original);
    EXPECT_LT(QFileInfo(path).size(), original.size());
    ASSERT_TRUE(db.OpenDB(path));
    EXPECT_EQ(db.GetField("count(*)", "setor", ""), "100");
    EXPECT_EQ(db.GetField("estu_nome", "estudo", ""), "Estudo");
    // Only the backup stays in the backup folder.
    EXPECT_TRUE(QDir(zk::folder::backupFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(QFileInfo(backup()).dir().entryList(QDir::Files), QStringList{"teste.zuv"});
}

TEST_F(Compaction, MissingFileIsFalseAndTouchesNothing) {
    EXPECT_FALSE(mod_Model::CompactaBanco(folder.file("nenhum.zuv")));
    EXPECT_FALSE(QFileInfo::exists(zk::folder::backupFolder()));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(Compaction, ReadOnlyFileOrFolderIsSkippedWithAMessage) {
    const QString dir = QFileInfo(path).absolutePath();
    const auto dirPermissions = QFile::permissions(dir);
    struct Case {
        const char* what;
        QString target;
        QFileDevice::Permissions permissions;
    } cases[] = {
        {"file", path, QFile::ReadOwner | QFile::ReadGroup},
        {"folder", dir, QFile::ReadOwner | QFile::ExeOwner},
    };
    for (const Case& c : cases) {
        ui.clear();
        const auto before = QFile::permissions(c.target);
        QFile::setPermissions(c.target, c.permissions);
        EXPECT_FALSE(mod_Model::CompactaBanco(path)) << c.what;
        QFile::setPermissions(c.target, before);
        ASSERT_EQ(ui.messages.size(), 1) << c.what;
        EXPECT_TRUE(ui.lastPrompt().contains("teste.zuv"));
        EXPECT_EQ(ReadFile(path), original);
        EXPECT_FALSE(QFileInfo::exists(backup()));
    }
    EXPECT_EQ(QFile::permissions(dir), dirPermissions);
}

TEST_F(Compaction, DamagedFileFailsAndStaysAsItWas) {
    QByteArray damaged = original;
    damaged.replace(4096, 4096, RandomBytes(4096));
    WriteFile(path, damaged);
    EXPECT_FALSE(mod_Model::CompactaBanco(path));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.lastPrompt().startsWith("Err "));
    EXPECT_EQ(ReadFile(path), damaged);
}

TEST_F(Compaction, FullDiskLeavesTheFileAsItWas) {
    for (const zk::test::DiscoRecusa& recusa : zk::test::DiscoRecusas()) {
        SCOPED_TRACE(recusa.nome);
        ui.clear();
        bool ok = true;
        {
            const auto emVigor = recusa.aplica(original.size() / 2);
            ok = mod_Model::CompactaBanco(path);
        }
        EXPECT_FALSE(ok);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.lastPrompt().contains("Não há espaço livre no disco"))
            << ui.lastPrompt().toStdString();
        EXPECT_EQ(ReadFile(path), original);
        ASSERT_TRUE(db.OpenDB(path));
        EXPECT_EQ(db.GetField("count(*)", "setor", ""), "100");
        db.CloseDB();
    }
}

} // namespace

namespace {

// One flipped byte in a page, or the file cut one byte short.
enum class Damage { FirstPage, SecondPage, LastPage, OneByteShort };

QByteArray Damaged(QByteArray bytes, Damage damage) {
    const int page = 4096;
    switch (damage) {
    case Damage::FirstPage:
        bytes[2000] = char(bytes[2000] ^ 0x01);
        break;
    case Damage::SecondPage:
        bytes[page + 2000] = char(bytes[page + 2000] ^ 0x01);
        break;
    case Damage::LastPage:
        bytes[bytes.size() - 2000] = char(bytes[bytes.size() - 2000] ^ 0x01);
        break;
    case Damage::OneByteShort:
        bytes.chop(1);
        break;
    }
    return bytes;
}

TEST(DatabaseOpen, RefusesADamagedStudyOrModelsFileByNameAndLeavesItAsItWas) {
    TempProgramFolder folder;
    RecordingUiHandler ui;
    const char* const files[] = {"zuv.cfg", "ModelsZUV.cfg"};
    const std::pair<Damage, const char*> damages[] = {{Damage::FirstPage, "page 1"},
                                                      {Damage::SecondPage, "page 2"},
                                                      {Damage::LastPage, "last page"},
                                                      {Damage::OneByteShort, "one byte short"}};
    for (const char* name : files) {
        const QByteArray good =
            ReadFile(zk::folder::findFileNoCase(zk::folder::configFolder(), name));
        ASSERT_GT(good.size(), 3 * 4096) << name;
        for (const auto& [damage, what] : damages) {
            const QString path =
                WriteFile(folder.file(QString("copia-") + name), Damaged(good, damage));
            const QByteArray before = ReadFile(path);
            cls_Database db;
            EXPECT_FALSE(db.OpenDB(path)) << name << ", " << what;
            EXPECT_TRUE(db.Connection().lastError().contains(QString("copia-") + name))
                << name << ", " << what << ": " << db.Connection().lastError().toStdString();
            EXPECT_EQ(ReadFile(path), before) << name << ", " << what;
            EXPECT_FALSE(QFileInfo::exists(path + "-journal"));
        }
        // The same file whole opens.
        cls_Database db;
        EXPECT_TRUE(db.OpenDB(WriteFile(folder.file(QString("copia-") + name), good))) << name;
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST(DatabaseOpen, NamesTheFileOrFolderThatCannotBeWritten) {
    TempProgramFolder folder;
    const QString dir = folder.file("somente-leitura");
    const QString study = dir + "/estudo.zuv";
    QDir().mkpath(dir);
    {
        cls_Database db;
        ASSERT_TRUE(db.Connection().open(study, zk::db::databaseKey(),
                                         zk::db::Connection::OpenMode::Create));
    }
    struct Case {
        QString protectedPath;
        QFile::Permissions mode;
        QString message;
    } cases[] = {
        {dir, QFile::ReadOwner | QFile::ExeOwner,
         "Não é possível gravar na pasta \"" + QDir::toNativeSeparators(dir) + "\"."},
        {study, QFile::ReadOwner | QFile::ReadGroup,
         "O arquivo \"" + QDir::toNativeSeparators(study) + "\" está protegido contra gravação."},
    };
    for (const Case& c : cases) {
        const auto before = QFile::permissions(c.protectedPath);
        QFile::setPermissions(c.protectedPath, c.mode);
        cls_Database db;
        const bool opened = db.OpenDB(study);
        QFile::setPermissions(c.protectedPath, before);
        EXPECT_FALSE(opened) << c.message.toStdString();
        EXPECT_EQ(db.Connection().lastError(), c.message);
    }
}

// Owner, group and others' bits (QFile also reports the current user's).
constexpr int kModeBits = 0x7077;

class CompactionBackup : public Compaction {
protected:
    // A second study of the same name in another folder, with other data.
    QString OtherStudy() {
        const QString dir = folder.file("outra-pasta");
        QDir().mkpath(dir);
        QFile::copy(path, dir + "/teste.zuv");
        cls_Database other;
        EXPECT_TRUE(other.OpenDB(dir + "/teste.zuv"));
        other.sqlExec("update estudo set estu_nome = 'Outro'");
        return dir + "/teste.zuv";
    }
};

TEST_F(CompactionBackup, AFailedCompactionKeepsTheLastGoodBackup) {
    ASSERT_TRUE(mod_Model::CompactaBanco(path));
    const QByteArray goodBackup = ReadFile(backup());
    ASSERT_FALSE(goodBackup.isEmpty());
    for (Damage damage : {Damage::SecondPage, Damage::LastPage, Damage::OneByteShort}) {
        ui.clear();
        const QByteArray good = ReadFile(path);
        const QByteArray damaged = Damaged(good, damage);
        WriteFile(path, damaged);
        EXPECT_FALSE(mod_Model::CompactaBanco(path));
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.lastPrompt().startsWith("Err "));
        EXPECT_EQ(ReadFile(backup()), goodBackup);
        EXPECT_EQ(ReadFile(path), damaged);
        WriteFile(path, good);
    }
    // Nothing of the failed runs stays behind.
    EXPECT_EQ(QFileInfo(backup()).dir().entryList(QDir::Files), QStringList{"teste.zuv"});
    EXPECT_TRUE(QDir(zk::folder::backupFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(CompactionBackup, StudiesOfOneNameInTwoFoldersKeepTheirOwnBackups) {
    const QString other = OtherStudy();
    ASSERT_NE(mod_Model::CaminhoCopiaCompactacao(other), backup());
    ASSERT_TRUE(mod_Model::CompactaBanco(path));
    ASSERT_TRUE(mod_Model::CompactaBanco(other));
    EXPECT_EQ(ReadFile(backup()), original);
    EXPECT_EQ(QFileInfo(backup()).fileName(), "teste.zuv");
    cls_Database copy;
    ASSERT_TRUE(copy.OpenDB(mod_Model::CaminhoCopiaCompactacao(other)));
    EXPECT_EQ(copy.GetField("estu_nome", "estudo", ""), "Outro");
}

TEST_F(CompactionBackup, CopiesTakeTheStudysOwnPermissions) {
    for (QFile::Permissions mode : {QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner),
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup}) {
        QFile::setPermissions(path, mode);
        ASSERT_TRUE(mod_Model::CompactaBanco(path));
        EXPECT_EQ(QFile::permissions(backup()) & kModeBits, mode);
        EXPECT_EQ(QFile::permissions(path) & kModeBits, mode);
    }
    // The backup folders are the program's own and private.
    EXPECT_EQ(QFile::permissions(QFileInfo(backup()).absolutePath()) & kModeBits,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(CompactionBackup, RefusesAFileThatIsOpenHere) {
    ASSERT_TRUE(db.OpenDB(path));
    EXPECT_FALSE(mod_Model::CompactaBanco(path));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.lastPrompt(), "O arquivo \"teste.zuv\" está aberto e não foi compactado.");
    EXPECT_TRUE(db.sqlExec("insert into setor values ('novo', 1)"));
    db.CloseDB();
    EXPECT_TRUE(mod_Model::CompactaBanco(path));
    ASSERT_TRUE(db.OpenDB(path));
    EXPECT_EQ(db.GetField("count(*)", "setor", "seto_pkey = 'novo'"), "1");
}

} // namespace
