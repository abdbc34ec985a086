/*
 * Works the user-data form through its widgets, as a user would, and checks what ends up in the
 * table dadosusuario of the database behind gZuv. Input goes in by keys, clicks and setText;
 * results are read back with SQL or by opening another form on the same row. Messages, file
 * choices and the error window go through the fixture's ui, so an answer or a script is queued
 * before the click that asks for it.
 */
#include "data/cls_Database.h"
#include "platform/ui/MsgBox.h"
#include "shell/cls_Zuv.h"
#include "shell/frmDadosUsuario.h"
#include "tests/support/ZuvFixture.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using zk::test::ZuvFixture;

class DadosUsuario : public ZuvFixture {
protected:
    // Fills every required field of the "Pessoa Jurídica" layout.
    static void PreencheObrigatorios(frmDadosUsuario& f) {
        f.txtEmpresa->setText("Indústria D'Ávila Ltda");
        f.txtAlias->setText("D'Ávila");
        // Typed digits enter a masked box at the caret, so it is sent to the first position before
        // the keys. The fourteen digits fill the whole mask and are shown, and later stored, as
        // 12.345.678/0001-90.
        f.mskDocu01->setFocus();
        f.mskDocu01->home(false);
        QTest::keyClicks(f.mskDocu01, "12345678000190");
        QTest::keyClicks(f.txtEndereco, "Rua Um, 10");
        QTest::keyClicks(f.txtBairro, "Centro");
        QTest::keyClicks(f.txtCidade, "Campinas");
        // findText gives -1 for a state not in the list, which would leave the box with no choice
        // and the save refused for "Estado".
        f.cboUF->setCurrentIndex(f.cboUF->findText("SP"));
        QTest::keyClicks(f.txtPais, "Brasil");
        f.txtCep->home(false);
        QTest::keyClicks(f.txtCep, "13000000");
        QTest::keyClicks(f.txtTel, "(19) 3333-4444");
    }

    // The argument goes in as an SQL expression, so a test can also pass count(*) for the number
    // of rows.
    QString Coluna(const char* coluna) {
        return gZuv->Database.GetField(QString::fromLatin1(coluna), "dadosusuario", QString());
    }

    // An empty result means either that the query did not open or that the column holds no bytes.
    QByteArray LogoGravado() {
        Recordset rst;
        if (!gZuv->Database.OpenRst(rst, "select daus_logotipo from dadosusuario"))
            return {};
        return rst->value(0).toByteArray();
    }

    // The format is passed apart from the name because Qt writes no GIF: a file named .gif can
    // then hold a PNG, whose content Qt recognises when it reads the file.
    QString NovaImagem(const char* nome, Qt::GlobalColor cor, const char* formato) {
        QImage img(8, 6, QImage::Format_RGB32);
        img.fill(cor);
        const QString caminho = folder.path() + "/" + nome;
        EXPECT_TRUE(img.save(caminho, formato));
        return caminho;
    }
};

