// The walk's step that types into a cell without leaving it, changes the sheet's window (maximised,
// restored, its border dragged) and types again; and its rule that both typings stand in the cell:
// a window's layout is no scroll by the user, and the edit left open goes on through it.
#include "tests/walk/Passeio.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTextCursor>

namespace zk::test {

using CelvixLib::Celvix;

std::optional<Passo> Passeio::SorteiaDigitacaoNaMoldura() {
    const std::optional<Folha> ativa = Ativa();
    const QMdiSubWindow* sub = ativa ? Moldura(*ativa) : nullptr;
    if (!sub)
        return std::nullopt;
    // Whatever the window is now, a change it can take.
    QStringList moldura;
    if (sub->isMaximized()) {
        moldura << QStringLiteral("restore") << QStringLiteral("0") << QStringLiteral("0");
    } else {
        static const int largura[] = {-40, -40, -13, 40, 80};
        static const int altura[] = {-40, 0, 0, 40};
        moldura = Sorteia(3) == 0 ? QStringList{"maximize", "0", "0"}
                                  : QStringList{"resize", QString::number(largura[Sorteia(5)]),
                                                QString::number(altura[Sorteia(4)])};
    }
    return Passo{"type-frame", QStringList{Palavras()} + moldura + QStringList{Palavras()}, {}};
}

bool Passeio::DigitacaoNaMolduraExequivel(const Passo&) const {
    const std::optional<Folha> ativa = Ativa();
    if (!ativa || !RevisaoAberta() || !FocoNaFolha() || QApplication::activePopupWidget())
        return false;
    // Typed on a cell that takes text, or into its text editor already open.
    const Celvix& g = *Grade(*ativa);
    if (!g.jvk_oComboBox->isHidden())
        return false;
    qint16 r = 0, c = 0;
    const_cast<Celvix&>(g).jvk_ReturnPosition(r, c);
    return r >= 1 && r < g.jvk_Rows() && !g.jvk_VerifyMerge(r) &&
           g.jvk_GetControl(c) == CelvixLib::Control_TextBox && g.jvk_GetColWidth(c) > 0;
}

bool Passeio::DigitaAtravesDaMoldura(Passo& p) {
    const std::optional<Folha> ativa = Ativa();
    if (!ativa)
        return false;
    Celvix& g = *Grade(*ativa);
    Escreve(p.arg(0));
    // The edit the first typing left open: what it holds, and where the next typing goes in.
    const std::optional<std::pair<int, int>> celula =
        g.jvk_oTextBox->isHidden() ? std::nullopt : CelulaEditada(g);
    const QString antes = celula ? TextoCelula(g, celula->first, celula->second) : QString();
    const QTextCursor cursor = g.jvk_oTextBox->textCursor();
    const std::pair<int, int> trecho{cursor.selectionStart(), cursor.selectionEnd()};
    Passo moldura{"frame", {p.arg(1), p.arg(2), p.arg(3)}, {}};
    if (RolagemExequivel(moldura) && !ExecutaRolagem(moldura))
        return false;
    Escreve(p.arg(4));
    if (celula && erroDoPasso.isEmpty())
        erroDoPasso = RegraDasDuasDigitacoes(g, *celula, antes, trecho, p.arg(4));
    return true;
}

QString Passeio::RegraDasDuasDigitacoes(const Celvix& g, std::pair<int, int> celula,
                                        const QString& antes, std::pair<int, int> trecho,
                                        const QString& depois) const {
    const QString devido = antes.left(trecho.first) + depois + antes.mid(trecho.second);
    const QString agora = TextoCelula(g, celula.first, celula.second);
    if (agora == devido)
        return {};
    return QStringLiteral("\"%1\" typed into cell %2,%3, its window changed, then \"%4\" at %5: "
                          "the cell holds \"%6\", not \"%7\"%8")
        .arg(antes)
        .arg(celula.first)
        .arg(celula.second)
        .arg(depois)
        .arg(trecho.first)
        .arg(agora, devido, g.IsEditing() ? QString() : QStringLiteral(", its edit closed"));
}

} // namespace zk::test
