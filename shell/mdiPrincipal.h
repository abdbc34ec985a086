#pragma once

#include "data/MainWindowHook.h"
#include "shell/ContadorAutoSalvamento.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QUrl>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
struct BandaDef;
struct BotaoDef;

// The program's MDI frame: menus, tool bands, the study panel with the revision selector and
// the study tree, the status bar and the auto-save timer.
class mdiPrincipal : public QMainWindow, public MainWindowHook {
    Q_OBJECT
public:
    explicit mdiPrincipal(QWidget* parent = nullptr);
    ~mdiPrincipal() override;

    // The single main window while it lives, else null.
    static mdiPrincipal* Instancia();

    // The load step: menus for "no study", recent files, auto-save, check marks, and the study
    // named on the command line (argv is already unquoted; quotation marks are removed anyway).
    void Carrega(const QString& sLinhaComando = QString());

    // MainWindowHook.
    void ControlaMenu(int menu) override;
    void SetToolBandVisible(const QString& sKey, bool bVisible) override;
    void ClearCustomToolbar() override;
    void TelaAtivaEspecificada() override;

    void cboRevisao_Click();
    void InformaStatus(int iPos, const QString& sDesc);
    QString TextoStatus(int iPos) const;
    void ProcuraSetorNaArvore(const QString& sPkeySetor);
    bool VerificaFormCarregado(const QString& sNomeForm) const;

    void Abre(QString& sFileName);
    void NovoEstudo();
    void Imprime();
    void EnviarEmail();
    // The recent-file entry i (1 to 4).
    void mnuArquivoSep1_Click(int Index);
    // Shows the study just opened or created: revisions (the newest selected), tree, recent
    // files, menus, personalised toolbar and captions.
    void MostraEstudo(const QString& sFileName);
    // The e-mail address that EnviarEmail opens, every value percent-encoded.
    static QUrl UrlEnviarEmail(const QString& sEndereco, const QString& sArquivo);

    // The window without a study: empty tree and revision selector, panel hidden with its check
    // mark and tree button released, caption "ZUV-KEL".
    void EstadoSemEstudo();
    // Shows or hides the study panel with the check mark of "Estrutura do Estudo" and the file
    // band's tree button.
    void MostraPainel(bool visivel);

    // Rebuild the study tree and the revision selector from the open study.
    void MontaArvoreEstudo() override;
    // A sector was just created: the tree shows it and the study panel is shown.
    void SetorCriado(const QString& sPkeySetor);
    void CarregaRevisoes();
    void CarregaArquivosRecentes();

    // Start-up: ticks "Médio" or "Grande" from the stored icon size and builds the personalised
    // toolbar with the matching images.
    void AplicaTamanhoInicial();

    int TamanhoBarraFerramentas();
    void SetTamanhoBarraFerramentas(int iTamanho);
    void RefreshIcones();
    void mnuEditarColarItem_Click();

    // Closes every sheet window. The sheets holding unsaved data are asked first, each brought
    // into sight; only when all agree do they close, none asked again. False, with every sheet
    // as it was, when one stayed open.
    bool DescarregaJanelas();
    // The questions of DescarregaJanelas alone, closing nothing: each Sim holds until the sheets
    // close or DesisteJanelas. False after a Não, every answer then withdrawn.
    bool ConsultaJanelas();
    // The road that asked will not close the sheets: their answers no longer hold.
    void DesisteJanelas();
    // Closes the sheets, then the open study, leaving the window without a study. False, with
    // the study still open, when a sheet stayed open.
    bool LiberaEstudoAberto();
    // True while the program itself closes sheet windows (another study, revision or sector),
    // not the user.
    bool FechandoPorCodigo() const { return descarregando_ > 0; }
    // Closes the sheet window named sNome as the program's own closing (another sector's sheet
    // takes its place, its sector was deleted): it may ask about unsaved data, and the study
    // panel stays as it is. False when it stayed open.
    bool FechaFilha(const QString& sNome);
    // Shows w as an MDI child, active.
    QMdiSubWindow* MostraFilha(QWidget* w);
    // Object name of the active MDI child's widget, empty when none.
    QString NomeJanelaAtiva() const;

