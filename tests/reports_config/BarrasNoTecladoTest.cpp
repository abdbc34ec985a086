// The tool bars of the print dialog and of the section editors by the keyboard: Tab reaches each
// of their commands as it reaches the dialog's other buttons, and Space presses the one that has
// the focus, so the print road (Modelos, Editar Seção, the printed columns' Salvar) needs no
// mouse. Each dialog still opens on the control it opened on.
#include "reports/config/forms/frmPrint.h"
#include "reports/config/forms/frmPrintConfigureCabecalho.h"
#include "reports/config/forms/frmPrintConfigureItem.h"
#include "reports/config/forms/frmPrintConfigureResultados.h"
#include "reports/config/forms/frmPrintFormat.h"
#include "tests/data/LocaleGuard.h"
#include "tests/reports_config/PrintFixture.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace zk::test {
namespace {

const QString kItens = QStringLiteral("mtdo000301prin000401");
const QString kResultados = QStringLiteral("mtdo000001prin000501");

// A control by its name, or a tool button by its text.
QString Nome(const QWidget* w) {
    if (!w)
        return {};
    if (const auto* botao = qobject_cast<const QToolButton*>(w); botao && w->objectName().isEmpty())
        return botao->text();
    return w->objectName();
}

bool Ativa(QDialog& dlg) {
    dlg.show();
    dlg.activateWindow();
    QApplication::setActiveWindow(&dlg);
    return QTest::qWaitForWindowActive(&dlg);
}

// Where Tab goes from the opening focus, once round the dialog.
QStringList VoltaDoTab(QDialog& dlg) {
    QStringList v;
    QWidget* inicio = QApplication::focusWidget();
    v << Nome(inicio);
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == inicio || !dlg.isAncestorOf(QApplication::focusWidget()))
            break;
        v << Nome(QApplication::focusWidget());
    }
    return v;
}

class BarrasNoTeclado : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        Secao(kItens, "prin0004", 1);
        Secao(kResultados, "prin0005", 2);
        Exec(Estudo(), "INSERT INTO EstudoColuna (esco_pkey, esco_estu_Fkey, esco_sequen, "
                       "esco_Descri, esco_tipo_fkey) VALUES ('101', '1', '01', 'Causa', "
                       "'esco0001')");
    }
    LocaleGuard brasil{LocaleGuard::Brasil()};
};

TEST_F(BarrasNoTeclado, TabReachesEveryToolBarCommandAndTheDialogOpensWhereItDid) {
    const struct {
        const char* nome;
        std::function<std::unique_ptr<QDialog>()> cria;
        const char* abreEm;
        QStringList comandos;
    } dialogos[] = {
        {"print dialog",
         [] { return std::make_unique<frmPrint>(); },
         "cboRevisao",
         {"Modelos", "Nova Seção", "Editar Seção", "Excluir Seção", "Margens",
          "Cabeçalhos e Rodapés"}},
        {"worksheet columns",
         [] {
             auto f = std::make_unique<frmPrintConfigureItem>();
             f->psPkeySecao = kItens;
             return f;
         },
         "lvwColunas",
         {"Salvar", "Fechar", "Visualizar"}},
        {"results columns",
         [] {
             auto f = std::make_unique<frmPrintConfigureResultados>();
             f->psPkeySecao = kResultados;
             return f;
         },
         "txtDescricao",
         {"Salvar", "Fechar", "Visualizar"}},
    };
    for (const auto& d : dialogos) {
        SCOPED_TRACE(d.nome);
        std::unique_ptr<QDialog> dlg = d.cria();
        ASSERT_TRUE(Ativa(*dlg));
        EXPECT_EQ(Nome(QApplication::focusWidget()).toStdString(), d.abreEm);
        const QStringList volta = VoltaDoTab(*dlg);
        for (const QString& comando : d.comandos)
            EXPECT_TRUE(volta.contains(comando))
                << comando.toStdString() << " not in: " << volta.join(", ").toStdString();
    }
}

