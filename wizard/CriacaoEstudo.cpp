#include "wizard/CriacaoEstudo.h"

#include "data/ErrorReporter.h"
#include "data/EstudoInterno.h"
#include "data/cls_Estudo.h"
#include "data/mod_Model.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/cls_Metodologia.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/folder/WholeCopy.h"
#include "platform/ui/MsgBox.h"

#include <QFile>
#include <QFileInfo>

namespace mod_CriacaoEstudo {

namespace {

struct Filtro {
    const char* nome;
    const char* extensao;
};

Filtro FiltroDe(int codigo) {
    switch (codigo) {
    case 1:
    case 2:
        return {"ZUV File", "*.zuv"};
    case 3:
        return {"PHA File", "*.pha"};
    case 4:
        return {"FMEA File", "*.fme"};
    case 5:
        return {"HACCP File", "*.hac"};
    case 6:
        return {"WHAT-IF File", "*.whf"};
    case 7:
        return {"CHECK-LIST File", "*.chl"};
    default:
        return {"", ""};
    }
}

// Forgets the half-made study: its connection, its kind and its file.
void Desfaz(const QString& sParcial) {
    if (gEstudo->Database)
        gEstudo->Database->CloseDB();
    gEstudo->SetEstudoAtual(0);
    gEstudo->SetFileName(QString());
    QFile::remove(sParcial);
}

} // namespace

QString FiltroArquivo(int CodigoMetodologia) {
    const Filtro f = FiltroDe(CodigoMetodologia);
    return QLatin1String(f.nome) + '|' + QLatin1String(f.extensao);
}

QString FiltroDialogo(int CodigoMetodologia) {
    const Filtro f = FiltroDe(CodigoMetodologia);
    return QLatin1String(f.nome) + QStringLiteral(" (") + QLatin1String(f.extensao) + ')';
}

QString ArquivoParcial(const QString& sPath) {
    return mod_Model::CaminhoNovo(sPath);
}

bool EscreveEstudoDaMetodologia(const DefinicaoEstudo& def,
                                const mod_CategoriasAssistente::FlagsCategorias& flags, int Tipo) {
    cls_Metodologia* metodologia = MetodologiaDoCodigo(Tipo);
    if (!metodologia) {
        ReportError(-100, QStringLiteral("Metodologia inválida: ") + QString::number(Tipo));
        return false;
    }
    return metodologia->CriaEstudo(def, flags.bFrequencia, flags.bSeveridade, flags.bRisco, Tipo);
}

bool CriaArquivoEstudo(const QString& sPath, int Tipo, const DefinicaoEstudo& def,
                       const mod_CategoriasAssistente::FlagsCategorias& flags,
                       const Escritores& escritores) {
    if (!gEstudo)
        return false;
    // A chosen name that is a symbolic link gets the study where it leads, and stays a link.
    QString motivo;
    const QString destino = mod_Model::DestinoDaGravacao(sPath, motivo);
    if (destino.isEmpty()) {
        zk::ui::MsgBox(motivo, zk::ui::vbOKOnly | zk::ui::vbExclamation,
                       QLatin1String(zk::ui::kAppTitle));
        return false;
    }
    if (gEstudo->EstudoAtual() != 0)
        gEstudo->FecharEstudo();

    // Written beside the file, so that a file already there stays whole until the new study is
    // complete, and the final rename stays on one file system.
    const QString parcial = ArquivoParcial(destino);
    QFile::remove(parcial);
    const zk::folder::CopyNote nota({parcial});
    if (!gEstudo->CriaArquivo(parcial, Tipo)) {
        Desfaz(parcial);
        return false;
    }
    // A study created over another keeps that file's permission bits.
    mod_Model::CopiaModo(destino, parcial);
    // The model holds no study row yet: an open connection is what a good opening leaves.
    gEstudo->AbreArquivoDados(parcial);
    if (!gEstudo->Database || !gEstudo->Database->Connected() ||
        gEstudo->FileName().trimmed().isEmpty()) {
        Desfaz(parcial);
        return false;
    }
    const auto escritor = escritores.estudo ? escritores.estudo : EscreveEstudoDaMetodologia;
    if (!escritor(def, flags, Tipo)) {
        Desfaz(parcial);
        return false;
    }
    gEstudo->SetEstudoAtual(Tipo);
    if (escritores.dadosUsuario && !escritores.dadosUsuario()) {
        Desfaz(parcial);
        return false;
    }

    gEstudo->Database->CloseDB();
    zk::folder::CopyFailure falha;
    if (!zk::folder::putInPlace(parcial, destino, &falha)) {
        Desfaz(parcial);
        estudo_interno::AvisaFalhaDeGravacao(parcial, falha.text, mod_Model::FaltouEspaco(falha));
        return false;
    }
    if (!gEstudo->AbreArquivoDados(sPath)) {
        Desfaz(parcial);
        return false;
    }
    // Both HAZOP kinds share a model; the kind chosen is the one the study is open as.
    gEstudo->SetEstudoAtual(Tipo);
    return true;
}

} // namespace mod_CriacaoEstudo
