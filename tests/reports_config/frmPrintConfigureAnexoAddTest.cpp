/*
 * Drives the form that edits annexes and free report sections through its own widgets, then reads
 * the saved rows back with SQL. pTipo chooses the kind, 1 for a section in print and 2 for an
 * annex in print_anexos, and a key set before the form is shown opens an existing row instead of
 * making a new one. Answers to file, font, colour and other dialogs are queued in ui before the
 * action that asks for them is triggered. Error numbers from a failed save are collected in erros.
 * Tests that need another methodology open another study and create its object again.
 */
#include "reports/config/forms/frmPrintConfigureAnexoAdd.h"
#include "data/MethodologyFactory.h"
#include "platform/ui/MsgBox.h"
#include "reports/config/cls_PrintConteudo.h"
#include "reports/config/forms/mod_Print.h"
#include "tests/reports_config/PrintFixture.h"
#include "wizard/forms/frmInsereInfoEstudo.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QToolBar>

namespace zk::test {
namespace {

// The names of the pictures of a document, in order.
QStringList Figuras(const QTextDocument& doc) {
    QStringList nomes;
    // A picture sits in the text as a fragment with an image format, and its name is the picture's
    // source, which for an embedded one is the whole data URL.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                nomes << it.fragment().charFormat().toImageFormat().name();
    return nomes;
}

// A box holding "antes XX depois" with "XX" selected.
void ComSelecao(QTextEdit& rtb) {
    rtb.setPlainText("antes XX depois");
    QTextCursor c = rtb.textCursor();
    // "antes " is six characters long, so 6 to 8 covers exactly "XX".
    c.setPosition(6);
    c.setPosition(8, QTextCursor::KeepAnchor);
    // textCursor() returned a copy; the box has no selection until the cursor is set back.
    rtb.setTextCursor(c);
}

class TextEditor : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        // Methodology 1 is the default for the tests, made once the base set-up has run. A fatal
        // failure here keeps the test body from starting.
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, 1));
    }

    // Types the title, chooses the orientation (-1 none) and saves; whether the form closed.
    static bool Salva(frmPrintConfigureAnexoAdd& frm, const QString& titulo, int orientacao) {
        // On a form that is already visible this does nothing, so a test may show it first, change
        // the index box or the body, and then call Salva without losing those changes.
        frm.show();
        frm.txtTitulo->setPlainText(titulo);
        frm.cboOrientacao->setCurrentIndex(orientacao);
        frm.cmdOk->click();
        // The click runs the save before it returns. A refused or failed save leaves the form
        // open, which is what false stands for.
        return !frm.isVisible();
    }

    // Shows the form wide enough for its whole tool bar; whether the bar shows the index box to
    // the user. A tool bar shows a widget by its action, whatever the widget was told.
    static bool MostraIndice(frmPrintConfigureAnexoAdd& frm) {
        frm.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frm));
        // Adding the bar's full preferred width to the form leaves room for every item. In a
        // narrower bar Qt moves items into the extension menu, and the index box would look hidden
        // for the wrong reason.
        frm.resize(frm.width() + frm.tbarConf->sizeHint().width(), frm.height());
        QCoreApplication::processEvents();
        QAction* acao = nullptr;
        // addWidget wraps a widget in an action, so the action that belongs to the index box has
        // to be looked up through the bar.
        for (QAction* a : frm.tbarConf->actions())
            if (frm.tbarConf->widgetForAction(a) == frm.chkIndice)
                acao = a;
        EXPECT_NE(acao, nullptr);
        const bool visivel = frm.chkIndice->isVisible();
        // The null test is needed because EXPECT_NE above reports a missing action but does not
        // stop.
        EXPECT_EQ(acao && acao->isVisible(), visivel);
        // The orientation box is the control: if it shows, a missing index box was really hidden
        // and not pushed out of the bar.
        EXPECT_TRUE(frm.cboOrientacao->isVisible()) << "the whole bar is shown";
        return visivel;
    }

    // A picture file of the format in the test's folder.
    QString Figura(const char* nome, const char* formato, QColor cor) {
        // The picture test compares this 40 by 20 size after saving and reading back.
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(cor);
        const QString arquivo = folder.file(QString::fromLatin1(nome));
        // The format is passed on its own, so the content does not depend on the file's extension.
        EXPECT_TRUE(img.save(arquivo, formato));
        return arquivo;
    }
};

