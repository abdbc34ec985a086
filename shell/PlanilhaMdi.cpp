#include "shell/PlanilhaMdi.h"

#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelaEmVista.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <utility>

namespace {

// The window that holds the sheet of grade: its frame in the main window's work area, or a
// window of its own.
QWidget* Moldura(QWidget& grade) {
    for (QWidget* w = &grade; w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w))
            return w;
    return grade.window();
}

// Whether the sheet of grade is the one in front: the active child of the work area, or a
// window of its own. A sheet behind never takes the focus, which would bring it forward.
bool NaFrente(QWidget& grade) {
    auto* sub = qobject_cast<QMdiSubWindow*>(Moldura(grade));
    return !sub || (sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub);
}

} // namespace

PlanilhaMdi::~PlanilhaMdi() {
    Retoma();
}

void PlanilhaMdi::ConfirmaEdicao() {
    if (CelvixLib::Celvix* grade = Grade())
        grade->commitOpenEditor();
}

void PlanilhaMdi::Opera(const std::function<void()>& passo) {
    ConfirmaEdicao();
    CelvixLib::Celvix* grade = Grade();
    const int coluna = grade ? grade->jvk_oFlexGrid->Col() : 0;
    passo();
    if (!grade)
        return;
    // A step that wrote the numbers leaves the current cell in the number column.
    const int depois = grade->jvk_oFlexGrid->Col();
    MostraCelula(grade->jvk_oFlexGrid->Row(),
                 grade->typingColumn(static_cast<qint16>(depois)) ? depois : coluna);
}

bool PlanilhaMdi::Opera(const std::function<bool()>& age, const std::function<void()>& passo) {
    if (!age())
        return false;
    Opera(passo);
    return true;
}

void PlanilhaMdi::OperacaoVoltar() {
    Opera([this] { return EdicaoAlterada(true) || TemPasso(true); }, [this] { Voltar(); });
}

void PlanilhaMdi::operacaoAvancar() {
    // A typed change, committed, would be a new step, which ends what could be redone.
    Opera([this] { return !EdicaoAlterada(true) && TemPasso(false); }, [this] { Avancar(); });
}

bool PlanilhaMdi::Salva() {
    ConfirmaEdicao();
    return Grava();
}

bool PlanilhaMdi::EdicaoAlterada(bool soDigitada) {
    CelvixLib::Celvix* grade = Grade();
    return grade && grade->openEditChanged() && (!soDigitada || !grade->jvk_oTextBox->isHidden());
}

bool PlanilhaMdi::Pendente() {
    return Alterada() || EdicaoAlterada();
}

bool PlanilhaMdi::Consente(bool bComOutras) {
    if (consentida_ || !Pendente())
        return true;
    // The user answers about a sheet they see, whatever road asks.
    Traz();
    if (zk::ui::MsgBox(PerguntaFechar(bComOutras), zk::ui::vbYesNo | zk::ui::vbQuestion,
                       QString::fromLatin1(zk::ui::kAppTitle)) == zk::ui::vbYes) {
        consentida_ = true;
        return true;
    }
    Fica();
    return false;
}

bool PlanilhaMdi::PodeFechar() {
    if (!Consente(false))
        return false;
    consentida_ = false;
    ConfirmaEdicao();
    Fechando();
    return true;
}

void PlanilhaMdi::Traz() {
    auto* w = dynamic_cast<QWidget*>(this);
    if (!w)
        return;
    QWidget* moldura = Moldura(*w);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(moldura); sub && sub->mdiArea()) {
        JanelaEmVista::Ativa(*sub);
        return;
    }
    if (moldura->isMinimized())
        moldura->showNormal();
    moldura->raise();
    moldura->activateWindow();
}

void PlanilhaMdi::Fica() {
    // The user chose to stay on the sheet, wherever the road that asked had the keys (the tree,
    // the revision selector, a sheet in front of it): it comes forward and takes them, into the
    // edit still open where it stood.
    if (CelvixLib::Celvix* grade = Grade()) {
        if (!grade->IsEditing())
            grade->jvk_oFlexGrid->showCurrent();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(Moldura(*grade)); sub && sub->mdiArea())
            JanelaEmVista::Ativa(*sub);
        if (NaFrente(*grade))
            Frente();
        JanelaEmVista::Traz(*grade);
    }
}

bool PlanilhaMdi::LinhaDeItem(int iRow) {
    CelvixLib::Celvix* grade = Grade();
    return grade && iRow >= grade->jvk_FixedRows() && iRow < grade->jvk_Rows() &&
           !grade->jvk_VerifyMerge(static_cast<qint16>(iRow));
}

void PlanilhaMdi::MostraCelula(int iLinha, int iColuna) {
    CelvixLib::Celvix* grade = Grade();
    if (!grade)
        return;
    const int primeira = grade->jvk_FixedRows();
    const int ultima = grade->jvk_Rows() - 1;
    int linha = -1;
    for (int r = std::max(iLinha, primeira); linha < 0 && r <= ultima; ++r)
        if (LinhaDeItem(r))
            linha = r;
    for (int r = std::min(iLinha, ultima); linha < 0 && r >= primeira; --r)
        if (LinhaDeItem(r))
            linha = r;
    // With no item row the current cell keeps its row (a cost sheet's Sub-Total) and takes the
    // column: the first row added gets it.
    grade->showCell(static_cast<qint16>(linha >= 0 ? linha : grade->jvk_oFlexGrid->Row()),
                    static_cast<qint16>(iColuna));
    if (NaFrente(*grade))
        grade->setFocus();
}

