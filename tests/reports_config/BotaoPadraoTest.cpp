// The report dialogs with a default and a cancel button (margins, area format, new section,
// export): Enter in a box presses the default button, Enter on a button moves on from it (the
// default button itself is pressed), Esc presses the cancel button; and what each then stored.
#include "data/MethodologyFactory.h"
#include "reports/config/forms/frmPrintConfigureMargem.h"
#include "reports/config/forms/frmPrintConfigureNovaSecao.h"
#include "reports/config/forms/frmPrintExport.h"
#include "reports/config/forms/frmPrintFormat.h"
#include "tests/data/LocaleGuard.h"
#include "tests/reports_config/PrintFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace zk::test {
namespace {

const QString kCapa = QStringLiteral("mtdo000001prin000101");
constexpr int kAreaTitulo = 1;

// The print dialog as the export dialog sees it.
class PainelFixo : public PainelExportacao {
public:
    QString RevisaoExportada() const override { return QStringLiteral("101"); }
    bool ControleRevisaoExportado() const override { return false; }
    int SecoesListadas() const override { return 1; }
    void MostraProgresso(int) override {}
    void EscondeProgresso() override {}
    void ExibeProgresso(const QString&) override {}
    bool Cancelada() override { return false; }
};

// A HAZOP study whose report is its cover.
class BotaoPadrao : public PrintFixture {
public:
    // For the table's rows.
    using PrintFixture::Estudo;
    using PrintFixture::Linhas;
    QString pdf() const { return dir.filePath(QStringLiteral("relatorio.pdf")); }
    PainelFixo painel;

protected:
    void SetUp() override {
        PrintFixture::SetUp();
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, 1));
        ModeloDoEstudo();
        Secao(kCapa, "prin0001", 1);
        Exec(Estudo(), "INSERT INTO Revisao (revi_pkey, revi_sequen) VALUES ('101', '01')");
        ASSERT_TRUE(print.SetConfigure(kCapa, 1, 1, QStringLiteral("Análise de Riscos"), true));
        ui.fileAnswers = {pdf()};
    }

    QTemporaryDir dir;
    LocaleGuard brasil{LocaleGuard::Brasil()};
};

struct Dialogo {
    const char* nome;
    std::function<std::unique_ptr<QDialog>(BotaoPadrao&)> cria;
    // Types or chooses what its default button stores.
    std::function<void(QDialog&)> prepara;
    // What it stored, and what that is before and after its default button.
    std::function<QString(BotaoPadrao&)> guardado;
    const char* antes;
    const char* depois;
};

// A stored margin, "-" when there is none.
QString Margem(const char* tipo) {
    Recordset rst;
    if (!gEstudo->Database->OpenRst(
            rst, "select prcp_tamanho from Print_ConfigurePagina where prcp_tipo_fkey = ?",
            {QString::fromLatin1(tipo)}) ||
        rst->eof())
        return QStringLiteral("-");
    return rst->value(0).toString();
}

const Dialogo kMargens{
    "margins",
    [](BotaoPadrao&) { return std::make_unique<frmPrintConfigureMargem>(); },
    [](QDialog& d) {
        d.findChild<QLineEdit*>("txtSuperior")->setText("3,5");
        d.findChild<QLineEdit*>("txtEsquerda")->setText("2");
    },
    [](BotaoPadrao&) { return Margem("prcp0001") + ' ' + Margem("prcp0003"); },
    "- -",
    "3.5 2",
};

const Dialogo kFormato{
    "area format",
    [](BotaoPadrao&) {
        auto frm = std::make_unique<frmPrintFormat>();
        frm->psPkeySecao = kCapa;
        frm->psecao = kAreaTitulo;
        QFont fonte(QStringLiteral("Arial"));
        fonte.setPointSizeF(14);
        frm->DefineAmostra(fonte, QColor(Qt::red), std::nullopt, 4);
        frm->iIndexAlinhamento = 5;
        return std::unique_ptr<QDialog>(std::move(frm));
    },
    nullptr,
    [](BotaoPadrao& f) {
        return f
            .Linhas(f.Estudo(), "select prcf_FontName, prcf_FontSize, prcf_FontColor, "
                                "prcf_FontAlin from print_configureFont")
            .join(u'/');
    },
    "",
    "Arial|14|255|5",
};

const Dialogo kNovaSecao{
    "new section",
    [](BotaoPadrao&) { return std::make_unique<frmPrintConfigureNovaSecao>(); },
    [](QDialog& d) {
        auto* lista = d.findChild<QListWidget*>("lstSecoes");
        lista->setCurrentItem(lista->findItems("Sumário", Qt::MatchExactly).value(0));
    },
    [](BotaoPadrao& f) {
        return f.Linhas(f.Estudo(), "select prin_desc from print order by prin_ordemimpre")
            .join(u'|');
    },
    "prin0001",
    "prin0001|Sumário",
};

const Dialogo kExportar{
    "export",
    [](BotaoPadrao& f) { return std::make_unique<frmPrintExport>(f.painel); },
    [](QDialog& d) { d.findChild<QComboBox*>("cboFile")->setCurrentText("PDF"); },
    [](BotaoPadrao& f) {
        QFile arquivo(f.pdf());
        if (!arquivo.open(QIODevice::ReadOnly))
            return QStringLiteral("no file");
        return QString::fromLatin1(arquivo.read(4));
    },
    "no file",
    "%PDF",
};

