#include "platform/ui/QtUiHandler.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Qt's standard windows speak the program's language, whatever the machine's is.
TEST(QtOwnTexts, StandardDialogsAndButtonsSpeakBrazilianPortuguese) {
    ASSERT_TRUE(zk::ui::CarregaTraducoesQt());
    const struct {
        const char* contexto;
        const char* ingles;
        const char* portugues;
    } casos[] = {
        {"QFileDialog", "Save As", "Salvar como"},
        {"QFileDialog", "Open", "Abrir"},
        {"QPlatformTheme", "Cancel", "Cancelar"},
        {"QWidgetTextControl", "&Copy", "&Copiar"},
        // Missing from Qt's own translation: the kind of an entry in the file dialogs.
        {"QAbstractFileIconProvider", "Folder", "Pasta"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(QCoreApplication::translate(c.contexto, c.ingles), QString::fromUtf8(c.portugues))
            << c.ingles;
    QDialogButtonBox botoes(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    EXPECT_EQ(botoes.button(QDialogButtonBox::Cancel)->text(), "Cancelar");
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())), "Pasta");
}

} // namespace
