/*
 * Associates the study file extensions with the program, through registry entries and desktop file
 * types. A fixed table supplies extension, description and MIME type; each row becomes a
 * RegistroExtensao, which Entradas turns into a flat list of registry values. RegistraTiposEstudo
 * collects the lists of the whole table before storing them, while RegistraExtensao stores a
 * single type given by the caller.
 */
#include "shell/mod_ExtensaoArquivo.h"

#include "platform/registry/FileTypes.h"
#include "platform/registry/Registry.h"

#include <QFileInfo>

namespace mod_ExtensaoArquivo {

namespace {

const QString kRaizClasses = QStringLiteral("Software\\Classes\\");

constexpr TipoEstudo kTipos[] = {
    {".zuv", "ZUV - KEL - Metodologia HAZOP", "application/x-zuvkel-hazop"},
    {".pha", "ZUV - KEL - Metodologia PHA", "application/x-zuvkel-pha"},
    {".fme", "ZUV - KEL - Metodologia FMEA", "application/x-zuvkel-fmea"},
    {".hac", "ZUV - KEL - Metodologia HACCP", "application/x-zuvkel-haccp"},
    {".whf", "ZUV - KEL - Metodologia WHAT-IF", "application/x-zuvkel-whatif"},
    {".chl", "ZUV - KEL - Metodologia CHECK-LIST", "application/x-zuvkel-checklist"},
};

// The registry values of one type, its extension given with its leading ".".
QList<zk::registry::Entry> Entradas(const RegistroExtensao& r) {
    QList<zk::registry::Entry> e;
    auto grava = [&](const QString& caminho, const QString& nome, const QString& valor) {
        e.push_back({kRaizClasses + caminho, nome, valor});
    };
    // An empty icon path with index 0 gives ",0", which means no icon, and the DefaultIcon value
    // is then left out.
    const QString icone = r.CaminhoIcone + QLatin1Char(',') + QString::number(r.IndiceIcone);
    grava(r.Extensao, QString(), r.NomeClasse);
    if (!r.TipoConteudo.isEmpty())
        grava(r.Extensao, QStringLiteral("Content Type"), r.TipoConteudo);
    if (icone != QStringLiteral(",0"))
        grava(r.NomeClasse + QStringLiteral("\\DefaultIcon"), QString(), icone);
    grava(r.NomeClasse, QString(), r.Descricao);
    // Verbs and commands pair up by position, and surplus entries in the longer list are ignored.
    // "Open" ends up under the class as "\Shell\Open\Command".
    for (int i = 0; i < r.Verbos.size() && i < r.Comandos.size(); ++i)
        grava(r.NomeClasse + QStringLiteral("\\Shell\\") + r.Verbos[i] +
                  QStringLiteral("\\Command"),
              QString(), r.Comandos[i]);
    return e;
}

} // namespace

// The array is static, so the caller must not free it; count must point to a valid int.
const TipoEstudo* TiposEstudo(int* count) {
    *count = static_cast<int>(std::size(kTipos));
    return kTipos;
}

void RegistraExtensao(RegistroExtensao& r) {
    // Entradas relies on the leading dot. It is added to the caller's own object, so "zuv" comes
    // back as ".zuv".
    if (!r.Extensao.startsWith(QLatin1Char('.')))
        r.Extensao.prepend(QLatin1Char('.'));
    zk::registry::setValues(Entradas(r));
}

void RegistraTiposEstudo(const QString& program) {
    // Every start registers again; the store and the desktop files are written only where what
    // they hold differs, so a start with nothing changed writes nothing.
    QList<zk::registry::Entry> entradas;
    QList<zk::registry::DesktopFileType> tipos;
    for (const TipoEstudo& t : kTipos) {
        RegistroExtensao r;
        r.Verbos = {QStringLiteral("Open")};
        // Program and file are quoted separately, so paths with spaces remain single arguments.
        // The "%1" stays in the text for the system to replace with the file.
        r.Comandos = {QLatin1Char('"') + program + QStringLiteral("\" \"%1\"")};
        r.Extensao = QString::fromUtf8(t.extensao);
        // The description also serves as the class name, so two rows with the same description
        // would share one class.
        r.NomeClasse = QString::fromUtf8(t.descricao);
        r.Descricao = r.NomeClasse;
        r.TipoConteudo = QStringLiteral("AlgumTipoMIME");
        r.CaminhoIcone = program;
        r.IndiceIcone = 0;
        entradas += Entradas(r);
        tipos.push_back({r.Extensao, QString::fromUtf8(t.mime), r.Descricao});
    }
    zk::registry::setValues(entradas);
    zk::registry::registerDesktopFileTypes(QStringLiteral("zuv-kel"), QStringLiteral("ZUV-KEL"),
                                           program, tipos);
}

} // namespace mod_ExtensaoArquivo
