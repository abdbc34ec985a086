/*
 * Runs the print configuration dialog: it lists the study's sections, opens the editor that fits a
 * section's type, and starts printing and export. Each row of lvwSecoes carries its section's key
 * and type. The arrows change only the list, and SalvaSequenciaImpressao stores that order before
 * a print, an export or the saving of a model. While a report runs, m_bGerando keeps a second run
 * out and turns closing into a request, which Imprimir carries out once the run has ended.
 * Editores, Exportacao and EscolheModelo return references to static objects, so what they hold
 * can be replaced.
 */
#include "reports/config/forms/frmPrint.h"

#include "data/CStr.h"
#include "data/cls_Database.h"
#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "data/forms/mod_GenericForms.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/PrintVocabulary.h"
#include "reports/config/cls_Print.h"
#include "reports/config/cls_PrintSecoes.h"
#include "reports/config/forms/frmPrintConfigure.h"
#include "reports/config/forms/frmPrintConfigureAnexoAdd.h"
#include "reports/config/forms/frmPrintConfigureAnexos.h"
#include "reports/config/forms/frmPrintConfigureCabecalho.h"
#include "reports/config/forms/frmPrintConfigureCapa.h"
#include "reports/config/forms/frmPrintConfigureFolhaRosto.h"
#include "reports/config/forms/frmPrintConfigureIndice.h"
#include "reports/config/forms/frmPrintConfigureItem.h"
#include "reports/config/forms/frmPrintConfigureMargem.h"
#include "reports/config/forms/frmPrintConfigureNovaSecao.h"
#include "reports/config/forms/frmPrintConfigureResultados.h"
#include "reports/config/forms/frmPrintConfigureSumario.h"
#include "reports/config/forms/frmPrintExport.h"
#include "reports/config/forms/frmPrintInformaTemplate.h"
#include "shell/JanelasExternas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

namespace {

using zk::ui::MsgBox;

// Both values sit in column 0 of a row. The key identifies the section in the database, and the
// type decides the row's colour and the check on the first section.
constexpr int kChaveSecao = Qt::UserRole;
constexpr int kTipoSecao = Qt::UserRole + 1;

int Aviso(const char* texto, int estilo = zk::ui::vbInformation) {
    return MsgBox(QString::fromUtf8(texto), estilo, QString::fromLatin1(zk::ui::kAppTitle));
}

// Wraps an editor class as an entry for Editores. The class needs a constructor taking the parent
// and a public psPkeySecao, which is set before the form is shown. The result is false, so the
// section list is not reloaded afterwards.
template <class Editor> frmPrint::AbreEditor Editor_() {
    return [](QWidget* pai, const QString& sPkeySecao) {
        Editor frm(pai);
        frm.psPkeySecao = sPkeySecao;
        zk::ui::ShowModal(frm);
        return false;
    };
}

// What a preview lets through: "Fechar", by the mouse or by Space or Enter while it has the keys
// (the only button left to press, Enter presses it), and Esc or the window's close button, which
// close the dialog as "Fechar" does.
zk::ui::EntradaPermitida SoFechar(const QPushButton* fechar) {
    return [fechar](const QObject* alvo, const QEvent* e) {
        const QWidget* dialogo = fechar->window();
        // Input is judged as it reaches the dialog's native window, before Qt hands it to a
        // widget. The target button must therefore be worked out from the mouse position or the
        // focus, and events for any other object are refused.
        if (alvo != static_cast<const QObject*>(dialogo->windowHandle()))
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const QPointF pos = static_cast<const QMouseEvent*>(e)->position();
            // The position is relative to the dialog, so it is mapped into the button before being
            // compared with the button's rectangle.
            return fechar->isEnabled() &&
                   fechar->rect().contains(fechar->mapFrom(dialogo, pos.toPoint()));
        }
        case QEvent::KeyPress:
        // Releases follow the same rule as presses, since a button clicked by Space needs both.
        case QEvent::KeyRelease:
            switch (static_cast<const QKeyEvent*>(e)->key()) {
            case Qt::Key_Escape:
                return true;
            case Qt::Key_Space:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return fechar->isEnabled() && dialogo->focusWidget() == fechar;
            default:
                return false;
            }
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    };
}

} // namespace

