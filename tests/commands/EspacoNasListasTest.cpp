// Space in the program's lists with check boxes: it toggles the current entry's box, and what a
// click on that box does (what is stored, what the list's own handler refuses) happens the same
// way, once.
#include "data/MethodologyFactory.h"
#include "methodologies/fmea/forms/frmCategoriasFalhas.h"
#include "methodologies/pha/forms/frmSetorFatores.h"
#include "reports/config/forms/frmPrintConfigureItem.h"
#include "reports/config/forms/frmPrintConfigureResultados.h"
#include "tests/data/LocaleGuard.h"
#include "tests/reports_config/PrintFixture.h"
#include "wizard/forms/InstalaAssistente.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace zk::test {
namespace {

// A dialog shown with its checkable list.
struct Aberta {
    std::unique_ptr<QDialog> dlg;
    QTreeWidget* lista = nullptr;
};

bool Ativa(QDialog& dlg) {
    dlg.show();
    dlg.activateWindow();
    QApplication::setActiveWindow(&dlg);
    return QTest::qWaitForWindowActive(&dlg);
}

// Where a click ticks an entry: its check box.
QPoint CaixaDe(QTreeWidget& lista, QTreeWidgetItem* item) {
    QStyleOptionViewItem opcao;
    opcao.initFrom(lista.viewport());
    opcao.rect = lista.visualItemRect(item);
    opcao.features |= QStyleOptionViewItem::HasCheckIndicator;
    return lista.style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, &lista)
        .center();
}

enum class Caminho {
    Clique,          // a click on the entry's box
    Tecla,           // into the list, Home, Down to the entry, Space
    TeclaAposClique, // a click on the entry's last column, then Space
    TeclaSegurada,   // into the list and down to the entry, Space held down
};

// Toggles the entry by the road; false, with the reason, when the road could not be taken.
bool Alterna(QTreeWidget& lista, int entrada, Caminho caminho) {
    QTreeWidgetItem* item = lista.topLevelItem(entrada);
    switch (caminho) {
    case Caminho::Clique:
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, CaixaDe(lista, item));
        return true;
    case Caminho::Tecla:
    case Caminho::TeclaSegurada:
        lista.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&lista, Qt::Key_Home);
        for (int i = 0; i < entrada; ++i)
            QTest::keyClick(&lista, Qt::Key_Down);
        break;
    case Caminho::TeclaAposClique: {
        const QModelIndex texto = lista.model()->index(entrada, lista.columnCount() - 1);
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualRect(texto).center());
        break;
    }
    }
    EXPECT_EQ(QApplication::focusWidget(), &lista);
    EXPECT_EQ(lista.currentItem(), item);
    if (QApplication::focusWidget() != &lista || lista.currentItem() != item)
        return false;
    if (caminho != Caminho::TeclaSegurada) {
        QTest::keyClick(&lista, Qt::Key_Space);
        return true;
    }
    // The first press and the desktop's repeats while the key stays down.
    for (const bool repetida : {false, true, true, true})
        QTest::simulateEvent(&lista, true, Qt::Key_Space, {}, QStringLiteral(" "), repetida);
    QTest::simulateEvent(&lista, false, Qt::Key_Space, {}, QStringLiteral(" "), false);
    return true;
}

class EspacoNasListas : public PrintFixture {
protected:
    void TearDown() override {
        aberta = {};
        PrintFixture::TearDown();
    }

public:
    using PrintFixture::Estudo;

