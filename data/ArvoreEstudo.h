#pragma once

#include <QString>

#include <optional>
#include <vector>

class cls_Database;

// The open study's structure and revisions as the main window shows them, built without a
// window: the tree's nodes in the order they are added, and the revision selector's entries.
namespace mod_Generic {

// Node keys: "WW" and "PP" are the roots; "RI", "RS"; then "SS", "RS", "FR" and "DE" followed
// by a 3-character sector key.
struct NoArvore {
    QString chave;
    QString pai; // empty for a root
    QString texto;
    QString imagem;          // key of the tree's image list; empty for none
    QString imagemExpandida; // empty when not set
    bool negrito = false;
    std::optional<bool> expandido; // not set: left as the tree makes it
    std::optional<int> corTexto;   // BGR, as the program stores colours
};

inline constexpr int kCorRevisaoAberta = 32768; // green
inline constexpr int kCorRevisaoFechada = 255;  // red

// The nodes of the study tree. revisaoAberta: status of the current revision.
// comResultados: false only for a Check-List study that does not use the results sheet.
// Empty when the study row cannot be read.
std::vector<NoArvore> NosArvoreEstudo(cls_Database& db, bool revisaoAberta, bool comResultados);

struct ItemRevisao {
    QString texto; // "Revisão 0 - Fechada"
    QString chave; // revi_pkey
};

// One entry per revision, oldest first, numbered from 0 whatever the stored sequence.
std::vector<ItemRevisao> ItensComboRevisao(cls_Database& db);

// The entry text of the n-th revision.
QString ItemComboRevisao(int n, bool fechada);

} // namespace mod_Generic