// An editor returns true when the section list must be loaded again. EditarSecao looks a type up
// in lower case, so a section type's key must be written that way here. "NOVO" in capitals can't
// match a stored type and is found only by the command for a new section.
QHash<QString, frmPrint::AbreEditor>& frmPrint::Editores() {
    static QHash<QString, AbreEditor> editores = {
        {QString::fromLatin1(PrintVocabulary::kSecaoCapa), Editor_<frmPrintConfigureCapa>()},
        {QString::fromLatin1(PrintVocabulary::kSecaoSumario), Editor_<frmPrintConfigureSumario>()},
        {QString::fromLatin1(PrintVocabulary::kSecaoIndice), Editor_<frmPrintConfigureIndice>()},
        {QString::fromLatin1(PrintVocabulary::kSecaoPlanilhas), Editor_<frmPrintConfigureItem>()},
        {QString::fromLatin1(PrintVocabulary::kSecaoResultados),
         Editor_<frmPrintConfigureResultados>()},
        {QString::fromLatin1(PrintVocabulary::kSecaoAnexos), Editor_<frmPrintConfigureAnexos>()},
        {QString::fromLatin1(PrintVocabulary::kSecaoFolhaRosto),
         Editor_<frmPrintConfigureFolhaRosto>()},
        {QString::fromLatin1(PrintVocabulary::kSecaoPersonalizada),
         [](QWidget* pai, const QString& sPkeySecao) {
             frmPrintConfigureAnexoAdd frm(pai);
             frm.pTipo = 1;
             frm.psPkey = sPkeySecao;
             zk::ui::ShowModal(frm);
             // A cancelled form returns false and leaves the list as it is.
             return frm.pbEfetuouOperacao;
         }},
        {QStringLiteral("NOVO"),
         [](QWidget* pai, const QString&) {
             frmPrintConfigureNovaSecao frm(pai);
             zk::ui::ShowModal(frm);
             return frm.pbEfetuouOperacao;
         }},
    };
    return editores;
}

std::function<bool(frmPrint&)>& frmPrint::Exportacao() {
    // The dialog is passed twice, as the parent window and as the object the export form works
    // with.
    static std::function<bool(frmPrint&)> exportacao = [](frmPrint& pai) {
        frmPrintExport frm(pai, &pai);
        zk::ui::ShowModal(frm);
        return frm.pbEfetuouOperacao;
    };
    return exportacao;
}

