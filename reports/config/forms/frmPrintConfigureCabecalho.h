#pragma once

#include "reports/config/cls_PrintCabecalhoRodape.h"
#include "reports/config/forms/BarraOpcoes.h"
#include "reports/engine/Logotipo.h"

#include <QDialog>

#include <array>
#include <optional>

class QComboBox;
class QPushButton;

namespace zk::reportprinter {
class ReportDocument;
}

// "Configuração do Cabeçalho e Rodapé": what the six header and footer slots of every report
// page show, the logo size of a logo slot, and a preview on an empty page.
class frmPrintConfigureCabecalho : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintConfigureCabecalho(QWidget* parent = nullptr);

    // Clears the list, adds the twelve contents (code as item data) and selects the blank one.
    void CarregaDefault(QComboBox* cbo);
    // Selects in each list the content stored for its slot.
    void CarregaInformacoesCabecalhoRodape();
    // The saved header and footer on an empty page of vp; Orientarion 2 landscape, any other
    // value portrait.
    void FazPreview(zk::reportprinter::ReportDocument& vp, int Orientarion);

    QComboBox* cboCabecalhoEsquerda;
    QComboBox* cboCabecalhoMeio;
    QComboBox* cboCabecalhoDireita;
    QComboBox* cboRodapeEsquerda;
    QComboBox* cboRodapeMeio;
    QComboBox* cboRodapeDireita;
    QPushButton* Command3;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command4;
    QPushButton* Command6;
    QPushButton* Command7;
    BarraOpcoes barra;

private:
    // The six lists in position order "01" to "06".
    std::array<QComboBox*, 6> Listas() const;
    bool SalvaCabecalhoRodape();
    void ConfiguraLogotipo(QComboBox* cbo);
    // Saves, then shows the preview window with the header and footer in the orientation.
    void Visualizar(int Orientarion);

    cls_PrintCabecalhoRodape m_slots;
    // Read once per opening and handed to every preview.
    std::optional<Logotipo> m_logoContratante;
    std::optional<Logotipo> m_logoContratado;
};
