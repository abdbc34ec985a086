/*
 * Exercises the user-defined toolbar from menu lookup, through storage, to the finished buttons.
 * Two static lookups of clsMenu are checked against tables; saving turns an editor tree into
 * BarraFerramentas rows, and building turns such rows into toolbar actions. ToolbarStore holds the
 * tree and the row helpers, and ToolbarBand puts a live band on top of it, so its tests write rows
 * and read the outcome from the actions' properties. Rows, settings and the current study must be
 * in place before the band is built.
 */
#include "commands/BarraPersonalizada.h"
#include "commands/clsMenu.h"
#include "data/cls_Estudo.h"
#include "shell/cls_Zuv.h"
#include "tests/support/ZuvFixture.h"

#include <QAction>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace zk;
using zk::test::ZuvFixture;

// The icon of each operation code, as the toolbar's icon list gives it.
TEST(ToolbarIconTable, GivesTheIconOfEveryListedCodeAndNoneForOthers) {
    // Codes that share an icon share a row. The last row holds the codes that must give an empty
    // string, with -1 and 999 standing for values outside the list.
    const struct {
        std::initializer_list<int> codigos;
        const char* icone;
    } casos[] = {
        {{0}, "CLOSE"},
        {{1}, "NEW"},
        {{2}, "OPEN"},
        {{3, 4}, "SAVE"},
        {{7}, "PRINT"},
        {{8}, "EXIT"},
        {{20}, "CUT"},
        {{21, 23}, "COPY"},
        {{22, 24}, "PASTE"},
        {{25}, "FIND"},
        {{41}, "TREEVIEW"},
        {{82}, "CLASSIFICACAO"},
        {{83}, "MEMBROS"},
        {{87, 99, 153}, "GUIAS"},
        {{89, 92, 100, 103, 154, 160, 165}, "CAUSAS"},
        {{90, 93, 101, 104, 119, 155, 161}, "EVENTOS"},
        {{91, 102, 157, 158, 159}, "PERIGOPHA"},
        {{94}, "FATORES"},
        {{96}, "NOVO"},
        {{98}, "REMOVER"},
        {{105}, "REMANEJAR"},
        {{106}, "CONTEUDO"},
        {{110, 164}, "MODOS"},
        {{111}, "CATEGORIA"},
        {{5, 6, 26, 80, 88, 95, 97, 254, 305, -1, 999}, ""},
    };
    for (const auto& c : casos)
        for (int codigo : c.codigos)
            EXPECT_EQ(clsMenu::RetornaIconeOperacao(codigo), QString::fromLatin1(c.icone))
                << codigo;
}

