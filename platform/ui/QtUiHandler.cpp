#include "platform/ui/QtUiHandler.h"

#include "platform/ui/CliqueDeOutraJanela.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <vector>

namespace zk::ui {
namespace {

struct ButtonDef {
    int result;
    const char* caption;
    QMessageBox::ButtonRole role;
};

// The answers carry the letters the desktop's own message boxes give them, so a keyboard user
// answers with the letter (alone or with Alt) as well as with Enter, Esc or Tab and Space.
std::vector<ButtonDef> buttonsFor(int style) {
    switch (buttonsOf(style)) {
    case vbOKCancel:
        return {{vbOK, "OK", QMessageBox::AcceptRole},
                {vbCancel, "Cancelar", QMessageBox::RejectRole}};
    case vbAbortRetryIgnore:
        return {{vbAbort, "&Anular", QMessageBox::RejectRole},
                {vbRetry, "&Repetir", QMessageBox::AcceptRole},
                {vbIgnore, "&Ignorar", QMessageBox::AcceptRole}};
    case vbYesNoCancel:
        return {{vbYes, "&Sim", QMessageBox::YesRole},
                {vbNo, "&Não", QMessageBox::NoRole},
                {vbCancel, "Cancelar", QMessageBox::RejectRole}};
    case vbYesNo:
        return {{vbYes, "&Sim", QMessageBox::YesRole}, {vbNo, "&Não", QMessageBox::NoRole}};
    case vbRetryCancel:
        return {{vbRetry, "&Repetir", QMessageBox::AcceptRole},
                {vbCancel, "Cancelar", QMessageBox::RejectRole}};
    default:
        return {{vbOK, "OK", QMessageBox::AcceptRole}};
    }
}

QMessageBox::Icon iconFor(int style) {
    switch (iconOf(style)) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Where a message box may break a line it could not break otherwise: a zero-width space, which
// shows nothing.
constexpr char16_t kQuebra = u'\u200B';
// A run without spaces longer than any word, a path above all. A message box breaks its lines
// at spaces only, and grows as wide as its longest line: such a run gets places to break, so
// the box stays within the screen and shows the whole name.
constexpr int kCorrido = 30;
// The characters of such a run between two places to break, so that its lines come out full.
constexpr int kTrecho = 8;

// prompt with places to break inside its runs longer than kCorrido: after each separator of a
// path, and after every kTrecho characters without one, never inside a letter (before a
// combining accent or inside a surrogate pair). The words and spaces stay as they are; the
// places to break show nothing, and a copy of the box's text leaves them out.
QString ComQuebras(const QString& prompt) {
    QString texto;
    texto.reserve(prompt.size() + prompt.size() / kTrecho);
    qsizetype inicio = 0;
    while (inicio < prompt.size()) {
        qsizetype fim = inicio;
        while (fim < prompt.size() && !prompt[fim].isSpace())
            ++fim;
        const QStringView trecho = QStringView(prompt).mid(inicio, fim - inicio);
        int semQuebra = 0;
        for (qsizetype i = 0; i < trecho.size(); ++i) {
            texto += trecho[i];
            ++semQuebra;
            if (trecho.size() <= kCorrido || i + 1 == trecho.size() ||
                trecho[i].isHighSurrogate() || trecho[i + 1].isMark())
                continue;
            if (QStringView(u"/\\-_.").contains(trecho[i]) || semQuebra >= kTrecho) {
                texto += QChar(kQuebra);
                semQuebra = 0;
            }
        }
        // The spaces after the run, as they are.
        inicio = fim;
        while (inicio < prompt.size() && prompt[inicio].isSpace())
            texto += prompt[inicio++];
    }
    return texto;
}

// Texts Qt's Brazilian translation lacks: the kinds the file dialogs show beside each entry.
class TraducoesQtFaltantes : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* texto, const char* = nullptr,
                      int = -1) const override {
        static const struct {
            const char* ingles;
            const char* portugues;
        } tipos[] = {{"Drive", "Unidade"},
                     {"Folder", "Pasta"},
                     {"Shortcut", "Atalho"},
                     {"Unknown", "Desconhecido"}};
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0)
            return {};
        for (const auto& t : tipos)
            if (qstrcmp(texto, t.ingles) == 0)
                return QString::fromUtf8(t.portugues);
        return {};
    }
};

} // namespace

int QtUiHandler::messageBox(const MessageRequest& request) {
    QMessageBox box(iconFor(request.style), request.title, ComQuebras(request.prompt),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const auto defs = buttonsFor(request.style);
    std::vector<QPushButton*> buttons;
    for (const ButtonDef& button : defs)
        buttons.push_back(box.addButton(QString::fromUtf8(button.caption), button.role));
    const size_t def = static_cast<size_t>(defaultButtonOf(request.style));
    box.setDefaultButton(buttons[def < buttons.size() ? def : 0]);
    const CliqueDeOutraJanela segundoClique;
    // What is copied of the text, by the keys or the mouse's selection, is the text as written.
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMetaObject::Connection copia =
        QObject::connect(clipboard, &QClipboard::changed, &box, [clipboard](QClipboard::Mode modo) {
            if (const QString copiado = clipboard->text(modo); copiado.contains(QChar(kQuebra)))
                clipboard->setText(QString(copiado).remove(QChar(kQuebra)), modo);
        });
    box.exec();
    QObject::disconnect(copia);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == buttons[i])
            return defs[i].result;
    }
    // Closed by Esc or the title bar: the cancelling answer where there is one.
    for (const ButtonDef& button : defs) {
        if (button.result == vbCancel || button.result == vbNo)
            return button.result;
    }
    return defs.front().result;
}

int QtUiHandler::showModal(QDialog& dlg) {
    const CliqueDeOutraJanela segundoClique;
    return dlg.exec();
}

QString QtUiHandler::openFileName(const FileDialogRequest& r) {
    QString start = r.directory;
    if (!r.fileName.isEmpty())
        start = r.directory.isEmpty() ? r.fileName : r.directory + "/" + r.fileName;
    const CliqueDeOutraJanela segundoClique;
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), r.title, start, r.filter);
}

QString QtUiHandler::saveFileName(const FileDialogRequest& r) {
    QString start = r.directory;
    if (!r.fileName.isEmpty())
        start = r.directory.isEmpty() ? r.fileName : r.directory + "/" + r.fileName;
    const CliqueDeOutraJanela segundoClique;
    // The dialog asks nothing about replacing a file: each caller asks once, about the name it
    // will write (its extension added) and only when that name is one it can write.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), r.title, start, r.filter,
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

std::optional<QFont> QtUiHandler::chooseFont(const QFont& initial) {
    bool ok = false;
    const CliqueDeOutraJanela segundoClique;
    const QFont font = QFontDialog::getFont(&ok, initial, QApplication::activeWindow());
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

std::optional<QColor> QtUiHandler::chooseColor(const QColor& initial) {
    const CliqueDeOutraJanela segundoClique;
    const QColor color = QColorDialog::getColor(initial, QApplication::activeWindow());
    return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
}

void QtUiHandler::setBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

bool CarregaTraducoesQt() {
    const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* traducao = new QTranslator(qApp);
    if (!traducao->load(ptBR, QStringLiteral("qtbase"), QStringLiteral("_"), pasta)) {
        delete traducao;
        return false;
    }
    QCoreApplication::installTranslator(traducao);
    QCoreApplication::installTranslator(new TraducoesQtFaltantes(qApp));
    return true;
}

} // namespace zk::ui