TEST_F(TextEditor, NewAnnexesTakeTheNextKeyAndComeLast) {
    // The key and the sequence start from different numbers, 4 and 7, so the test can tell them
    // apart: the next annex must be key 5 with sequence 8, then 6 with 9 and 7 with 10.
    Exec(Estudo(), "INSERT INTO print_anexos (pran_pkey, pran_titulo, pran_sequen) "
                   "VALUES (4, 'Antigo', 7)");
    for (const int orientacao : {-1, 0, 1}) {
        frmPrintConfigureAnexoAdd frm;
        frm.pTipo = 2;
        EXPECT_FALSE(MostraIndice(frm)) << "only a section has an index entry";
        EXPECT_TRUE(Salva(frm, QStringLiteral(" Anexo %1 ").arg(orientacao), orientacao));
        EXPECT_TRUE(frm.pbEfetuouOperacao);
        EXPECT_EQ(frm.windowTitle(), "Anexo");
    }
    // No orientation chosen is portrait; the title is stored as typed.
    EXPECT_EQ(Linhas(Estudo(), "select pran_pkey, pran_titulo, pran_retrato, pran_sequen from "
                               "print_anexos order by pran_pkey"),
              (QStringList{"4|Antigo|false|7", "5| Anexo -1 |true|8", "6| Anexo 0 |true|9",
                           "7| Anexo 1 |false|10"}));
    // With the table empty, numbering starts at 1.
    Exec(Estudo(), "DELETE FROM print_anexos");
    // pTipo is left at its default here, and the form saves an annex.
    frmPrintConfigureAnexoAdd frm;
    ASSERT_TRUE(Salva(frm, "Primeiro", -1));
    EXPECT_EQ(frm.piPkeyAnexo, 1);
    EXPECT_TRUE(erros.isEmpty());
}

// Four spaces count as no title, for a section as well as for an annex. The user gets the message,
// the form stays open and neither table gains a row.
TEST_F(TextEditor, ABlankTitleIsRefused) {
    for (const int tipo : {1, 2}) {
        frmPrintConfigureAnexoAdd frm;
        frm.pTipo = tipo;
        EXPECT_FALSE(Salva(frm, "    ", 0));
        EXPECT_EQ(ui.lastPrompt(), "Insira um Título.");
        EXPECT_EQ(ui.messages.last().style, zk::ui::vbInformation);
        EXPECT_FALSE(frm.pbEfetuouOperacao);
    }
    EXPECT_EQ(Valor(Estudo(), "select count(*) from print_anexos").toInt(), 0);
    EXPECT_EQ(Valor(Estudo(), "select count(*) from print").toInt(), 0);
}

TEST_F(TextEditor, NewSectionsMakeTheTemplateRowAndNumberTheirKeys) {
    // Without a template row the first save has to create it. The second save finds it and adds no
    // other, so one template row remains at the end.
    Exec(Estudo(), "DELETE FROM Print_Templates");
    for (const char* titulo : {"Objetivo", "Escopo"}) {
        frmPrintConfigureAnexoAdd frm;
        frm.pTipo = 1;
        EXPECT_TRUE(MostraIndice(frm));
        ASSERT_TRUE(Salva(frm, titulo, -1));
        EXPECT_EQ(frm.windowTitle(), "Seção");
        // Ten characters of template key, "mtdo000101", then the type "prin0007" and the two-digit
        // number.
        EXPECT_EQ(frm.psPkey.size(), 20);
    }
    EXPECT_EQ(Linhas(Estudo(), "select prin_pkey, prin_desc, prin_retrato, prin_ordemimpre from "
                               "print order by prin_ordemimpre"),
              (QStringList{"mtdo000101prin000701|Objetivo|true|1",
                           "mtdo000101prin000702|Escopo|true|2"}));
    EXPECT_EQ(Linhas(Estudo(), "select Prte_Pkey, Prte_Desc from Print_Templates"),
              QStringList{"mtdo000101|Modelo"});
}

