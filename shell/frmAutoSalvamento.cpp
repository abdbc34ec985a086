/*
 * Lets the user turn auto-save on or off and choose its minutes, then carries the choice to the
 * menu item, the timer and the study's settings. Executa copies the menu's check mark into the
 * dialog, showEvent fills the widgets from it, and Ok validates the box and leaves the answer in
 * pbAutoSalvamento and piMinutos. Aplica does the rest and touches no widget of the dialog, so it
 * also works without one.
 */
#include "shell/frmAutoSalvamento.h"

#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "shell/JanelaPequena.h"
#include "shell/cls_Zuv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

frmAutoSalvamento::frmAutoSalvamento(QWidget* parent) : QDialog(parent) {
    JanelaPequena::Configura(*this, "frmAutoSalvamento", QStringLiteral("Auto-Salvamento"));

    chkAutoSalvamento = new QCheckBox(QStringLiteral("Salvar Automaticamante a cada"), this);
    chkAutoSalvamento->setObjectName(QStringLiteral("chkAutoSalvamento"));
    // Uses clicked because it comes only from the user: setChecked in showEvent must not run the
    // handler, which clears the minutes.
    connect(chkAutoSalvamento, &QCheckBox::clicked, this,
            &frmAutoSalvamento::chkAutoSalvamento_Click);
    txtMinutos = new QLineEdit(this);
    txtMinutos->setObjectName(QStringLiteral("txtMinutos"));
    txtMinutos->setMaxLength(2);
    txtMinutos->setFixedWidth(40);
    auto* minutos = new QLabel(QStringLiteral("Minutos"), this);

    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    connect(cmdOK, &QPushButton::clicked, this, &frmAutoSalvamento::cmdOK_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* linha = new QHBoxLayout;
    linha->addWidget(chkAutoSalvamento);
    linha->addWidget(txtMinutos);
    linha->addWidget(minutos);
    linha->addStretch(1);
    auto* botoes = JanelaPequena::LinhaBotoes({cmdOK, cmdCancelar});
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(linha);
    raiz->addLayout(botoes);
    FiltroEnterEsc::Instalar(*this);
}

// "7", "07" and " 7 " all give 7, while "", "0", "-5" and "100" give nothing.
std::optional<int> frmAutoSalvamento::MinutosValidos(const QString& sTexto) {
    const QString t = sTexto.trimmed();
    if (t.isEmpty() || t.size() > 2)
        return std::nullopt;
    // Checked by hand because toInt would also take a sign, as in "+5".
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const int minutos = t.toInt();
    // Two digits cannot pass 99, so in practice this turns away "0" and "00"; zero is what Aplica
    // stores for auto-save being off.
    if (minutos < 1 || minutos > 99)
        return std::nullopt;
    return minutos;
}

// The minutes come from the open study, and the box stays empty when auto-save is off or no study
// is open.
void frmAutoSalvamento::showEvent(QShowEvent* event) {
    chkAutoSalvamento->setChecked(pbAutoSalvamento);
    txtMinutos->setText(pbAutoSalvamento && gZuv ? gZuv->MinutosAutoSalvamento() : QString());
    txtMinutos->setEnabled(pbAutoSalvamento);
    JanelaPequena::Centraliza(*this, true);
    QDialog::showEvent(event);
}

void frmAutoSalvamento::chkAutoSalvamento_Click() {
    if (!chkAutoSalvamento->isChecked())
        txtMinutos->clear();
    txtMinutos->setEnabled(chkAutoSalvamento->isChecked());
}

void frmAutoSalvamento::cmdOK_Click() {
    // With auto-save off the minutes are not looked at, so the box can never block this Ok.
    if (!chkAutoSalvamento->isChecked()) {
        pbAutoSalvamento = false;
        accept();
        return;
    }
    const std::optional<int> minutos = MinutosValidos(txtMinutos->text());
    if (!minutos) {
        zk::ui::MsgBox(QStringLiteral("Informe corretamente os minutos."), zk::ui::vbInformation,
                       QString::fromUtf8(zk::ui::kAppTitle));
        txtMinutos->setFocus();
        return;
    }
    pbAutoSalvamento = true;
    piMinutos = *minutos;
    accept();
}

// A null menu item counts as auto-save off.
void frmAutoSalvamento::Executa(QAction* mnuAutoSalvamento, QTimer* Timer1) {
    frmAutoSalvamento dlg(QApplication::activeWindow());
    dlg.pbAutoSalvamento = mnuAutoSalvamento && mnuAutoSalvamento->isChecked();
    if (zk::ui::ShowModal(dlg) != QDialog::Accepted)
        return;
    Aplica(dlg.pbAutoSalvamento, dlg.piMinutos, mnuAutoSalvamento, Timer1);
}

void frmAutoSalvamento::Aplica(bool bAutoSalvamento, int iMinutos, QAction* mnuAutoSalvamento,
                               QTimer* Timer1) {
    if (mnuAutoSalvamento)
        mnuAutoSalvamento->setChecked(bAutoSalvamento);
    if (bAutoSalvamento) {
        if (Timer1) {
            // The interval is one minute whatever iMinutos is: for 15 the timer still ticks every
            // 60000 ms and only the setting becomes "15".
            Timer1->setInterval(60000);
            Timer1->start();
        }
        if (gZuv)
            gZuv->SetMinutosAutoSalvamento(QString::number(iMinutos));
    } else {
        if (Timer1) {
            // Stopped before the interval changes, because an active QTimer set to 0 would fire on
            // each pass of the event loop.
            Timer1->stop();
            Timer1->setInterval(0);
        }
        if (gZuv)
            gZuv->SetMinutosAutoSalvamento(QStringLiteral("0"));
    }
}
