#pragma once

#include <QString>
#include <QStringList>

// Registration of the study file types with the desktop.

struct RegistroExtensao {
    QStringList Verbos;   // verb names of the type's menu ("Open")
    QStringList Comandos; // one command line per verb
    QString Extensao;     // with or without its leading "."
    QString NomeClasse;
    QString Descricao;
    QString TipoConteudo; // "" writes none
    QString CaminhoIcone;
    qint16 IndiceIcone = 0;
};

namespace mod_ExtensaoArquivo {

// Writes one type under the classes root of the per-user registry store. Adds the leading "."
// to Extensao when it lacks one. Failures are not reported.
void RegistraExtensao(RegistroExtensao& registro);

// The six study types: registry keys, then the desktop's MIME package and desktop entry that
// open them with program.
void RegistraTiposEstudo(const QString& program);

// The six types in the order they are written: extension and description.
struct TipoEstudo {
    const char* extensao;
    const char* descricao;
    const char* mime;
};
const TipoEstudo* TiposEstudo(int* count);

} // namespace mod_ExtensaoArquivo
