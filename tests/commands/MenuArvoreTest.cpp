/*
 * Builds the tool bar editor's tree of menu items for one methodology and checks its shape, its
 * item data and its check states. The fixture sets up a root, has clsMenu::AddMenuItem fill it and
 * then lets DefineTags settle the tags, in that order; the tests then find nodes by the menu name
 * kept under kPapelChave. One test also saves ticks to the BarraFerramentas table and rebuilds the
 * tree to read them back. The last two tests use no fixture and call the text helper STUFF and the
 * key lookup InTree directly.
 */
#include "commands/BarraPersonalizada.h"
#include "commands/clsMenu.h"
#include "shell/cls_Zuv.h"
#include "shell/mdiPrincipal.h"
#include "tests/support/ZuvFixture.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

using namespace zk;
using zk::test::ZuvFixture;

// The editor's tree of one methodology: root, menu items, check states.
class ToolbarMenuTree : public ZuvFixture {
protected:
    // May run several times in one test. clear() deletes the old items, so a node pointer obtained
    // before the call dangles afterwards and must be looked up again with No.
    void Monta(const QString& metodologia) {
        arvore.clear();
        raiz = new QTreeWidgetItem;
        raiz->setText(0, "ZUV-KEL");
        raiz->setData(0, kPapelChave, "ROOT");
        raiz->setData(0, kPapelImagem, "CLOSE");
        arvore.addTopLevelItem(raiz);
        clsMenu::AddMenuItem(&arvore, raiz, nullptr, metodologia);
        clsMenu::DefineTags(&arvore, metodologia);
    }
    // Gives the first match in tree order, comparing the whole key with case, or null if there is
    // none. The const_cast is there because QTreeWidgetItemIterator takes a non-const tree;
    // nothing is changed through it.
    QTreeWidgetItem* No(const QString& chave) const {
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&arvore)); *it; ++it)
            if ((*it)->data(0, kPapelChave).toString() == chave)
                return *it;
        return nullptr;
    }
    // Captions of the direct children only, in tree order. The node must not be null, so a wrong
    // key passed through No crashes here instead of failing an expectation.
    static QStringList Filhos(const QTreeWidgetItem* no) {
        QStringList textos;
        for (int i = 0; i < no->childCount(); ++i)
            textos << no->child(i)->text(0);
        return textos;
    }
    // Includes the root's own key, "ROOT".
    QStringList Chaves() const {
        QStringList chaves;
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&arvore)); *it; ++it)
            chaves << (*it)->data(0, kPapelChave).toString();
        return chaves;
    }
    // The marker text keeps a missing node distinct from one whose tag is empty or "0".
    QString Tag(const char* chave) const {
        const QTreeWidgetItem* no = No(chave);
        return no ? no->data(0, kPapelTag).toString() : QStringLiteral("(ausente)");
    }
    void Marca(const char* chave, bool ligado) {
        // A failed ASSERT leaves only this helper, not the test that called it; it does keep the
        // next line from using a null node.
        ASSERT_TRUE(No(chave)) << chave;
        No(chave)->setData(0, kPapelTag, ligado ? "1" : "0");
    }

    QTreeWidget arvore;
    // Owned by arvore once added to it, and replaced by each Monta.
    QTreeWidgetItem* raiz = nullptr;
};

TEST_F(ToolbarMenuTree, TheHazopTreeMirrorsTheMenuByName) {
    Monta("HAZOP");
    EXPECT_EQ(Filhos(raiz),
              QStringList({"Arquivo", "Editar", "Exibir", "Navegar", "Estudo", "Ferramentas",
                           "Análise de Custo do Estudo", "Utilidades", "Janela", "Ajuda"}));
    // "&" removed; the HAZOP branch where the menu has it.
    EXPECT_EQ(Filhos(No("mnuArquivo")),
              QStringList({"Novo Estudo...", "Abrir Estudo...", "Salvar Estudo",
                           "Salvar Estudo como...", "Fechar Estudo", "Imprimir...", "Sair"}));
    EXPECT_TRUE(Filhos(No("mnuEstudo")).contains("HAZOP"));
    EXPECT_EQ(Filhos(No("mnuEstudoHAZOP")),
              QStringList({"Parâmetros", "Palavras-Guia", "Causas", "Eventos / Consequências"}));
    // Invisible and disabled items are there; the separator is not.
    for (const char* chave :
         {"mnuExibirTamanhoIconesPequeno", "mnuEstudoAnaliseCustoPessoas", "mnuFerramentasApoio"})
        EXPECT_TRUE(No(chave)) << chave;
    EXPECT_FALSE(No("mnuArquivoSep1"));
    // An item outside its menu's name lands at the top, as a leaf.
    ASSERT_TRUE(No("mnuFerramaentasAnaliseCusto"));
    EXPECT_EQ(No("mnuFerramaentasAnaliseCusto")->parent(), raiz);
    EXPECT_EQ(No("mnuFerramaentasAnaliseCusto")->childCount(), 0);
}

