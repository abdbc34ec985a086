// The walk's scroll roads: the wheel both ways over the captions, the numbers, the corner and the
// cells (a mouse's buttons 4 to 7, a touchpad), the scroll bars' arrows, page areas and thumb,
// the sheet's window maximised, restored, brought back from minimised and resized, and the zoom;
// the grids of FMEA's failure-category windows scrolled the same way; and the rule that the
// captions and the numbers stand with their cells.
#include "tests/walk/Passeio.h"

#include "gridcontrol/FlexGrid.h"
#include "tests/support/CliqueRapido.h"
#include "tests/support/GradeAlinhada.h"
#include "tests/support/ParteDaBarra.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <array>
#include <memory>

namespace zk::test {

using CelvixLib::Celvix;

namespace {

const char* const kPartes[] = {"captions", "numbers", "corner", "cells"};
const char* const kSentidos[] = {"up", "down", "left", "right"};

// The view of a grid's part the wheel turns over, when the user sees it.
QWidget* Parte(const CelvixLib::FlexGrid& g, const QString& parte) {
    const QTableView* v = parte == u"captions"  ? g.fixedRowsView()
                          : parte == u"numbers" ? g.fixedColsView()
                          : parte == u"corner"
                              ? g.findChild<const QTableView*>(QStringLiteral("grdDadosCorner"))
                          : parte == u"cells" ? g.view()
                                              : nullptr;
    return v && v->isVisible() && !v->viewport()->visibleRegion().isEmpty() ? v->viewport()
                                                                            : nullptr;
}

// One notch as a mouse's wheel gives it: up and down (buttons 4 and 5), left and right (6, 7).
QPoint Entalhe(const QString& sentido) {
    return sentido == u"up"     ? QPoint(0, 120)
           : sentido == u"down" ? QPoint(0, -120)
           : sentido == u"left" ? QPoint(120, 0)
                                : QPoint(-120, 0);
}

// Where the wheel turns: the point at x and y thousandths of the part, where the user sees it.
std::optional<QPoint> PontoDaRoda(const QWidget* parte, int x, int y) {
    if (!parte)
        return std::nullopt;
    const QPoint p(std::clamp(parte->width() * x / 1000, 0, parte->width() - 1),
                   std::clamp(parte->height() * y / 1000, 0, parte->height() - 1));
    if (parte->visibleRegion().contains(p))
        return p;
    // The middle of what shows of it.
    const QPoint meio = parte->visibleRegion().boundingRect().center();
    return parte->visibleRegion().contains(meio) ? std::optional(meio) : std::nullopt;
}

// "<part> <direction> <notches> <x> <y>" from args[i]: the wheel turned there, through the window
// system; false when the part is not on view.
bool Roda(const CelvixLib::FlexGrid& g, const QStringList& args, int i) {
    QWidget* parte = Parte(g, args.value(i));
    const std::optional<QPoint> p =
        PontoDaRoda(parte, args.value(i + 3).toInt(), args.value(i + 4).toInt());
    if (!p)
        return false;
    EnfileiraRoda(parte, *p, std::max(args.value(i + 2).toInt(), 1), Entalhe(args.value(i + 1)));
    QCoreApplication::processEvents();
    return true;
}

QStringList SorteiaRoda(const std::function<int(int)>& sorteia) {
    // The captions and numbers the likelier: the cells' own wheel is the old road.
    static const int pesos[] = {35, 25, 10, 30};
    int sorte = sorteia(100), parte = 0;
    while ((sorte -= pesos[parte]) >= 0)
        ++parte;
    return {QString::fromLatin1(kPartes[parte]), QString::fromLatin1(kSentidos[sorteia(4)]),
            QString::number(1 + sorteia(3)), QString::number(sorteia(1000)),
            QString::number(sorteia(1000))};
}

QScrollBar* Barra(const CelvixLib::FlexGrid& g, const QString& qual) {
    QScrollBar* b = qual == u"h" ? g.view()->horizontalScrollBar() : g.view()->verticalScrollBar();
    return b->isVisible() && b->maximum() > b->minimum() ? b : nullptr;
}

// The part of a scroll bar a step names.
QStyle::SubControl SubControleDa(const QString& nome) {
    return nome == u"arrow-"   ? QStyle::SC_ScrollBarSubLine
           : nome == u"arrow+" ? QStyle::SC_ScrollBarAddLine
           : nome == u"page-"  ? QStyle::SC_ScrollBarSubPage
           : nome == u"page+"  ? QStyle::SC_ScrollBarAddPage
                               : QStyle::SC_None;
}

const QStringList kJanela{"maximize", "restore", "minimize", "resize"};

// Watches where the user's own actions on the view's scroll bars (the wheel, an arrow, the groove,
// the thumb) put them, and gives the rule that they stay there: nothing of the program's own
// (an editor following its cell, a commit) takes the view back. A bar whose range changed since
// counts where the user's place stands within it.
std::function<QString()> VigiaARolagem(const CelvixLib::FlexGrid& grade) {
    struct Alvo {
        QPointer<QScrollBar> barra;
        std::optional<int> posicao;
        QMetaObject::Connection ligacao;
    };
    auto alvos = std::make_shared<std::array<Alvo, 2>>();
    const std::array<QScrollBar*, 2> barras{grade.view()->horizontalScrollBar(),
                                            grade.view()->verticalScrollBar()};
    for (size_t i = 0; i < barras.size(); ++i) {
        QScrollBar* b = barras[i];
        (*alvos)[i].barra = b;
        (*alvos)[i].ligacao =
            QObject::connect(b, &QAbstractSlider::actionTriggered, b,
                             [alvos, i, b](int) { (*alvos)[i].posicao = b->sliderPosition(); });
    }
    return [alvos]() -> QString {
        // What the scroll left queued runs first.
        QCoreApplication::processEvents();
        QStringList erros;
        for (Alvo& a : *alvos) {
            QObject::disconnect(a.ligacao);
            if (!a.barra || !a.posicao)
                continue;
            const int devida = std::clamp(*a.posicao, a.barra->minimum(), a.barra->maximum());
            if (a.barra->value() != devida)
                erros << QStringLiteral("the %1 scroll bar stands at %2, where the user's scroll "
                                        "put it at %3 (of %4 to %5)")
                             .arg(a.barra->orientation() == Qt::Horizontal
                                      ? QStringLiteral("horizontal")
                                      : QStringLiteral("vertical"))
                             .arg(a.barra->value())
                             .arg(devida)
                             .arg(a.barra->minimum())
                             .arg(a.barra->maximum());
        }
        return erros.join(QStringLiteral("; "));
    };
}

} // namespace

QString Passeio::RegraDaRolagem() {
    if (!regraDaRolagem)
        return {};
    const QString erro = regraDaRolagem();
    regraDaRolagem = {};
    // A question the scroll's commit asked (an item continued below it) moves the view on.
    if (erro.isEmpty() || mensagens.size() > mensagensAntesDaRolagem)
        return {};
    const std::optional<Folha> ativa = Ativa();
    return QStringLiteral("%1 on the %2: %3")
        .arg(passoDaRolagem, ativa ? Nome(*ativa) : QStringLiteral("sheet"), erro);
}

QMdiSubWindow* Passeio::Moldura(Folha f) const {
    for (QWidget* p = Janela(f); p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p))
            return sub;
    return nullptr;
}

