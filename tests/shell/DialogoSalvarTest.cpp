// The save dialog leaves the question about replacing a file to the program, which asks it on
// every road that saves, about the whole name (its extension added) and only once it knows it
// can write that name: the dialog's own question made two, the first about a name the program
// might then refuse.
#include "platform/ui/QtUiHandler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(SaveDialog, AsksNothingAboutAnExistingFile) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString existente = pasta.filePath(QStringLiteral("estudo.zuv"));
    {
        QFile f(existente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("estudo");
    }
    QStringList perguntas;
    // A question, if one comes, is recorded and answered Sim, so the dialog still ends.
    QTimer pergunta;
    QObject::connect(&pergunta, &QTimer::timeout, [&] {
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            perguntas << caixa->text();
            caixa->button(QMessageBox::Yes) ? caixa->button(QMessageBox::Yes)->click()
                                            : caixa->accept();
        }
    });
    pergunta.start(50);
    QTimer::singleShot(0, [&] {
        QPointer<QFileDialog> dialogo =
            qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialogo);
        dialogo->selectFile(existente);
        QMetaObject::invokeMethod(dialogo, "accept", Qt::DirectConnection);
    });
    zk::ui::QtUiHandler handler;
    zk::ui::FileDialogRequest pedido;
    pedido.directory = pasta.path();
    pedido.filter = QStringLiteral("Estudos (*.zuv)");
    const QString escolhido = handler.saveFileName(pedido);
    pergunta.stop();
    EXPECT_EQ(escolhido.toStdString(), existente.toStdString());
    EXPECT_EQ(perguntas.join(u'|').toStdString(), "");
}

} // namespace