// Builds the widgets, connects them, and only then loads the data, so the revision handler already
// runs while the combo is being filled.
frmPrint::frmPrint(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Configuração de Impressão"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Comes to 557 by 345 pixels, the least that the fixed size set at the end of the constructor
    // can be.
    setMinimumSize(8355 / 15, 5175 / 15);

    auto* raiz = new QVBoxLayout(this);
    auto* linhaRevisao = new QHBoxLayout;
    auto* SSPanel7 = new QLabel(QStringLiteral("Revisão"), this);
    SSPanel7->setFrameShape(QFrame::Panel);
    SSPanel7->setFrameShadow(QFrame::Raised);
    cboRevisao = new QComboBox(this);
    cboRevisao->setObjectName(QStringLiteral("cboRevisao"));
    lblAlertaRevisao = new QLabel(this);
    lblAlertaRevisao->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    linhaRevisao->addWidget(SSPanel7);
    linhaRevisao->addWidget(cboRevisao, 1);
    linhaRevisao->addWidget(lblAlertaRevisao, 1);
    raiz->addLayout(linhaRevisao);
    chkImprimeControleRevisao = new QCheckBox(QStringLiteral("Imprimir Controle de Revisão"), this);
    chkImprimeControleRevisao->setStyleSheet(QStringLiteral("color: #0000C0;"));
    raiz->addWidget(chkImprimeControleRevisao);

    tbrAlunos = new QToolBar(this);
    tbrAlunos->setToolButtonStyle(Qt::ToolButtonTextOnly);
    acModelos = tbrAlunos->addAction(QStringLiteral("Modelos"));
    auto* menu = new QMenu(this);
    QAction* carregar = menu->addAction(QStringLiteral("Carregar um modelo de impressão"));
    menu->addSeparator();
    QAction* salvar = menu->addAction(
        QStringLiteral("Salvar as configurações atuais como um modelo de impressão"));
    acModelos->setMenu(menu);
    // InstantPopup opens the menu on a plain click; acModelos has no handler of its own. The cast
    // guards against a toolbar widget that is not a tool button.
    if (auto* botao = qobject_cast<QToolButton*>(tbrAlunos->widgetForAction(acModelos)))
        botao->setPopupMode(QToolButton::InstantPopup);
    acNovo = tbrAlunos->addAction(QStringLiteral("Nova Seção"));
    acEditar = tbrAlunos->addAction(QStringLiteral("Editar Seção"));
    acExcluir = tbrAlunos->addAction(QStringLiteral("Excluir Seção"));
    acMargens = tbrAlunos->addAction(QStringLiteral("Margens"));
    acCabecalho = tbrAlunos->addAction(QStringLiteral("Cabeçalhos e Rodapés"));
    mod_Generic::BotoesNoTab(*tbrAlunos);
    raiz->addWidget(tbrAlunos);

    auto* meio = new QHBoxLayout;
    lvwSecoes = new QTreeWidget(this);
    lvwSecoes->setObjectName(QStringLiteral("lvwSecoes"));
    lvwSecoes->setHeaderLabels({QStringLiteral("Seções")});
    lvwSecoes->setRootIsDecorated(false);
    meio->addWidget(lvwSecoes, 1);
    auto* setas = new QVBoxLayout;
    cmdUP = new QPushButton(QStringLiteral("▲"), this);
    cmdDOWN = new QPushButton(QStringLiteral("▼"), this);
    setas->addStretch();
    setas->addWidget(cmdUP);
    setas->addWidget(cmdDOWN);
    setas->addStretch();
    meio->addLayout(setas);
    raiz->addLayout(meio, 1);

    fraImpressao = new QFrame(this);
    auto* progresso = new QVBoxLayout(fraImpressao);
    progresso->setContentsMargins(0, 0, 0, 0);
    panSecao = new QLabel(fraImpressao);
    panSecao->setFrameShape(QFrame::Panel);
    panSecao->setFrameShadow(QFrame::Sunken);
    pgbImpressaoSecao = new QProgressBar(fraImpressao);
    pgbImpressaoSecao->setTextVisible(false);
    progresso->addWidget(panSecao);
    progresso->addWidget(pgbImpressaoSecao);
    fraImpressao->hide();
    raiz->addWidget(fraImpressao);

    auto* botoes = new QHBoxLayout;
    cmdImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    Command2 = new QPushButton(QStringLiteral("Exportar"), this);
    cmdCancela = new QPushButton(QStringLiteral("Fechar"), this);
    botoes->addStretch();
    botoes->addWidget(cmdImprimir);
    botoes->addWidget(Command2);
    botoes->addWidget(cmdCancela);
    raiz->addLayout(botoes);

    FiltroEnterEsc::Instalar(*this);
    connect(cboRevisao, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The last entry is the current revision and all before it are superseded. With three
        // entries, index 1 shows the alert and index 2 clears it. An emptied combo gives -1
        // against -1 and shows nothing.
        lblAlertaRevisao->setText(i < cboRevisao->count() - 1 ? QStringLiteral("<Revisão Superada>")
                                                              : QString());
    });
    connect(lvwSecoes, &QTreeWidget::itemDoubleClicked, this, [this] { EditarSecao(); });
    FiltroEscolhaLista::Instalar(*lvwSecoes)->AoEnter([this] { EditarSecao(); });
    connect(cmdUP, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(cmdDOWN, &QPushButton::clicked, this, [this] { Move(1); });
    connect(acEditar, &QAction::triggered, this, [this] { EditarSecao(); });
    connect(acExcluir, &QAction::triggered, this, [this] { Excluir(); });
    connect(acNovo, &QAction::triggered, this, [this] {
        const auto novo = Editores().constFind(QStringLiteral("NOVO"));
        // There is no section yet, so the editor gets an empty key.
        if (novo != Editores().constEnd() && (*novo)(this, QString()))
            CarregaSecoes();
    });
    connect(acMargens, &QAction::triggered, this, [this] {
        frmPrintConfigureMargem frm(this);
        zk::ui::ShowModal(frm);
    });
    connect(acCabecalho, &QAction::triggered, this, [this] {
        frmPrintConfigureCabecalho frm(this);
        zk::ui::ShowModal(frm);
    });
    connect(carregar, &QAction::triggered, this, [this] {
        // The chooser can be replaced by an empty function, and calling one would throw.
        if (!EscolheModelo())
            return;
        // false turns off the chooser's button for a new model, since only an existing one can be
        // loaded. Revisions and sections are read again only if the model was applied.
        if (const auto escolhido = EscolheModelo()(false);
            escolhido && cls_Print().AplicarTemplate(escolhido->chave)) {
            CarregaRevisao();
            CarregaSecoes();
        }
    });
    connect(salvar, &QAction::triggered, this, [this] {
        if (!EscolheModelo())
            return;
        // SalvarConfigTemplate receives just the model's key and description, so the order on
        // screen has to be stored first. If that fails, no model is saved.
        if (const auto escolhido = EscolheModelo()(true); escolhido && SalvaSequenciaImpressao())
            cls_Print().SalvarConfigTemplate(escolhido->chave, escolhido->descricaoNova);
    });
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Exportar(); });
    connect(cmdCancela, &QPushButton::clicked, this, [this] { reject(); });

    // Only a warning: the dialog still opens, so that a model can be loaded or sections created
    // from it.
    if (!cls_PrintSecoes::TemConfiguracao())
        Aviso("Atenção, não existem configurações de impressão para este estudo. Carregue um "
              "modelo definido ou crie um novo modelo");
    CarregaRevisao();
    CarregaSecoes();
    // Wide enough for every toolbar command with its text.
    setFixedSize(qMax(minimumWidth(), sizeHint().width()),
                 qMax(minimumHeight(), sizeHint().height()));
}