// An edit must change the content of a row and nothing about its identity: key, sequence and print
// order are compared before and after.
TEST_F(TextEditor, EditingKeepsKeyAndPlace) {
    ModeloDoEstudo();
    Secao("mtdo000001prin000101", "prin0001", 1);
    Secao("mtdo000001prin000301", "prin0003", 3);
    QTextDocument corpo;
    corpo.setHtml("<p>Texto <b>antigo</b></p>");
    // The last argument is the orientation, 1 for portrait and 2 for landscape, which is one more
    // than the index in the form's combo box.
    ASSERT_TRUE(print.SaveSecao("mtdo000001prin000705", "Antiga", true, corpo, 2));
    // Number 05 is printed second, between the other two sections. Because number and place
    // differ, a save that derived one from the other would show up in the comparison.
    Exec(Estudo(), "UPDATE print SET prin_ordemimpre = 2 WHERE prin_pkey = 'mtdo000001prin000705'");
    const QStringList antes = Linhas(Estudo(), "select prin_pkey, prin_sequen, prin_ordemimpre "
                                               "from print order by prin_ordemimpre");
    {
        frmPrintConfigureAnexoAdd frm;
        frm.pTipo = 1;
        frm.psPkey = "mtdo000001prin000705";
        frm.show();
        EXPECT_EQ(frm.txtTitulo->toPlainText(), "Antiga");
        EXPECT_TRUE(frm.chkIndice->isChecked());
        EXPECT_EQ(frm.cboOrientacao->currentIndex(), 1);
        EXPECT_EQ(frm.rtbTexto->toPlainText(), "Texto antigo");
        frm.chkIndice->setChecked(false);
        frm.rtbTexto->append("novo");
        ASSERT_TRUE(Salva(frm, "Nova", 0));
        // The form still holds the key it was opened with, so the save went to the same row.
        EXPECT_EQ(frm.psPkey, "mtdo000001prin000705");
    }
    EXPECT_EQ(Linhas(Estudo(), "select prin_pkey, prin_sequen, prin_ordemimpre from print "
                               "order by prin_ordemimpre"),
              antes);
    EXPECT_EQ(Linhas(Estudo(), "select prin_desc, prin_Indice, prin_retrato from print where "
                               "prin_pkey = 'mtdo000001prin000705'"),
              QStringList{"Nova|false|true"});

    // An annex the same way.
    ASSERT_TRUE(print.SaveAnexo(3, "Anexo", corpo, 1));
    // Sequence 5 on the only annex is neither its key nor the first number, so it survives only if
    // the save leaves it alone.
    Exec(Estudo(), "UPDATE print_anexos SET pran_sequen = 5");
    frmPrintConfigureAnexoAdd frm;
    frm.pTipo = 2;
    frm.piPkeyAnexo = 3;
    frm.show();
    EXPECT_EQ(frm.txtTitulo->toPlainText(), "Anexo");
    EXPECT_EQ(frm.cboOrientacao->currentIndex(), 0);
    ASSERT_TRUE(Salva(frm, "Anexo editado", 1));
    EXPECT_EQ(Linhas(Estudo(), "select pran_pkey, pran_titulo, pran_retrato, pran_sequen "
                               "from print_anexos"),
              QStringList{"3|Anexo editado|false|5"});
}

TEST_F(TextEditor, AFailedSaveKeepsTheEditorOpen) {
    // The store refuses a section whose sequence would pass 80.
    ModeloDoEstudo();
    // With number 80 taken, the new section would need 81.
    Exec(Estudo(), "INSERT INTO print (prin_pkey, prin_prte_fkey, prin_sequen, prin_tipo_fkey, "
                   "prin_desc, prin_ordemimpre) VALUES ('mtdo000001prin000780', 'mtdo000001', "
                   "'80', 'prin0007', 'Cheia', 1)");
    frmPrintConfigureAnexoAdd frm;
    frm.pTipo = 1;
    frm.show();
    frm.rtbTexto->setPlainText("Corpo");
    EXPECT_FALSE(Salva(frm, "Nova", 0));
    // The store's refusal arrives as error -6, reported once.
    EXPECT_EQ(erros, QList<int>{-6});
    EXPECT_FALSE(frm.pbEfetuouOperacao);
    // The form takes no key from a failed save, so it still stands for a new section, with the
    // title and body as typed.
    EXPECT_TRUE(frm.psPkey.isEmpty());
    EXPECT_EQ(frm.txtTitulo->toPlainText(), "Nova");
    EXPECT_EQ(frm.rtbTexto->toPlainText(), "Corpo");
    EXPECT_EQ(Valor(Estudo(), "select count(*) from print").toInt(), 1);
    frm.cmdCancelar->click();
    // pbEfetuouOperacao tells the caller whether something was saved, and cancelling after a
    // failure must not set it.
    EXPECT_FALSE(frm.pbEfetuouOperacao);
}