    // A new study of the methodology with the columns, keyed "101", "102" … in order.
    void NovoEstudo(int codigo,
                    std::initializer_list<std::pair<const char*, const char*>> colunas) {
        AbreEstudo(codigo, QStringLiteral("lista%1.zuv").arg(++m_iEstudos));
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, codigo));
        int n = 0;
        for (const auto& [tipo, descricao] : colunas) {
            const QString sequen = QString::number(++n).rightJustified(2, u'0');
            Exec(Estudo(),
                 "INSERT INTO EstudoColuna (esco_pkey, esco_estu_Fkey, esco_sequen, esco_Descri, "
                 "esco_tipo_fkey) VALUES (?, '1', ?, ?, ?)",
                 {"1" + sequen, sequen, QString::fromUtf8(descricao), QString::fromLatin1(tipo)});
        }
    }

    // The worksheet columns editor: "Causa" printed, "Desvio" not.
    Aberta ColunasItens() {
        NovoEstudo(1, {{"esco0000", "Desvio"}, {"esco0001", "Causa"}});
        Exec(Estudo(), "INSERT INTO print_colunas (prco_pkey, prco_esco_fkey, prco_tama, "
                       "prco_imprime) VALUES ('102', '102', 3, 1)");
        auto frm = std::make_unique<frmPrintConfigureItem>();
        frm->psPkeySecao = QStringLiteral("mtdo000301prin000401");
        QTreeWidget* lista = frm->lvwColunas;
        return {std::move(frm), lista};
    }

    // The results columns editor: its second column printed, the first not.
    Aberta ColunasResultados() {
        NovoEstudo(1, {{"esco0001", "Causa"}, {"esco0002", "Consequência"}});
        Secao("mtdo000001prin000501", "prin0005", 1);
        Exec(Estudo(), "INSERT INTO print_ColunasResultados (prcr_pkey, prcr_esco_fkey, "
                       "prcr_tama, prcr_imprime) VALUES ('102', '102', 3, 1)");
        auto frm = std::make_unique<frmPrintConfigureResultados>();
        frm->psPkeySecao = QStringLiteral("mtdo000001prin000501");
        QTreeWidget* lista = frm->lvwColunas;
        return {std::move(frm), lista};
    }

    QString Salva(QDialog& dlg, const char* sql) {
        if (auto* item = dynamic_cast<frmPrintConfigureItem*>(&dlg))
            item->barra.salvar->trigger();
        else
            static_cast<frmPrintConfigureResultados&>(dlg).barra.salvar->trigger();
        return Linhas(Estudo(), QString::fromLatin1(sql)).join(u' ');
    }

    // The failure categories of a cell holding "C2".
    Aberta Categorias() {
        NovoEstudo(4, {{"esco0205", "Categoria"}});
        for (const char* c : {"C1", "C2"})
            Exec(Estudo(),
                 "INSERT INTO ColunaCategorias (coca_pkey, coca_esco_fkey, coca_cate, coca_descri) "
                 "VALUES (?, '101', ?, ?)",
                 {QString::fromLatin1(c), QString::fromLatin1(c), "Descrição " + QString(c)});
        auto frm = std::make_unique<frmCategoriasFalhas>();
        frm->psTexto = QStringLiteral("C2");
        QTreeWidget* lista = frm->lvwCatFalhas;
        return {std::move(frm), lista};
    }

    // The factors of a sector that studies "Fator humano" and not "Água".
    Aberta Fatores() {
        NovoEstudo(3, {});
        Exec(Estudo(), "INSERT INTO setor (seto_pkey, seto_estu_fkey, seto_sequen, seto_descri) "
                       "VALUES ('S1', '1', '01', 'Esferas')");
        Exec(Estudo(), "INSERT INTO Fatores (fato_Pkey, fato_Descri) VALUES ('01', 'Água'), "
                       "('02', 'Fator humano')");
        Exec(Estudo(), "INSERT INTO SetorFatores (Sefa_Pkey, Sefa_Seto_Fkey, Sefa_Fato_Fkey, "
                       "Sefa_Checked) VALUES ('S101', 'S1', '01', 0), ('S102', 'S1', '02', 1)");
        auto frm =
            std::make_unique<frmSetorFatores>(QStringLiteral("S1"), QStringLiteral("Esferas"));
        QTreeWidget* lista = frm->lvwFatores;
        return {std::move(frm), lista};
    }

    // The new-study wizard on its field page with the shipped HAZOP template, "Parâmetro"
    // ticked.
    Aberta Campos() {
        auto frm = std::make_unique<frmHAZOPCadEstudo>();
        ConfiguraAssistente(*frm);
        frm->peTipoEstudo = 2;
        frm->show();
        frm->cmdProximo->click();
        frm->txtEmpresa->setText("Refinaria");
        frm->txtPlanta->setText("U-100");
        frm->cmdProximo->click();
        frm->cboTemplates->setCurrentIndex(0);
        EntradaDoCampo(*frm, "esco0012")->setCheckState(0, Qt::Checked);
        QTreeWidget* lista = frm->lvwCamposUtilizados;
        return {std::move(frm), lista};
    }

    static QTreeWidgetItem* EntradaDoCampo(frmHAZOPCadEstudo& f, const char* tipo) {
        for (int i = 0; i < f.lvwCamposUtilizados->topLevelItemCount(); ++i)
            if (f.lvwCamposUtilizados->topLevelItem(i)->data(0, Qt::UserRole).toString() ==
                QLatin1String(tipo))
                return f.lvwCamposUtilizados->topLevelItem(i);
        return nullptr;
    }
    static int IndiceDoCampo(Aberta& a, const char* tipo) {
        auto& f = static_cast<frmHAZOPCadEstudo&>(*a.dlg);
        return f.lvwCamposUtilizados->indexOfTopLevelItem(EntradaDoCampo(f, tipo));
    }

    // The ticked fields the wizard would create the study with.
    static QString CamposMarcados(QDialog& dlg) {
        QStringList v;
        for (const auto& c : static_cast<frmHAZOPCadEstudo&>(dlg).CamposMarcados())
            if (c.marcado)
                v << c.tipo.right(2);
        return v.join(u' ');
    }

    // What each message said, then the result.
    QString ComMensagens(const QString& resultado) {
        return (ui.prompts() << resultado).join(u'|');
    }

    struct Lista {
        const char* nome;
        std::function<Aberta(EspacoNasListas&)> abre;
        // The entry a road toggles, from the opened dialog.
        std::function<int(Aberta&)> entrada;
        // Confirms the dialog and gives back what it stored or gave back.
        std::function<QString(EspacoNasListas&, QDialog&)> conclui;
        const char* esperado;
    };

    QString Percorre(const Lista& l, Caminho caminho) {
        ui.clear();
        aberta = l.abre(*this);
        if (!Ativa(*aberta.dlg) || !Alterna(*aberta.lista, l.entrada(aberta), caminho))
            return QStringLiteral("not taken");
        return ComMensagens(l.conclui(*this, *aberta.dlg));
    }

    LocaleGuard brasil{LocaleGuard::Brasil()};
    Aberta aberta;
    int m_iEstudos = 0;
};