bool Passeio::ForaDeVista(Folha f) const {
    const Celvix* g = Grade(f);
    return g && !g->isVisible();
}

std::optional<Passo> Passeio::SorteiaRolagem() {
    // FMEA's failure categories, the study's and the program's: windows with a grid of their own.
    if (GetParam() == 4 && Sorteia(12) == 0)
        return Passo{
            "menu",
            {Sorteia(2) ? "mnuEstudoFMEACategoriaDeFalha" : "mnuFerramentasFMEACategoriaFalha"},
            {}};
    if (!Ativa())
        return std::nullopt;
    int sorte = Sorteia(100);
    if ((sorte -= 55) < 0)
        return Passo{"wheel", SorteiaRoda([this](int n) { return Sorteia(n); }), {}};
    const QString barra = Sorteia(2) ? QStringLiteral("h") : QStringLiteral("v");
    if ((sorte -= 15) < 0) {
        static const char* const partes[] = {"arrow-", "arrow+", "page-", "page+"};
        return Passo{"bar", {barra, QString::fromLatin1(partes[Sorteia(4)])}, {}};
    }
    if ((sorte -= 8) < 0)
        return Passo{"thumb", {barra, QString::number(Sorteia(1001))}, {}};
    if ((sorte -= 16) < 0) {
        const QString como = kJanela.at(Sorteia(int(kJanela.size())));
        // Minimised, the window is restored at once, or left an icon in front.
        if (como == u"minimize" && Sorteia(2))
            return Passo{"frame", {como, "icon"}, {}};
        if (como != u"resize")
            return Passo{"frame", {como}, {}};
        // Narrowed by 40 px the likeliest, as a border dragged a little.
        static const int largura[] = {-40, -40, -13, 0, 40, 80};
        static const int altura[] = {-40, 0, 0, 40};
        return Passo{
            "frame",
            {como, QString::number(largura[Sorteia(6)]), QString::number(altura[Sorteia(4)])},
            {}};
    }
    return Passo{"zoom", {Sorteia(2) ? QStringLiteral("in") : QStringLiteral("out")}, {}};
}

