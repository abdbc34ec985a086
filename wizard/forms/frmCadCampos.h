#pragma once

#include "wizard/cls_CadCampos.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace CelvixLib {
class Celvix;
}

// Edits the field templates of one methodology in the models database: the fields of the chosen
// template on a grid (description, type), new and deleted templates, moves and the save.
class frmCadCampos : public QDialog {
    Q_OBJECT
public:
    explicit frmCadCampos(QWidget* parent = nullptr);

    // Opens the editor modally for a CodigoMetodologia (1 to 7) with the template at
    // iIndiceTemplate of its combo chosen (-1: none).
    static void Abre(int iMetodologia, int iIndiceTemplate = -1);
    // The methodology a menu operation opens the editor for (156 HAZOP, 162 PHA, 166 FMEA,
    // 170 HACCP, 172 What-If, 177 Check-List); 0 for any other code.
    static int MetodologiaDaOperacao(int iCodigo);
    // Opens the editor for a menu operation; False for a code that is not one of the editor's.
    static bool AbrePorOperacao(int iCodigo);

    // Set by the caller before the editor is shown.
    int Metodologia = 0;

    // Fills the combo and sets up the grid for Metodologia; the first showing does it when the
    // caller did not.
    void Carrega();
    // Shows the fields of PKeyCampoTemplate on the grid.
    void AplicarCamposTemplate();
    // The grid's rows as plain rows.
    QList<LinhaCampo> LinhasGrade() const;

    QString PKeyCampoTemplate() const { return m_campos.PKeyCampoTemplate; }
    QString TipoMetodologia() const { return m_campos.TipoMetodologia; }
    QString TipoNovoCampo() const { return m_campos.TipoNovoCampo; }
    const QList<TipoCampo>& vetTiposCampo() const { return m_campos.vetTiposCampo; }

    QComboBox* cboTemplates;
    QPushButton* cmdNovoTemplate;
    QPushButton* cmdExcluirModelo;
    CelvixLib::Celvix* flxCampos;
    QPushButton* cmdInsereBancoEvento;
    QPushButton* cmdRemovaBancoEvento;
    QPushButton* Command1;
    QPushButton* Command2;
    QFrame* shpCamposFixos;
    QFrame* shpCamposDisponiveis;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConfiguraGrade();
    void CarregaTemplates();
    void AdicionaLinha(const LinhaCampo& linha);
    void EscolheTemplate(int iIndice);
    void NovoTemplate();
    void ExcluiModelo();
    void Adiciona();
    void Remove();
    void Move(bool bAcima);
    void Salva();

    cls_CadCampos m_campos;
    bool m_bCarregado = false;
};
