/*
 * Saves the personalised toolbar of a methodology and builds its buttons again from the saved
 * rows. SalvarBarraPersonalizada replaces all the methodology's rows in BarraFerramentas with the
 * leaves of the editor's tree, inside one transaction. CriarMenu reads back the rows marked as
 * shown, drops excluded names and repeated operations, and turns the rest into actions on the
 * toolbar. The two share the methodology key from ChaveBarraPorCodigo, so rows saved under one key
 * are found only by the same methodology.
 */
#include "commands/BarraPersonalizada.h"
#include "commands/clsMenu.h"
#include "data/ModelsDatabase.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "shell/ImagensZuv.h"
#include "shell/MenuPrincipal.h"

#include <QAction>
#include <QSet>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace {

// A twip is 1/1440 inch, so at 96 pixels to the inch one pixel is 15 twips: a height of 600 twips
// becomes 40 pixels.
constexpr int kTwipsPorPixel = 15;

bool ImagemNaLista(const QString& icone, int tamanhoPixels) {
    const QByteArray chave = icone.toLatin1();
    // Only size 32 has its own lookup; every other size is checked against the 24-pixel list.
    if (tamanhoPixels == 32)
        return ChaveImagem32(chave.constData());
    const auto lista = ChavesImagens24();
    // The QByteArray on the left makes this compare the characters, not the two pointers.
    return std::any_of(lista.begin(), lista.end(), [&](const char* c) { return chave == c; });
}

bool Ligado(const char* sPkey) {
    return gEstudo && gEstudo->GetSetting(QLatin1String(sPkey)) == u"1";
}

} // namespace

QString clsMenu::RetornaIconeOperacao(int iOperacao) {
    for (const IconeOperacaoDef& d : IconesOperacao())
        if (d.codigo == iOperacao)
            return QLatin1String(d.icone);
    return {};
}

// The loop does not stop at a match, so if a name appeared twice the last row would decide. An
// unknown name and an item without a tag both give 0.
int clsMenu::ReturnOperacaoMenu(const QString& mnu) {
    int codigo = 0;
    for (const ItemMenuDef& item : ItensMenuPrincipal())
        if (mnu == QLatin1String(item.nome))
            codigo = item.tag ? QString::fromLatin1(item.tag).toInt() : 0;
    return codigo;
}

bool clsMenu::SalvarBarraPersonalizada(QTreeWidget* trvItensMenu, int Metodologia) {
    cls_Database* modelos = ModelsDatabase();
    const QString chave = ChaveBarraPorCodigo(Metodologia);
    // Rows under an empty key would belong to no methodology.
    if (!modelos || !trvItensMenu || chave.isEmpty())
        return false;
    // The delete and the inserts stand or fall together: 1 opens the transaction, 2 closes it
    // after success and 3 is called on failure, so a failed insert does not leave half a toolbar.
    if (!modelos->SetTransation(1))
        return false;
    bool ok = modelos->sqlExec(
        QStringLiteral("delete from BarraFerramentas where BaFe_Tipo_Fkey = ?"), {chave});
    int sequen = 1;
    for (QTreeWidgetItemIterator it(trvItensMenu); ok && *it; ++it) {
        const QTreeWidgetItem* no = *it;
        if (no->childCount() > 0)
            continue;
        // Counts leaves only and pads to four digits, so the third leaf gets "0003". The padding
        // keeps text order equal to tree order up to 9999, and the row key is the methodology key
        // followed by this number.
        const QString seq = QStringLiteral("%1").arg(sequen, 4, 10, QLatin1Char('0'));
        const QString nome = no->data(0, kPapelChave).toString();
        // By now the leaf's tag holds the show flag, so the operation code is looked up again by
        // the item's name.
        ok = modelos->sqlExec(
            QStringLiteral("insert into BarraFerramentas (BaFe_Pkey, BaFe_Tipo_Fkey, BaFe_Sequen, "
                           "BaFe_MenuName, BaFe_MenuText, BaFe_ExibeMenu, BaFe_Operacao, "
                           "BaFe_Icone) values (?, ?, ?, ?, ?, ?, ?, ?)"),
            {chave + seq, chave, seq, nome, no->text(0),
             no->data(0, kPapelTag).toString() == u"1" ? 1 : 0, ReturnOperacaoMenu(nome),
             no->data(0, kPapelImagem).toString()});
        ++sequen;
    }
    if (ok && modelos->SetTransation(2))
        return true;
    // Also reached when the inserts went well but closing the transaction failed.
    modelos->SetTransation(3);
    return false;
}

