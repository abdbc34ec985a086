#pragma once

#include "worksheet/FolhaRosto.h"

#include <QDialog>

#include <functional>
#include <optional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// The cover sheet of a sector: creates one (pOperacao 1) or alters psPkeySetor (2), with its
// team.
class frmFolhaRosto : public QDialog {
    Q_OBJECT
public:
    explicit frmFolhaRosto(QWidget* parent = nullptr);

    int pOperacao = 1;
    QString psPkeySetor;

    // Shows the cover sheet modally over the active window: a new sector (pOperacao 1) or the
    // stored sector psPkeySetor (2).
    static void Mostra(int pOperacao, const QString& psPkeySetor = QString());

    // The member dialogs of the team editor: a new or edited member, nothing on cancel. Left
    // empty, their buttons do nothing.
    static std::function<std::optional<Membro>(const Membro* atual)> CadastroMembro;
    static std::function<std::optional<Membro>()> ConsultaMembro;
    // Adds a saved member to the global member list.
    static std::function<void(const Membro&)> InsereListaMembros;
    // Called after a sector was created (the main window rebuilds its tree).
    static std::function<void(const QString& sPkeySetor)> SetorCriado;

    QLabel* panEmpresa;
    QLabel* panPlanta;
    QLabel* panSetor;
    QLineEdit* txtSetor;
    QLineEdit* txtDocumento;
    QDateEdit* dtpData;
    QDateEdit* dtpDataEnd;
    QPushButton* chkDataEnd; // the end date's check box
    QTreeWidget* lvwMembros;
    QPushButton* cmdAdicionar;
    QPushButton* cmdAlterar;
    QPushButton* cmdRemover;
    QPushButton* cmdListaMembros;
    QPlainTextEdit* txtObs;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

    void CarregaDados();
    bool VerificaInformacoes();
    bool Verifica();
    bool CriarSetor();
    bool AlterarSetor();

protected:
    void showEvent(QShowEvent* event) override;

private:
    FolhaRosto::Setor Campos() const;
    QList<Membro> Equipe() const;
    void AdicionaMembro(const Membro& m);
    void AjustaSomenteLeitura();
};
