#pragma once

#include "wizard/CategoriasAssistente.h"
#include "wizard/CriacaoEstudo.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
struct DefinicaoEstudo;

namespace CelvixLib {
class Celvix;
}

// The new-study wizard: pages on one tab control, walked with Anterior and Próximo (and Enter
// and Esc), ending in the creation of the study file. The HAZOP road: presentation, study
// data, fields, guides, category count, frequency, severity, risk, risk matrix, save.
class frmHAZOPCadEstudo : public QDialog {
    Q_OBJECT
public:
    explicit frmHAZOPCadEstudo(QWidget* parent = nullptr);
    ~frmHAZOPCadEstudo() override;

    // Inputs and outputs.
    int peTipoEstudo = 0;
    bool pbCriouEstudo = true;
    bool pbGuiaAlterada = false;
    bool pbFatorAlterado = false;

    // The steps of the creation that belong to other subsystems (writer, user data), and what
    // shows the new study in the main window once the wizard has closed.
    mod_CriacaoEstudo::Escritores escritores;
    std::function<void(const QString& sFileName)> MostraEstudo;
    // Lets the open study go (its sheets may ask first) once the new file is chosen; False keeps
    // it open and the wizard on its page.
    std::function<bool()> LiberaEstudoAberto;

    // Pages and navigation.
    QTabWidget* tabCriaEstudo;
    QPushButton* cmdAnterior;
    QPushButton* cmdProximo;

    // Page 0 and 8.
    QLabel* panMetodologia;
    QLabel* panMetodologiaDesc;
    QLabel* lblTexto;
    // Page 1.
    QLineEdit* txtEmpresa;
    QLineEdit* txtPlanta;
    QPlainTextEdit* txtDescricao;
    // Page 2.
    QComboBox* cboTemplates;
    QPushButton* Command6;
    QTreeWidget* lvwCamposUtilizados;
    QPushButton* Command1;
    QPushButton* Command7;
    QTreeWidget* lvwCamposDisponiveis;
    QPushButton* cmdInsereCampo;
    QPushButton* cmdRemoveCampo;
    QCheckBox* chkUsarResultados;
    // Page 3.
    QComboBox* cboGuiasTemplate;
    QTabBar* tabGuia;
    QFrame* fraParametros;
    QFrame* fraBancoCausas;
    QFrame* fraBancoEventos;
    QTreeWidget* lvwParametro;
    QTreeWidget* lvwPalavrasGuias;
    QTreeWidget* lvwBancoCausas;
    QTreeWidget* lvwBancoEventos;
    // Page 10 (PHA guides).
    QComboBox* cboGuiasTemplatePHA;
    QTabBar* tbsGuia;
    QFrame* fraGuiaPHAPerigoEvento;
    QFrame* fraGuiaPHACausas;
    QFrame* fraGuiaPHAConsequencia;
    QFrame* fraGuiaPHAPerigo;
    QFrame* fraGuiaPHAEvento;
    QTreeWidget* lvwPerigoEvento;
    QTreeWidget* lvwCausas;
    QTreeWidget* lvwConsequencias;
    QTreeWidget* lvwPerigo;
    QTreeWidget* lvwEvento;
    // Page 11 (PHA factors).
    QComboBox* cboFatoresTemplate;
    QTreeWidget* lvwFatores;
    QCheckBox* chkUtilizarFatoresAutomatico;
    // Page 14 (What-If events).
    QComboBox* cboGuiasTemplateWhatIf;
    QTabBar* tbsGuiaWhatIf;
    QTreeWidget* lvwEventosWhatIf;
    // Page 15 (HACCP hazards).
    QComboBox* cboGuiasTemplateHACCP;
    QTabBar* tbsGuiasHACCP;
    QFrame* fmePerigosBiologicos;
    QFrame* fmePerigosFisicos;
    QFrame* fmePerigosQuimicos;
    QFrame* fmePerigosOutros;
    QTreeWidget* lvwPerigoBiologico;
    QTreeWidget* lvwPerigosFisicos;
    QTreeWidget* lvwPerigosQuimicos;
    QTreeWidget* lvwPerigosOutros;
    // Page 16 (Check-List conformities).
    QComboBox* cboGuiasTemplateCHECKLIST;
    QTreeWidget* lvwConformidade;
    // Button pairs under the guide lists, by index (null where the page is not built here).
    std::array<QPushButton*, 18> cmdAdicionar{};
    std::array<QPushButton*, 18> cmdRemover{};
    // Pages 4 to 7 and 9.
    CelvixLib::Celvix* flxCategoriaFrequencia;
    CelvixLib::Celvix* flxCategoriaSeveridade;
    CelvixLib::Celvix* flxCategoriaRisco;
    QFrame* fraMatrizRisco;
    CelvixLib::Celvix* flxMatrizRisco;
    QLineEdit* txtQtdCategorias;
    // Page 12 (FMEA failure-mode library).
    QComboBox* cboModosFalha;
    QPushButton* Command8;
    QTreeWidget* lvwEquipamentos;
    QLabel* panItemDesc;
    QTreeWidget* lvwModosFalha;
    // Page 13 (FMEA failure categories).
    CelvixLib::Celvix* flxCatFalha;
    QPushButton* cmdAdicionaCategoria;
    QPushButton* cmdRemoveCategoria;
    // Page 17 (FMEA events).
    QComboBox* cboGuiasTemplateFMEA;
    QTreeWidget* lvwBancoEventosFMEA;

