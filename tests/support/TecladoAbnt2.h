#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QList>
#include <QString>
#include <QTest>
#include <QWidget>

// Typing as a person does on a Brazilian ABNT2 keyboard: the key events Qt delivers for each
// character, with accented letters composed from a dead key, and the input method's commits.
namespace zk::test {

// How a composed letter (ã, é, ô …) arrives.
enum class Composicao {
    // The dead key reaches the widget with no text, then the letter's key with the composed text.
    Teclas,
    // The input method takes the dead key and commits the composed letter.
    MetodoEntrada,
};

// One stroke: a key (with its text; none for a dead key), or an input method's commit.
struct Tecla {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    QString text;
    bool commit = false;
};

// The sentence every grid must take whole.
inline QString FraseAbnt2() {
    return QStringLiteral("Linha de alimentação (P-101 → R-101): 50%; ç/ã/é/ô, \"aspas\" e "
                          "'apóstrofo'");
}

// The strokes that type ch.
inline QList<Tecla> TeclasAbnt2(QChar ch, Composicao modo) {
    const QString s(ch);
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    if (ch.isDigit())
        return {{Qt::Key(Qt::Key_0 + ch.digitValue()), Qt::NoModifier, s}};
    if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
        return {{Qt::Key(Qt::Key_A + (ch.unicode() - 'a')), Qt::NoModifier, s}};
    if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))
        return {{Qt::Key(Qt::Key_A + (ch.unicode() - 'A')), shift, s}};
    struct Simbolo {
        char16_t ch;
        Qt::Key key;
        bool shift;
    };
    static const Simbolo simbolos[] = {
        {u' ', Qt::Key_Space, false},    {u'-', Qt::Key_Minus, false},
        {u'(', Qt::Key_ParenLeft, true}, {u')', Qt::Key_ParenRight, true},
        {u':', Qt::Key_Colon, true},     {u';', Qt::Key_Semicolon, false},
        {u'%', Qt::Key_Percent, true},   {u'/', Qt::Key_Slash, false},
        {u',', Qt::Key_Comma, false},    {u'.', Qt::Key_Period, false},
        {u'"', Qt::Key_QuoteDbl, true},  {u'\'', Qt::Key_Apostrophe, false},
        {u'ç', Qt::Key_Ccedilla, false}, {u'Ç', Qt::Key_Ccedilla, true},
    };
    for (const Simbolo& k : simbolos)
        if (k.ch == ch.unicode())
            return {{k.key, k.shift ? shift : Qt::NoModifier, s}};
    // Accented letters: the dead key, then the letter.
    struct Acento {
        char16_t ch;
        Qt::Key dead;
        bool shift;
    };
    static const Acento acentos[] = {
        {u'á', Qt::Key_Dead_Acute, false},     {u'é', Qt::Key_Dead_Acute, false},
        {u'í', Qt::Key_Dead_Acute, false},     {u'ó', Qt::Key_Dead_Acute, false},
        {u'ú', Qt::Key_Dead_Acute, false},     {u'à', Qt::Key_Dead_Grave, true},
        {u'â', Qt::Key_Dead_Circumflex, true}, {u'ê', Qt::Key_Dead_Circumflex, true},
        {u'ô', Qt::Key_Dead_Circumflex, true}, {u'ã', Qt::Key_Dead_Tilde, false},
        {u'õ', Qt::Key_Dead_Tilde, false},     {u'ü', Qt::Key_Dead_Diaeresis, true},
    };
    for (const Acento& a : acentos) {
        if (a.ch != ch.unicode())
            continue;
        if (modo == Composicao::MetodoEntrada)
            return {{Qt::Key_unknown, Qt::NoModifier, s, true}};
        // Qt names a Latin-1 letter's key by its capital.
        const Qt::Key letra = Qt::Key(ch.toUpper().unicode());
        return {{a.dead, a.shift ? shift : Qt::NoModifier, QString()}, {letra, Qt::NoModifier, s}};
    }
    // Anything else (→ through the compose key) comes from the input method.
    return {{Qt::Key_unknown, Qt::NoModifier, s, true}};
}

// The codes a grid raises in jvkKeyPress for a stroke: Shift's code when it is held, the key's
// code going down, then the character it types. Commits go down as 229, a character at a time.
inline QList<int> CodigosAbnt2(const Tecla& t) {
    if (t.commit)
        return {229, t.text.at(0).unicode()};
    static const QList<std::pair<Qt::Key, int>> porTecla = {
        {Qt::Key_Space, 32},       {Qt::Key_Minus, 189},           {Qt::Key_ParenLeft, '9'},
        {Qt::Key_ParenRight, '0'}, {Qt::Key_Colon, 191},           {Qt::Key_Semicolon, 191},
        {Qt::Key_Percent, '5'},    {Qt::Key_Slash, 193},           {Qt::Key_Comma, 188},
        {Qt::Key_Period, 190},     {Qt::Key_QuoteDbl, 192},        {Qt::Key_Apostrophe, 192},
        {Qt::Key_Ccedilla, 186},   {Qt::Key_Dead_Acute, 219},      {Qt::Key_Dead_Grave, 219},
        {Qt::Key_Dead_Tilde, 222}, {Qt::Key_Dead_Circumflex, 222}, {Qt::Key_Dead_Diaeresis, '6'},
    };
    int down = 0;
    if ((t.key >= Qt::Key_0 && t.key <= Qt::Key_9) || (t.key >= Qt::Key_A && t.key <= Qt::Key_Z))
        down = t.key;
    for (const auto& [key, code] : porTecla)
        if (key == t.key)
            down = code;
    if (down == 0) // a composed letter goes down as its base letter
        down = t.text.normalized(QString::NormalizationForm_D).at(0).toUpper().unicode();
    // Shift goes down first, as a key of its own.
    QList<int> codigos;
    if (t.mods & Qt::ShiftModifier)
        codigos << 16;
    codigos << down;
    if (!t.text.isEmpty())
        codigos << t.text.at(0).unicode();
    return codigos;
}

// Sends one stroke to alvo.
inline void DigitaAbnt2(QWidget* alvo, const Tecla& t) {
    if (t.commit) {
        QInputMethodEvent e;
        e.setCommitString(t.text);
        QApplication::sendEvent(alvo, &e);
    } else {
        QTest::sendKeyEvent(QTest::Click, alvo, t.key, t.text, t.mods);
    }
}

// Sends the strokes of text, each to the widget that has the focus at that moment.
inline void DigitaAbnt2(const QString& text, Composicao modo) {
    for (QChar ch : text) {
        for (const Tecla& t : TeclasAbnt2(ch, modo)) {
            QWidget* alvo = QApplication::focusWidget();
            if (!alvo)
                return;
            DigitaAbnt2(alvo, t);
        }
    }
}

// Every code the strokes of text raise, in order.
inline QList<int> CodigosEsperadosAbnt2(const QString& text, Composicao modo) {
    QList<int> codigos;
    for (QChar ch : text)
        for (const Tecla& t : TeclasAbnt2(ch, modo))
            codigos += CodigosAbnt2(t);
    return codigos;
}

} // namespace zk::test
