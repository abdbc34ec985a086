#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// How a guide picker takes Enter and Esc, which differs between the methodologies' pickers.
struct TeclasSeletor {
    // Enter in txtDescricao moves on, as elsewhere, instead of breaking the line.
    bool bEnterAvancaNaCaixa = false;
    // Esc cancels only from txtDescricao (or the first control) and moves back elsewhere;
    // otherwise it cancels from any control.
    bool bEscVoltaForaDaCaixa = false;
};

// The guide picker every methodology shows on a worksheet cell: one or two lists of a study's
// guide banks beside an editable copy of the cell's text; each double-click, and Enter on the
// entry the arrows chose, inserts an entry into the text, "&Inserir" returns it, "&Cancelar" and
// Esc leave the caller's text alone. The methodology fills the lists and says what follows an
// inserted entry.
class SeletorGuias : public QDialog {
    Q_OBJECT
public:
    using Teclas = TeclasSeletor;

    // iQuadros: 1 or 2 lists (fraGuia1/panGuia1/lvwGuia1, fraGuia2 …).
    SeletorGuias(const QString& sNomeForm, const QString& sTitulo, int iQuadros,
                 QWidget* parent = nullptr, Teclas teclas = {});

    // In: the cell's text; out, after Inserir: the edited text. Cancelar leaves it alone.
    QString psTexto;
    // True when the picker was closed with Inserir.
    bool pbEfetuouOperacao = false;

    QLabel* imgGuias;
    QFrame* fraGuia1;
    QFrame* fraGuia2 = nullptr;
    QLabel* panGuia1;
    QLabel* panGuia2 = nullptr;
    QTreeWidget* lvwGuia1;
    QTreeWidget* lvwGuia2 = nullptr;
    QPlainTextEdit* txtDescricao;
    QPushButton* cmdRetorna;
    QPushButton* cmdFechar;

protected:
    // Shows the picker modally: the edited text, nothing when it was cancelled.
    static std::optional<QString> Resultado(SeletorGuias& form);
    // Sets the captions and the lists when the picker is first shown; txtDescricao already
    // holds psTexto.
    virtual void PreparaGuias() = 0;
    virtual void CarregaGuias() = 0;
    // What follows an entry of the list, in the box's line feeds.
    virtual QString Sufixo(const QTreeWidget& lista) const = 0;
    void showEvent(QShowEvent* event) override;

    // Fills a list with the entries of a study bank in text order; empty without an open study.
    static void PreencheLista(QTreeWidget& lista, const QString& sChaveGuia);
    // A list of the picker: a double click on an entry, and Enter on the one the arrows chose,
    // put it into the text.
    void ListaDoSeletor(QTreeWidget& lista);
    // A double-click on a list: its selected entry goes into the text.
    void lvwGuia_DblClick(QTreeWidget& lista);

private:
    void cmdRetorna_Click();

    bool carregado_ = false;
};
