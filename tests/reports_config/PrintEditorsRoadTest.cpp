#include "data/MethodologyFactory.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/forms/frmPrintConfigure.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "reports/config/forms/frmPrintConfigureCabecalho.h"
#include "reports/config/forms/frmPrintConfigureCapa.h"
#include "reports/config/forms/frmPrintConfigureItem.h"
#include "tests/data/LocaleGuard.h"
#include "tests/reports_config/PrintFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

namespace zk::test {
namespace {

const QString kCapa = QStringLiteral("mtdo000001prin000101");
const QString kPlanilhas = QStringLiteral("mtdo000001prin000401");

// Typed a character at a time with its text, accents included (QTest::keyClicks takes ASCII only).
void Digita(QWidget* widget, const QString& texto) {
    for (const QChar ch : texto)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Each editor opened on its section as the print dialog opens it: modally, with psPkeySecao
// set; edited, previewed, saved and opened again. Every window shown is kept as a picture.
class PrintEditorsRoad : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, 1));
        ModeloDoEstudo();
        Secao(kCapa, "prin0001", 1);
        Secao(kPlanilhas, "prin0004", 4);
        int n = 0;
        for (const char* coluna : {"Desvio", "Causa", "Consequência", "Salvaguardas"}) {
            const QString sequen = QString::number(++n).rightJustified(2, u'0');
            Exec(Estudo(),
                 "INSERT INTO EstudoColuna (esco_pkey, esco_estu_Fkey, esco_sequen, "
                 "esco_Descri, esco_tipo_fkey) VALUES (?, '1', ?, ?, ?)",
                 {"1" + sequen, sequen, QString::fromUtf8(coluna),
                  QStringLiteral("esco00%1").arg(n - 1, 2, 10, QChar(u'0'))});
        }
    }

    // Keeps a picture of the window under its name.
    void Foto(QWidget& janela, const QString& nome) {
        QTest::qWait(50);
        const QString arquivo = folder.file(nome + QStringLiteral(".png"));
        ASSERT_TRUE(janela.grab().save(arquivo));
        KeepOutput(arquivo);
    }

    // The next preview window: pictured, its first page's texts kept in textos.
    void Preview(const QString& nome, QStringList& textos) {
        ui.dialogScripts.push_back([this, nome, &textos](QDialog& dlg) {
            auto& view = dynamic_cast<frmPrintConfigureAnexosView&>(dlg);
            dlg.resize(900, 650);
            Foto(dlg, nome);
            textos = zk::reportprinter::TextsOf(view.vs->page(1));
            return int(QDialog::Rejected);
        });
    }

    LocaleGuard brasil{LocaleGuard::Brasil()};
};

TEST_F(PrintEditorsRoad, HeaderAndFooter) {
    QStringList amostra;
    {
        frmPrintConfigureCabecalho frm;
        ui.dialogScripts.push_back([&](QDialog&) {
            frm.cboCabecalhoEsquerda->setCurrentIndex(5);
            frm.cboCabecalhoDireita->setCurrentIndex(11);
            frm.cboRodapeMeio->setCurrentIndex(8);
            Foto(frm, "cabecalho-rodape");
            Preview("cabecalho-rodape-visualizar", amostra);
            frm.findChild<QAction*>("RETRATO")->trigger();
            frm.barra.fechar->trigger();
            return int(frm.result());
        });
        zk::ui::ShowModal(frm);
    }
    EXPECT_TRUE(amostra.contains("Página 1 de 1")) << amostra.join(u'|').toStdString();
    frmPrintConfigureCabecalho frm;
    EXPECT_EQ(frm.cboCabecalhoDireita->currentText(), "Número e Data da Revisão");
    EXPECT_EQ(frm.cboRodapeMeio->currentText(), "Página n / m");
}

TEST_F(PrintEditorsRoad, Cover) {
    QStringList amostra;
    {
        frmPrintConfigureCapa frm;
        frm.psPkeySecao = kCapa;
        ui.dialogScripts.push_back([&](QDialog&) {
            Digita(frm.txtCapa1, "Análise de Riscos");
            Digita(frm.txtCapa2, "Unidade de Destilação");
            Digita(frm.txtCapa3, "Revisão 0");
            Foto(frm, "capa");
            Preview("capa-visualizar", amostra);
            frm.barra.visualizar->trigger();
            frm.barra.salvar->trigger();
            return int(frm.result());
        });
        EXPECT_EQ(zk::ui::ShowModal(frm), QDialog::Accepted);
    }
    EXPECT_EQ(amostra, (QStringList{"Análise de Riscos", "Unidade de Destilação", "Revisão 0"}));
    frmPrintConfigureCapa frm;
    frm.psPkeySecao = kCapa;
    frm.show();
    EXPECT_EQ(frm.txtCapa2->toPlainText(), "Unidade de Destilação");
}

TEST_F(PrintEditorsRoad, PrintedColumns) {
    QStringList amostra;
    {
        frmPrintConfigureItem frm;
        frm.psPkeySecao = kPlanilhas;
        ui.dialogScripts.push_back([&](QDialog&) {
            for (int i = 0; i < frm.lvwColunas->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = frm.lvwColunas->topLevelItem(i);
                item->setCheckState(0, i == 3 ? Qt::Unchecked : Qt::Checked);
                QTest::mouseClick(frm.lvwColunas->viewport(), Qt::LeftButton, {},
                                  frm.lvwColunas->visualItemRect(item).center());
                frm.txtTamanho->selectAll();
                QTest::keyClicks(frm.txtTamanho, i == 0 ? "3,5" : "5");
            }
            Foto(frm, "colunas");
            Preview("colunas-visualizar", amostra);
            frm.barra.visualizar->trigger();
            frm.barra.salvar->trigger();
            return int(frm.result());
        });
        EXPECT_EQ(zk::ui::ShowModal(frm), QDialog::Accepted);
    }
    EXPECT_EQ(amostra, (QStringList{"Desvio", "Causa", "Consequência", "xxx", "xxx", "xxx"}));
    frmPrintConfigureItem frm;
    EXPECT_EQ(frm.lvwColunas->topLevelItem(0)->text(1), "3,5");
    EXPECT_EQ(frm.lvwColunas->topLevelItem(3)->checkState(0), Qt::Unchecked);
}

TEST_F(PrintEditorsRoad, PreviewWindow) {
    frmPrintConfigure frm;
    frmPrintConfigureCapa::VisualizaCapa(*frm.vp, "Análise de Riscos", "Unidade", "Revisão 0");
    frm.setWindowState(Qt::WindowNoState);
    frm.resize(900, 650);
    frm.show();
    QTest::keyClick(frm.vp, Qt::Key_Minus, Qt::KeypadModifier);
    Foto(frm, "impressao");
    EXPECT_EQ(frm.vp->Zoom(), 100 - frm.vp->ZoomStep());
}

} // namespace
} // namespace zk::test
