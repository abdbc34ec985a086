// Each command that changes the cells or the items of the sheet in front, or puts its current cell
// elsewhere, run while that sheet is out of the user's sight: it brings the sheet into sight
// before it acts (a dialog, a picker or a question opens, a cell or a row changes, the current
// cell moves), or it does nothing. Those that act on whatever has the keys do nothing to a
// minimised sheet when the keys are elsewhere.
#include "methodologies/cls_Metodologia.h"
#include "shell/JanelasShell.h"
#include "tests/commands/FolhaNaFrente.h"

#include <QClipboard>

#include <optional>
#include <vector>

namespace {

using namespace zk;
using namespace zk::test;

// What a command acts on, beyond the sheet in front.
enum class Age {
    NaFolha,
    // Whatever has the keys.
    NasTeclas,
    // The edit open where the keys are, and nothing else: a minimised sheet has committed its
    // edit, so there it does nothing.
    NaEdicao,
};

// A command, the kind of study it acts in and the field whose column is current (0: the first
// column the user types text into).
struct CodigoQueAge {
    int codigo;
    const char* nome;
    int tipo;
    int campo = 0;
    Age age = Age::NaFolha;
};

// The commands of the items sheet that change its cells or items, or move its current cell.
const CodigoQueAge kCodigos[] = {
    {20, "Editar › Recortar", 4, 0, Age::NaEdicao},
    {22, "Editar › Colar", 4, 0, Age::NaEdicao},
    {24, "Editar › Colar Todo o Item", 4},
    {25, "Editar › Localizar", 4},
    {26, "Editar › Substituir", 4},
    {27, "Editar › Inserir Símbolo", 4, 0, Age::NasTeclas},
    {64, "Navegar › Ir para o Item", 4},
    {96, "Novo Item", 4},
    {98, "Excluir Item", 4},
    {99, "Inserir Guias - Desvio / Perigo", 1, 3},
    {100, "Inserir Guias - Causas, HAZOP", 1, 4},
    {101, "Inserir Guias - Eventos / Consequências, HAZOP", 1, 5},
    {102, "Inserir Guias - Perigo / Evento Indesejáveis", 3, 2},
    {103, "Inserir Guias - Causas, PHA", 3, 3},
    {104, "Inserir Guias - Consequências, PHA", 3, 4},
    {105, "Remanejar Itens", 4},
    {112, "Inserir Guias - Modos de Falha", 4, 5},
    {113, "Inserir Guias - Categorias de Falha", 4, 6},
    {116, "Definir Ponto Crítico de Controle", 5, 7},
    {118, "Inserir Guias - Perigo, HACCP", 5, 3},
    {120, "Inserir Guias - Eventos / Conseqüências, What-If", 6, 5},
    {126, "Inserir Guias - Eventos / Efeitos / Conseqüências", 4, 8},
    {127, "the PHA band's Perigo", 3, 13},
    {128, "the PHA band's Evento", 3, 14},
};

// How the sheet is out of sight.
enum class ForaDeVista { Minimizada, AlemDaArea };

class ACommandOnASheetOutOfSight : public FolhaNaFrente {
protected:
    void SetUp() override {
        FolhaNaFrente::SetUp();
        InstalaJanelasShell(); // Ir para o Item
    }

    QMdiSubWindow* Sub() const { return Moldura(itens); }
    // Whether the user sees the items sheet now.
    bool Vista() const {
        QMdiSubWindow* sub = Sub();
        return sub && sub->isVisible() && !sub->isMinimized() &&
               w->mdiArea->viewport()->rect().intersects(sub->geometry());
    }
    // What the command did, each time whether the user saw the sheet then.
    void Anota(const char* feito) { feitos.push_back({feito, Vista()}); }

    // The study of kind k.tipo with its items sheet in front and the keys in its grid, the first
    // item's cell of k.campo current, then the sheet out of sight as oculta says.
    void Prepara(const CodigoQueAge& k, ForaDeVista oculta) {
        ASSERT_NO_FATAL_FAILURE(PlanilhaCompleta::Prepara(k.tipo, false));
        ASSERT_NO_FATAL_FAILURE(Ativa());
        const int col =
            k.campo ? itens->RetornaColunaCampo(MetodologiaAtual()->RetornaPkeyCampo(k.campo))
                    : ColunaDeTexto();
        ASSERT_GT(col, 0) << "the sheet shows no column of field " << k.campo;
        if (k.codigo == 24) {
            // The second item copied, to be pasted over the first.
            flx->jvk_GoTo(2, qint16(col));
            Faz(23);
        }
        flx->jvk_GoTo(1, qint16(col));
        flx->jvk_oFlexGrid->view()->setFocus(Qt::OtherFocusReason);
        QGuiApplication::clipboard()->setText(QStringLiteral("colado"));
        if (oculta == ForaDeVista::Minimizada) {
            Sub()->showMinimized();
            Janela(itens);
            ASSERT_TRUE(Sub()->isMinimized());
        } else {
            // At the right of a main window as wide as the screen, an edit left open on it with
            // its text selected; the main window then narrowed, and the work area scrolled back
            // to its start.
            const QSize area = w->mdiArea->viewport()->size();
            Sub()->showNormal();
            Sub()->setGeometry(820, 0, area.width() - 830, area.height() - 10);
            QCoreApplication::processEvents();
            ASSERT_NO_FATAL_FAILURE(
                PlanilhaCompleta::Digita(*flx, 1, col, QStringLiteral("aberta")));
            flx->jvk_oTextBox->selectAll();
            w->resize(800, 520);
            // The work area keeps its active window in sight as it narrows, a turn later.
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            w->mdiArea->horizontalScrollBar()->setValue(0);
            QCoreApplication::processEvents();
            ASSERT_FALSE(Vista()) << "the sheet is in sight at " << Retangulo(Sub()->geometry());
            ASSERT_TRUE(flx->IsEditing()) << "the edit closed";
        }
        ASSERT_EQ(w->mdiArea->activeSubWindow(), Sub()) << "the sheet is not in front";
    }

