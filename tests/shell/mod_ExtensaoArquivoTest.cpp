/*
 * Tests that registering file types leaves the expected keys in the registry store and the
 * expected MIME and desktop files on disk. The fixture points both places at a temporary
 * directory, and the tests read the results back through the registry API or straight from the
 * files. One test covers a single type in its variants, one the full set of study types, and one
 * whether a repeated start leaves the files alone. The store paths are process-wide settings, so
 * they must be set before a registration call and reset afterwards.
 */
#include "shell/mod_ExtensaoArquivo.h"
#include "platform/registry/FileTypes.h"
#include "platform/registry/Registry.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class FileTypeRegistration : public ::testing::Test {
protected:
    void SetUp() override {
        zk::registry::setStorePath(dir.filePath("registry.ini"));
        zk::registry::setDesktopDataHome(dir.filePath("share"));
    }
    // Runs before the destructor of dir, so the registry is pointed away from the temporary
    // directory before that directory is deleted.
    void TearDown() override {
        zk::registry::setStorePath(QString());
        zk::registry::setDesktopDataHome(QString());
    }
    // A missing key gives nullopt, which keeps it apart from a key that holds an empty value.
    // Without nome it reads the unnamed value, where the class name and the description are looked
    // up below.
    std::optional<QString> Valor(const QString& chave, const QString& nome = QString()) {
        auto k = zk::registry::openKey("Software\\Classes\\" + chave);
        if (!k)
            return std::nullopt;
        return zk::registry::queryValue(*k, nome);
    }
    QTemporaryDir dir;
};

TEST_F(FileTypeRegistration, WritesTheKeysOfOneType) {
    struct Caso {
        QString extensao, tipoConteudo, icone;
        qint16 indice;
        bool temTipo, temIcone;
    };
    // The first extension lacks its dot, so the call has to add it. The other two have no icon
    // path and differ by index: .pha with 0 expects no DefaultIcon key, .fme with 3 expects one.
    const Caso casos[] = {
        {"zuv", "AlgumTipoMIME", "/opt/zuv-kel", 0, true, true},
        {".pha", "", "", 0, false, false},
        {".fme", "", "", 3, false, true},
    };
    for (const Caso& c : casos) {
        RegistroExtensao r;
        r.Verbos = {"Open", "Print"};
        r.Comandos = {"\"/opt/zuv-kel\" \"%1\"", "print \"%1\""};
        r.Extensao = c.extensao;
        r.NomeClasse = "Classe " + c.extensao;
        r.Descricao = "Descrição";
        r.TipoConteudo = c.tipoConteudo;
        r.CaminhoIcone = c.icone;
        r.IndiceIcone = c.indice;
        mod_ExtensaoArquivo::RegistraExtensao(r);
        SCOPED_TRACE(c.extensao.toStdString());
        // The call changes r itself: "zuv" comes back as ".zuv", and the lookups below use that
        // form. NomeClasse was built earlier, so it stays "Classe zuv".
        EXPECT_TRUE(r.Extensao.startsWith('.'));
        EXPECT_EQ(Valor(r.Extensao), r.NomeClasse);
        EXPECT_EQ(Valor(r.Extensao, "Content Type").has_value(), c.temTipo);
        EXPECT_EQ(Valor(r.NomeClasse), "Descrição");
        EXPECT_EQ(zk::registry::keyExists("Software\\Classes\\" + r.NomeClasse + "\\DefaultIcon"),
                  c.temIcone);
        EXPECT_EQ(Valor(r.NomeClasse + "\\Shell\\Open\\Command"), r.Comandos[0]);
        EXPECT_EQ(Valor(r.NomeClasse + "\\Shell\\Print\\Command"), r.Comandos[1]);
    }
}

