#pragma once

// What the report benchmarks share: a study copied from the HAZOP model file and opened as the
// open study, and a main() that prepares it and runs one pair beside its baseline.
#include "bench/Pares.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "platform/folder/ProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace zk::bench {

// A copy of the HAZOP model file named sNome in dir, open as gEstudo.
inline bool AbreEstudoModelo(const QTemporaryDir& dir, const QString& sNome) {
    const QString path = dir.filePath(sNome);
    QFile::copy(
        zk::folder::findFileNoCase(QStringLiteral(ZK_BUILD_CONFIG_DIR), QStringLiteral("zuv.cfg")),
        path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    gEstudo = std::make_unique<cls_Estudo>();
    gEstudo->Database = std::make_unique<cls_Database>();
    if (!gEstudo->Database->OpenDB(path))
        return false;
    gEstudo->SetEstudoAtual(1);
    return true;
}

// Offscreen unless a platform is named; prepara(dir) fills the study, then the pair runs.
template <typename Prepara, typename Funcao>
int RodaParComEstudo(int argc, char** argv, const char* nome, Prepara prepara, Funcao funcao) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!prepara(dir)) {
        std::fprintf(stderr, "could not prepare the study\n");
        return 1;
    }
    RegistraPar(nome, funcao);
    RodaPares(argc, argv);
    gEstudo.reset();
    return 0;
}

} // namespace zk::bench
