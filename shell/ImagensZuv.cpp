#include "shell/ImagensZuv.h"

#include <QHash>
#include <QStandardPaths>

namespace {

const QHash<QString, QString>& NomesBarra() {
    static const QHash<QString, QString> nomes = {
        {"NEW", "document-new"},
        {"OPEN", "document-open"},
        {"OPENICO", "document-open"},
        {"SAVE", "document-save"},
        {"SAVEAS", "document-save-as"},
        {"CUT", "edit-cut"},
        {"COPY", "edit-copy"},
        {"PASTE", "edit-paste"},
        {"PRINT", "document-print"},
        {"MAIL", "mail-send"},
        {"TREEVIEW", "format-justify-fill"},
        {"FIND", "edit-find"},
        {"UNDO", "edit-undo"},
        {"REDO", "edit-redo"},
        {"EXIT", "application-exit"},
        {"CLOSE", "window-close"},
        {"ANALISECUSTO", "accessories-calculator"},
        {"MEMBROS", "system-users"},
        {"CLASSIFICACAO", "emblem-important"},
        {"NOVO", "list-add"},
        {"REMOVER", "list-remove"},
        {"REMANEJAR", "view-sort-ascending"},
        {"CONTEUDO1", "document-properties"},
        {"CONTEUDO", "document-properties"},
        {"GUIAS", "go-jump"},
        {"CAUSAS", "dialog-question"},
        {"EVENTOS", "dialog-warning"},
        {"EVENTOSPHA", "dialog-warning"},
        {"FATORES", "preferences-system"},
        {"MODOS", "dialog-error"},
        {"CATEGORIA", "folder"},
        {"PCC", "security-high"},
        {"PERIGOHACCP", "dialog-warning"},
        {"PERIGOPHA", "dialog-warning"},
        {"PERIGOSPHA", "emblem-important"},
    };
    return nomes;
}

const QHash<QString, QString>& NomesArvore() {
    static const QHash<QString, QString> nomes = {
        {"DadosEstudo", "x-office-document"},
        {"revi_fechado", "changes-prevent"},
        {"Fechado", "folder"},
        {"Aberto", "folder-open"},
        {"Resultados", "x-office-document"},
        {"FolhaRosto", "text-x-generic"},
        {"Resultado", "x-office-document"},
        {"Integral", "folder"},
        {"Industria", "folder"},
        {"Setor", "folder"},
        {"troca", "view-refresh"},
    };
    return nomes;
}

} // namespace

QIcon ImagemBarra(const QString& chave) {
    const QString nome = NomesBarra().value(chave.toUpper());
    return nome.isEmpty() ? QIcon() : QIcon::fromTheme(nome);
}

QIcon ImagemArvore(const QString& chave) {
    const QString nome = NomesArvore().value(chave);
    return nome.isEmpty() ? QIcon() : QIcon::fromTheme(nome);
}

void PreparaTemaIcones() {
    // Without a desktop's platform theme Qt looks for themes nowhere but in its resources.
    QStringList caminhos = QIcon::themeSearchPaths();
    const QStringList pastas =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                  QStandardPaths::LocateDirectory);
    for (const QString& pasta : pastas)
        if (!caminhos.contains(pasta))
            caminhos << pasta;
    QIcon::setThemeSearchPaths(caminhos);
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
}