// Defined here, where frmPrintConfigure is a complete type, as the unique_ptr in preview needs in
// order to delete it.
frmPrint::~frmPrint() = default;

std::function<std::optional<frmPrint::ModeloEscolhido>(bool)>& frmPrint::EscolheModelo() {
    static std::function<std::optional<ModeloEscolhido>(bool)> escolhe =
        [](bool bNovo) -> std::optional<ModeloEscolhido> {
        // This function belongs to no dialog instance, so the active window serves as the parent.
        frmPrintInformaTemplate frm(QApplication::activeWindow());
        frm.cmdNovo->setEnabled(bNovo);
        zk::ui::ShowModal(frm);
        // A cancelled choice comes back as nullopt, which both callers take as nothing to do.
        if (!frm.pbEfetuouOperacao)
            return std::nullopt;
        return ModeloEscolhido{frm.psPkeyTemplate, frm.psDescricaoNova};
    };
    return escolhe;
}

void frmPrint::CarregaRevisao() {
    cboRevisao->clear();
    for (const auto& r : cls_PrintSecoes::Revisoes())
        cboRevisao->addItem(r.texto, r.chave);
    // Selects the newest position, the last one. With no revisions this is -1, nothing is
    // selected, and RevisaoSelecionada returns an empty string.
    cboRevisao->setCurrentIndex(cboRevisao->count() - 1);
}

void frmPrint::CarregaSecoes() {
    lvwSecoes->clear();
    for (const auto& s : cls_PrintSecoes::Secoes()) {
        auto* item = new QTreeWidgetItem(lvwSecoes, {s.titulo});
        item->setData(0, kChaveSecao, s.chave);
        item->setData(0, kTipoSecao, s.tipo);
        // Custom sections are shown in blue; the comparison ignores case, as the other checks on a
        // row's type do.
        if (s.tipo.compare(QLatin1String(PrintVocabulary::kSecaoPersonalizada),
                           Qt::CaseInsensitive) == 0)
            item->setForeground(0, QColor(0, 0, 255));
    }
}

bool frmPrint::SalvaSequenciaImpressao() {
    zk::ui::Hourglass ampulheta;
    QStringList chaves;
    // The order to store is simply the order of the rows, from top to bottom.
    for (int i = 0; i < lvwSecoes->topLevelItemCount(); ++i)
        chaves << lvwSecoes->topLevelItem(i)->data(0, kChaveSecao).toString();
    return cls_PrintSecoes::SalvaSequenciaImpressao(chaves);
}

void frmPrint::EditarSecao() {
    QTreeWidgetItem* item = lvwSecoes->currentItem();
    cls_Database* db = PrintDatabases::Estudo();
    if (!item || !db)
        return;
    const QString chave = item->data(0, kChaveSecao).toString();
    // The type as stored, not as listed.
    const QString tipo =
        CStr(PrintDatabases::PrimeiroValor(*db,
                                           QStringLiteral("select prin_tipo_fkey from print where "
                                                          "prin_pkey = ?"),
                                           {chave}))
            .toLower();
    // The type was lowered to match the table's keys. A type without an entry, or a section whose
    // row is gone, opens no editor.
    const auto editor = Editores().constFind(tipo);
    if (editor == Editores().constEnd())
        return;
    if ((*editor)(this, chave))
        CarregaSecoes();
}