int clsMenu::CriarMenu(QToolBar* tBar, int tamanhoPixels, int Metodologia) {
    if (!tBar)
        return 0;
    const int atual = gEstudo ? gEstudo->EstudoAtual() : 0;
    // Builds only for the methodology of the open study; for another one it returns 0 and leaves
    // the toolbar as it was.
    if (Metodologia != atual)
        return 0;
    // The band cBarCustom holds the toolbar; a toolbar on its own is its own band.
    QToolBar* banda = qobject_cast<QToolBar*>(tBar->parentWidget());
    if (!banda)
        banda = tBar;

    const bool icones = Ligado("08");
    const bool textos = Ligado("09");
    tBar->clear();
    if (tamanhoPixels > 0)
        tBar->setIconSize(QSize(tamanhoPixels, tamanhoPixels));

    const QString chave = ChaveBarraPorCodigo(Metodologia);
    cls_Database* modelos = ModelsDatabase();
    Recordset rst;
    // Stays false, and OpenRst is not called, when there is no models database or no key; the band
    // is then hidden just as when no row is marked as shown.
    const bool temLinhas =
        modelos && !chave.isEmpty() &&
        modelos->OpenRst(
            rst,
            QStringLiteral("select * from BarraFerramentas where BaFe_ExibeMenu = 1 "
                           "and BaFe_Tipo_Fkey = ? order by BaFe_Operacao, BaFe_Sequen"),
            {chave});
    int botoes = 0;
    if (!temLinhas) {
        banda->hide();
    } else {
        const QStringList fora = PalavrasForaDaBarra(atual);
        QSet<QString> chaves;
        for (; !rst->eof(); rst->moveNext()) {
            if (ContemPalavra(rst->value(QStringLiteral("BaFe_MenuName")).toString(), fora))
                continue;
            // Rows come ordered by operation and then by sequence, so among rows of one operation
            // the earliest in the tree supplies the button. Excluded names are skipped before this
            // point and do not use up the key.
            const QString chaveBotao =
                ChaveBotaoOperacao(rst->value(QStringLiteral("BaFe_Operacao")).toInt());
            // One button per key: a second row of the same code adds nothing.
            if (chaves.contains(chaveBotao))
                continue;
            chaves.insert(chaveBotao);
            const QString texto = rst->value(QStringLiteral("BaFe_MenuText")).toString();
            const QString icone = rst->value(QStringLiteral("BaFe_Icone")).toString();
            // Keyed before it joins the band, so the main window can give it the menu state.
            auto* botao = new QAction(tBar);
            botao->setProperty("Key", chaveBotao);
            tBar->addAction(botao);
            botao->setToolTip(texto);
            if (icone.isEmpty()) {
                if (textos) {
                    botao->setText(texto);
                    // The style belongs to the whole toolbar, not to this button, so the last row
                    // that sets it decides for all the buttons.
                    tBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
                }
            } else {
                if (icones) {
                    // An icon missing from the list for this size is not set, so the button shows
                    // at most its text.
                    if (ImagemNaLista(icone, tamanhoPixels)) {
                        botao->setIcon(ImagemBarra(icone));
                        botao->setProperty("Image", icone);
                    }
                    tBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                } else {
                    tBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
                }
                if (textos)
                    botao->setText(texto);
            }
            // setText also sets the tool tip when none was given apart.
            botao->setToolTip(texto);
            ++botoes;
        }
        banda->show();
        tBar->show();
    }
    // A height of 0 twips leaves the band's minimum height and its property untouched.
    if (const int twips = AlturaMinimaBandaTwips(tamanhoPixels)) {
        banda->setMinimumHeight(twips / kTwipsPorPixel);
        banda->setProperty("AlturaMinimaTwips", twips);
    }
    // Counts the buttons added, so 0 also stands for a toolbar with no rows to show.
    return botoes;
}
