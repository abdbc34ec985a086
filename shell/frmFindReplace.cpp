/*
 * Finds or replaces text in the grid of the form set in frm, with one dialog holding a page for
 * each mode. Prepara runs at every show: it picks the page by pSearch and fills it from a
 * remembered state that all instances share and that the widgets' signals keep up to date. The
 * click handlers get the grid from frm and a starting cell from BuscaGrade. A successful find
 * closes the dialog and hands the focus to the sheet, while replace leaves the dialog open.
 */
#include "shell/frmFindReplace.h"

#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "gridcontrol/Celvix.h"
#include "platform/ui/MsgBox.h"
#include "shell/BuscaGrade.h"
#include "shell/EscritaPlanilha.h"
#include "shell/JanelaEmVista.h"
#include "shell/JanelaPequena.h"
#include "shell/PlanilhaEditavel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One set of values serves both pages, so a text typed for a search is offered again when
// replacing. Until the user chooses otherwise, searches start from the current point and ignore
// case.
struct Lembrado {
    QString textFind;
    QString textReplace;
    bool findFromHere = true;
    bool matchCase = false;
};

// The static is built at the first call and lives until the program ends, so it outlasts each
// dialog. It is returned by reference, which lets the setters change it in place.
Lembrado& Estado() {
    static Lembrado estado;
    return estado;
}

void NenhumaOcorrencia() {
    zk::ui::MsgBox(QStringLiteral("Nenhuma ocorrência encontrada."), zk::ui::vbInformation,
                   QString::fromUtf8(zk::ui::kAppTitle));
}

} // namespace

QString frmFindReplace::TextFind() {
    return Estado().textFind;
}
// Being static, the setters work with no dialog at hand. They do not touch the widgets: a value
// set while the dialog is open appears at the next show.
void frmFindReplace::SetTextFind(const QString& value) {
    Estado().textFind = value;
}
QString frmFindReplace::TextReplace() {
    return Estado().textReplace;
}
void frmFindReplace::SetTextReplace(const QString& value) {
    Estado().textReplace = value;
}
bool frmFindReplace::OptionFindFromHere() {
    return Estado().findFromHere;
}
void frmFindReplace::SetOptionFindFromHere(bool value) {
    Estado().findFromHere = value;
}
bool frmFindReplace::OptionMatchCase() {
    return Estado().matchCase;
}
void frmFindReplace::SetOptionMatchCase(bool value) {
    Estado().matchCase = value;
}

