/*
 * Exercises the study identification window against the Estudo row: what it shows, which input it
 * refuses, and what a save writes or leaves alone. SetUp creates the study, and a test may then
 * prepare the row, a logo or an aborting trigger before it opens the window. The lambda given to
 * Abre types and clicks while the window is open; stored columns and recorded messages are checked
 * after it closes. Several tests reopen the window to see that stored values come back.
 */
#include "wizard/forms/frmDadosEstudo.h"
#include "platform/ui/MsgBox.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/support/ColagemDoPrograma.h"
#include "tests/wizard/EstudoCriado.h"

#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Expected as the last message both when a required field is blank and when the database rejects
// the save.
const char* const kNaoSalvou = "Não foi possível salvar os Dados do Estudo.";

// Encodes an 8 x 6 picture of one colour in memory, through a buffer that writes into bytes.
// Another format gives other bytes, so a test can tell which picture was stored.
QByteArray Figura(const char* formato, QColor cor) {
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(cor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, formato);
    return bytes;
}

class StudyIdentification : public zk::test::EstudoCriado {
protected:
    void SetUp() override {
        EstudoCriado::SetUp();
        Cria(zk::test::DefinicaoHazop());
    }
    // Hides the base template so that tests need not pass form_. The window stays alive there
    // after closing, until the next Abre replaces it.
    frmDadosEstudo& Abre(const std::function<void(frmDadosEstudo&)>& acao) {
        return EstudoCriado::Abre(form_, acao);
    }
    // The bytes go in as a bound parameter, so zeros and quotes in them need no escaping. A
    // failing ASSERT leaves only this helper; the calling test goes on.
    void GravaLogo(const QByteArray& bytes) {
        ASSERT_TRUE(Db().sqlExec("update Estudo set estu_logotipo = ?", {bytes}));
    }
    // Writes bytes to a file in the test folder and returns its path. Leaving the function closes
    // the file, so the content is complete before a window reads it. EXPECT is used because ASSERT
    // cannot return from a function with a result.
    QString Arquivo(const QString& nome, const QByteArray& bytes) {
        const QString p = folder.file(nome);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }
    static void Salva(frmDadosEstudo& f) { QTest::mouseClick(f.cmdSalvar, Qt::LeftButton); }

    std::unique_ptr<frmDadosEstudo> form_;
};