TEST_F(DadosUsuario, AnEmptyTableListsTheTenMissingFieldsInOrder) {
    frmDadosUsuario f;
    f.DadosExibir = 1;
    f.show();
    EXPECT_TRUE(f.optTipoPessoa[0]->isChecked());
    EXPECT_EQ(f.txtCep->displayText(), "_____-___");
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1);
    // The document goes into the list under its label's text, colon included, so this line changes
    // with the person type. Fax, e-mail and the second document are blank too but are not
    // required.
    EXPECT_EQ(ui.lastPrompt(), "Preencha corretamente os campos: \n\n- Empresa/Nome\n"
                               "- Fantasia/Apelido\n- C.N.P.J.:\n- Endereço\n- Bairro\n- Cidade\n"
                               "- Estado\n- País\n- C.E.P.\n- Telefone");
    EXPECT_EQ(ui.messages.last().style, zk::ui::vbInformation);
    EXPECT_EQ(ui.messages.last().title, "ZUV - KEL");
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.pbEfetuouOperacao);
    // The refused save left no row behind.
    EXPECT_EQ(Coluna("count(*)"), "0");

    // Enter moves on, Esc moves back and never closes the form, not even from the first box.
    f.activateWindow();
    f.txtEmpresa->setFocus();
    QTest::keyClick(f.txtEmpresa, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.txtAlias);
    QTest::keyClick(f.txtAlias, Qt::Key_Escape);
    EXPECT_EQ(f.focusWidget(), f.txtEmpresa);
    QTest::keyClick(f.txtEmpresa, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    QTest::mouseClick(f.cmdCancela, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(DadosUsuario, ThePersonTypeDecidesLabelsMasksAndTheThirdDocument) {
    frmDadosUsuario f;
    f.show();
    // Type 1 comes first because the form opens an empty table with type 0 checked; each click
    // then really changes the type.
    struct Caso {
        int tipo;
        QString empresa, alias, docu01, vazio01, docu02, vazio02;
        bool docu03;
    } casos[] = {
        {1, "Nome", "Apelido", "C.P.F.:", "___.___.___-__", "R.G.:", "__.___.___-_", false},
        {0, "Empresa", "Fantasia", "C.N.P.J.:", "__.___.___/____-__", "I.E.:", "___.___.___.____-_",
         true},
    };
    for (const Caso& c : casos) {
        f.mskDocu01->home(false);
        // Without these digits the blank mask expected after the click would prove nothing: the
        // box would have been blank before it too.
        QTest::keyClicks(f.mskDocu01, "111");
        QTest::mouseClick(f.optTipoPessoa[c.tipo], Qt::LeftButton);
        EXPECT_EQ(f.lblEmpresa->text(), c.empresa);
        EXPECT_EQ(f.lblAlias->text(), c.alias);
        EXPECT_EQ(f.lblDocu01->text(), c.docu01);
        EXPECT_EQ(f.lblDocu02->text(), c.docu02);
        EXPECT_EQ(f.mskDocu01->displayText(), c.vazio01) << "the typed document is dropped";
        EXPECT_EQ(f.mskDocu02->displayText(), c.vazio02);
        EXPECT_EQ(f.txtDocu03->isEnabled(), c.docu03);
    }
    // The loop ended on type 0. Back on type 1, the list of missing fields must name the document
    // by its new label, "C.P.F.:".
    QTest::mouseClick(f.optTipoPessoa[1], Qt::LeftButton);
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(ui.lastPrompt().contains("\n- C.P.F.:\n"));
}

TEST_F(DadosUsuario, SavesAndReadsBackEveryFieldWithTheMasksPlaceholders) {
    {
        frmDadosUsuario f;
        f.show();
        PreencheObrigatorios(f);
        QTest::keyClicks(f.txtFax, "(19) 3333-5555");
        QTest::keyClicks(f.txtEmail, "contato@davila.com.br");
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.lastPrompt().toStdString();
        EXPECT_TRUE(f.pbEfetuouOperacao);
        EXPECT_FALSE(f.isVisible());
    }
    // The apostrophe in the name must reach the table unharmed by the SQL that stores it.
    EXPECT_EQ(Coluna("daus_nome"), "Indústria D'Ávila Ltda");
    EXPECT_EQ(Coluna("daus_docu_01"), "12.345.678/0001-90");
    // An untouched masked box is stored with its blanks and separators, not as an empty text.
    EXPECT_EQ(Coluna("daus_docu_02"), "___.___.___.____-_");
    EXPECT_EQ(Coluna("daus_cep"), "13000-000");
    EXPECT_EQ(Coluna("daus_uf"), "SP");
    // This column carries the person type: 1 for optTipoPessoa[0], the company, and 0 for
    // optTipoPessoa[1], the person, as the update below shows.
    EXPECT_EQ(Coluna("daus_isente * 1"), "1");
    EXPECT_EQ(Coluna("daus_Pkey"), "1");

    // A person with a partly typed second document and no state comes back the same.
    ASSERT_TRUE(gZuv->Database.sqlExec(
        "update dadosusuario set daus_isente = 0, daus_docu_01 = '123.456.789-09', "
        "daus_docu_02 = '12.3__.___-X', daus_uf = '  '"));
    frmDadosUsuario f;
    f.show();
    EXPECT_TRUE(f.optTipoPessoa[1]->isChecked());
    EXPECT_EQ(f.mskDocu01->displayText(), "123.456.789-09");
    // The blanks in the middle must keep their places: were they dropped on reading, the final X
    // would slide left to follow the 3.
    EXPECT_EQ(f.mskDocu02->displayText(), "12.3__.___-X");
    EXPECT_EQ(f.mskDocu02->displayText().size(), 12);
    // Two spaces match no state, so nothing is chosen.
    EXPECT_EQ(f.cboUF->currentIndex(), -1);
    EXPECT_EQ(f.txtEmpresa->text(), "Indústria D'Ávila Ltda");
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    // The state is the sole complaint: the half-typed second document does not stop a save.
    EXPECT_EQ(ui.lastPrompt(), "Preencha corretamente os campos: \n\n- Estado");
}

TEST_F(DadosUsuario, KeepsClearsAndReplacesTheLogo) {
    const QString azul = NovaImagem("azul.bmp", Qt::blue, "BMP");
    QFile arquivo(azul);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // The stored logo is compared with the file's own bytes, so a picture decoded and encoded
    // again on the way would fail.
    const QByteArray bytesAzul = arquivo.readAll();
    {
        frmDadosUsuario f;
        f.show();
        PreencheObrigatorios(f);
        ui.fileAnswers.push_back(azul);
        QTest::mouseClick(f.cmdCarregaLogo, Qt::LeftButton);
        EXPECT_FALSE(f.imgLogo->pixmap().isNull());
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    }
    EXPECT_EQ(LogoGravado(), bytesAzul);

    // Saved again without touching it: the same picture. A file that is no picture changes
    // nothing.
    const QString texto = folder.path() + "/nao-imagem.jpg";
    {
        QFile t(texto);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("isto não é uma imagem");
    }
    {
        frmDadosUsuario f;
        f.show();
        EXPECT_FALSE(f.imgLogo->pixmap().isNull());
        ui.fileAnswers.push_back(texto);
        QTest::mouseClick(f.cmdCarregaLogo, Qt::LeftButton);
        EXPECT_TRUE(ui.lastPrompt().contains("logotipo atual foi mantido"));
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        EXPECT_TRUE(f.pbEfetuouOperacao);
    }
    EXPECT_EQ(LogoGravado(), bytesAzul);

    // A stored logo the form cannot show is still kept; only clearing removes it.
    ASSERT_TRUE(gZuv->Database.sqlExec("update dadosusuario set daus_logotipo = ?",
                                       {QByteArray("\x01\x02 bytes danificados", 20)}));
    {
        frmDadosUsuario f;
        f.show();
        // The damaged bytes give no pixmap, so a save that took the logo from what is on screen
        // would erase it here.
        EXPECT_TRUE(f.imgLogo->pixmap().isNull());
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    }
    EXPECT_EQ(LogoGravado(), QByteArray("\x01\x02 bytes danificados", 20));
    {
        frmDadosUsuario f;
        f.show();
        QTest::mouseClick(f.cmdLimpaLogo, Qt::LeftButton);
        EXPECT_TRUE(f.ArquivoLogo().isEmpty());
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    }
    EXPECT_TRUE(LogoGravado().isEmpty());
}

TEST_F(DadosUsuario, ALogoThatCannotBeStoredFailsTheSaveAndKeepsTheRow) {
    {
        // Stores a complete row first, so that the failed save below has something to leave
        // intact.
        frmDadosUsuario f;
        f.show();
        PreencheObrigatorios(f);
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        ASSERT_TRUE(f.pbEfetuouOperacao);
    }
    const QString sumido = NovaImagem("sumira.gif", Qt::red, "PNG");
    frmDadosUsuario f;
    f.show();
    ui.fileAnswers.push_back(sumido);
    QTest::mouseClick(f.cmdCarregaLogo, Qt::LeftButton);
    f.txtEmpresa->setText("Outra Empresa");
    // The file goes after the form has shown it and before OK. The save fails because it needs the
    // file again at that point; the picture on screen is not enough.
    ASSERT_TRUE(QFile::remove(sumido));
    ui.dialogScripts.push_back([](QDialog& dlg) { return dlg.result(); }); // the error window
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(f.pbEfetuouOperacao);
    EXPECT_TRUE(f.isVisible());
    // The new name, valid by itself, is not stored either: the row changes as a whole or not at
    // all.
    EXPECT_EQ(Coluna("daus_nome"), "Indústria D'Ávila Ltda");
}

TEST_F(DadosUsuario, TheStudysCopyIsShownWithNothingToStore) {
    const QString estudoPath = CopyModel("zuv.cfg", "estudo.zuv");
    // Declared before the form, which holds a pointer to it, so it is destroyed after the form.
    cls_Database estudo;
    ASSERT_TRUE(estudo.OpenDB(estudoPath));
    // Clears whatever row the copied model brings, so the insert with key 1 cannot clash and the
    // owner read back can only be this one.
    ASSERT_TRUE(estudo.sqlExec("delete from dadosusuario"));
    ASSERT_TRUE(
        estudo.sqlExec("insert into dadosusuario (daus_Pkey, daus_nome, daus_isente, daus_uf) "
                       "values (1, 'Dono do Arquivo', 1, 'RJ')"));

    frmDadosUsuario f;
    f.DadosExibir = 2;
    f.BancoEstudo = &estudo;
    f.show();
    EXPECT_EQ(f.txtEmpresa->text(), "Dono do Arquivo");
    EXPECT_EQ(f.cboUF->currentText(), "RJ");
    EXPECT_FALSE(f.cmdOK->isVisible());
    EXPECT_FALSE(f.cmdCarregaLogo->isVisible());
    EXPECT_FALSE(f.cmdLimpaLogo->isVisible());
    EXPECT_TRUE(f.cmdCancela->isVisible());
    // The box still takes a text, so the edit checks that leaving by Cancela writes it nowhere.
    f.txtEmpresa->setText("Mudado");
    QTest::mouseClick(f.cmdCancela, Qt::LeftButton);
    EXPECT_EQ(estudo.GetField("daus_nome", "dadosusuario", QString()), "Dono do Arquivo");
    // The program's own table stayed empty all along, so the data shown came from the study's
    // database.
    EXPECT_EQ(Coluna("count(*)"), "0");
}

} // namespace
