/*
 * Supplies icons by key: two tables translate the program's image keys into freedesktop icon
 * names, which Qt then looks up in the current theme. PreparaTemaIcones sets the search paths and
 * theme those lookups depend on. The program's own icon is painted in code and needs no theme.
 */
#include "shell/ImagensZuv.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>

namespace {

// Keys must be entered in upper case, because ImagemBarra converts the key it is given before
// searching. Several keys may share one icon name.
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

// These keys are matched exactly as written, case included: "Fechado" is found, "fechado" is not.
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

// An unknown key gives a null icon, without asking the theme.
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
    // New folders go after the existing paths, which keep their precedence, and a repeated call
    // adds no duplicates.
    for (const QString& pasta : pastas)
        if (!caminhos.contains(pasta))
            caminhos << pasta;
    QIcon::setThemeSearchPaths(caminhos);
    // hicolor is the fallback theme of the freedesktop standard, so having only that name counts
    // as having no theme chosen. Any other theme is kept.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
}

QIcon IconePrograma() {
    // Drawn in the blue of the start-up window, with the product's initials.
    QIcon icone;
    // One pixmap is painted per size, so that small icons are drawn at their own size instead of
    // being shrunk from a large one.
    for (const int lado : {16, 24, 32, 48, 64}) {
        QPixmap imagem(lado, lado);
        // A new pixmap's content is undefined; clearing it keeps the area outside the rounded
        // corners transparent.
        imagem.fill(Qt::transparent);
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient azul(0, 0, 0, lado);
        azul.setColorAt(0, QColor(0x0b, 0x3d, 0x6b));
        azul.setColorAt(1, QColor(0x3f, 0x86, 0xc6));
        p.setBrush(azul);
        p.setPen(Qt::NoPen);
        // The radius follows the size: 48 pixels give corners of 8.
        p.drawRoundedRect(QRectF(0, 0, lado, lado), lado / 6.0, lado / 6.0);
        QFont fonte(QStringLiteral("Liberation Sans"));
        fonte.setBold(true);
        fonte.setPixelSize(lado / 2);
        p.setFont(fonte);
        // The background was drawn without a pen, and text needs one to be visible.
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, QStringLiteral("ZK"));
        // The painter must finish before the pixmap is handed to the icon.
        p.end();
        icone.addPixmap(imagem);
    }
    return icone;
}
