#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class cls_Metodologia;
class QComboBox;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// The guide-template editor every methodology shows ("Guias para HAZOP", "Guias para PHA" ...):
// a template combo, one tab page per group of lists, Inserir/Alterar/Remover per list, new
// templates and deletion. All lists of the chosen template are loaded and saved, whichever page
// peTipoCadastroGuia shows. The methodology gives the table of its lists and its template store.
class EditorGuiasTemplate : public QDialog {
    Q_OBJECT
public:
    struct Botao {
        const char* nome;
        const char* texto;
    };
    // One list: its name, tab page, column header, the title Inserir gives the prompt, its three
    // buttons and whether a double-click renames.
    struct Lista {
        const char* nome;
        int pagina;
        const char* cabecalho;
        const char* titulo;
        Botao insere, altera, remove;
        bool duploClique;
    };
    // A peTipoCadastroGuia and the page it shows.
    struct Cadastro {
        int tipo;
        int pagina;
    };
    struct Definicao {
        const char* nomeForm;
        const char* titulo;
        std::vector<const char*> paginas; // tab captions
        std::vector<Lista> listas;        // in the store's order of lists
        std::vector<Cadastro> cadastros;
        QString chaveMetodologia;
        // "Novo Modelo" is judged again at each template choice, not only at opening.
        bool bLimiteAoEscolher = false;
        // The lists' Inserir, Alterar and Remover are bold.
        bool bBotoesNegrito = false;
        // The one page shown has no caption (the list's header names the bank); otherwise it
        // keeps its own.
        bool bAbaSemTitulo = false;
    };

    EditorGuiasTemplate(const Definicao& def, std::unique_ptr<cls_Metodologia> loja,
                        QWidget* parent = nullptr);
    ~EditorGuiasTemplate() override;

    // Set by the caller before the editor is shown.
    int peTipoCadastroGuia = 0;

    // Loads every list of a template.
    void CarregaGuias(const QString& sChaveTemplate);
    // Asks for a new entry and appends it unless the list holds it already.
    void AdicionaItemGuia(QTreeWidget& lista, const QString& sTitulo);
    // True when sDado is not yet in the list (both trimmed, case ignored); otherwise says so.
    static bool VerificaDadoListBox(const QString& sDado, const QTreeWidget& lista);
    void RenomeiaItemGuia(QTreeWidget& lista);
    void RemoveItemGuia(QTreeWidget& lista);
    // The lists as they stand on screen, in the store's order.
    QList<QStringList> Listas() const;

    QComboBox* cboTemplates;
    QPushButton* cmdNovoTemplate;
    QPushButton* cmdExcluirModelo;
    QTabWidget* tabGuias;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

protected:
    void showEvent(QShowEvent* event) override;
    QTreeWidget* ListaDe(const char* nome) const;
    QPushButton* BotaoDe(const char* nome) const;

private:
    void Carrega();
    void CarregaTemplates();
    void HabilitaNovoModelo();
    QString ChaveEscolhida() const;
    void EscolheTemplate(int iIndice);
    void Salva();
    void NovoTemplate();
    void ExcluiModelo();

    Definicao m_def;
    std::unique_ptr<cls_Metodologia> m_loja;
    std::vector<QTreeWidget*> m_listas;
    bool m_bCarregado = false;
};
