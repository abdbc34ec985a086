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

void Grava(const QString& caminho, const QString& nome, const QString& valor) {
    if (auto chave = zk::registry::createKey(kRaizClasses + caminho)) {
        zk::registry::setValue(*chave, nome, valor);
        zk::registry::closeKey(*chave);
    }
}

} // namespace

const TipoEstudo* TiposEstudo(int* count) {
    *count = static_cast<int>(std::size(kTipos));
    return kTipos;
}

void RegistraExtensao(RegistroExtensao& r) {
    const QString icone = r.CaminhoIcone + QLatin1Char(',') + QString::number(r.IndiceIcone);
    if (!r.Extensao.startsWith(QLatin1Char('.')))
        r.Extensao.prepend(QLatin1Char('.'));

    Grava(r.Extensao, QString(), r.NomeClasse);
    if (!r.TipoConteudo.isEmpty())
        Grava(r.Extensao, QStringLiteral("Content Type"), r.TipoConteudo);
    if (icone != QStringLiteral(",0"))
        Grava(r.NomeClasse + QStringLiteral("\\DefaultIcon"), QString(), icone);
    Grava(r.NomeClasse, QString(), r.Descricao);
    for (int i = 0; i < r.Verbos.size() && i < r.Comandos.size(); ++i)
        Grava(r.NomeClasse + QStringLiteral("\\Shell\\") + r.Verbos[i] +
                  QStringLiteral("\\Command"),
              QString(), r.Comandos[i]);
}

void RegistraTiposEstudo(const QString& program) {
    QList<zk::registry::DesktopFileType> tipos;
    for (const TipoEstudo& t : kTipos) {
        RegistroExtensao r;
        r.Verbos = {QStringLiteral("Open")};
        r.Comandos = {QLatin1Char('"') + program + QStringLiteral("\" \"%1\"")};
        r.Extensao = QString::fromUtf8(t.extensao);
        r.NomeClasse = QString::fromUtf8(t.descricao);
        r.Descricao = r.NomeClasse;
        r.TipoConteudo = QStringLiteral("AlgumTipoMIME");
        r.CaminhoIcone = program;
        r.IndiceIcone = 0;
        RegistraExtensao(r);
        tipos.push_back({r.Extensao, QString::fromUtf8(t.mime), r.Descricao});
    }
    zk::registry::registerDesktopFileTypes(QStringLiteral("zuv-kel"), QStringLiteral("ZUV-KEL"),
                                           program, tipos);
}

} // namespace mod_ExtensaoArquivo