TEST_F(TextEditor, TheTitleHoldsAtMost255Characters) {
    frmPrintConfigureAnexoAdd frm;
    frm.show();
    // The limit also holds for text set by code, not just for typing: of 300 characters 255
    // remain.
    frm.txtTitulo->setPlainText(QString(300, u'a'));
    EXPECT_EQ(frm.txtTitulo->toPlainText().size(), 255);
}

// Each methodology keeps its frequency, severity and risk levels in columns of other types; only 1
// and 2 share theirs. The three methods must find the right column for the study that is open.
TEST_F(TextEditor, LevelTextsPerMethodology) {
    struct Case {
        int codigo;
        const char* frequencia;
        const char* severidade;
        const char* risco;
    } cases[] = {
        {1, "esco0010", "esco0009", "esco0011"}, {2, "esco0010", "esco0009", "esco0011"},
        {3, "esco0106", "esco0107", "esco0108"}, {4, "esco0210", "esco0209", "esco0211"},
        {5, "esco0308", "esco0309", "esco0310"}, {6, "esco0405", "esco0406", "esco0407"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codigo);
        AbreEstudo(c.codigo, QStringLiteral("niveis%1.zuv").arg(c.codigo));
        // SetUp made the object for methodology 1, so it is made again for the study just opened.
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, c.codigo));
        // Clears whatever the study already holds, categories before the columns they point to, so
        // that only the rows below can appear in the text.
        Exec(Estudo(), "DELETE FROM ColunaCategorias");
        Exec(Estudo(), "DELETE FROM EstudoColuna");
        int n = 0;
        for (const char* tipo : {c.frequencia, c.severidade, c.risco}) {
            // Columns c1, c2 and c3 each get a level named after their number, "Nível 1" to "Nível
            // 3", which shows which column a method has read.
            const QString coluna = QStringLiteral("c%1").arg(++n);
            Exec(Estudo(),
                 "INSERT INTO EstudoColuna (esco_pkey, esco_estu_Fkey, esco_sequen, esco_Descri, "
                 "esco_tipo_fkey) VALUES (?, '1', ?, ?, ?)",
                 {coluna, n, coluna, QString::fromLatin1(tipo)});
            // Listed by code, whatever the order of insertion; an empty column adds nothing.
            Exec(Estudo(),
                 "INSERT INTO ColunaCategorias (coca_pkey, coca_esco_fkey, coca_cate, coca_deno, "
                 "coca_descri) VALUES (?, ?, 'B', ?, NULL), (?, ?, 'A', 'Baixa', 'Rara')",
                 {coluna + "b", coluna, QStringLiteral("Nível %1").arg(n), coluna + "a", coluna});
        }
        frmPrintConfigureAnexoAdd frm;
        QTextEdit rtb;
        using Adiciona = void (frmPrintConfigureAnexoAdd::*)(QTextEdit&);
        n = 0;
        for (Adiciona adiciona : {&frmPrintConfigureAnexoAdd::AdicionaNivelFrequencia,
                                  &frmPrintConfigureAnexoAdd::AdicionaNivelSeveridade,
                                  &frmPrintConfigureAnexoAdd::AdicionaNivelRisco}) {
            ++n;
            // The last insertion replaced the selection, so the box is filled and selected afresh
            // for each method.
            ComSelecao(rtb);
            (frm.*adiciona)(rtb);
            // Category B has a null description, which leaves its line ending in a colon and a
            // space. The levels replace "XX" and bring a line break before and after them.
            EXPECT_EQ(rtb.toPlainText(),
                      QStringLiteral("antes \nA - Baixa: Rara\nB - Nível %1: \n depois").arg(n));
            // The same list by number, 1 frequency, 2 severity, 3 risk, but with "\r\n" where the
            // box shows "\n".
            EXPECT_EQ(cls_PrintConteudo::TextoNiveis(n),
                      QStringLiteral("\r\nA - Baixa: Rara\r\nB - Nível %1: \r\n").arg(n));
        }
    }
}

