#pragma once

#include "wizard/CategoriasAssistente.h"

#include <QString>

#include <functional>

struct DefinicaoEstudo;

// The new study's file: written beside the chosen path from the methodology's model file, filled
// by the methodology's writer and the user's company data, and put in place only when complete.
namespace mod_CriacaoEstudo {

// The save dialog's filter of a CodigoMetodologia, as the program stores it ("ZUV File|*.zuv").
QString FiltroArquivo(int CodigoMetodologia);
// The same in the form the file dialog takes ("ZUV File (*.zuv)").
QString FiltroDialogo(int CodigoMetodologia);

// The steps the creation calls that belong to other subsystems.
struct Escritores {
    // The methodology's study writer; by default the methodology object's CriaEstudo.
    std::function<bool(const DefinicaoEstudo&, const mod_CategoriasAssistente::FlagsCategorias&,
                       int Tipo)>
        estudo;
    // Copies the user's company data into the open study; False on a failure (reported by it).
    std::function<bool()> dadosUsuario;
};

// The writer that calls the methodology object of the code held by the study object.
bool EscreveEstudoDaMetodologia(const DefinicaoEstudo& def,
                                const mod_CategoriasAssistente::FlagsCategorias& flags, int Tipo);

// Creates the study at sPath and leaves it open as the current study (EstudoAtual = Tipo).
// A study still open is closed first. Each step reports its own failure; then nothing is left
// of the new study, the study object holds no study, a file that was at sPath is unchanged, and
// the answer is False.
bool CriaArquivoEstudo(const QString& sPath, int Tipo, const DefinicaoEstudo& def,
                       const mod_CategoriasAssistente::FlagsCategorias& flags,
                       const Escritores& escritores);

// The temporary file the study is written into before it takes sPath's place.
QString ArquivoParcial(const QString& sPath);

} // namespace mod_CriacaoEstudo