// Opens the drop-down of the focused button with the key given and, once it shows, sends it
// the keys given; the name of the menu that showed, or nothing.
QString AbreLista(QWidget& botao, Qt::Key tecla, Qt::KeyboardModifiers mods,
                  const QList<Qt::Key>& noMenu) {
    QString aberto;
    QTimer::singleShot(0, &botao, [&aberto, noMenu] {
        QWidget* menu = QApplication::activePopupWidget();
        aberto = menu ? menu->objectName() : QString();
        for (Qt::Key k : noMenu)
            if (QWidget* ainda = QApplication::activePopupWidget())
                QTest::keyClick(ainda, k);
        if (QWidget* ainda = QApplication::activePopupWidget())
            ainda->close();
    });
    botao.setFocus();
    QTest::keyClick(&botao, tecla, mods);
    QTest::qWait(50);
    return aberto;
}

// The area format by the keyboard: it opens on Salvar as before, Tab now reaches Fonte and
// Alinhamento, and Alt+Down or F4 opens the alignments, where Down and Enter choose one. The
// header editor's Visualizar opens its two page formats the same way.
TEST_F(BarrasNoTeclado, TheFormatCommandsAndTheDropDownsAreReachedByKeys) {
    frmPrintFormat formato;
    formato.HabilitaFerramentas(true, true, false);
    ASSERT_TRUE(Ativa(formato));
    EXPECT_EQ(Nome(QApplication::focusWidget()).toStdString(), "cmdOK");
    const QStringList volta = VoltaDoTab(formato);
    for (const char* comando : {"Fonte", "btnAlinhamentoMenu"})
        EXPECT_TRUE(volta.contains(comando))
            << comando << " not in: " << volta.join(", ").toStdString();
    EXPECT_EQ(AbreLista(*formato.btnAlinhamentoMenu, Qt::Key_Down, Qt::AltModifier,
                        {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
                  .toStdString(),
              "mnuAlinhamento");
    EXPECT_EQ(formato.iIndexAlinhamento, 2);
    EXPECT_EQ(AbreLista(*formato.btnAlinhamentoMenu, Qt::Key_F4, Qt::NoModifier,
                        {Qt::Key_Down, Qt::Key_Return})
                  .toStdString(),
              "mnuAlinhamento");
    EXPECT_EQ(formato.iIndexAlinhamento, 1);
    EXPECT_TRUE(formato.isVisible());

    frmPrintConfigureCabecalho cabecalho;
    ASSERT_TRUE(Ativa(cabecalho));
    QWidget* visualizar = cabecalho.barra.tbarOpcoes->widgetForAction(cabecalho.barra.visualizar);
    ASSERT_NE(visualizar, nullptr);
    EXPECT_EQ(AbreLista(*visualizar, Qt::Key_Down, Qt::AltModifier, {Qt::Key_Escape}).toStdString(),
              "mnuVisualizar");
    EXPECT_TRUE(cabecalho.isVisible());
}

// The printed columns by the keyboard alone: Space ticks the column, Tab reaches Salvar, Space
// saves and closes.
TEST_F(BarrasNoTeclado, ThePrintedColumnsAreTickedAndSavedByKeys) {
    frmPrintConfigureItem frm;
    frm.psPkeySecao = kItens;
    ASSERT_TRUE(Ativa(frm));
    ASSERT_EQ(QApplication::focusWidget(), frm.lvwColunas);
    QTest::keyClick(frm.lvwColunas, Qt::Key_Space);
    QTest::keyClicks(frm.lvwColunas, "2,5");
    for (int i = 0; i < 10 && Nome(QApplication::focusWidget()) != "Salvar"; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(Nome(QApplication::focusWidget()).toStdString(), "Salvar");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.result(), QDialog::Accepted);
    EXPECT_EQ(Linhas(Estudo(), "select prco_pkey, prco_tama, prco_imprime from print_colunas"),
              QStringList{"101|2.5|true"});
}

} // namespace
} // namespace zk::test