// The tag is read as decimal in spite of its leading zeros, so "082" gives 82. A missing tag, an
// unknown name, a name in the wrong case and an empty name all give 0, so a caller cannot tell
// these apart by the result.
TEST(MenuOperationCode, ReadsTheMenuItemTagAsAWholeNumber) {
    const struct {
        const char* nome;
        int codigo;
    } casos[] = {
        {"mnuArquivoNovo", 1},       // tag "001"
        {"mnuEstudoClassRisco", 82}, // tag "082"
        {"mnuEstudoDadosDados", 80}, // a submenu with tag "080"
        {"mnuUtilidadesBarraFerramentas", 254},
        {"mnuArquivo", 0},             // no tag
        {"mnuAjudaSuporteTecnico", 0}, // a command without a tag
        {"mnuNaoExiste", 0},
        {"mnuarquivonovo", 0}, // names compare exactly
        {"", 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(clsMenu::ReturnOperacaoMenu(QString::fromLatin1(c.nome)), c.codigo) << c.nome;
}

// The models database with helpers to write and read toolbar rows.
class ToolbarStore : public ZuvFixture {
protected:
    // Fields stand in the table's column order, which Linhas relies on when it fills them by
    // position. The defaulted comparison covers every field, so whole vectors can be compared with
    // EXPECT_EQ.
    struct Linha {
        QString pkey, tipo, sequen, nome, texto;
        int exibe;
        int operacao;
        QString icone;
        bool operator==(const Linha&) const = default;
    };

    // Writes a row directly, without going through the code under test. The key is tipo followed
    // by the sequence padded to four digits: "mtdo0000" and 1 give "mtdo00000001". The padding
    // makes text order agree with numeric order up to 9999. A failed assertion here returns from
    // this helper only; the calling test goes on.
    static void Insere(const QString& tipo, int sequen, const QString& nome, const QString& texto,
                       bool exibe, int operacao, const QString& icone = {}) {
        const QString seq = QStringLiteral("%1").arg(sequen, 4, 10, QLatin1Char('0'));
        // The statement names no columns, so the eight values must follow the table's own order.
        ASSERT_TRUE(gZuv->Database.sqlExec(
            QStringLiteral("insert into BarraFerramentas values (?, ?, ?, ?, ?, ?, ?, ?)"),
            {tipo + seq, tipo, seq, nome, texto, exibe ? 1 : 0, operacao, icone}));
    }

    // Returns the rows of one methodology key in key order, which is also sequence order. A query
    // that fails to open gives an empty vector, the same as a key without rows.
    static std::vector<Linha> Linhas(const QString& tipo) {
        std::vector<Linha> linhas;
        Recordset rst;
        if (!gZuv->Database.OpenRst(rst,
                                    QStringLiteral("select * from BarraFerramentas where "
                                                   "BaFe_Tipo_Fkey = ? order by BaFe_Pkey"),
                                    {tipo}))
            return linhas;
        for (; !rst->eof(); rst->moveNext())
            linhas.push_back({rst->value(0).toString(), rst->value(1).toString(),
                              rst->value(2).toString(), rst->value(3).toString(),
                              rst->value(4).toString(), rst->value(5).toInt(),
                              rst->value(6).toInt(), rst->value(7).toString()});
        return linhas;
    }

    // A node as the editor's tree holds it.
    static QTreeWidgetItem* No(QTreeWidgetItem* pai, const QString& chave, const QString& texto,
                               const QString& tag, const QString& imagem = {}) {
        // A given parent owns the new node. With a null parent the caller has to hand the node to
        // the tree.
        auto* no = new QTreeWidgetItem(pai);
        no->setText(0, texto);
        no->setData(0, kPapelChave, chave);
        // The tag is the shown flag: "1" is stored as 1 and "0" as 0. The operation code is not
        // held in the node; the expected rows show it coming from the menu name in kPapelChave.
        no->setData(0, kPapelTag, tag);
        no->setData(0, kPapelImagem, imagem);
        return no;
    }

    // Root, "Arquivo" holding two leaves, "Janela" and the owner item with a file's name.
    void MontaArvore() {
        auto* raiz = No(nullptr, "ROOT", "ZUV-KEL", "", "CLOSE");
        arvore.addTopLevelItem(raiz);
        auto* arquivo = No(raiz, "mnuArquivo", "Arquivo", "0", "CLOSE");
        No(arquivo, "mnuArquivoNovo", "Novo Estudo...", "1", "NEW");
        No(arquivo, "mnuArquivoAbrir", "Abrir Estudo...", "0", "OPEN");
        // Sits beside "Arquivo" but has no children, so it counts as a leaf and gets a row of its
        // own.
        No(raiz, "mnuJanela", "Janela", "1", "CLOSE");
        // The apostrophes check that a caption reaches the database unchanged, and the missing
        // image that an empty icon is stored.
        No(raiz, "mnuEstudoInformacoesProprietario", "Proprietário do Arquivo 'd'Ávila.zuv'", "1");
    }

    QTreeWidget arvore;
};

TEST_F(ToolbarStore, StoresOneRowPerLeafUnderTheMethodologyKey) {
    MontaArvore();
    // This row has the same key as the first one the save writes, and must be gone afterwards.
    Insere("mtdo0000", 1, "mnuVelho", "Velho", true, 5);
    Insere("mtdo0003", 1, "mnuEstudoPHACausas", "Causas", true, 92, "CAUSAS");

    ASSERT_TRUE(clsMenu::SalvarBarraPersonalizada(&arvore, 2)); // HAZOP by knowledge

    // The sequence counts leaves in tree order, so the root and "Arquivo" take no number. Codes
    // follow the names: mnuArquivoAbrir gives 2, and mnuJanela, which has no tag in the menu,
    // gives 0.
    const std::vector<Linha> esperadas = {
        {"mtdo00000001", "mtdo0000", "0001", "mnuArquivoNovo", "Novo Estudo...", 1, 1, "NEW"},
        {"mtdo00000002", "mtdo0000", "0002", "mnuArquivoAbrir", "Abrir Estudo...", 0, 2, "OPEN"},
        {"mtdo00000003", "mtdo0000", "0003", "mnuJanela", "Janela", 1, 0, "CLOSE"},
        {"mtdo00000004", "mtdo0000", "0004", "mnuEstudoInformacoesProprietario",
         "Proprietário do Arquivo 'd'Ávila.zuv'", 1, 114, ""},
    };
    EXPECT_EQ(Linhas("mtdo0000"), esperadas);
    // Another methodology's rows stay.
    EXPECT_EQ(Linhas("mtdo0003").size(), 1u);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Codes 1 and 2 share "mtdo0000"; 3 to 7 each have their own key. The pass for code 2 saves over
// the rows of code 1, so a count of 4 rather than 8 also shows that a save replaces.
TEST_F(ToolbarStore, KeysFollowTheMethodologyCode) {
    MontaArvore();
    const struct {
        int codigo;
        const char* chave;
    } casos[] = {{1, "mtdo0000"}, {2, "mtdo0000"}, {3, "mtdo0003"}, {4, "mtdo0004"},
                 {5, "mtdo0005"}, {6, "mtdo0006"}, {7, "mtdo0007"}};
    for (const auto& c : casos) {
        ASSERT_TRUE(clsMenu::SalvarBarraPersonalizada(&arvore, c.codigo)) << c.codigo;
        const auto linhas = Linhas(QString::fromLatin1(c.chave));
        ASSERT_EQ(linhas.size(), 4u) << c.codigo;
        EXPECT_EQ(linhas.front().pkey, QString::fromLatin1(c.chave) + "0001");
    }
    // No study: nothing to store under.
    EXPECT_FALSE(clsMenu::SalvarBarraPersonalizada(&arvore, 0));
    EXPECT_TRUE(Linhas("").empty());
}

TEST_F(ToolbarStore, AFailingInsertLeavesThePreviousRows) {
    MontaArvore();
    // Differs from the tree's node of the same name in the shown flag, so a row left over from a
    // half-done save would be noticed.
    Insere("mtdo0000", 1, "mnuArquivoNovo", "Novo Estudo...", false, 1, "NEW");
    Insere("mtdo0000", 2, "mnuVelho", "Velho", true, 5);
    const auto antes = Linhas("mtdo0000");
    // The trigger refuses the third leaf, after two leaves that can be stored. In SQLite,
    // raise(abort) undoes just the failing statement, so the save itself has to roll back what it
    // did before.
    ASSERT_TRUE(gZuv->Database.sqlExec(
        "create trigger recusa before insert on BarraFerramentas "
        "when new.BaFe_MenuName = 'mnuJanela' begin select raise(abort, 'recusada'); end"));

    EXPECT_FALSE(clsMenu::SalvarBarraPersonalizada(&arvore, 1));

    EXPECT_EQ(Linhas("mtdo0000"), antes);
    ASSERT_FALSE(ui.messages.isEmpty()); // the data layer's error box
}

// The band of tbarCustom inside cBarCustom, with the settings and the open study set.
class ToolbarBand : public ToolbarStore {
protected:
    // The base set-up comes first because the tests need its database and study. The band starts
    // out shown, so a hidden band later is the work of CriarMenu. It also owns barra, which needs
    // no delete.
    void SetUp() override {
        ToolbarStore::SetUp();
        barra = new QToolBar(&banda);
        banda.addWidget(barra);
        banda.show();
    }

    void Estudo(int codigo) { gEstudo->SetEstudoAtual(codigo); }
    // Setting "08" switches the icons and "09" the captions; both are read when the band is built,
    // so call this before Criar.
    static void Ajusta(const char* icones, const char* textos) {
        ASSERT_TRUE(gEstudo->SetSetting("08", icones));
        ASSERT_TRUE(gEstudo->SetSetting("09", textos));
    }
    QStringList Chaves() const {
        QStringList chaves;
        for (QAction* a : barra->actions())
            chaves << a->property("Key").toString();
        return chaves;
    }
    // Gives the button whose "Key" property is "Op" plus the operation code, or nullptr when the
    // band has none.
    QAction* Botao(const QString& chave) const {
        for (QAction* a : barra->actions())
            if (a->property("Key").toString() == chave)
                return a;
        return nullptr;
    }
    // Passes the current study's own code, so the methodology always matches the open study. A
    // test of a mismatch has to call CriarMenu itself.
    int Criar(int pixels = 24) {
        return clsMenu().CriarMenu(barra, pixels, gEstudo->EstudoAtual());
    }

    QToolBar banda;
    QToolBar* barra = nullptr;
};

TEST_F(ToolbarBand, StaysHiddenWithoutAStudyOrAShownRow) {
    Insere("mtdo0000", 1, "mnuArquivoNovo", "Novo Estudo...", false, 1, "NEW");
    // Belongs to methodology 3, so it must not make the band appear for study 1 or 4.
    Insere("mtdo0003", 1, "mnuArquivoNovo", "Novo Estudo...", true, 1, "NEW");
    // A leftover button, which must be cleared even when no study is open.
    barra->addAction("velho");

    Estudo(0);
    Criar();
    EXPECT_TRUE(banda.isHidden());
    EXPECT_TRUE(barra->actions().isEmpty());

    // Shown again so that the next check sees the effect of the next build and not of the last
    // one.
    banda.show();
    Estudo(1); // only an unshown row
    Criar();
    EXPECT_TRUE(banda.isHidden());

    Estudo(4); // no row at all
    Criar();
    EXPECT_TRUE(banda.isHidden());
    EXPECT_TRUE(ui.messages.isEmpty());
}

// The row asked for exists and is shown, so only the mismatch with study 1 can stop the build. The
// old button stays: the call leaves the band untouched, whereas a build without a study empties
// it.
TEST_F(ToolbarBand, BuildsNothingForAnotherMethodologyThanTheOpenStudy) {
    Insere("mtdo0003", 1, "mnuArquivoNovo", "Novo Estudo...", true, 1, "NEW");
    Estudo(1);
    barra->addAction("velho");
    clsMenu().CriarMenu(barra, 24, 3);
    EXPECT_EQ(barra->actions().size(), 1);
}

TEST_F(ToolbarBand, ButtonsStandInOperationCodeOrderOnePerCode) {
    Insere("mtdo0000", 1, "mnuEstudoDadosDadosNovoItem1", "Novo Item", true, 96, "NOVO");
    Insere("mtdo0000", 2, "mnuEditarLocalizar", "Localizar...", true, 25, "FIND");
    Insere("mtdo0000", 3, "mnuArquivoNovo", "Novo Estudo...", true, 1, "NEW");
    Insere("mtdo0000", 4, "mnuArquivoAbrir", "Abrir Estudo...", false, 2, "OPEN");
    // Two items without a tag share code 0: the first gives the button.
    Insere("mtdo0000", 5, "mnuJanela", "Janela", true, 0, "CLOSE");
    Insere("mtdo0000", 6, "mnuAjudaSuporteTecnico", "Suporte Técnico", true, 0, "CLOSE");
    for (int codigo : {1, 2}) {
        Estudo(codigo);
        // Six rows give four buttons: one row is unshown and one repeats code 0. The second pass
        // must also give four, so a rebuild replaces the buttons instead of adding to them.
        EXPECT_EQ(Criar(), 4);
        EXPECT_EQ(Chaves(), QStringList({"Op0", "Op1", "Op25", "Op96"}));
        EXPECT_EQ(Botao("Op0")->toolTip(), "Janela");
        EXPECT_FALSE(banda.isHidden());
    }
}

TEST_F(ToolbarBand, LeavesOutTheCommandsOfOtherMethodologies) {
    const struct {
        const char* nome;
        int operacao;
    } linhas[] = {
        {"mnuArquivoNovo", 1},
        {"mnuEstudoHAZOPCausas", 89},
        {"mnuEstudoPHACausas", 92},
        {"mnuEstudoFMEAModosDeFalha", 110},
        {"mnuEstudoHACCPPerigo", 117},
        {"mnuEstudoWhatIfEventosConsequencia", 119},
        {"mnuEstudoCHECKLISTConformidades", 124},
    };
    // Each methodology keeps its own command plus Op1 and Op124, which are common to all. Codes 1
    // and 2 both keep the HAZOP command, and 7 keeps every one.
    const struct {
        int codigo;
        const char* chave;
        QStringList botoes;
    } casos[] = {
        {1, "mtdo0000", {"Op1", "Op89", "Op124"}},
        {2, "mtdo0000", {"Op1", "Op89", "Op124"}},
        {3, "mtdo0003", {"Op1", "Op92", "Op124"}},
        {4, "mtdo0004", {"Op1", "Op110", "Op124"}},
        {5, "mtdo0005", {"Op1", "Op117", "Op124"}},
        {6, "mtdo0006", {"Op1", "Op119", "Op124"}},
        {7, "mtdo0007", {"Op1", "Op89", "Op92", "Op110", "Op117", "Op119", "Op124"}},
    };
    for (const auto& c : casos) {
        // Code 2 reads the rows already written for code 1; inserting them again would repeat
        // their keys.
        if (c.codigo != 2) {
            int seq = 1;
            for (const auto& l : linhas)
                Insere(c.chave, seq++, l.nome, l.nome, true, l.operacao);
        }
        Estudo(c.codigo);
        Criar();
        EXPECT_EQ(Chaves(), c.botoes) << c.codigo;
    }
}

TEST_F(ToolbarBand, IconsAndCaptionsFollowTheTwoSettings) {
    Insere("mtdo0007", 1, "mnuArquivoNovo", "Novo Estudo...", true, 1, "NEW");
    // Has no icon, so its button must stay without an "Image" property under every setting.
    Insere("mtdo0007", 2, "mnuNavegarIrSetor", "Ir para o Setor...", true, 60);
    Estudo(7);
    const struct {
        const char *icones, *textos;
        const char *imagemNovo, *textoNovo, *textoSetor;
        Qt::ToolButtonStyle estilo;
    } casos[] = {
        {"0", "0", "", "", "", Qt::ToolButtonTextBesideIcon},
        {"1", "0", "NEW", "", "", Qt::ToolButtonTextUnderIcon},
        {"0", "1", "", "Novo Estudo...", "Ir para o Setor...", Qt::ToolButtonTextBesideIcon},
        // The last row that places texts decides for the whole band.
        {"1", "1", "NEW", "Novo Estudo...", "Ir para o Setor...", Qt::ToolButtonTextBesideIcon},
        // Anything but "1" is off.
        {"S", "", "", "", "", Qt::ToolButtonTextBesideIcon},
    };
    for (const auto& c : casos) {
        Ajusta(c.icones, c.textos);
        Criar();
        const std::string caso = std::string(c.icones) + "/" + c.textos;
        QAction* novo = Botao("Op1");
        QAction* setor = Botao("Op60");
        ASSERT_TRUE(novo && setor) << caso;
        EXPECT_EQ(novo->property("Image").toString(), c.imagemNovo) << caso;
        EXPECT_EQ(novo->text(), c.textoNovo) << caso;
        EXPECT_EQ(setor->text(), c.textoSetor) << caso;
        EXPECT_FALSE(setor->property("Image").isValid()) << caso;
        // An action without a tooltip of its own falls back to its text, which is empty when
        // captions are off. The tooltip therefore has to be set separately from the caption.
        EXPECT_EQ(novo->toolTip(), "Novo Estudo...") << caso;
        EXPECT_EQ(setor->toolTip(), "Ir para o Setor...") << caso;
        EXPECT_EQ(barra->toolButtonStyle(), c.estilo) << caso;
    }
}

TEST_F(ToolbarBand, TheLargeImagesLackCloseAndContents) {
    Insere("mtdo0000", 1, "mnuJanela", "Janela", true, 0, "CLOSE");
    Insere("mtdo0000", 2, "mnuEstudoDadosDadosConteudoRevi", "Conteúdo da Revisão", true, 106,
           "CONTEUDO");
    Insere("mtdo0000", 3, "mnuArquivoNovo", "Novo Estudo...", true, 1, "NEW");
    // Icons have to be on, or the missing images at size 32 would prove nothing.
    Ajusta("1", "0");
    Estudo(1);
    Criar(32);
    EXPECT_FALSE(Botao("Op0")->property("Image").isValid());
    EXPECT_FALSE(Botao("Op106")->property("Image").isValid());
    EXPECT_EQ(Botao("Op1")->property("Image").toString(), "NEW");
    // The same rows built at 24 do get both images, so the gap comes from the size and not from
    // the rows.
    Criar(24);
    EXPECT_EQ(Botao("Op0")->property("Image").toString(), "CLOSE");
    EXPECT_EQ(Botao("Op106")->property("Image").toString(), "CONTEUDO");
}

TEST_F(ToolbarBand, BandHeightFollowsTheImageSize) {
    Insere("mtdo0000", 1, "mnuArquivoNovo", "Novo Estudo...", true, 1, "NEW");
    for (int estudo : {1, 0}) { // shown and hidden alike
        Estudo(estudo);
        // Sizes other than 16 and 24 take the height of 32, as 20 and 0 show.
        const struct {
            int pixels, twips;
        } casos[] = {{16, 330}, {24, 445}, {32, 660}, {20, 660}, {0, 660}};
        for (const auto& c : casos) {
            Criar(c.pixels);
            EXPECT_EQ(banda.property("AlturaMinimaTwips").toInt(), c.twips) << c.pixels;
            // Fifteen twips make one pixel at 96 dpi. The division drops the fraction, so 445
            // twips give 29 pixels, while 330 give 22 and 660 give 44.
            EXPECT_EQ(banda.minimumHeight(), c.twips / 15) << c.pixels;
        }
    }
}

} // namespace