// Methodology 7 has no level columns. Inserting an empty text would still delete the selected
// "XX", so the methods must leave the box untouched, selection included.
TEST_F(TextEditor, CheckListHasNoLevelsAndKeepsTheSelection) {
    AbreEstudo(7, QStringLiteral("checklist.zuv"));
    ASSERT_TRUE(CreateMethodologyObject(*gEstudo, 7));
    frmPrintConfigureAnexoAdd frm;
    QTextEdit rtb;
    ComSelecao(rtb);
    frm.AdicionaNivelFrequencia(rtb);
    frm.AdicionaNivelSeveridade(rtb);
    frm.AdicionaNivelRisco(rtb);
    EXPECT_EQ(rtb.toPlainText(), "antes XX depois");
    EXPECT_EQ(rtb.textCursor().selectedText(), "XX");
}

TEST_F(TextEditor, FmeaFailureCategoriesComeFromTheModels) {
    AbreEstudo(4, QStringLiteral("fmea.zuv"));
    ASSERT_TRUE(CreateMethodologyObject(*gEstudo, 4));
    Exec(Modelos(), "DELETE FROM DefaultCategorias WHERE deca_colun = 'fa'");
    // Z is inserted before A to show that the list is sorted by code, and the 'fr' row must be
    // left out because it belongs to another column.
    Exec(Modelos(), "INSERT INTO DefaultCategorias (deca_pkey, deca_colun, deca_cate, deca_deno, "
                    "deca_desc) VALUES ('faZ', 'fa', 'Z', '', 'Última'), "
                    "('faA', 'fa', 'A', '', 'Primeira'), ('frX', 'fr', 'X', '', 'Outra')");
    // The study's own categories are not the list.
    Exec(Estudo(),
         "INSERT INTO EstudoColuna (esco_pkey, esco_tipo_fkey) VALUES ('f1', 'esco0203')");
    Exec(Estudo(), "INSERT INTO ColunaCategorias (coca_pkey, coca_esco_fkey, coca_cate, "
                   "coca_descri) VALUES ('f1a', 'f1', 'S', 'Do estudo')");
    frmPrintConfigureAnexoAdd frm;
    frm.show();
    ComSelecao(*frm.rtbTexto);
    // The script is queued first because the trigger below opens the dialog and waits for its
    // result.
    ui.dialogScripts.push_back([](QDialog& d) {
        // A cast to a reference throws if some other dialog was opened, so the script cannot go on
        // with the wrong one.
        auto& info = dynamic_cast<frmInsereInfoEstudo&>(d);
        EXPECT_EQ(info.lstInformacoes->count(), 4);
        // Rows count from 0, so this is the last of the four entries, the failure categories.
        info.lstInformacoes->setCurrentRow(3);
        info.cmdRetorna->click();
        return info.result();
    });
    frm.findChild<QAction*>("SYSDATA")->trigger();
    EXPECT_EQ(frm.rtbTexto->toPlainText(), "antes \nA: Primeira\nZ: Última\n depois");
    // Nothing there: the selection stays.
    Exec(Modelos(), "DELETE FROM DefaultCategorias WHERE deca_colun = 'fa'");
    ComSelecao(*frm.rtbTexto);
    // Called directly, without the dialog, since only the empty list matters here.
    frm.AdicionaCategoriaFalha(*frm.rtbTexto);
    EXPECT_EQ(frm.rtbTexto->textCursor().selectedText(), "XX");
}