QSize PlanilhaMdi::PixelsProjeto() {
    const QSize t = TamanhoProjeto();
    CelvixLib::Celvix* grade = Grade();
    if (t.isEmpty() || !grade)
        return {};
    const CelvixLib::FlexGrid& flex = *grade->jvk_oFlexGrid;
    return {flex.twipsToPxX(t.width()), flex.twipsToPxY(t.height())};
}

QRect PlanilhaMdi::LugarDasTeclas(const QWidget& em) {
    CelvixLib::Celvix* grade = Grade();
    if (!grade)
        return {};
    CelvixLib::FlexGrid& flex = *grade->jvk_oFlexGrid;
    qint16 linha = 0, coluna = 0;
    if (!grade->openEditorCell(linha, coluna)) {
        linha = static_cast<qint16>(flex.Row());
        coluna = static_cast<qint16>(flex.Col());
    }
    flex.flushView();
    const QTableView* v = flex.view();
    const QWidget* vista = v->viewport();
    QRect lugar = v->visualRect(v->model()->index(linha, coluna)) & vista->rect();
    if (lugar.isEmpty())
        lugar = vista->rect();
    return {vista->mapTo(&em, lugar.topLeft()), lugar.size()};
}

void PlanilhaMdi::Mostrada() {
    if (CelvixLib::Celvix* grade = Grade())
        MostraCelula(grade->jvk_oFlexGrid->TopRow(), grade->jvk_FixedCols());
}

PlanilhaMdi::Conteudo PlanilhaMdi::ConteudoAtual(CelvixLib::Celvix& grade) const {
    CelvixLib::FlexGrid& flex = *grade.jvk_oFlexGrid;
    flex.settleLayout();
    const QTableView* v = flex.view();
    return {flex.Row(), flex.Col(), flex.Rows(), v->verticalHeader()->length(),
            v->horizontalHeader()->length()};
}

std::optional<PlanilhaMdi::Deixada> PlanilhaMdi::Retoma() {
    auto deixada = std::exchange(deixada_, std::nullopt);
    if (deixada)
        for (const QMetaObject::Connection& c : deixada->rolagens)
            QObject::disconnect(c);
    return deixada;
}

void PlanilhaMdi::Atras() {
    Retoma();
    CelvixLib::Celvix* grade = Grade();
    if (!grade)
        return;
    // The resize that sent it behind (a maximised sheet restored as another comes) may still
    // owe the view its scroll to the current cell.
    grade->jvk_oFlexGrid->settleScroll();
    const QTableView* v = grade->jvk_oFlexGrid->view();
    QScrollBar* barras[] = {v->horizontalScrollBar(), v->verticalScrollBar()};
    deixada_ = Deixada{grade,
                       ConteudoAtual(*grade),
                       barras[0]->value(),
                       barras[1]->value(),
                       grade->jvk_oFlexGrid->currentSeen(),
                       {}};
    // Only the user's own scrolls: a resize of the window behind moves the view by itself.
    for (int i = 0; i < 2; ++i) {
        QScrollBar* barra = barras[i];
        int Deixada::*eixo = i == 0 ? &Deixada::x : &Deixada::y;
        // The action has moved the slider; its value follows once the signal returns.
        deixada_->rolagens[i] =
            QObject::connect(barra, &QAbstractSlider::actionTriggered, barra, [this, barra, eixo] {
                if (deixada_) {
                    (*deixada_).*eixo = barra->sliderPosition();
                    deixada_->celulaNaVista = false;
                }
            });
    }
}

void PlanilhaMdi::Frente() {
    CelvixLib::Celvix* grade = Grade();
    if (!grade)
        return;
    // The window behind may have been resized under the view (a maximised sheet behind another
    // one takes its restored size): the view is put back where the user had it. A sheet that
    // stayed in front (its frame took the keys) keeps the view the user sees, and so does one
    // a press on its grid brings forward: that press is placed on the view it was made on.
    const auto deixada = Retoma();
    const bool clicada = QGuiApplication::mouseButtons() != Qt::NoButton && grade->underMouse();
    if (deixada && !grade->IsEditing() && !clicada) {
        if (deixada->grade == grade && deixada->conteudo == ConteudoAtual(*grade)) {
            QTableView* v = grade->jvk_oFlexGrid->view();
            v->horizontalScrollBar()->setValue(deixada->x);
            v->verticalScrollBar()->setValue(deixada->y);
            // A window that came back smaller behind (another sheet restored from maximised
            // restores them all) shows the current cell it showed: the user never left it.
            if (deixada->celulaNaVista && !grade->jvk_oFlexGrid->currentShown())
                grade->jvk_oFlexGrid->showCurrent();
        } else {
            grade->jvk_oFlexGrid->showCurrent();
        }
    }
    // The frame itself takes no keys: it may hold the focus as it comes forward, or as the
    // main window gets its activation back from a dialog over the sheet.
    const QWidget* moldura = Moldura(*grade);
    const QWidget* foco = QApplication::focusWidget();
    if (foco && foco != moldura && moldura->isAncestorOf(foco))
        return;
    // An edit still open takes them where it stood.
    grade->takeKeys();
}

bool PlanilhaCustoMdi::AddRow(bool bInsereRedoUndo) {
    bool incluiu = false;
    Opera([&] { incluiu = IncluiLinha(bInsereRedoUndo); });
    return incluiu;
}

bool PlanilhaCustoMdi::Remover() {
    bool removeu = false;
    Opera([this] { return PodeRemover(); }, [&] { removeu = RemoveLinha(); });
    return removeu;
}