// Moves the row in the list only; nothing is written until SalvaSequenciaImpressao runs.
void frmPrint::Move(int iDirecao) {
    mod_Generic::MoveItemSelecionado(*lvwSecoes, iDirecao);
}

void frmPrint::Excluir() {
    QTreeWidgetItem* item = lvwSecoes->currentItem();
    if (!item)
        return;
    // Removing one section can take several keys with it, so the list of keys is kept for both the
    // database and the rows below.
    const QStringList chaves =
        cls_PrintSecoes::ChavesExcluidas(item->data(0, kChaveSecao).toString());
    if (Aviso("Deseja Remover esta seção ?", zk::ui::vbQuestion | zk::ui::vbYesNo) != zk::ui::vbYes)
        return;
    // The rows go only after the database has accepted the removal, so a failure leaves the list
    // unchanged.
    if (!cls_PrintSecoes::ExcluiSecao(chaves))
        return;
    // Runs from the bottom because taking a row shifts those after it: with rows 1 and 2 to
    // remove, going down the list would take 1 and then skip the old 2, now at 1. takeTopLevelItem
    // gives up ownership, hence the delete.
    for (int i = lvwSecoes->topLevelItemCount() - 1; i >= 0; --i)
        if (chaves.contains(lvwSecoes->topLevelItem(i)->data(0, kChaveSecao).toString(),
                            Qt::CaseInsensitive))
            delete lvwSecoes->takeTopLevelItem(i);
}

QString frmPrint::RevisaoSelecionada() const {
    return cboRevisao->currentData().toString();
}

// cmdCancela is left out on purpose of the disabled widgets: it is the way to stop a run.
void frmPrint::Ocupado(bool bOcupado) {
    m_bGerando = bOcupado;
    for (QWidget* w :
         std::initializer_list<QWidget*>{cboRevisao, chkImprimeControleRevisao, lvwSecoes, cmdUP,
                                         cmdDOWN, tbrAlunos, cmdImprimir, Command2})
        w->setEnabled(!bOcupado);
}

bool frmPrint::ControleRevisaoExportado() const {
    return chkImprimeControleRevisao->isChecked();
}

int frmPrint::SecoesListadas() const {
    return lvwSecoes->topLevelItemCount();
}

void frmPrint::MostraProgresso(int iMaximo) {
    panSecao->setText(QString());
    fraImpressao->show();
    pgbImpressaoSecao->setMaximum(iMaximo);
    pgbImpressaoSecao->setValue(0);
}

void frmPrint::EscondeProgresso() {
    fraImpressao->hide();
}

void frmPrint::ExibeProgresso(const QString& sSecao) {
    // Events are processed before the step, so that a waiting "Fechar" is taken, and again after
    // it, so that the new text and bar are painted while the run holds the thread.
    zk::ui::DoEvents();
    panSecao->setText(QStringLiteral("Gerando Seção.....") + sSecao);
    pgbImpressaoSecao->setValue(pgbImpressaoSecao->value() + 1);
    zk::ui::DoEvents();
}