    // Opens the failure-mode library editor on the template at a position of cboModosFalha;
    // set by the FMEA windows. Without it "&Editar" does nothing beyond its checks.
    static std::function<void(int iModelo)>& EditorModosFalha();

    // Field page.
    void CarregarCamposCriaEstudo(const QString& PKeyCampoTemplate);
    bool VerificaCampos();
    bool VerificaDadoListBox(const QString& sDado, QTreeWidget& lstDado);
    // The PHA rule on the hazard / event fields of the field list.
    bool VerificaCamposPHA();
    // Categories and matrix.
    void VerificaCamposParaMatriz(bool& bFrequencia, bool& bSeveridade, bool& bRisco);
    void SugereDefaults(bool bFrequencia, bool bSeveridade, bool bRisco);
    void AlteraQtdCategorias(bool bFrequencia, bool bSeveridade, bool bRisco, int iQtdCategorias);
    void CategoriasFlex(CelvixLib::Celvix& flxCategorias, const QString& sCategoria,
                        int iQtdCategorias,
                        const mod_CategoriasAssistente::ListaCategorias& sugestoes = {});
    void CriaEstruturaMatrizRisco();
    // Sizes the matrix control to its cells, or to iAlturaRolagem pixels high with a vertical
    // bar when they are taller (0: never), and shows it from its first cell.
    static void AjustaMatrizAsCelulas(CelvixLib::Celvix& m, int iAlturaRolagem);
    // Guide page.
    bool VerificaDadoListView(const QString& sDado, QTreeWidget& lvwDado);
    void InsereRemoveGuia(int Operacao, QTreeWidget& lvwGuia, const QString& sTitulo);
    void DesabilitaAdicionarRemoverGuias();
    // Navigation and creation.
    int FazNavegacao(int Navegacao);
    void MudaTab(int iNovaTab);
    bool CriaEstudo();

    // What the wizard's controls hold, as the study writer takes it.
    DefinicaoEstudo Definicao() const;
    QList<mod_CategoriasAssistente::CampoMarcado> CamposMarcados() const;