TEST_F(ToolbarMenuTree, TheSeparatorStaysOutAlsoWhenTheMainWindowDrawsIt) {
    mdiPrincipal principal;
    Monta("HAZOP");
    EXPECT_FALSE(No("mnuArquivoSep1"));
    // Looks at captions rather than keys, so a blank entry is caught under whatever name it comes
    // in.
    for (QTreeWidgetItemIterator it(&arvore); *it; ++it)
        EXPECT_FALSE((*it)->text(0).trimmed().isEmpty())
            << (*it)->data(0, kPapelChave).toString().toStdString();
}

TEST_F(ToolbarMenuTree, EachMethodologyKeepsOnlyItsOwnBranches) {
    const struct {
        const char* metodologia;
        // The word as menu names spell it: "WHAT-IF" and "CHECK-LIST" lose their hyphen there.
        const char* propria;
    } casos[] = {{"HAZOP", "HAZOP"}, {"PHA", "PHA"},        {"FMEA", "FMEA"},
                 {"HACCP", "HACCP"}, {"WHAT-IF", "WHATIF"}, {"CHECK-LIST", "CHECKLIST"}};
    const QStringList palavras = {"HAZOP", "PHA", "FMEA", "HACCP", "WHATIF", "CHECKLIST"};
    for (const auto& c : casos) {
        Monta(c.metodologia);
        bool temPropria = false;
        for (const QString& chave : Chaves()) {
            // A plain substring test that ignores case: a shared menu name that merely held "pha"
            // would fail under the five other methodologies.
            for (const QString& p : palavras)
                if (p != QLatin1String(c.propria))
                    EXPECT_FALSE(chave.contains(p, Qt::CaseInsensitive))
                        << c.metodologia << " " << chave.toStdString();
            temPropria |= chave.contains(QLatin1String(c.propria), Qt::CaseInsensitive);
        }
        // Without this, a tree holding no methodology branch at all would pass the loop above.
        EXPECT_TRUE(temPropria) << c.metodologia;
        // Every menu name at most once.
        const QStringList chaves = Chaves();
        EXPECT_EQ(chaves.size(), QSet<QString>(chaves.begin(), chaves.end()).size());
    }
}

TEST_F(ToolbarMenuTree, AnItemCollectsTheLaterItemsItsNameBegins) {
    Monta("HACCP");
    const QTreeWidgetItem* perigo = No("mnuEstudoHACCPPerigo");
    ASSERT_TRUE(perigo);
    EXPECT_EQ(perigo->text(0), "Perigos Biológicos");
    // The keys of these three begin with "mnuEstudoHACCPPerigo", so they hang under the first
    // hazard instead of beside it, which leaves the HACCP branch with a single child.
    EXPECT_EQ(Filhos(perigo),
              QStringList({"Perigos Físicos", "Perigos Químicos", "Outros Perigos"}));
    EXPECT_EQ(Filhos(No("mnuEstudoHACCP")), QStringList({"Perigos Biológicos"}));
}

TEST_F(ToolbarMenuTree, UntaggedItemsGetTagZeroAndTheCloseIcon) {
    Monta("HAZOP");
    const struct {
        const char* chave;
        const char* tag;
        const char* imagem;
    } casos[] = {
        {"mnuArquivo", "0", "CLOSE"},
        {"mnuEstudoInformacoes", "0", "CLOSE"},
        {"mnuEstudoDadosDados", "080", ""}, // a submenu with a tag and no icon
        {"mnuEstudoClassRisco", "082", "CLASSIFICACAO"},
        {"mnuArquivoNovo", "001", "NEW"},
        {"mnuNavegarIrSetor", "60", ""},
    };
    // The image is compared for each case, the tag only for items that have children.
    for (const auto& c : casos) {
        const QTreeWidgetItem* no = No(c.chave);
        ASSERT_TRUE(no) << c.chave;
        EXPECT_EQ(no->data(0, kPapelImagem).toString(), c.imagem) << c.chave;
        if (no->childCount() > 0) // a leaf's tag is its check state after DefineTags
            EXPECT_EQ(no->data(0, kPapelTag).toString(), c.tag) << c.chave;
    }
    for (const char* folha : {"mnuJanela", "mnuAjudaSuporteTecnico",
                              "mnuEstudoAnaliseCustoOrganizacao", "mnuFerramaentasAnaliseCusto"}) {
        ASSERT_TRUE(No(folha)) << folha;
        EXPECT_EQ(No(folha)->data(0, kPapelImagem).toString(), "CLOSE") << folha;
        EXPECT_EQ(Tag(folha), "0") << folha;
    }
}

