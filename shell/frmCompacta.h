#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedLayout;

// Compacts the models database and the six methodology model files, one after another.
class frmCompacta : public QDialog {
    Q_OBJECT
public:
    explicit frmCompacta(QWidget* parent = nullptr);

    struct Passo {
        const char* nome; // shown while the step runs
        const char* arquivo;
    };
    // The seven steps, in order.
    static const Passo* Passos();
    static constexpr int kPassos = 7;

    // The names of the steps whose file was not compacted in the last run.
    QStringList Falhas() const { return falhas_; }

    QLabel* lblProgress;
    QProgressBar* pgbCompact;
    QPushButton* cmdCompacta;
    QPushButton* cmdFechar;

public slots:
    // Not while a run is in progress: the configuration object is away until it ends.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdCompacta_Click();
    // Shows texto in the progress label, the window grown, within the screen, to show all of it.
    void MostraProgresso(const QString& texto);
    // The labels wrap at the window's fixed width: it is kept tall enough for their lines.
    void AjustaAltura();

    QStackedLayout* lugarBotao_;
    bool executando_ = false;
    QStringList falhas_;
};