bool Passeio::RolagemExequivel(const Passo& p) const {
    const std::optional<Folha> ativa = Ativa();
    // An open list's drop-down holds the mouse.
    if (!ativa || QApplication::activePopupWidget())
        return false;
    // An icon shows nothing to scroll; its window still takes its buttons' steps.
    if (ForaDeVista(*ativa) && p.verbo != u"frame")
        return false;
    const Celvix& g = *Grade(*ativa);
    if (p.verbo == u"wheel") {
        const QWidget* parte = Parte(*g.jvk_oFlexGrid, p.arg(0));
        return PontoDaRoda(parte, p.num(3), p.num(4)).has_value();
    }
    // The part clicked or dragged shows on the bar, and the user sees it there: a window beyond
    // the work area's visible part leaves its bar under the panel or out of the screen.
    if (p.verbo == u"bar" || p.verbo == u"thumb") {
        const QScrollBar* b = Barra(*g.jvk_oFlexGrid, p.arg(0));
        if (!b)
            return false;
        const QRect parte = ParteDaBarra(*b, p.verbo == u"bar" ? SubControleDa(p.arg(1))
                                                               : QStyle::SC_ScrollBarSlider);
        return !parte.isEmpty() && QApplication::widgetAt(b->mapToGlobal(parte.center())) == b;
    }
    if (p.verbo == u"frame") {
        const QMdiSubWindow* sub = Moldura(*ativa);
        return sub && (p.arg(0) == u"maximize"  ? !sub->isMaximized()
                       : p.arg(0) == u"restore" ? sub->isMaximized() || sub->isMinimized()
                       : p.arg(0) == u"resize"  ? !sub->isMaximized() && !sub->isMinimized()
                                                : true);
    }
    // In and back out: the columns never narrower than the sheet made them. A cost sheet has no
    // zoom.
    if (p.verbo == u"zoom")
        return *ativa != Folha::Custo &&
               (p.arg(0) == u"in" ? g.NivelZoom() < 2 : g.NivelZoom() > 0);
    return false;
}

