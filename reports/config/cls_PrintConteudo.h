#pragma once

#include "reports/config/PrintVocabulary.h"

#include <QList>
#include <QString>

class QTextDocument;

// What the report's contents dialogs write without their windows: predefined and custom
// sections, the annexes and their print order, and the study texts an editor inserts.
class cls_PrintConteudo {
public:
    enum class Insercao { Inserida, Existente, Falhou };

    // The predefined sections the open study can add, in the new-section list's order.
    static std::vector<PrintVocabulary::SecaoPreDefinida> SecoesPreDefinidas();

    // The study's template key; a study without one gets the row "Modelo" under its
    // methodology key followed by "01". Empty when no study is open or the insert failed.
    static QString GaranteTemplate();

    // Adds the sections after the last one, all or none, in one transaction: Existente when a
    // section of one of the types is already in the study (any template).
    static Insercao InsereSecoes(const std::vector<PrintVocabulary::SecaoPreDefinida>& secoes);

    // Saves a custom section; an empty sPkey makes a new one under the study's template (made
    // when missing, in the same transaction). The key saved in sPkey; False after the store's
    // own message.
    static bool SalvaSecao(QString& sPkey, const QString& sDesc, bool bIndice,
                           const QTextDocument& corpo, int iOrientacao);
    // Saves an annex; key 0 makes a new one with the next key. The key saved in iPkey.
    static bool SalvaAnexo(int& iPkey, const QString& sTitulo, const QTextDocument& corpo,
                           int iOrientacao);

    struct Anexo {
        int chave;
        QString titulo;
    };
    // The annexes in print order: stored order first, unordered ones after, each by key.
    static QList<Anexo> Anexos();
    // Stores the keys' order as print orders 1, 2 … and the revision-comments flag of the
    // annexes section, all or none.
    static bool SalvaOrdemAnexos(const QList<int>& chaves, const QString& sPkeySecao,
                                 bool bComentarios);
    static bool ExcluiAnexo(int iPkey);

    // iCampo 1 frequency, 2 severity, 3 risk: the study's category levels of that column,
    // each "cate - deno: descri" on a line after a leading line break (CR LF); empty when the
    // methodology or the study has no such column or no category.
    static QString TextoNiveis(int iCampo);
    // The models database's default failure categories, "cate: desc" on lines after a leading
    // line break; empty when there is none.
    static QString TextoCategoriasFalha();
};