    // One minute of the auto-save timer.
    void Timer1_Timer();
    int ContadorMinutos() const { return contador_.Contador(); }

    // The action of a menu item by control name, and a tool-band button by band and key.
    QAction* Menu(const QString& nome) const;
    QAction* Botao(const QString& toolbar, const QString& chave) const;
    // The action that shows or hides a band of the main tool-band container.
    QAction* Banda(const QString& toolbar) const;

    // Controls other parts of the program read and write.
    QMdiArea* mdiArea = nullptr;
    QSplitter* splitter = nullptr;
    QFrame* panZUV = nullptr;
    QLabel* panTituloArvore = nullptr;
    QPushButton* cmdFecharArvoreEstudo = nullptr;
    QComboBox* cboRevisao = nullptr;
    QTreeWidget* trvEstudo = nullptr;
    QStatusBar* stbZUV = nullptr;
    QTimer* Timer1 = nullptr;
    QToolBar* cBarPrincipal = nullptr;
    QToolBar* cBarCustom = nullptr;
    QToolBar* tbarCustom = nullptr;
    QToolBar* cbarLegenda = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Tab passes over the sheets behind the one in front.
    bool focusNextPrevChild(bool next) override;

private:
    void CriaMenus();
    // Fills the "Janela" menu with one entry per sheet, unless it holds them already.
    void CriaListaJanelas(QMenu& janela);
    // The sheet windows in the order their questions come.
    QList<QMdiSubWindow*> OrdemDasPerguntas() const;
    // Brings the window sub whole into the work area, made smaller where the area is.
    void Encaixa(QMdiSubWindow& sub);
    void CriaBandas();
    void CriaPainel();
    void CriaStatus();
    void AjustaBandasBarra(int iTamanho);
    void FazOperacao(int codigo);
    void ClickBotao(const BandaDef& banda, const BotaoDef& botao);
    void ClickNovoItem(const QString& chave);
    void ClickSeletorFMEA(bool categoria);
    void ClickCusto(bool remover);
    void ClickZoom(bool aumenta);
    bool RevisaoFechadaRecusa();
    void trvEstudo_NodeClick(QTreeWidgetItem* node);
    // Whether a click on node opens a window of its own (a sheet, the cover sheet).
    static bool NoAbreJanela(const QTreeWidgetItem* node);
    void ConstroiBarraPersonalizada();
    // True when the command's menu item is one that has nothing to act on without a study.
    static bool ComandoDoEstudo(int codigo);
    // Enables or disables a band or personalised-toolbar button by the menu state.
    void AplicaEstadoBotao(QAction* botao);
    void AplicaEstadoBotoes();
    // The cost sheets ("frmCustoOrganizacao", "frmCustoPessoas"), by name in any case.
    static bool EhPlanilhaCusto(const QString& sNomeForm);
    // A cost sheet is the active screen, with or without a study.
    static bool PlanilhaCustoAtiva();
    bool eventFilter(QObject* obj, QEvent* event) override;
    QLabel* Painel(int iPos) const;

    QHash<QString, QAction*> menus_;
    QHash<QString, QAction*> botoes_; // "toolbar/KEY"
    QHash<QString, QAction*> bandas_; // toolbar name
    QHash<QString, QToolBar*> toolbars_;
    QList<QAction*> recentes_;
    QHash<const QAction*, const BotaoDef*> defBotoes_;
    bool estudoNoMenu_ = false; // the menu state ControlaMenu last set
    int larguraPainel_ = 0;     // the study panel's width when shown, in pixels
    QLabel* paineis_[4] = {};
    ContadorAutoSalvamento contador_;
    QPointer<QWidget> folhaAtiva_;
    int descarregando_ = 0;
    // Marks the sheets' closing as the program's own while alive.
    struct DescarregandoJanelas {
        explicit DescarregandoJanelas(mdiPrincipal& w) : w_(w) { ++w_.descarregando_; }
        ~DescarregandoJanelas() { --w_.descarregando_; }
        mdiPrincipal& w_;
    };
    int tamanho_ = 2;
};
