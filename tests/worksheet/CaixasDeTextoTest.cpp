// The text boxes of the sheet's forms whose text the study stores: what the user put there
// stands in the file as put, every character of it, through a save and through an unchanged
// save once the form has opened on it again.
#include "tests/worksheet/HazopSheet.h"

#include "tests/support/TextoVisivel.h"

#include "worksheet/forms/frmFolhaRosto.h"
#include "worksheet/forms/frmRevisaoInformacoes.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using zk::test::HazopSheet;
using zk::test::Visivel;

class TextBoxesOfTheSheetsForms : public HazopSheet {
protected:
    void SetUp() override {
        HazopSheet::SetUp();
        Cria(1);
    }
};

// A form shown, its box and its save button.
struct FormularioAberto {
    std::unique_ptr<QDialog> janela;
    QPlainTextEdit* caixa = nullptr;
    QPushButton* salvar = nullptr;
};

struct CaixaGuardada {
    const char* nome;
    std::function<FormularioAberto(const QString& setor)> abre;
    const char* tabela;
    const char* campo;
    const char* chave; // the field naming the row
    bool doSetor;      // the row is the fixture's sector's; else its revision's, "101"
};

template <class F> FormularioAberto Aberto(std::unique_ptr<F> f, QPlainTextEdit* F::*caixa) {
    f->show();
    FormularioAberto a{nullptr, (*f).*caixa, f->cmdSalvar};
    a.janela = std::move(f);
    return a;
}

FormularioAberto Revisao(QPlainTextEdit* frmRevisaoInformacoes::*caixa) {
    return Aberto(std::make_unique<frmRevisaoInformacoes>(), caixa);
}

FormularioAberto FolhaDeRosto(const QString& setor) {
    auto f = std::make_unique<frmFolhaRosto>();
    f->pOperacao = 2;
    f->psPkeySetor = setor;
    return Aberto(std::move(f), &frmFolhaRosto::txtObs);
}

const CaixaGuardada kCaixas[] = {
    {"the revision's description",
     [](const QString&) { return Revisao(&frmRevisaoInformacoes::txtDescri); }, "revisao",
     "revi_descri", "revi_pkey", false},
    {"the revision's comments",
     [](const QString&) { return Revisao(&frmRevisaoInformacoes::txtObs); }, "revisao", "revi_obs",
     "revi_pkey", false},
    {"the sector's notes on its cover sheet", FolhaDeRosto, "setor", "seto_obs", "seto_pkey", true},
};

// A non-breaking space (Inserir Símbolo's code 160) at either end and inside, a tab and line
// breaks, pasted over the box's text; these forms store their breaks as the box gives them.
const QString kColado = QStringLiteral("\u00A0Tanque\u00A0B\td'água\nlinha\u00A02\nfim\u00A0");

TEST_F(TextBoxesOfTheSheetsForms, KeepEveryCharacterPutThereThroughASave) {
    for (const CaixaGuardada& c : kCaixas) {
        SCOPED_TRACE(c.nome);
        const QString chave = c.doSetor ? setor : QStringLiteral("101");
        const auto guardado = [&] {
            return Db().GetField(c.campo, c.tabela, QStringLiteral("%1 = ?").arg(c.chave), {chave});
        };
        const auto salva = [&](FormularioAberto& f) {
            QTest::mouseClick(f.salvar, Qt::LeftButton);
            EXPECT_FALSE(f.janela->isVisible()) << ui.lastPrompt().toStdString();
        };
        {
            FormularioAberto f = c.abre(setor);
            f.caixa->selectAll();
            f.caixa->insertPlainText(kColado);
            salva(f);
        }
        EXPECT_EQ(Visivel(guardado()), Visivel(kColado));
        {
            FormularioAberto f = c.abre(setor);
            salva(f);
        }
        EXPECT_EQ(Visivel(guardado()), Visivel(kColado));
    }
}

} // namespace