// Where the focus stands and the key pressed there, with the dialog's answer: "salvo" closed by
// its default button, "fechado" closed by its cancel button, otherwise "foco:" and the control
// that has the focus.
struct Caso {
    const Dialogo* dialogo;
    const char* controle; // empty: where the dialog puts the focus as it opens
    Qt::Key tecla;
    Qt::KeyboardModifiers mods;
    const char* efeito;
};

const Caso kCasos[] = {
    {&kMargens, "txtSuperior", Qt::Key_Return, Qt::NoModifier, "salvo"},
    {&kMargens, "txtInferior", Qt::Key_Return, Qt::NoModifier, "salvo"},
    {&kMargens, "txtEsquerda", Qt::Key_Enter, Qt::KeypadModifier, "salvo"},
    {&kMargens, "txtDireita", Qt::Key_Return, Qt::ShiftModifier, "salvo"},
    {&kMargens, "cmdPreviw", Qt::Key_Return, Qt::NoModifier, "foco:cmdOK"},
    {&kMargens, "cmdOK", Qt::Key_Return, Qt::NoModifier, "salvo"},
    {&kMargens, "cmdCancelar", Qt::Key_Return, Qt::NoModifier, "foco:cmdCancelar"},
    {&kMargens, "txtSuperior", Qt::Key_Escape, Qt::NoModifier, "fechado"},
    {&kMargens, "cmdOK", Qt::Key_Escape, Qt::NoModifier, "fechado"},

    {&kFormato, "", Qt::Key_Return, Qt::NoModifier, "salvo"},
    {&kFormato, "cmdOK", Qt::Key_Return, Qt::NoModifier, "salvo"},
    {&kFormato, "cmdCancelar", Qt::Key_Return, Qt::NoModifier, "foco:cmdCancelar"},
    {&kFormato, "", Qt::Key_Escape, Qt::NoModifier, "fechado"},

    {&kNovaSecao, "lstSecoes", Qt::Key_Return, Qt::NoModifier, "salvo"},
    {&kNovaSecao, "cmdADDSecao", Qt::Key_Return, Qt::NoModifier, "foco:cmdOK"},
    {&kNovaSecao, "cmdOK", Qt::Key_Return, Qt::NoModifier, "salvo"},
    {&kNovaSecao, "cmdCancelar", Qt::Key_Return, Qt::NoModifier, "foco:cmdCancelar"},
    {&kNovaSecao, "lstSecoes", Qt::Key_Escape, Qt::NoModifier, "fechado"},

    {&kExportar, "cboFile", Qt::Key_Return, Qt::NoModifier, "salvo"},
    {&kExportar, "cmdOK", Qt::Key_Return, Qt::NoModifier, "salvo"},
    {&kExportar, "cmdCancelar", Qt::Key_Return, Qt::NoModifier, "foco:cmdCancelar"},
    {&kExportar, "cboFile", Qt::Key_Escape, Qt::NoModifier, "fechado"},
};

QString Efeito(const QDialog& d) {
    if (!d.isVisible())
        return d.result() == QDialog::Accepted ? "salvo" : "fechado";
    return "foco:" + (d.focusWidget() ? d.focusWidget()->objectName() : QString());
}

TEST_F(BotaoPadrao, EnterPressesTheDefaultButtonFromABoxAndEscTheCancelButton) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(testing::Message()
                     << c.dialogo->nome << ", " << c.controle << ", "
                     << QKeySequence(QKeyCombination(c.mods, c.tecla)).toString().toStdString());
        ASSERT_EQ(c.dialogo->guardado(*this).toStdString(), c.dialogo->antes);
        std::unique_ptr<QDialog> dlg = c.dialogo->cria(*this);
        // The preview and the new section's editor would show here: they must not.
        ui.dialogs.clear();
        dlg->show();
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
        if (c.dialogo->prepara)
            c.dialogo->prepara(*dlg);
        QWidget* alvo = *c.controle ? dlg->findChild<QWidget*>(c.controle) : dlg.get();
        ASSERT_NE(alvo, nullptr);
        if (alvo != dlg.get()) {
            alvo->setFocus();
            ASSERT_EQ(dlg->focusWidget(), alvo);
        }
        QTest::keyClick(dlg->focusWidget() ? dlg->focusWidget() : dlg.get(), c.tecla, c.mods);
        const QString efeito = Efeito(*dlg);
        EXPECT_EQ(efeito.toStdString(), c.efeito);
        EXPECT_TRUE(ui.dialogs.isEmpty()) << ui.dialogs.join(' ').toStdString();
        EXPECT_EQ(c.dialogo->guardado(*this).toStdString(),
                  efeito == "salvo" ? c.dialogo->depois : c.dialogo->antes);
        // Back to the study as it was, for the next case.
        dlg.reset();
        Exec(Estudo(), "DELETE FROM Print_ConfigurePagina");
        Exec(Estudo(), "DELETE FROM print_configureFont");
        Exec(Estudo(), "DELETE FROM print WHERE prin_pkey <> ?", {kCapa});
        QFile::remove(pdf());
        ui.clear();
        ui.fileAnswers = {pdf()};
    }
}

} // namespace
} // namespace zk::test
