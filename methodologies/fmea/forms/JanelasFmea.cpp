/*
 * Connects the FMEA dialogs to the function tables and slots through which other code opens them:
 * pickers and windows by name, the band's two pickers, the worksheet's checklist and the wizard's
 * editor. Running it shows nothing; a dialog is built only when its stored function is called.
 */
#include "methodologies/fmea/forms/JanelasFmea.h"

#include "commands/SeletorGuia.h"
#include "methodologies/fmea/PlanilhaFMEA.h"
#include "methodologies/fmea/forms/frmCadCatFalhasDefault.h"
#include "methodologies/fmea/forms/frmCadCatFalhasEstudo.h"
#include "methodologies/fmea/forms/frmCadGuiasFMEA.h"
#include "methodologies/fmea/forms/frmCadModosFalha.h"
#include "methodologies/fmea/forms/frmCategoriasFalhas.h"
#include "methodologies/fmea/forms/frmEstudoGuiasFMEA.h"
#include "methodologies/fmea/forms/frmEstudoModosFalha.h"
#include "methodologies/fmea/forms/frmGuiasFMEA.h"
#include "methodologies/fmea/forms/frmModosFalha.h"
#include "platform/ui/UiHandler.h"
#include "shell/JanelasExternas.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"

#include <QComboBox>

void InstalaJanelasFmea() {
    // The band and the commands show the same pickers.
    const auto modos = [](const QString& sTexto) { return frmModosFalha::Mostra(sTexto); };
    const auto categorias = [](const QString& sTexto) {
        return frmCategoriasFalhas::Mostra(sTexto);
    };
    // Pickers are found by these exact names. They share one signature, so the first two ignore
    // the field number and use only the text, while frmGuiasFMEA needs the field to choose what it
    // lists.
    auto& seletores = SeletoresGuia();
    seletores.insert(
        QStringLiteral("frmModosFalha"),
        [modos](int, const QString&, const QString& psTexto) { return modos(psTexto); });
    seletores.insert(
        QStringLiteral("frmCategoriasFalhas"),
        [categorias](int, const QString&, const QString& psTexto) { return categorias(psTexto); });
    seletores.insert(QStringLiteral("frmGuiasFMEA"),
                     [](int pCampo, const QString&, const QString& psTexto) {
                         return frmGuiasFMEA::Mostra(pCampo, psTexto);
                     });
    Janelas().ModosFalha = modos;
    Janelas().CategoriasFalha = categorias;
    // Until this assignment PlanilhaFMEA::ClicaCelula refuses every click on a category cell.
    PlanilhaFMEA::AbreCategoriasFalha() = categorias;

    // iModelo is a position in the editor's template combo, not a key. It is set after
    // construction, and the editor lives only until the modal call returns.
    frmHAZOPCadEstudo::EditorModosFalha() = [](int iModelo) {
        frmCadModosFalha editor;
        editor.cboTemplates->setCurrentIndex(iModelo);
        zk::ui::ShowModal(editor);
    };

    auto& formularios = Janelas().Formularios;
    RegistraJanela<frmEstudoModosFalha>(QStringLiteral("frmEstudoModosFalha"));
    RegistraJanela<frmCadCatFalhasEstudo>(QStringLiteral("frmCadCatFalhasEstudo"));
    // Registered by hand because two inputs must be set on the form before it is shown. A missing
    // entry reads as 0 or an empty text. The form is created without a parent, so the caller of
    // the factory takes charge of it.
    formularios.insert(QStringLiteral("frmEstudoGuiasFMEA"),
                       [](const EntradasJanela& entradas) -> QWidget* {
                           auto* form = new frmEstudoGuiasFMEA;
                           form->peTipoGuia = entradas.value(QStringLiteral("peTipoGuia")).toInt();
                           form->psTitulo = entradas.value(QStringLiteral("psTitulo")).toString();
                           return form;
                       });
    RegistraJanela<frmCadModosFalha>(QStringLiteral("frmCadModosFalha"));
    RegistraJanela<frmCadCatFalhasDefault>(QStringLiteral("frmCadCatFalhasDefault"));
    RegistraJanela<frmCadGuiasFMEA>(QStringLiteral("frmCadGuiasFMEA"));
}