// Checks the list and the revision, stores the order, runs the report into a hidden preview, and
// shows that preview only if the run was completed and not cancelled.
void frmPrint::Imprimir() {
    if (m_bGerando)
        return;
    // reject sets this flag, and a value left from before would make this run's result be thrown
    // away.
    CancelaImpressao = false;
    const int n = lvwSecoes->topLevelItemCount();
    if (n == 0) {
        Aviso("O Estudo não possui nenhuma seção a ser impressa.");
        return;
    }
    // Takes the progress display down; each early return below goes through it once the frame has
    // been shown.
    const auto fim = [this] {
        fraImpressao->hide();
        pgbImpressaoSecao->setValue(0);
    };
    fraImpressao->show();
    pgbImpressaoSecao->setMaximum(n + 2);
    pgbImpressaoSecao->setValue(0);
    // Row 0 exists here, because an empty list has already returned.
    if (lvwSecoes->topLevelItem(0)
            ->data(0, kTipoSecao)
            .toString()
            .compare(QLatin1String(PrintVocabulary::kSecaoIndice), Qt::CaseInsensitive) == 0) {
        Aviso("Não é possível imprimir o 'Índice' como primeira seção.");
        return fim();
    }
    // The question is asked only when an earlier revision is selected; any answer but yes ends the
    // run before anything is stored.
    if (cboRevisao->currentIndex() < cboRevisao->count() - 1 &&
        Aviso("Atenção,\nSerá impressa uma revisão superada. Deseja continuar ? ",
              zk::ui::vbInformation | zk::ui::vbYesNo) != zk::ui::vbYes)
        return fim();
    // No run after an order that was not stored.
    if (!SalvaSequenciaImpressao())
        return fim();
    mod_Print::ExecucaoRelatorio execucao;
    execucao.sRevisao = RevisaoSelecionada();
    execucao.bControleRevisao = chkImprimeControleRevisao->isChecked();
    preview = std::make_unique<frmPrintConfigure>(this);
    bool bConcluido = false;
    mod_Print::RegistroIndice registro;
    QString sErro;
    {
        // "Fechar" stops the preview, pressed between two sections; nothing else gets through.
        zk::ui::TrabalhoLongo trabalho(SoFechar(cmdCancela));
        Ocupado(true);
        // Exceptions are caught inside the block so that Ocupado(false) is reached after a failure
        // too. Otherwise m_bGerando would stay set, the widgets would stay disabled and reject
        // would no longer close the dialog.
        try {
            bConcluido = mod_Print::Imprime(execucao, *preview->vp, this, &registro);
        } catch (const std::exception& erro) {
            sErro = QString::fromStdString(erro.what());
        }
    }
    // Not before the run's end has taken what waits: "Fechar" is still the only button, which
    // Enter presses.
    Ocupado(false);
    if (!sErro.isNull()) {
        // The preview and the progress frame are gone before the message appears.
        preview.reset();
        fim();
        MsgBox(sErro, zk::ui::vbCritical, QString::fromLatin1(zk::ui::kAppTitle));
        return;
    }
    if (m_bFechar) {
        // Closed while the report ran: the run stopped, the dialog goes.
        preview.reset();
        // Calls the base class directly: this class's reject has already run during the report and
        // only left the request in m_bFechar.
        QDialog::reject();
        return;
    }
    if (bConcluido && !CancelaImpressao) {
        // Attachments that could not be read are reported before the preview opens, and only for a
        // run whose result is shown.
        AvisaAnexosIlegiveis(registro.anexosIlegiveis);
        zk::ui::ShowModal(*preview);
    }
    preview.reset();
    fim();
}

void frmPrint::Exportar() {
    if (m_bGerando)
        return;
    CancelaImpressao = false;
    if (lvwSecoes->topLevelItemCount() == 0) {
        Aviso("O Estudo não possui nenhuma seção a ser impressa.");
        return;
    }
    // Here the order is stored before the first section is checked, so an export refused for its
    // index still leaves the new order written.
    if (!SalvaSequenciaImpressao())
        return;
    if (lvwSecoes->topLevelItem(0)
            ->data(0, kTipoSecao)
            .toString()
            .compare(QLatin1String(PrintVocabulary::kSecaoIndice), Qt::CaseInsensitive) == 0) {
        Aviso("Não é possível exportar o 'Índice' como primeira seção.");
        return;
    }
    if (!Exportacao())
        return;
    const bool bFeito = Exportacao()(*this);
    // Cancelling takes precedence over the returned result. An export that was neither cancelled
    // nor carried out ends without a message.
    if (CancelaImpressao) {
        Aviso("Exportação cancelada.");
    } else if (bFeito) {
        fraImpressao->hide();
        Aviso("Exportação realizada com sucesso.");
    }
}

// Imprimir is still using this dialog while a report runs, so closing is only noted then:
// CancelaImpressao tells of the cancellation and m_bFechar asks for the dialog to close
// afterwards.
void frmPrint::reject() {
    CancelaImpressao = true;
    if (m_bGerando) {
        m_bFechar = true;
        return;
    }
    QDialog::reject();
}

void frmPrint::closeEvent(QCloseEvent* event) {
    // The event is ignored so that Qt does not hide the window by itself; reject alone decides
    // whether the dialog closes now or after the run.
    event->ignore();
    reject();
}

// Registers the opener that the shell calls through Janelas(). A new dialog is built at each call,
// so revisions and sections are read afresh.
void InstalaImpressao() {
    Janelas().Impressao = [] {
        frmPrint frm(QApplication::activeWindow());
        zk::ui::ShowModal(frm);
    };
}
