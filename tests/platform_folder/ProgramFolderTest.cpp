/*
 * Checks what a start of the program does on disk: setProgramFolder() fills config/ from the
 * installed files, and deleteOwnTempFiles() clears what an earlier run left behind. Each test
 * works in temporary folders, and the order matters: the installed folder is set before
 * setProgramFolder(), which does the copying, and the program folder before any path is asked for.
 * Both settings outlive a test, so a test that changes the installed folder puts the former one
 * back.
 */
#include "platform/folder/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using zk::folder::backupFolder;
using zk::folder::configFolder;
using zk::folder::programFolder;
using zk::folder::setProgramFolder;

// Creates missing parent folders too, so the tests can list paths in folders that do not exist
// yet.
void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("x");
}

// The second list holds near misses of the names that are removed: letters where a temporary name
// has digits, a suffix after "-journal", a journal without ".partial", a foreign name in tmp/.
// Loosening a pattern in the cleanup should make one of them disappear and fail the test.
TEST(ProgramFolder, RemovesOnlyItsOwnLeftoversAtStart) {
    QTemporaryDir root;
    setProgramFolder(root.path());
    const QString own[] = {
        zk::folder::newTempFile(),
        zk::folder::newTempFile(),
        backupFolder() + "/0123456789abcdef/estudo.zuv.partial",
        backupFolder() + "/0123456789abcdef/estudo.zuv.partial-journal",
    };
    // The top of Compacta/ gets no file of the program's: it may be a link to the user's folder.
    const QString others[] = {
        backupFolder() + "/tmp4371205.tmp",
        backupFolder() + "/tmp4371205.tmp-journal",
        programFolder() + "/notas.tmp",
        programFolder() + "/tmp/notas.tmp",
        backupFolder() + "/tmpcopia.tmp",
        backupFolder() + "/tmpcopia.tmp-journal",
        backupFolder() + "/tmp4371205.tmp-journal.bak",
        backupFolder() + "/0123456789abcdef/estudo.zuv",
        backupFolder() + "/0123456789abcdef/estudo.zuv-journal",
        configFolder() + "/rascunho.tmp",
    };
    for (const QString& path : own)
        Touch(path);
    for (const QString& path : others)
        Touch(path);

    zk::folder::deleteOwnTempFiles();

    for (const QString& path : own)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : others)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

// A run killed while its note lived: the next start removes the copies the note names, by their
// hidden names only, and the note.
TEST(ProgramFolder, RemovesTheCopiesThatTheNoteOfAKilledRunNames) {
    // The note lists one hidden copy and the user's own a.zuv. The copy goes, together with its
    // journal, which the note does not mention; a.zuv stays although it is listed, because its
    // name is not a hidden one.
    QTemporaryDir root;
    setProgramFolder(root.path());
    const QString estudos = root.filePath("estudos");
    const QString copias[] = {estudos + "/.a.zuv.partial", estudos + "/.a.zuv.partial-journal"};
    const QString doUsuario = estudos + "/a.zuv";
    for (const QString& path : copias)
        Touch(path);
    Touch(doUsuario);
    { const zk::folder::CopyNote dropped({estudos + "/.b.zuv.partial"}); }
    // Allocated and leaked on purpose: the destructor would withdraw the note, as it does for the
    // scoped one above.
    new zk::folder::CopyNote({copias[0], doUsuario}); // never dropped, as by a kill

    zk::folder::deleteOwnTempFiles();

    for (const QString& path : copias)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFileInfo::exists(doUsuario));
    // Neither note may remain, the one dropped normally or the one just acted upon.
    EXPECT_EQ(QDir(programFolder() + "/tmp").entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Covers three states of a file in config/: already there and read-only, its name taken by a
// folder, and missing. Only the missing one is copied and given a mode.
TEST(ProgramFolder, ChangesTheModeOnlyOfTheCopiesItMakes) {
    QTemporaryDir installed;
    Touch(installed.filePath("ModelsZUV.cfg"));
    Touch(installed.filePath("zuv.cfg"));
    Touch(installed.filePath("zuv-PHA.cfg"));
    // The installed files are not writable, and QFile::copy carries permissions over. The copy
    // must still end up readable and writable by its owner, so its mode has to be set explicitly.
    for (const char* name : {"ModelsZUV.cfg", "zuv.cfg", "zuv-PHA.cfg"})
        QFile::setPermissions(installed.filePath(name), QFile::ReadOwner | QFile::ReadGroup);
    const QString before = zk::folder::installedConfigFolder();
    zk::folder::setInstalledConfigFolder(installed.path());

    QTemporaryDir root;
    // The user's read-only copy of one file, and a folder that bears the name of another.
    Touch(root.filePath("config/ModelsZUV.cfg"));
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(root.filePath("config/ModelsZUV.cfg"), readOnly);
    QDir().mkpath(root.filePath("config/zuv.cfg"));
    // Read from the disk instead of assumed, since the mode of a new folder depends on the umask.
    const auto folderMode = QFile::permissions(root.filePath("config/zuv.cfg"));

    // The first start makes the copy and the second finds it there; both must leave the same
    // modes.
    for (int start = 0; start < 2; ++start) {
        setProgramFolder(root.path());
        constexpr int kModeBits = 0x7077;
        EXPECT_EQ(QFile::permissions(root.filePath("config/ModelsZUV.cfg")) & kModeBits, readOnly);
        EXPECT_TRUE(QFileInfo(root.filePath("config/zuv.cfg")).isDir());
        EXPECT_EQ(QFile::permissions(root.filePath("config/zuv.cfg")), folderMode);
        EXPECT_EQ(QFile::permissions(root.filePath("config/zuv-PHA.cfg")) & kModeBits,
                  QFile::ReadOwner | QFile::WriteOwner);
    }
    zk::folder::setInstalledConfigFolder(before);
}

// A model file named in config/ by a link to a missing file is filled where the link leads; a
// config/ that is itself a link elsewhere is filled there.
TEST(ProgramFolder, FillsTheInstalledFilesWhereTheLinksOfConfigLead) {
    QTemporaryDir installed;
    Touch(installed.filePath("zuv.cfg"));
    Touch(installed.filePath("ModelsZUV.cfg"));
    const QString before = zk::folder::installedConfigFolder();
    zk::folder::setInstalledConfigFolder(installed.path());

    QTemporaryDir root, elsewhere;
    QDir().mkpath(elsewhere.filePath("config"));
    // Only the folder is made. The file zuv.cfg inside it stays missing, so the link to it leads
    // nowhere until the start fills it.
    QDir().mkpath(elsewhere.filePath("modelos"));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("config"), root.filePath("config")));
    ASSERT_TRUE(
        QFile::link(elsewhere.filePath("modelos/zuv.cfg"), elsewhere.filePath("config/zuv.cfg")));

    setProgramFolder(root.path());
    // Can be restored before the checks because the copying is over when setProgramFolder()
    // returns.
    zk::folder::setInstalledConfigFolder(before);
    // Both links must survive: replacing one by a real file or folder would also make the content
    // appear, but in the wrong place. ModelsZUV.cfg has no link of its own, so it lands directly
    // in the linked folder.
    EXPECT_TRUE(QFileInfo(root.filePath("config")).isSymLink());
    EXPECT_TRUE(QFileInfo(elsewhere.filePath("config/zuv.cfg")).isSymLink());
    EXPECT_TRUE(QFileInfo(elsewhere.filePath("modelos/zuv.cfg")).isFile());
    EXPECT_TRUE(QFileInfo(elsewhere.filePath("config/ModelsZUV.cfg")).isFile());
}

} // namespace
