#pragma once

#include <QString>
#include <QStringList>

#include <span>

// The fixed tables of the personalised toolbar: the icon of each operation code, the template
// key of each methodology and the words that keep another methodology's commands out.

// Item data of the editor's menu tree nodes (column 0).
enum PapelNoBarra : int {
    kPapelChave = 0x0100,  // Qt::UserRole: the menu item's name ("ROOT" for the root)
    kPapelTag = 0x0101,    // the menu tag; on a leaf after DefineTags, 1 or 0 (on the band)
    kPapelImagem = 0x0102, // icon name, empty for none
};

struct IconeOperacaoDef {
    int codigo;
    const char* icone;
};
// Every operation code that has an icon; any other has none.
std::span<const IconeOperacaoDef> IconesOperacao();

// Template key of the toolbar rows by CodigoMetodologia (both HAZOP kinds share "mtdo0000");
// empty for no study or an unknown code.
QString ChaveBarraPorCodigo(int Metodologia);
// The same by the editor's methodology name ("HAZOP", "PHA" ... "CHECK-LIST").
QString ChaveBarraPorNome(const QString& Metodologia);
// Words of other methodologies: menu names holding one of them (ignoring case) are left out of
// the band built for study Metodologia, and out of the tree of methodology name Metodologia.
QStringList PalavrasForaDaBarra(int Metodologia);
QStringList PalavrasForaDaArvore(const QString& Metodologia);
bool ContemPalavra(const QString& sNome, const QStringList& palavras);

// Minimum band height (twips) for images of tamanhoPixels; 0 leaves the height as it is.
int AlturaMinimaBandaTwips(int tamanhoPixels);
// "Op" and the operation code: the key of a band button.
QString ChaveBotaoOperacao(int iOperacao);