bool Passeio::ExecutaRolagem(Passo& p) {
    const std::optional<Folha> ativa = Ativa();
    if (!ativa)
        return false;
    // A scroll commits an edit open, which may ask to continue the item above.
    if (GetParam() == 2 || GetParam() == 4)
        Espera({"Existem mais parâmetros e/ou palavras-guia para o item anterior ?",
                "Existem mais modos de falha para este componente ou sub-componente ?"});
    Celvix& g = *Grade(*ativa);
    const CelvixLib::FlexGrid& grade = *g.jvk_oFlexGrid;
    // The view stays where the user's wheel, arrow, groove or thumb puts it.
    if (p.verbo == u"wheel" || p.verbo == u"bar" || p.verbo == u"thumb") {
        regraDaRolagem = VigiaARolagem(grade);
        passoDaRolagem = p.Texto();
        mensagensAntesDaRolagem = mensagens.size();
    }
    if (p.verbo == u"wheel")
        return Roda(grade, p.args, 0);
    if (p.verbo == u"bar") {
        QScrollBar* b = Barra(grade, p.arg(0));
        const QRect r = b ? ParteDaBarra(*b, SubControleDa(p.arg(1))) : QRect();
        if (r.isEmpty())
            return false;
        CliqueRapido(b, r.center());
        return true;
    }
    if (p.verbo == u"thumb") {
        QScrollBar* b = Barra(grade, p.arg(0));
        if (!b)
            return false;
        const QRect polegar = ParteDaBarra(*b, QStyle::SC_ScrollBarSlider);
        const QRect calha = ParteDaBarra(*b, QStyle::SC_ScrollBarGroove);
        if (polegar.isEmpty() || calha.isEmpty())
            return false;
        const int ate = p.num(1);
        const QPoint destino =
            b->orientation() == Qt::Horizontal
                ? QPoint(calha.left() + calha.width() * ate / 1000, polegar.center().y())
                : QPoint(polegar.center().x(), calha.top() + calha.height() * ate / 1000);
        EnfileiraArrastoSegurado(b, polegar.center(), destino);
        QCoreApplication::processEvents();
        return true;
    }
    if (p.verbo == u"frame") {
        QMdiSubWindow* sub = Moldura(*ativa);
        if (!sub)
            return false;
        // As its title bar's buttons and borders do, within the work area.
        const QSize area = w->mdiArea->viewport()->size();
        if (p.arg(0) == u"minimize") {
            sub->showMinimized();
            QCoreApplication::processEvents();
            if (p.arg(1) != u"icon")
                sub->showNormal();
        } else if ((p.arg(0) == u"resize" && sub->isMinimized()) ||
                   !MudaJanela(*sub, p.args, QSize(320, 220), area.expandedTo(QSize(320, 220)))) {
            return false;
        }
        w->mdiArea->setActiveSubWindow(sub);
        QCoreApplication::processEvents();
        return true;
    }
    if (p.verbo == u"zoom") {
        QPushButton* b = nullptr;
        if (*ativa == Folha::Itens)
            b = p.arg(0) == u"in" ? Itens()->cmdZoomIn : Itens()->cmdZoomOut;
        else
            b = p.arg(0) == u"in" ? Res()->cmdZoomIn : Res()->cmdZoomOut;
        if (!b->isVisible() || !b->isEnabled())
            return false;
        CliqueRapido(b, b->rect().center());
        return true;
    }
    return false;
}

QString Passeio::RegrasDoAlinhamento() const {
    const std::optional<Folha> ativa = Ativa();
    if (!ativa || ForaDeVista(*ativa))
        return {};
    const std::string erro = GradeDesalinhada(*Grade(*ativa)->jvk_oFlexGrid);
    if (erro.empty())
        return {};
    return QStringLiteral("the %1's captions and numbers stand off their cells: %2")
        .arg(Nome(*ativa), QString::fromStdString(erro));
}

// "grade <part> <direction> <notches> <x> <y>": the wheel turned over a part of the window's grid,
// the captions and numbers checked, Fechar.
int Passeio::DialogoGrade(QDialog& dlg) {
    const QStringList r = Resposta(QStringLiteral("grade"), [this]() -> QStringList {
        return QStringList{"grade"} + SorteiaRoda([this](int n) { return Sorteia(n); });
    });
    const auto* g = dlg.findChild<const CelvixLib::FlexGrid*>();
    if (g && Roda(*g, r, 1) && erroDoPasso.isEmpty())
        if (const std::string erro = GradeDesalinhada(*g); !erro.empty())
            erroDoPasso =
                QStringLiteral("the grid of \"%1\" after the wheel: its captions and numbers "
                               "stand off their cells: %2")
                    .arg(dlg.windowTitle(), QString::fromStdString(erro));
    Clica(dlg.findChild<QPushButton*>(QStringLiteral("cmdFechar")));
    return dlg.result();
}

} // namespace zk::test
