// A message box naming a long path: the path breaks over lines within the main window instead
// of widening the box past it with the name cut at the right edge, and a copy of the box's text
// still holds the path whole.
#include "platform/ui/MsgBox.h"
#include "platform/ui/QtUiHandler.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(LongPathMessage, BreaksThePathWithinTheMainWindow) {
    QMainWindow principal;
    principal.resize(700, 500);
    principal.show();
    principal.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    const QString nome = QString(120, u'á') + QString(115, u'b') + QStringLiteral(".zuv");
    const QString caminho = QStringLiteral("/home/usuario/Estudos/Refinaria/") + nome;
    const QStringList mensagens = {
        QStringLiteral("O nome do arquivo \"%1\" é longo demais: o ZUV-KEL não conseguiria gravar "
                       "o estudo com esse nome. Use um nome de no máximo 236 caracteres (cada "
                       "letra acentuada conta como dois).")
            .arg(caminho),
        QStringLiteral("Não foi possível abrir o arquivo de ajuda:\n") + caminho,
    };
    for (const QString& mensagem : mensagens) {
        SCOPED_TRACE(mensagem.left(20).toStdString());
        int largura = 0;
        bool inteira = false;
        QString copiado;
        QTimer::singleShot(0, [&] {
            QPointer<QMessageBox> caixa =
                qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(caixa);
            largura = caixa->frameGeometry().width();
            auto* texto = caixa->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_TRUE(texto);
            // Nothing wider than the box's text, nor taller: all of it is shown.
            inteira = texto->minimumSizeHint().width() <= texto->width() &&
                      texto->heightForWidth(texto->width()) <= texto->height();
            QApplication::clipboard()->clear();
            texto->setSelection(0, int(texto->text().size()));
            QTest::keyClick(texto, Qt::Key_C, Qt::ControlModifier);
            copiado = QApplication::clipboard()->text();
            caixa->reject();
        });
        zk::ui::QtUiHandler handler;
        handler.messageBox({mensagem, zk::ui::vbExclamation, QStringLiteral("ZUV - KEL")});
        EXPECT_GT(largura, 0);
        EXPECT_LE(largura, principal.frameGeometry().width());
        EXPECT_TRUE(inteira);
        EXPECT_TRUE(copiado.contains(caminho)) << copiado.toStdString();
    }
}

} // namespace