TEST_F(TextEditor, PicturesGoInWithoutTheClipboard) {
    // Text put on the clipboard beforehand must still be there at the end, which shows that the
    // pictures did not travel through it.
    QGuiApplication::clipboard()->setText("na área de transferência");
    frmPrintConfigureAnexoAdd frm;
    frm.show();
    ComSelecao(*frm.rtbTexto);
    ui.fileAnswers.push_back(Figura("vermelho.png", "PNG", Qt::red));
    frm.findChild<QAction*>("PICTURE")->trigger();
    // The first picture took the place of "XX"; the second has to go after " depois", so the
    // cursor moves to the end.
    frm.rtbTexto->moveCursor(QTextCursor::End);
    ui.fileAnswers.push_back(Figura("azul.jpg", "JPEG", Qt::blue));
    frm.findChild<QAction*>("PICTURE")->trigger();
    // No file chosen inserts nothing.
    ui.fileAnswers.push_back(QString());
    frm.findChild<QAction*>("PICTURE")->trigger();
    EXPECT_TRUE(ui.messages.isEmpty());
    const QStringList figuras = Figuras(*frm.rtbTexto->document());
    ASSERT_EQ(figuras.size(), 2);
    // The picture is embedded in the document itself, under the type of its format, and does not
    // depend on the file afterwards.
    EXPECT_TRUE(figuras[0].startsWith("data:image/png;base64,"));
    EXPECT_TRUE(figuras[1].startsWith("data:image/jpeg;base64,"));
    // Each picture counts as one replacement character in the plain text, and arg() fills both
    // places marked %1.
    EXPECT_EQ(frm.rtbTexto->toPlainText(),
              QStringLiteral("antes %1 depois%1").arg(QChar(QChar::ObjectReplacementCharacter)));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "na área de transferência");
    EXPECT_EQ(ui.fileRequests.first().filter, "Pictures (*.bmp *.jpg *.jpeg *.gif *.png)");

    // Saved and read back, the pictures are still there.
    ASSERT_TRUE(Salva(frm, "Com figuras", 0));
    // A second form has only the stored row to load from, so it shows what was really saved.
    frmPrintConfigureAnexoAdd outro;
    outro.piPkeyAnexo = frm.piPkeyAnexo;
    outro.show();
    EXPECT_EQ(Figuras(*outro.rtbTexto->document()), figuras);
    // A name alone could survive without its data; fetching the resource and checking its size
    // shows that the picture still decodes.
    const QImage lida = outro.rtbTexto->document()
                            ->resource(QTextDocument::ImageResource, QUrl(figuras[0]))
                            .value<QImage>();
    EXPECT_EQ(lida.size(), QSize(40, 20));
}

TEST_F(TextEditor, AFileThatIsNoPictureInsertsNothing) {
    const QString arquivo = folder.file("falsa.jpg");
    {
        // The block closes the file, so its text is on disk before the form tries to read it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("isto não é uma figura");
    }
    frmPrintConfigureAnexoAdd frm;
    frm.show();
    ComSelecao(*frm.rtbTexto);
    // One file exists but holds plain text under a picture's extension, the other does not exist.
    // Each gives one message, and the selection must survive both.
    for (const QString& nome : {arquivo, folder.file("nao-existe.png")}) {
        ui.fileAnswers.push_back(nome);
        frm.findChild<QAction*>("PICTURE")->trigger();
    }
    EXPECT_EQ(ui.messages.size(), 2);
    // The message names the file without its folder.
    EXPECT_EQ(ui.messages.first().prompt, "Não foi possível abrir a imagem \"falsa.jpg\".");
    EXPECT_EQ(frm.rtbTexto->toPlainText(), "antes XX depois");
    EXPECT_EQ(frm.rtbTexto->textCursor().selectedText(), "XX");
}

