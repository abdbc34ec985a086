/*
 * Checks the window that lists one guide of the open study, from the menu operation that opens it
 * to the text shown for a clicked entry. The window is modal, so each test queues a script in
 * ui.dialogScripts first, and the script reads or drives the form while it is open. What it saw
 * comes back through variables captured by reference.
 */
#include "methodologies/hazop/forms/frmEstudoGuias.h"
#include "tests/methodologies_hazop/GuiasHazopEstudo.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using zk::test::Entradas;

class StudyGuideViewer : public zk::test::GuiasHazopEstudo {
protected:
    // Opens the viewer as the Estudo menu does and returns what its list showed.
    QStringList Mostra(int peTipoGuia, const QString& titulo = "Guia") {
        QStringList lista;
        Registra(lista);
        frmEstudoGuias::Mostra(peTipoGuia, titulo);
        return lista;
    }
    // Records the list, the guide type and the caption of the next viewer shown.
    void Registra(QStringList& lista, int* tipo = nullptr, QString* titulo = nullptr) {
        // The script holds references and pointers to the caller's variables, so these must live
        // until the window has been shown. A dialog of another class leaves them unchanged.
        ui.dialogScripts.push_back([&lista, tipo, titulo](QDialog& dlg) {
            if (auto* form = qobject_cast<frmEstudoGuias*>(&dlg)) {
                lista = Entradas(*form->lvwGuia);
                if (tipo)
                    *tipo = form->peTipoGuia;
                if (titulo)
                    *titulo = form->psTitulo;
            }
            return int(QDialog::Rejected);
        });
    }
};

TEST_F(StudyGuideViewer, ListsTheGuideOfEachMenuOperationInPortugueseOrder) {
    // Operation and guide type do not run in parallel: 87 opens type 2 and 88 opens type 1.
    const struct {
        int operacao;
        const char* titulo;
        int peTipoGuia;
        QStringList esperado;
    } casos[] = {
        {87, "Parâmetros", 2, parametros},
        {88, "Palavras-Guia", 1, palavrasGuia},
        {89, "Causas", 3, causas},
        {90, "Eventos / Consequências", 4, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        QStringList lista;
        int tipo = 0;
        QString titulo;
        Registra(lista, &tipo, &titulo);
        ASSERT_TRUE(frmEstudoGuias::MostraOperacao(c.operacao));
        EXPECT_EQ(lista, c.esperado);
        EXPECT_EQ(tipo, c.peTipoGuia);
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
    }
    EXPECT_EQ(ui.dialogs, QStringList(4, "frmEstudoGuias"));
    EXPECT_FALSE(frmEstudoGuias::MostraOperacao(86));
    EXPECT_FALSE(frmEstudoGuias::MostraOperacao(91));
    // An operation outside 87 to 90 returns false and opens no window, so the count stays at 4.
    EXPECT_EQ(ui.dialogs.size(), 4);
    // Any other guide type lists nothing.
    EXPECT_TRUE(Mostra(5).isEmpty());
    EXPECT_TRUE(Mostra(0).isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(StudyGuideViewer, ShowsTheClickedEntryAndClosesOnOk) {
    QString mostrado;
    bool fechou = false;
    ui.dialogScripts.push_back([&](QDialog& dlg) {
        auto& form = static_cast<frmEstudoGuias&>(dlg);
        // Index 2 is the third entry in display order, after "entupimento" and "Erro d'operação".
        QTreeWidgetItem* item = form.lvwGuia->topLevelItem(2);
        // The click goes to the viewport because visualItemRect gives coordinates relative to it.
        QTest::mouseClick(form.lvwGuia->viewport(), Qt::LeftButton, {},
                          form.lvwGuia->visualItemRect(item).center());
        mostrado = form.panDesc->text();
        QTest::mouseClick(form.cmdOK, Qt::LeftButton);
        fechou = !form.isVisible();
        return form.result();
    });
    frmEstudoGuias::Mostra(3, "Causas");
    EXPECT_EQ(mostrado, "Falha da bomba");
    EXPECT_TRUE(fechou);
}

TEST_F(StudyGuideViewer, AStudyWithoutTheColumnListsNothing) {
    // Without its column the causes guide has no key, and the list is empty rather than an error;
    // the parameters guide still lists.
    ASSERT_TRUE(Db().sqlExec("delete from EstudoColuna where esco_tipo_fkey = 'esco0004'"));
    EXPECT_TRUE(frmEstudoGuias::ChaveGuiaDoTipo(3).isEmpty());
    EXPECT_TRUE(Mostra(3).isEmpty());
    EXPECT_EQ(Mostra(2), parametros);
}

} // namespace