    // Everything by which the command shows it acts, noted as it comes.
    void Observa() {
        feitos.clear();
        for (const char* nome : {"frmGuias", "frmGuiasPHA", "frmGuiasHACCP", "frmGuiasWHATIF",
                                 "frmGuiasFMEA", "frmModosFalha", "frmCategoriasFalhas"})
            SeletoresGuia().insert(nome, [this](int, const QString&, const QString& sTexto) {
                Anota("a picker opened");
                return std::optional<QString>(sTexto + QStringLiteral(" Escolhido"));
            });
        DefinePCCHACCP() = [this](const QString& sMedidas) -> std::optional<DecisaoPCC> {
            Anota("the critical-control-point decision opened");
            return DecisaoPCC{sMedidas + QStringLiteral(" revistas"), true};
        };
        ui.dialogRunner = [this](QDialog& d) {
            Anota("a dialog opened");
            d.reject();
            return int(QDialog::Rejected);
        };
        ui.messageAnswerer = [this](const ui::MessageRequest&) {
            Anota("a question was asked");
            return ui::vbNo;
        };
        QAbstractItemModel* modelo = flx->jvk_oFlexGrid->view()->model();
        const auto anota = [this](const char* feito) { return [this, feito] { Anota(feito); }; };
        ligacoes = {
            QObject::connect(modelo, &QAbstractItemModel::dataChanged, anota("a cell changed")),
            QObject::connect(modelo, &QAbstractItemModel::rowsInserted, anota("a row came")),
            QObject::connect(modelo, &QAbstractItemModel::rowsRemoved, anota("a row went")),
            QObject::connect(flx, &Celvix::jvkRowColChange, anota("the current cell moved")),
            QObject::connect(flx->jvk_oTextBox, &QPlainTextEdit::textChanged,
                             anota("the open edit changed")),
        };
    }
    // The command k run on the sheet; what it did, whether the user saw the sheet then.
    void Roda(const CodigoQueAge& k) {
        Observa();
        Faz(k.codigo);
        QCoreApplication::processEvents();
        for (const QMetaObject::Connection& c : ligacoes)
            QObject::disconnect(c);
        ligacoes.clear();
        ui.dialogRunner = nullptr;
        ui.messageAnswerer = nullptr;
        for (const Feito& f : feitos)
            EXPECT_TRUE(f.vista) << f.oque << " with the sheet out of sight";
    }
    // The case's end: the sheet's unsaved edits dropped, the study closed.
    void Tira() {
        ui.dialogScripts.clear();
        Fecha();
    }

    struct Feito {
        const char* oque;
        bool vista;
    };
    std::vector<Feito> feitos;
    std::vector<QMetaObject::Connection> ligacoes;
};

// Each command on the minimised items sheet in front: the sheet comes into sight, restored, before
// the command does anything to it; a command that acts on an open edit alone finds none there
// and does nothing. With the edit left open on the sheet beyond the narrowed work area, that
// command too brings the sheet into sight before it acts.
TEST_F(ACommandOnASheetOutOfSight, BringsItIntoSightBeforeItActs) {
    for (const ForaDeVista oculta : {ForaDeVista::Minimizada, ForaDeVista::AlemDaArea})
        for (const CodigoQueAge& k : kCodigos) {
            const bool soNaEdicao = k.age == Age::NaEdicao;
            if (oculta == ForaDeVista::AlemDaArea && !soNaEdicao)
                continue;
            SCOPED_TRACE(
                testing::Message()
                << k.codigo << " " << k.nome
                << (oculta == ForaDeVista::Minimizada ? ", minimised" : ", beyond the area"));
            ASSERT_NO_FATAL_FAILURE(Prepara(k, oculta));
            Roda(k);
            if (oculta == ForaDeVista::Minimizada && soNaEdicao) {
                EXPECT_TRUE(feitos.empty() || Vista());
            } else {
                EXPECT_FALSE(feitos.empty()) << "the command did nothing: the case shows nothing";
                EXPECT_TRUE(Vista()) << "the sheet is still out of sight";
            }
            Tira();
        }
}

// The commands that act on whatever has the keys, the keys in the study panel's tree: the
// minimised sheet stays an icon and nothing happens to it.
TEST_F(ACommandOnASheetOutOfSight, ThatActsOnTheKeysLeavesAnIconAloneWhenTheKeysAreElsewhere) {
    for (const CodigoQueAge& k : kCodigos) {
        if (k.age == Age::NaFolha)
            continue;
        SCOPED_TRACE(testing::Message() << k.codigo << " " << k.nome);
        ASSERT_NO_FATAL_FAILURE(Prepara(k, ForaDeVista::Minimizada));
        w->MostraPainel(true);
        w->trvEstudo->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), w->trvEstudo);
        const std::string antes = Folha();
        Roda(k);
        for (const Feito& f : feitos)
            ADD_FAILURE() << f.oque;
        EXPECT_TRUE(Sub()->isMinimized()) << "the icon was restored";
        EXPECT_EQ(Folha(), antes);
        Tira();
    }
}

} // namespace
