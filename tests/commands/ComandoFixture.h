#pragma once

#include "commands/clsMenu.h"
#include "shell/mdiPrincipal.h"
#include "tests/support/ZuvFixture.h"

#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <memory>

class frmCadItens;

namespace zk::test {

// What a registered window was given when a command made it.
struct JanelaFeita {
    QString nome;
    QVariantMap entradas;
    bool dicaLigada; // the worksheet's field-hint switch at that moment
};

// The dispatcher installed as start-up installs it, the main window, and helpers to put the
// open study in the state a command checks.
class ComandoFixture : public ZuvFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void Faz(int codigo) { gMenu->FazOperacao(codigo); }
    // Opens path in the main window, as the user would.
    void Abre(const QString& path);
    // Registers a stand-in for window nome: a dialog when modal, a plain window otherwise, that
    // records what it was given in feitas.
    void RegistraFalsa(const QString& nome, bool modal);
    // Registers a stand-in for every window of the form-opening table and the toolbar editor.
    void RegistraTodasFalsas();
    // The items worksheet of sector sPkeySetor ("Setor 1") of the open study, loaded and shown
    // in the main window as the active sheet.
    frmCadItens* AbrePlanilhaItens(const QString& sPkeySetor);
    // Triggers the button chave of the main window's band banda.
    void Banda(const char* banda, const char* chave);
    // Triggers the entry chave of the items band's "NOVO" menu.
    void Entrada(const char* chave);
    // A click on the node of the study tree whose key is chave.
    void ClicaNo(const QString& chave);
    // Closes every sheet of the main window without a question: what they hold unsaved is
    // dropped, the study file stays as it is.
    void DescartaPlanilhas();

    std::unique_ptr<mdiPrincipal> w;
    QList<JanelaFeita> feitas;
};

// A sheet window with unsaved data that asks before it closes; No keeps it open.
class PlanilhaNaoSalva : public QWidget {
public:
    explicit PlanilhaNaoSalva(const QString& nome) { setObjectName(nome); }

protected:
    void closeEvent(QCloseEvent* e) override;
};

} // namespace zk::test
