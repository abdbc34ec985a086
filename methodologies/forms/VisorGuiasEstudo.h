#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Guias Presentes no Estudo": the entries of one guide bank of the open study, read only; a
// click shows an entry's whole text below the list. Each methodology says which bank
// peTipoGuia names.
class VisorGuiasEstudo : public QDialog {
    Q_OBJECT
public:
    // bEscFecha: Ok is the window's cancel button, so Esc closes it too; without it Esc does
    // nothing.
    explicit VisorGuiasEstudo(const QString& sNomeForm, QWidget* parent = nullptr,
                              bool bEscFecha = true);

    // Which bank; its meaning is the methodology's.
    int peTipoGuia = 0;
    // The menu caption of that bank; kept, not shown.
    QString psTitulo;

    // Fills lvwGuia with the bank's entries in text order.
    virtual void CarregaPalavras();

    QTreeWidget* lvwGuia;
    QLabel* panDesc;
    QPushButton* cmdOK;

protected:
    // The open study's key of the bank of peTipoGuia; empty when it has none.
    virtual QString ChaveGuia() const = 0;
    // What the panel under the list shows for a clicked entry: its text.
    virtual QString TextoPainel(const QTreeWidgetItem& item) const;
    void showEvent(QShowEvent* event) override;

private:
    bool carregado_ = false;
};