TEST_F(ToolbarMenuTree, CheckStatesSurviveASaveAndAreReadByName) {
    Monta("HAZOP");
    for (const char* chave : {"mnuArquivoNovo", "mnuFerramentasHAZOPBancoCausas", "mnuJanela",
                              "mnuEstudoInformacoesProprietario"})
        Marca(chave, true);
    // The owner item carries the open file's name while a study is open.
    No("mnuEstudoInformacoesProprietario")->setText(0, "Proprietário do Arquivo 'd'Ávila.zuv'");
    ASSERT_TRUE(clsMenu::SalvarBarraPersonalizada(&arvore, 1));

    // The root and the submenus have children and so are not counted.
    int folhas = 0;
    for (QTreeWidgetItemIterator it(&arvore); *it; ++it)
        folhas += (*it)->childCount() == 0;
    // One row is stored per leaf, ticked or not: just four were ticked, yet the count must equal
    // all the leaves.
    EXPECT_EQ(
        gZuv->Database.GetField("count(*)", "BarraFerramentas", "BaFe_Tipo_Fkey = ?", {"mtdo0000"}),
        QString::number(folhas));

    // Both HAZOP kinds read the same rows; the two "Causas" leaves are told apart.
    Monta("HAZOP");
    // Monta has thrown the ticked nodes away, so a "1" here can only come from the saved rows.
    EXPECT_EQ(Tag("mnuArquivoNovo"), "1");
    EXPECT_EQ(Tag("mnuArquivoAbrir"), "0");
    EXPECT_EQ(Tag("mnuFerramentasHAZOPBancoCausas"), "1");
    EXPECT_EQ(Tag("mnuEstudoHAZOPCausas"), "0");
    EXPECT_EQ(Tag("mnuJanela"), "1");
    // Saved under a caption with the file name in it and found again under the menu's own caption,
    // so the match cannot rest on the text.
    EXPECT_EQ(Tag("mnuEstudoInformacoesProprietario"), "1");

    // Another methodology, never saved, starts unticked.
    Monta("PHA");
    // This key was ticked for HAZOP just above; the saved state is kept apart by methodology.
    EXPECT_EQ(Tag("mnuArquivoNovo"), "0");
    EXPECT_EQ(Tag("mnuJanela"), "0");
}

TEST(ToolbarMenuText, StuffReplacesEveryOccurrenceOfTheTrimmedText) {
    // The search text is trimmed first, so " & " acts as "&" and two blanks become empty, which
    // leaves the text alone. Matches do not overlap: in "aaa" the first "aa" becomes "b", the last
    // "a" stays, giving "ba".
    const struct {
        const char *texto, *procura, *troca, *resultado;
    } casos[] = {
        {"&Arquivo", "&", "", "Arquivo"}, {"Aj&uda", " & ", "", "Ajuda"},
        {"a&&b&", "&", "", "ab"},         {"aXbX", "X", "YY", "aYYbYY"},
        {"aaa", "aa", "b", "ba"},         {"sem marca", "&", "", "sem marca"},
        {"abc", "  ", "x", "abc"},        {"", "&", "", ""},
    };
    for (const auto& c : casos) {
        QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(clsMenu::STUFF(texto, c.procura, c.troca), c.resultado) << c.texto;
        // STUFF also changes the string it is given, so the argument must equal the returned
        // value.
        EXPECT_EQ(texto, c.resultado) << c.texto;
    }
}

TEST(ToolbarMenuText, InTreeComparesTrimmedKeysIgnoringCase) {
    QTreeWidget arvore;
    auto* no = new QTreeWidgetItem(&arvore);
    no->setData(0, kPapelChave, " mnuArquivo ");
    // A child node, to show that the lookup goes below the top level.
    new QTreeWidgetItem(no);
    no->child(0)->setData(0, kPapelChave, "mnuArquivoNovo");
    EXPECT_TRUE(clsMenu::InTree("MNUARQUIVO", &arvore));
    EXPECT_TRUE(clsMenu::InTree("  mnuarquivonovo", &arvore));
    EXPECT_FALSE(clsMenu::InTree("mnuArquivoAbrir", &arvore));
    // The start of a key is not enough; the whole trimmed key has to match.
    EXPECT_FALSE(clsMenu::InTree("mnu", &arvore));
}

} // namespace