frmFindReplace::frmFindReplace(QWidget* parent) : QDialog(parent) {
    JanelaPequena::Configura(*this, "frmFindReplace", QStringLiteral("Procurar"));

    tabPaginas = new QTabWidget(this);
    tabPaginas->setObjectName(QStringLiteral("tabPaginas"));
    // Only the page of the mode shows; its hidden tabs take no part in Tab either.
    tabPaginas->tabBar()->hide();
    tabPaginas->setFocusPolicy(Qt::NoFocus);

    const QString diferenciar = QStringLiteral("Diferenciar Maiúsculas de Minúsculas");
    const QString destePonto = QStringLiteral("Deste ponto em diante");
    const QString todoDoc = QStringLiteral("Em todo o Documento");

    // Find page.
    auto* localizar = new QWidget;
    txtSearch = new QLineEdit(localizar);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    // Radio buttons exclude each other within their parent widget. Each page parents its own pair,
    // so checking one here leaves the pair of the replace page alone.
    optPonto = new QRadioButton(destePonto, localizar);
    optPonto->setObjectName(QStringLiteral("optPonto"));
    optTodoDoc = new QRadioButton(todoDoc, localizar);
    optTodoDoc->setObjectName(QStringLiteral("optTodoDoc"));
    chkDiferenciar = new QCheckBox(diferenciar, localizar);
    chkDiferenciar->setObjectName(QStringLiteral("chkDiferenciar"));
    cmdLocalizar = new QPushButton(QStringLiteral("Localizar Próxima"), localizar);
    cmdLocalizar->setObjectName(QStringLiteral("cmdLocalizar"));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), localizar);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    {
        auto* g = new QGridLayout(localizar);
        g->addWidget(new QLabel(QStringLiteral("Procurar por:"), localizar), 0, 0);
        g->addWidget(txtSearch, 0, 1);
        g->addWidget(cmdLocalizar, 0, 2);
        g->addWidget(optPonto, 1, 1);
        g->addWidget(cmdCancelar, 1, 2);
        g->addWidget(optTodoDoc, 2, 1);
        g->addWidget(chkDiferenciar, 3, 1);
    }

    // Replace page.
    auto* substituir = new QWidget;
    txtTextoProcurar = new QLineEdit(substituir);
    txtTextoProcurar->setObjectName(QStringLiteral("txtTextoProcurar"));
    txtTextoSubstituir = new QLineEdit(substituir);
    txtTextoSubstituir->setObjectName(QStringLiteral("txtTextoSubstituir"));
    optPontoSubst = new QRadioButton(destePonto, substituir);
    optPontoSubst->setObjectName(QStringLiteral("optPontoSubst"));
    optTodoDocSubst = new QRadioButton(todoDoc, substituir);
    optTodoDocSubst->setObjectName(QStringLiteral("optTodoDocSubst"));
    chkDiferenciarSubstituir = new QCheckBox(diferenciar, substituir);
    chkDiferenciarSubstituir->setObjectName(QStringLiteral("chkDiferenciarSubstituir"));
    cmdSubstituir = new QPushButton(QStringLiteral("Substituir"), substituir);
    cmdSubstituir->setObjectName(QStringLiteral("cmdSubstituir"));
    cmdCancelaSubstituir = new QPushButton(QStringLiteral("Cancelar"), substituir);
    cmdCancelaSubstituir->setObjectName(QStringLiteral("cmdCancelaSubstituir"));
    {
        auto* g = new QGridLayout(substituir);
        g->addWidget(new QLabel(QStringLiteral("Procurar por:"), substituir), 0, 0);
        g->addWidget(txtTextoProcurar, 0, 1);
        g->addWidget(cmdSubstituir, 0, 2);
        g->addWidget(new QLabel(QStringLiteral("Substituir por:"), substituir), 1, 0);
        g->addWidget(txtTextoSubstituir, 1, 1);
        g->addWidget(cmdCancelaSubstituir, 1, 2);
        g->addWidget(optPontoSubst, 2, 1);
        g->addWidget(optTodoDocSubst, 3, 1);
        g->addWidget(chkDiferenciarSubstituir, 4, 1);
    }
    // The order of these two calls fixes the indexes Prepara relies on: 0 for find, 1 for replace.
    tabPaginas->addTab(localizar, QStringLiteral("Localizar"));
    tabPaginas->addTab(substituir, QStringLiteral("Substituir"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(tabPaginas);

    connect(cmdLocalizar, &QPushButton::clicked, this, &frmFindReplace::cmdLocalizar_Click);
    connect(cmdSubstituir, &QPushButton::clicked, this, &frmFindReplace::cmdSubstituir_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdCancelaSubstituir, &QPushButton::clicked, this, &QDialog::reject);

    // Both search boxes write the same remembered text. textChanged also fires when Prepara sets a
    // box from code, which then only stores the same value again.
    connect(txtSearch, &QLineEdit::textChanged, this, &frmFindReplace::SetTextFind);
    connect(txtTextoProcurar, &QLineEdit::textChanged, this, &frmFindReplace::SetTextFind);
    connect(txtTextoSubstituir, &QLineEdit::textChanged, this, &frmFindReplace::SetTextReplace);
    // clicked, unlike toggled, fires for the user's action alone, so the setChecked calls in
    // Prepara never write to the remembered choices.
    for (QCheckBox* chk : {chkDiferenciar, chkDiferenciarSubstituir})
        connect(chk, &QCheckBox::clicked, this, &frmFindReplace::SetOptionMatchCase);
    for (QRadioButton* opt : {optPonto, optPontoSubst})
        connect(opt, &QRadioButton::clicked, this, [] { SetOptionFindFromHere(true); });
    for (QRadioButton* opt : {optTodoDoc, optTodoDocSubst})
        connect(opt, &QRadioButton::clicked, this, [] { SetOptionFindFromHere(false); });
    // Kept because Prepara, which uses it without a null check, changes the default and cancel
    // buttons with the mode.
    filtro_ = FiltroEnterEsc::Instalar(*this);
}

// Upper case makes the comparisons independent of how the object name is written: "frmCadItens"
// gives "FRMCADITENS". With no form the result is empty and matches neither sheet.
QString frmFindReplace::NomeForm() const {
    return frm ? frm->objectName().toUpper() : QString();
}

void frmFindReplace::showEvent(QShowEvent* event) {
    Prepara();
    JanelaPequena::Centraliza(*this, false);
    QDialog::showEvent(event);
}

void frmFindReplace::Prepara() {
    // The open study is used only when no database was given, and its methodology then replaces
    // EstudoAtual too. A caller that passes a database must therefore set EstudoAtual itself.
    if (!BancoEstudo && gEstudo) {
        BancoEstudo = gEstudo->Database.get();
        EstudoAtual = gEstudo->EstudoAtual();
    }
    const bool substituir = pSearch == 2;
    setWindowTitle(substituir ? QStringLiteral("Substituir") : QStringLiteral("Procurar"));
    tabPaginas->setCurrentIndex(substituir ? 1 : 0);
    // Disabling a tab disables its page as well, so the fields of the other mode cannot take
    // input.
    tabPaginas->setTabEnabled(substituir ? 0 : 1, false);
    tabPaginas->setTabEnabled(substituir ? 1 : 0, true);
    // The mode's page has its own default and cancel buttons.
    filtro_->DefinePadrao(substituir ? cmdSubstituir : cmdLocalizar,
                          substituir ? cmdCancelaSubstituir : cmdCancelar);

    const QString nome = NomeForm();
    // On any other form, or with none, both action buttons stay disabled and only cancelling is
    // possible.
    const bool planilha = nome == u"FRMCADITENS" || nome == u"FRMRESULTADOS";
    cmdLocalizar->setEnabled(planilha);
    cmdSubstituir->setEnabled(planilha);

    QLineEdit* procurar = substituir ? txtTextoProcurar : txtSearch;
    QRadioButton* ponto = substituir ? optPontoSubst : optPonto;
    QRadioButton* todo = substituir ? optTodoDocSubst : optTodoDoc;
    QCheckBox* diferenciar = substituir ? chkDiferenciarSubstituir : chkDiferenciar;
    // A remembered search text brings the other choices back with it. After a find for "abc" in
    // the whole document, opening replace shows "abc" with optTodoDocSubst checked.
    if (!TextFind().isEmpty()) {
        procurar->setText(TextFind());
        txtTextoSubstituir->setText(TextReplace());
        ponto->setChecked(OptionFindFromHere());
        // Both calls are needed: Qt ignores setChecked(false) on the checked button of an
        // exclusive pair, so it is checking this one that unchecks the other.
        todo->setChecked(!OptionFindFromHere());
        diferenciar->setChecked(OptionMatchCase());
    } else {
        txtSearch->clear();
        txtTextoProcurar->clear();
        txtTextoSubstituir->clear();
        ponto->setChecked(true);
        diferenciar->setChecked(false);
    }
    procurar->setFocus();
    // With the old text selected, typing replaces it at once.
    procurar->selectAll();
}

void frmFindReplace::cmdLocalizar_Click() {
    CelvixLib::Celvix* grade = mod_Planilha::GradeDe(frm);
    // Trimming serves only to turn down a blank text. The search itself gets the text as typed, so
    // " a" is looked for with its space.
    if (!grade || txtSearch->text().trimmed().isEmpty())
        return;
    const BuscaGrade::Celula inicio = BuscaGrade::InicioLocalizar(*grade, !optTodoDoc->isChecked());
    if (!BuscaGrade::LocalizaProxima(*grade, inicio, txtSearch->text(),
                                     chkDiferenciar->isChecked())) {
        // The dialog stays open after the message, ready for another text.
        NenhumaOcorrencia();
        return;
    }
    accept();
    // The focus goes back to the sheet's own control, where its keys went: the hit's editor the
    // search opened, or its grid. The sheet window itself takes no keys.
    frm->activateWindow();
    if (QWidget* controle = frm->focusWidget())
        controle->setFocus();
    else
        grade->setFocus();
    // The hit may lie in a part of the work area scrolled away.
    JanelaEmVista::Traz(*grade);
}

void frmFindReplace::cmdSubstituir_Click() {
    CelvixLib::Celvix* grade = mod_Planilha::GradeDe(frm);
    // Only the search text must be filled in; an empty replacement is passed on as it is.
    if (!grade || txtTextoProcurar->text().trimmed().isEmpty())
        return;
    BuscaGrade::Celula inicio = BuscaGrade::InicioSubstituir(*grade, !optTodoDocSubst->isChecked());
    // On the results sheet only the starting column is replaced; the row still comes from
    // InicioSubstituir.
    if (NomeForm() == u"FRMRESULTADOS")
        inicio.iCol = BuscaGrade::ColunaInicialResultados(EstudoAtual, BancoEstudo, *grade);
    // The sheet writes each text as its own editing would: a frequency or severity replaced
    // brings its risk along.
    EscritaPlanilha escrita(*grade);
    // Each replacement goes through the callback, so the search decides which cells change and
    // escrita does the writing. escrita is captured by reference and has to outlive this call.
    const int escritas = BuscaGrade::SubstituiTodos(
        *grade, inicio, txtTextoProcurar->text(), txtTextoSubstituir->text(),
        chkDiferenciarSubstituir->isChecked(),
        [&escrita](int r, int c, const QString& texto) { return escrita.Escreve(r, c, texto); });
    // Called once after the last write, even when nothing was replaced, and before the message box
    // can hold up the method.
    escrita.Conclui();
    if (escritas == 0)
        NenhumaOcorrencia();
}