TEST_F(FileTypeRegistration, RegistersTheSixStudyTypesWithTheDesktop) {
    for (int vez = 0; vez < 2; ++vez) // every start writes the same
        mod_ExtensaoArquivo::RegistraTiposEstudo("/opt/zuv kel/zuv-kel");
    const char* tipos[][2] = {{".zuv", "ZUV - KEL - Metodologia HAZOP"},
                              {".pha", "ZUV - KEL - Metodologia PHA"},
                              {".fme", "ZUV - KEL - Metodologia FMEA"},
                              {".hac", "ZUV - KEL - Metodologia HACCP"},
                              {".whf", "ZUV - KEL - Metodologia WHAT-IF"},
                              {".chl", "ZUV - KEL - Metodologia CHECK-LIST"}};
    QFile mime(dir.filePath("share/mime/packages/zuv-kel.xml"));
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(mime.readAll());
    for (const auto& t : tipos) {
        EXPECT_EQ(Valor(t[0]), t[1]);
        EXPECT_EQ(Valor(t[0], "Content Type"), "AlgumTipoMIME");
        EXPECT_EQ(Valor(QString(t[1]) + "\\Shell\\Open\\Command"),
                  "\"/opt/zuv kel/zuv-kel\" \"%1\"");
        EXPECT_TRUE(xml.contains(QString("pattern=\"*%1\"").arg(t[0])));
        EXPECT_TRUE(xml.contains(QString("<comment>%1</comment>").arg(t[1])));
    }
    QFile desktop(dir.filePath("share/applications/zuv-kel.desktop"));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QString entrada = QString::fromUtf8(desktop.readAll());
    // The program path contains a space, so it must be quoted, while %f stays outside the quotes.
    EXPECT_TRUE(entrada.contains("Exec=\"/opt/zuv kel/zuv-kel\" %f\n"));
    EXPECT_TRUE(entrada.contains("MimeType=application/x-zuvkel-hazop;"));
    // The newline in the pattern requires the checklist type to end its line.
    EXPECT_TRUE(entrada.contains("application/x-zuvkel-checklist;\n"));
}

// Identity and time of a file's last write; a rewrite (in place or by rename) changes them.
std::pair<qint64, qint64> Escrita(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {-1, -1};
    // A rename brings in another inode and a write in place moves the time. Seconds and
    // nanoseconds join into one number: 2 s and 5 ns give 2000000005.
    return {qint64(st.st_ino), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

TEST_F(FileTypeRegistration, ASecondStartWithNothingChangedWritesNothing) {
    const QStringList arquivos = {dir.filePath("registry.ini"),
                                  dir.filePath("share/mime/packages/zuv-kel.xml"),
                                  dir.filePath("share/applications/zuv-kel.desktop")};
    auto escritas = [&] {
        QList<std::pair<qint64, qint64>> e;
        for (const QString& a : arquivos)
            e << Escrita(a);
        return e;
    };
    mod_ExtensaoArquivo::RegistraTiposEstudo("/opt/zuv-kel/zuv-kel");
    const auto primeira = escritas();
    // Two missing files would both read as -1 and compare equal, so existence is settled first.
    for (const auto& e : primeira)
        ASSERT_NE(e.first, -1);
    mod_ExtensaoArquivo::RegistraTiposEstudo("/opt/zuv-kel/zuv-kel");
    EXPECT_EQ(escritas(), primeira);

    // A value changed outside the program, or a program moved, is written again.
    auto k = zk::registry::createKey("Software\\Classes\\.zuv");
    ASSERT_TRUE(k);
    zk::registry::setValue(*k, QString(), "Outro");
    mod_ExtensaoArquivo::RegistraTiposEstudo("/opt/zuv-kel/zuv-kel");
    EXPECT_EQ(Valor(".zuv"), "ZUV - KEL - Metodologia HAZOP");
    const auto depois = escritas();
    // Index 1 is the MIME file: repairing a registry value must not rewrite it.
    EXPECT_EQ(depois[1], primeira[1]);
    mod_ExtensaoArquivo::RegistraTiposEstudo("/usr/bin/zuv-kel");
    EXPECT_EQ(Valor("ZUV - KEL - Metodologia PHA\\Shell\\Open\\Command"),
              "\"/usr/bin/zuv-kel\" \"%1\"");
    // Index 2 is the desktop file, whose Exec line carries the program path, so a move has to
    // rewrite it.
    EXPECT_NE(escritas()[2], depois[2]);
}

} // namespace