TEST_F(EspacoNasListas, SpaceTogglesTheCurrentEntryAsAClickOnItsBoxDoes) {
    auto fixa = [](int i) { return [i](Aberta&) { return i; }; };
    auto campo = [](const char* tipo) {
        return [tipo](Aberta& a) { return IndiceDoCampo(a, tipo); };
    };
    auto colunasItens = [](EspacoNasListas& t, QDialog& d) {
        return t.Salva(d, "select prco_pkey, prco_imprime from print_colunas order by 1");
    };
    auto colunasResultados = [](EspacoNasListas& t, QDialog& d) {
        return t.Salva(d, "select prcr_pkey, prcr_imprime from print_ColunasResultados order by 1");
    };
    auto categorias = [](EspacoNasListas&, QDialog& d) {
        static_cast<frmCategoriasFalhas&>(d).cmdOK->click();
        return static_cast<frmCategoriasFalhas&>(d).psTexto.replace(QStringLiteral("\r\n"), "/");
    };
    auto fatores = [](EspacoNasListas& t, QDialog& d) {
        static_cast<frmSetorFatores&>(d).cmdOK->click();
        return Linhas(t.Estudo(), "select sefa_fato_fkey from SetorFatores where sefa_checked "
                                  "<> 0 order by 1")
            .join(u' ');
    };
    auto campos = [](EspacoNasListas&, QDialog& d) { return CamposMarcados(d); };
    const Lista listas[] = {
        {"worksheet columns, ticks", &EspacoNasListas::ColunasItens, fixa(0), colunasItens,
         "101|true 102|true"},
        {"worksheet columns, unticks", &EspacoNasListas::ColunasItens, fixa(1), colunasItens,
         "101|false 102|false"},
        {"results columns, ticks", &EspacoNasListas::ColunasResultados, fixa(0), colunasResultados,
         "101|true 102|true"},
        {"results columns, unticks", &EspacoNasListas::ColunasResultados, fixa(1),
         colunasResultados, "101|false 102|false"},
        {"failure categories, ticks", &EspacoNasListas::Categorias, fixa(0), categorias, "C1//C2"},
        {"failure categories, unticks", &EspacoNasListas::Categorias, fixa(1), categorias, ""},
        {"sector factors, ticks", &EspacoNasListas::Fatores, fixa(0), fatores, "01 02"},
        {"sector factors, unticks", &EspacoNasListas::Fatores, fixa(1), fatores, ""},
        {"wizard fields, ticks", &EspacoNasListas::Campos, campo("esco0008"), campos,
         "01 02 12 08 03 04 05 06 07 13 14"},
        {"wizard fields, unticks", &EspacoNasListas::Campos, campo("esco0012"), campos,
         "01 02 03 04 05 06 07 13 14"},
        // The list's own refusal, shown once, and the box ticked again.
        {"wizard fields, a fixed one", &EspacoNasListas::Campos, campo("esco0003"), campos,
         "Não é possível remover campos fixos ao estudo.|01 02 12 03 04 05 06 07 13 14"},
    };
    for (const Lista& l : listas) {
        SCOPED_TRACE(l.nome);
        EXPECT_EQ(Percorre(l, Caminho::Clique).toStdString(), l.esperado) << "by the mouse";
        EXPECT_EQ(Percorre(l, Caminho::Tecla).toStdString(), l.esperado) << "by Space";
        EXPECT_EQ(Percorre(l, Caminho::TeclaAposClique).toStdString(), l.esperado)
            << "by Space after a click on the entry's last column";
        EXPECT_EQ(Percorre(l, Caminho::TeclaSegurada).toStdString(), l.esperado)
            << "by Space held down";
    }
}

// A field being renamed takes its blanks as text: its box and the list are left alone.
TEST_F(EspacoNasListas, AFieldBeingRenamedTakesItsBlanks) {
    aberta = Campos();
    ASSERT_TRUE(Ativa(*aberta.dlg));
    QTreeWidget& lista = *aberta.lista;
    lista.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&lista, Qt::Key_Home);
    for (int i = IndiceDoCampo(aberta, "esco0006"); i > 0; --i)
        QTest::keyClick(&lista, Qt::Key_Down);
    QTest::keyClick(&lista, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor && lista.isAncestorOf(editor));
    editor->selectAll();
    QTest::keyClicks(editor, "Barreiras em camadas");
    QTest::keyClick(editor, Qt::Key_Return);
    // The list commits the editor's text once the key is handled.
    QApplication::processEvents();
    QTreeWidgetItem* item =
        EntradaDoCampo(static_cast<frmHAZOPCadEstudo&>(*aberta.dlg), "esco0006");
    EXPECT_EQ(item->text(0), "Barreiras em camadas");
    EXPECT_EQ(item->checkState(0), Qt::Checked);
    EXPECT_TRUE(ui.messages.isEmpty());
}

} // namespace
} // namespace zk::test