TEST_F(TextEditor, AlignmentAndFontApplyToTheSelection) {
    frmPrintConfigureAnexoAdd frm;
    frm.show();
    ComSelecao(*frm.rtbTexto);
    const struct {
        // LEFT comes last because a box usually starts out left aligned; after RIGHT it has
        // something to undo.
        const char* chave;
        Qt::Alignment alinhamento;
    } botoes[] = {{"CENTER", Qt::AlignHCenter}, {"RIGHT", Qt::AlignRight}, {"LEFT", Qt::AlignLeft}};
    for (const auto& b : botoes) {
        frm.findChild<QAction*>(b.chave)->trigger();
        EXPECT_EQ(frm.rtbTexto->alignment() & Qt::AlignHorizontal_Mask, b.alinhamento) << b.chave;
    }
    QFont fonte(QStringLiteral("Liberation Serif"));
    fonte.setPointSize(18);
    fonte.setBold(true);
    ui.fontAnswers.push_back(fonte);
    frm.findChild<QAction*>("FONT")->trigger();
    // charFormat() describes the character before the cursor. The cursor stands at 8, the end of
    // the selection, so this is the format of the second "X".
    const QTextCharFormat f = frm.rtbTexto->textCursor().charFormat();
    EXPECT_EQ(f.fontPointSize(), 18);
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
    // Cancelled, the selection keeps its format.
    ui.fontAnswers.push_back(std::nullopt);
    frm.findChild<QAction*>("FONT")->trigger();
    EXPECT_EQ(frm.rtbTexto->textCursor().charFormat().fontPointSize(), 18);
}

// FONT carries the selection's colour into the font dialog's colour step and the colour chosen
// there back into the text, as far as the stored body.
TEST_F(TextEditor, TheFontDialogsColourReachesTheStoredText) {
    // The colour of "XX" in a stored body.
    const auto corGravada = [&](const QString& chave) {
        QTextDocument doc;
        doc.setHtml(QString::fromUtf8(
            Valor(Estudo(), "select prin_rtf from print where prin_pkey = ?", {chave})
                .toByteArray()));
        // Only the first paragraph is searched, which is enough for this one-line body. "XX" is a
        // fragment of its own because its font and colour differ from the text around it.
        for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == QLatin1String("XX"))
                return it.fragment().charFormat().foreground().color();
        // An invalid colour, equal to none of the expected ones, so a body without "XX" fails the
        // comparison.
        return QColor();
    };
    const QColor vermelho(200, 0, 0);
    QString chave;
    {
        frmPrintConfigureAnexoAdd frm;
        frm.pTipo = 1;
        frm.show();
        ComSelecao(*frm.rtbTexto);
        ui.fontAnswers.push_back(QFont(QStringLiteral("Liberation Sans"), 14));
        // The form asks for the colour after the font, so one FONT action uses up both answers.
        ui.colorAnswers.push_back(vermelho);
        frm.findChild<QAction*>("FONT")->trigger();
        // Text never coloured starts from the box's own colour.
        EXPECT_EQ(ui.colorRequests, QList<QColor>{frm.rtbTexto->palette().color(QPalette::Text)});
        EXPECT_EQ(frm.rtbTexto->textCursor().charFormat().foreground().color(), vermelho);
        ASSERT_TRUE(Salva(frm, "Colorida", 0));
        // The key is kept because the form goes away with this block, and both the stored body and
        // the second form need it.
        chave = frm.psPkey;
    }
    EXPECT_EQ(corGravada(chave), vermelho);
    // Opened again: the dialog starts from the stored colour; a cancelled colour step keeps it.
    frmPrintConfigureAnexoAdd frm;
    frm.pTipo = 1;
    frm.psPkey = chave;
    frm.show();
    // ComSelecao cannot be used here: it sets the text anew and would throw away the stored
    // formatting.
    QTextCursor c = frm.rtbTexto->textCursor();
    c.setPosition(6);
    c.setPosition(8, QTextCursor::KeepAnchor);
    frm.rtbTexto->setTextCursor(c);
    // Forgets the request of the first form, so the next check sees only the new one.
    ui.colorRequests.clear();
    // No colour answer is queued this time, which stands for the cancelled step; the new size must
    // still be applied.
    ui.fontAnswers.push_back(QFont(QStringLiteral("Liberation Sans"), 16));
    frm.findChild<QAction*>("FONT")->trigger();
    EXPECT_EQ(ui.colorRequests, QList<QColor>{vermelho});
    EXPECT_EQ(frm.rtbTexto->textCursor().charFormat().fontPointSize(), 16);
    ASSERT_TRUE(Salva(frm, "Colorida", 0));
    // Saving again after the size change must write the old colour back unchanged.
    EXPECT_EQ(corGravada(chave), vermelho);
}

} // namespace
} // namespace zk::test