TEST_F(StudyIdentification, ShowsTheStudyRowAndItsMethodology) {
    Abre([](frmDadosEstudo& f) {
        EXPECT_EQ(f.windowTitle(), "Identificação do Estudo");
        EXPECT_EQ(f.txtEmpresa->text(), "Refinaria d'Oeste");
        EXPECT_EQ(f.txtPlanta->text(), "Unidade de Craqueamento");
        EXPECT_EQ(f.txtObs->toPlainText(), "Estudo HAZOP da seção de fracionamento");
        EXPECT_EQ(f.txtNumRel->text(), "");
        EXPECT_EQ(f.txtNumRel->maxLength(), 100);
        EXPECT_EQ(f.panMetodologia->text(), "HAZOP tradicional");
        EXPECT_TRUE(f.txtEmpresa->isEnabled());
        EXPECT_TRUE(f.txtPlanta->isEnabled());
        EXPECT_TRUE(f.imgLogo->pixmap().isNull());
        // No cancel key: Esc leaves the window open.
        QTest::keyClick(f.txtEmpresa, Qt::Key_Escape);
        EXPECT_TRUE(f.isVisible());
        QTest::mouseClick(f.cmdFechar, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
}

TEST_F(StudyIdentification, AClosedRevisionFixesCompanyAndPlant) {
    // There is no where clause, so this closes every revision, and it does so before the window
    // opens.
    ASSERT_TRUE(Db().sqlExec("update Revisao set revi_fechado = 1"));
    Abre([](frmDadosEstudo& f) {
        EXPECT_FALSE(f.txtEmpresa->isEnabled());
        EXPECT_FALSE(f.txtPlanta->isEnabled());
        // The report number can still be edited and saved when company and plant are fixed.
        f.txtNumRel->setText("REL-0042");
        Salva(f);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Coluna("estu_numRel"), "REL-0042");
    EXPECT_EQ(Coluna("estu_empresa"), "Refinaria d'Oeste");
}

TEST_F(StudyIdentification, RefusesABlankCompanyOrPlantAndStaysOpen) {
    const struct {
        const char* empresa;
        const char* planta;
        const char* mensagem;
    } casos[] = {
        {"", "", "Preencha corretamente os campos: \n- Nome da Empresa\n- Planta"},
        {"   ", "Planta 2", "Preencha corretamente os campos: \n- Nome da Empresa"},
        {"Empresa 2", " ", "Preencha corretamente os campos: \n- Planta"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Messages pile up across cases; without this the indexes 0 and 1 below would point at
        // those of the first case.
        ui.clear();
        Abre([&](frmDadosEstudo& f) {
            f.txtEmpresa->setText(QString::fromUtf8(c.empresa));
            f.txtPlanta->setText(QString::fromUtf8(c.planta));
            // A valid value beside the blank ones: it must survive in the box, yet estu_numRel
            // must still be Null afterwards, which shows that a refused save writes no part of the
            // form.
            f.txtNumRel->setText("R-1");
            Salva(f);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.txtNumRel->text(), "R-1");
            QTest::mouseClick(f.cmdFechar, Qt::LeftButton);
        });
        // First comes the list of blank fields, then the general failure. Spaces count as blank: "
        // " with "Planta 2" lists only the company.
        ASSERT_EQ(ui.messages.size(), 2);
        EXPECT_EQ(ui.messages[0].prompt, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(ui.messages[0].style, zk::ui::vbInformation);
        EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
        EXPECT_EQ(ui.messages[1].prompt, kNaoSalvou);
        EXPECT_EQ(ui.messages[1].style, zk::ui::vbCritical);
        EXPECT_EQ(Coluna("estu_empresa"), "Refinaria d'Oeste");
        EXPECT_FALSE(Coluna("estu_numRel").isValid());
    }
}

// What a paste puts into a one-line box is stored on one line, as the box shows it.
TEST_F(StudyIdentification, APasteIntoAOneLineBoxIsStoredOnOneLine) {
    const zk::test::ColagemDoPrograma guarda;
    // The tab and the inner line break each become one space and the final line break leaves
    // nothing, giving "Ação Pressão Linha2".
    QGuiApplication::clipboard()->setText("Ação\tPressão\nLinha2\r\n");
    Abre([](frmDadosEstudo& f) {
        for (QLineEdit* caixa : {f.txtEmpresa, f.txtPlanta, f.txtNumRel}) {
            caixa->clear();
            caixa->setFocus();
            QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
        }
        Salva(f);
        EXPECT_FALSE(f.isVisible());
    });
    // The clipboard belongs to the whole application, so the text would otherwise outlast this
    // test.
    QGuiApplication::clipboard()->clear();
    for (const char* coluna : {"estu_empresa", "estu_planta", "estu_numRel"})
        EXPECT_EQ(Coluna(coluna).toString(), "Ação Pressão Linha2") << coluna;
}

TEST_F(StudyIdentification, StoresApostrophesLongTextsAndBlanksAsNull) {
    QString longa;
    while (longa.size() < 10000)
        longa += "O'Brien disse: \"não\";\n";
    // 455 copies of 22 characters make 10,010, cut here to 10,000.
    longa.truncate(10000);
    Abre([&](frmDadosEstudo& f) {
        f.txtEmpresa->setText("Companhia d'Água");
        // Quotes and "--" have a meaning in SQL, so this text would break a statement that had it
        // pasted in unescaped.
        f.txtPlanta->setText("Planta 'B' -- 1");
        f.txtNumRel->setText("   ");
        f.txtObs->setPlainText(longa);
        Salva(f);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Coluna("estu_empresa"), "Companhia d'Água");
    EXPECT_EQ(Coluna("estu_planta"), "Planta 'B' -- 1");
    EXPECT_EQ(Coluna("estu_Descri"), longa);
    EXPECT_FALSE(Coluna("estu_numRel").isValid());
    EXPECT_TRUE(ui.messages.isEmpty());

    Abre([&](frmDadosEstudo& f) {
        EXPECT_EQ(f.txtEmpresa->text(), "Companhia d'Água");
        EXPECT_EQ(f.txtObs->toPlainText(), longa);
        EXPECT_EQ(f.txtNumRel->text(), "");
        // An emptied box must replace the long text stored above with Null, not keep it.
        f.txtObs->clear();
        Salva(f);
    });
    EXPECT_FALSE(Coluna("estu_Descri").isValid());
    // Two saves later there is still one row: saving updates the study and does not add another.
    EXPECT_EQ(Count("Estudo"), 1);
}

TEST_F(StudyIdentification, KeepsReplacesOrRemovesTheLogo) {
    const QByteArray png = Figura("PNG", Qt::red);
    const QByteArray bmp = Figura("BMP", Qt::blue);
    const QByteArray naoFigura("isto não é uma figura");
    const struct {
        const char* nome;
        QByteArray guardado;
        QString escolhido; // file picked with cmdAbreFoto; empty for none
        bool remove;
        QByteArray esperado; // empty for Null
        // True when the chosen file must be rejected with an error window; the save then keeps the
        // logo that was there, so esperado equals guardado.
        bool recusou;
    } casos[] = {
        {"untouched picture stored again", png, {}, false, png, false},
        {"untouched bytes that are no picture", naoFigura, {}, false, naoFigura, false},
        {"picture chosen", png, Arquivo("logo.bmp", bmp), false, bmp, false},
        {"logo removed", png, {}, true, {}, false},
        {"removed, then chosen", png, Arquivo("logo2.bmp", bmp), true, bmp, false},
        {"file that is no picture", png, Arquivo("nota.jpg", naoFigura), false, png, true},
        {"empty file", png, Arquivo("vazio.gif", {}), false, png, true},
        {"file gone", png, folder.file("sumiu.bmp"), false, png, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ui.clear();
        GravaLogo(c.guardado);
        QStringList erros;
        Abre([&](frmDadosEstudo& f) {
            // The one stored value that cannot be drawn is naoFigura, yet saving must still keep
            // its bytes.
            EXPECT_EQ(f.imgLogo->pixmap().isNull(), c.guardado == naoFigura);
            // Removal runs before the choice, so the case with both ends with the chosen picture.
            if (c.remove) {
                QTest::mouseClick(f.cmdCancelaFoto, Qt::LeftButton);
                EXPECT_TRUE(f.imgLogo->pixmap().isNull());
            }
            if (!c.escolhido.isEmpty()) {
                // The answer and the error recorder are set up before the click, since the click
                // runs the whole choice before it returns.
                ui.fileAnswers.push_back(c.escolhido);
                zk::test::RecordErrorWindows(ui, erros, 1);
                QTest::mouseClick(f.cmdAbreFoto, Qt::LeftButton);
            }
            f.txtPlanta->setText("Outra planta");
            Salva(f);
            EXPECT_FALSE(f.isVisible());
        });
        // Null is checked through isValid(), because toByteArray() would turn it into empty bytes
        // and hide the difference from an empty value.
        if (c.esperado.isEmpty())
            EXPECT_FALSE(Coluna("estu_logotipo").isValid());
        else
            EXPECT_EQ(Coluna("estu_logotipo").toByteArray(), c.esperado);
        EXPECT_EQ(erros,
                  c.recusou ? QStringList{"Não foi possível carregar a figura."} : QStringList{});
        // Abre appends its script to this list, so one left over from this case would stand ahead
        // of the next window's.
        ui.dialogScripts.clear();
    }
    // A removed logo is shown as no picture on the next opening.
    GravaLogo(png);
    Abre([](frmDadosEstudo& f) {
        QTest::mouseClick(f.cmdCancelaFoto, Qt::LeftButton);
        Salva(f);
    });
    Abre([](frmDadosEstudo& f) { EXPECT_TRUE(f.imgLogo->pixmap().isNull()); });
}

TEST_F(StudyIdentification, AFailedSaveLeavesTheRowAndTheWindowAsTheyWere) {
    const QByteArray png = Figura("PNG", Qt::green);
    // The logo has to be stored before the trigger exists, or this update would be aborted as
    // well.
    GravaLogo(png);
    // The logo cannot be stored: the texts written before it are rolled back.
    ASSERT_TRUE(Db().sqlExec("create trigger disco_cheio before update of estu_logotipo on "
                             "Estudo begin select raise(abort, 'disco cheio'); end"));
    Abre([&](frmDadosEstudo& f) {
        // Removing the logo gives the save a change to estu_logotipo, the column the trigger
        // guards.
        QTest::mouseClick(f.cmdCancelaFoto, Qt::LeftButton);
        f.txtEmpresa->setText("Nova empresa");
        f.txtNumRel->setText("R-9");
        Salva(f);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.txtEmpresa->text(), "Nova empresa");
        QTest::mouseClick(f.cmdFechar, Qt::LeftButton);
    });
    // Calling last() on an empty list is not allowed, hence the ASSERT. Only the last message is
    // checked, so others may come before it.
    ASSERT_FALSE(ui.messages.isEmpty());
    EXPECT_EQ(ui.messages.last().prompt, kNaoSalvou);
    EXPECT_EQ(ui.messages.last().style, zk::ui::vbCritical);
    EXPECT_EQ(Coluna("estu_empresa"), "Refinaria d'Oeste");
    EXPECT_FALSE(Coluna("estu_numRel").isValid());
    EXPECT_EQ(Coluna("estu_logotipo").toByteArray(), png);
    // Nothing is left half done: a later save goes through.
    ASSERT_TRUE(Db().sqlExec("drop trigger disco_cheio"));
    // Drops the messages of the failed save, so the final check speaks for the second one alone.
    ui.clear();
    Abre([](frmDadosEstudo& f) {
        f.txtEmpresa->setText("Nova empresa");
        Salva(f);
    });
    EXPECT_EQ(Coluna("estu_empresa"), "Nova empresa");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(StudyIdentification, FecharDiscardsTheTyping) {
    Abre([](frmDadosEstudo& f) {
        f.txtEmpresa->setText("Descartada");
        // Had this been saved, the description would be Null; the check below expects the original
        // text.
        f.txtObs->setPlainText("");
        QTest::mouseClick(f.cmdFechar, Qt::LeftButton);
    });
    EXPECT_EQ(Coluna("estu_empresa"), "Refinaria d'Oeste");
    EXPECT_EQ(Coluna("estu_Descri"), "Estudo HAZOP da seção de fracionamento");
}

} // namespace
