/*
 * Builds the menu tree of the toolbar editor and marks which of its items the toolbar shows.
 * AddMenuItem walks the flat menu table and nests items by name prefix, calling itself for each
 * node it adds and using InTree to place each name once. It leaves the operation code in the
 * node's tag; DefineTags then replaces the tag of each leaf by "1" or "0" from the models
 * database. DefineTags therefore has to run after the tree is filled, and before the leaves' tags
 * are read as shown or hidden.
 */
#include "commands/BarraPersonalizada.h"
#include "commands/clsMenu.h"
#include "data/ModelsDatabase.h"
#include "data/cls_Database.h"
#include "shell/ImagensZuv.h"
#include "shell/MenuPrincipal.h"
#include "shell/mdiPrincipal.h"

#include <QAction>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// The caption as the window shows it now (the owner item carries the open file's name); the
// table's caption when the window is not there.
QString CaptionAtual(const ItemMenuDef& item) {
    // Falls through to the table both when there is no main window and when the window has no
    // action of that name.
    if (mdiPrincipal* principal = mdiPrincipal::Instancia())
        if (QAction* acao = principal->Menu(QString::fromLatin1(item.nome)))
            return acao->text();
    return QString::fromUtf8(item.caption);
}

QString TagAtual(const ItemMenuDef& item) {
    if (mdiPrincipal* principal = mdiPrincipal::Instancia())
        if (QAction* acao = principal->Menu(QString::fromLatin1(item.nome)))
            return acao->property("Tag").toString();
    return item.tag ? QString::fromLatin1(item.tag) : QString();
}

bool ItemDeLista(const QString& caption) {
    if (caption == u"-")
        return true;
    // Recent-file entries are told by their first three characters: "2 - plano.pha" starts with "2
    // -" and is left out of the tree.
    const QString inicio = caption.left(3);
    for (const char* recente : {"1 -", "2 -", "3 -", "4 -"})
        if (inicio == QLatin1String(recente))
            return true;
    return false;
}

} // namespace

void clsMenu::AddMenuItem(QTreeWidget* tvwMenu, QTreeWidgetItem* oRoot,
                          QTreeWidgetItem* oParent_Node, const QString& Metodologia) {
    if (!tvwMenu || !oRoot)
        return;
    const QStringList fora = PalavrasForaDaArvore(Metodologia);
    const QString chavePai =
        oParent_Node ? oParent_Node->data(0, kPapelChave).toString().trimmed() : QString();
    for (const ItemMenuDef& item : ItensMenuPrincipal()) {
        const QString nome = QString::fromLatin1(item.nome);
        if (ContemPalavra(nome, fora))
            continue;
        QString caption = CaptionAtual(item);
        // The window draws the separator without a caption: the table still names it "-".
        if (ItemDeLista(caption) || ItemDeLista(QString::fromUtf8(item.caption)))
            continue;
        // A child's name starts with its parent's: under a node keyed mnuEstudo,
        // mnuEstudoInformacoesProprietario would pass. Without a parent node every name passes, so
        // the table must list a parent before its children, or they land directly under the root.
        if (oParent_Node && !nome.startsWith(chavePai, Qt::CaseInsensitive))
            continue;
        // Stops an item from being added below itself, since its name starts with its own key, and
        // keeps the outer loops from adding again what a deeper call has placed. The recursion
        // ends because of this test.
        if (InTree(nome, tvwMenu))
            continue;
        QString tag = TagAtual(item);
        if (tag.isEmpty()) {
            tag = QStringLiteral("0");
            // The "0" is also stored on the window's action, so that a later reading of its Tag
            // finds the same value as the tree.
            if (mdiPrincipal* principal = mdiPrincipal::Instancia())
                if (QAction* acao = principal->Menu(nome))
                    acao->setProperty("Tag", tag);
        }
        auto* no = new QTreeWidgetItem(oParent_Node ? oParent_Node : oRoot);
        // STUFF drops the shortcut marks, so "&Abrir" becomes "Abrir". It changes caption as well,
        // which is not used again.
        no->setText(0, STUFF(caption, QStringLiteral("&"), QString()));
        no->setData(0, kPapelChave, nome);
        no->setData(0, kPapelTag, tag);
        const QString icone = RetornaIconeOperacao(tag.toInt());
        no->setData(0, kPapelImagem, icone);
        if (!icone.isEmpty())
            no->setIcon(0, ImagemBarra(icone));
        // Descends at once, so the item's whole branch is in the tree before the loop goes on to
        // the next table row.
        AddMenuItem(tvwMenu, oRoot, no, Metodologia);
    }
}

bool clsMenu::InTree(const QString& sKey, QTreeWidget* tvwTree) {
    if (!tvwTree)
        return false;
    const QString chave = sKey.trimmed();
    // The iterator visits nodes at every depth, so a name counts as present wherever it sits,
    // whatever its letter case.
    for (QTreeWidgetItemIterator it(tvwTree); *it; ++it)
        if ((*it)->data(0, kPapelChave).toString().trimmed().compare(chave, Qt::CaseInsensitive) ==
            0)
            return true;
    return false;
}

QString clsMenu::STUFF(QString& sStr, const QString& sChar, const QString& sNewCHAR) {
    // The search text is trimmed, so searching for blanks alone leaves the string unchanged.
    const QString procura = sChar.trimmed();
    if (procura.isEmpty())
        return sStr;
    QString resultado;
    for (int i = 0; i < sStr.size();) {
        // Moves past the whole match and never scans the inserted text again, so replacing "&" by
        // "&&" still ends. Removing "&" from "a&&b" gives "ab".
        if (QStringView(sStr).mid(i).startsWith(procura)) {
            resultado += sNewCHAR;
            i += procura.size();
        } else {
            resultado += sStr.at(i);
            ++i;
        }
    }
    // The caller's string is changed too, not only the returned one.
    sStr = resultado;
    return resultado;
}

void clsMenu::DefineTags(QTreeWidget* trv, const QString& Metodologia) {
    if (!trv)
        return;
    cls_Database* modelos = ModelsDatabase();
    const QString chave = ChaveBarraPorNome(Metodologia);
    for (QTreeWidgetItemIterator it(trv); *it; ++it) {
        QTreeWidgetItem* no = *it;
        // Only leaves stand for toolbar buttons; a node with children keeps the tag AddMenuItem
        // gave it.
        if (no->childCount() > 0)
            continue;
        // By the menu item's name: captions repeat ("Causas") and one carries the file's name.
        const QString exibe =
            modelos && !chave.isEmpty()
                ? modelos->GetField(QStringLiteral("BaFe_ExibeMenu"),
                                    QStringLiteral("BarraFerramentas"),
                                    QStringLiteral("BaFe_MenuName = ? and BaFe_Tipo_Fkey = ?"),
                                    {no->data(0, kPapelChave).toString(), chave})
                : QString();
        // The flag may come back as a number or as the word true, so both are accepted. Empty
        // text, as when there is no database or methodology key, turns the leaf off.
        const bool ligado = exibe.toInt() != 0 || exibe.compare(u"true", Qt::CaseInsensitive) == 0;
        no->setData(0, kPapelTag, ligado ? QStringLiteral("1") : QStringLiteral("0"));
    }
}