    void cmdProximo_Click();
    void cmdAnterior_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void Form_Load();
    void CriaPaginas();
    QWidget* CriaPaginaApresentacao();
    QWidget* CriaPaginaDadosEstudo();
    QWidget* CriaPaginaCampos();
    QWidget* CriaPaginaGuiasHazop();
    QWidget* CriaPaginaCategorias(CelvixLib::Celvix*& grade, const char* nome,
                                  const QString& cabecalho);
    QWidget* CriaPaginaMatriz();
    QWidget* CriaPaginaSalvar();
    QWidget* CriaPaginaQtdCategorias();
    QWidget* CriaPaginaGuiasPHA();
    QWidget* CriaPaginaFatores();
    QTreeWidget* ListaComBotoes(QWidget* pai, QLayout*& layout, const char* nome,
                                const QString& titulo, int indice);
    // One framed list with its button pair, under a tab of a guide page.
    struct MolduraGuia {
        QFrame*& moldura;
        const char* nomeMoldura;
        QTreeWidget*& lista;
        const char* nome;
        const char16_t* titulo;
        int indice;
    };
    // A guide page with tabs: heading, template combo, tab strip and one frame per tab.
    QWidget* CriaPaginaGuiasAbas(const QString& sCabecalho, QComboBox*& combo,
                                 const char* nomeCombo, QTabBar*& abas, const char* nomeAbas,
                                 const QList<const char16_t*>& vAbas,
                                 const QList<MolduraGuia>& molduras);
    QWidget* CriaPaginaModosFalha();
    QWidget* CriaPaginaCategoriaFalha();
    QWidget* CriaPaginaGuiasFMEA();
    QWidget* CriaPaginaGuiasHACCP();
    void CarregaPaginasHACCP();
    void tbsGuiasHACCP_Click();
    QWidget* CriaPaginaGuiaWhatIf();
    void CarregaPaginasWhatIf();
    QWidget* CriaPaginaConformidades();
    void CarregaPaginasCheckList();
    void AdicionaItemGuiaCHECKLIST(QTreeWidget& lvwGuia);
    void DefinicaoCheckList(DefinicaoEstudo& def) const;
    // The guide page's lists as the methodology's banks (HACCP, What-If).
    void DefinicaoGuias(DefinicaoEstudo& def) const;
    void CarregaPaginasFMEA();
    void CarregaComboModosFalha();
    void cboModosFalha_Click();
    void lvwEquipamentos_ItemClick(QTreeWidgetItem* item);
    void Command8_Click();
    void cboGuiasTemplateFMEA_Click();
    void cmdAdicionaCategoria_Click();
    void cmdRemoveCategoria_Click();
    bool CategoriaFalhaSelecionada() const;
    void DefinicaoFMEA(DefinicaoEstudo& def) const;
    void ConfiguraGradeCategorias(CelvixLib::Celvix& grade, bool bDenominacao = true);
    void ObservaTeclas(QObject* obj);

    void cboTemplates_Click();
    void Command6_Click();
    void MoveCampo(bool bParaCima);
    void lvwCamposUtilizados_ItemCheck(QTreeWidgetItem* item, int coluna);
    void cmdRemoveCampo_Click();
    void cmdInsereCampo_Click();
    void cboGuiasTemplate_Click();
    void tabGuia_Click();
    void cmdAdicionar_Click(int Index);
    void cmdRemover_Click(int Index);
    void AdicionaItemGuia(QTreeWidget& lvwGuia, const QString& sTitulo);
    void RemoveItemGuia(QTreeWidget& lvwGuia);
    void PerguntaAlteracaoGuias();
    void PerguntaFatores();
    // The methodology's guide page: its template combo and its lists, in the order of the
    // methodology's template lists; no combo for a methodology without one here.
    struct PaginaGuias {
        QComboBox* combo = nullptr;
        QList<QTreeWidget*> listas;
    };
    PaginaGuias GuiasDaMetodologia() const;
    // Refills the guide page's lists from the template chosen in its combo.
    void CarregaGuias();
    QList<QStringList> GuiasDaPagina() const;
    void CarregaCombosGuias();
    void tbsGuia_Click();
    void cboFatoresTemplate_Click();
    void CarregaCombosFatores();
    QTreeWidget* ListaDoIndice(int Index) const;

    static mod_CategoriasAssistente::ListaCategorias LeCategorias(const CelvixLib::Celvix& grade);
    static void EscreveCategorias(CelvixLib::Celvix& grade,
                                  const mod_CategoriasAssistente::ListaCategorias& lista);
    static QList<QStringList> CelulasEditaveis(const CelvixLib::Celvix& grade);

    bool carregado_ = false;
    bool carregandoCampos_ = false;
    QList<QLabel*> cabecalhos_;
};
