#pragma once

#include "tests/worksheet/HazopSheet.h"

namespace zk::test {

// A HAZOP study whose revision "101" holds items with texts and is closed, and whose revision
// "102" is open with the items carried over.
class SecondRevision : public HazopSheet {
protected:
    // Key of the study column of a field type.
    QString ChaveColuna(const QString& tipo) {
        return Db().GetField("esco_pkey", "EstudoColuna", "esco_tipo_fkey = ?", {tipo});
    }
    // Appends an item to a sector (the fixture's by default) in the current revision with texts
    // by field type.
    QString NovoItem(int posicao, const QString& numero,
                     const QList<std::pair<QString, QString>>& textos,
                     const QString& sSetor = QString()) {
        QString chave;
        QString anterior;
        EXPECT_TRUE(gEstudo->SalvaItem(posicao, chave, anterior, numero, false,
                                       sSetor.isEmpty() ? setor : sSetor));
        // A cell in every study column, as the worksheet's save writes them.
        QHash<QString, QString> porTipo;
        for (const auto& [tipo, texto] : textos)
            porTipo.insert(tipo, texto);
        Recordset rst;
        EXPECT_TRUE(Db().OpenRst(rst, "select esco_pkey, esco_tipo_fkey from estudocoluna"));
        for (; rst && !rst->eof(); rst->moveNext())
            EXPECT_TRUE(gEstudo->SalvaItemConteudo(chave, rst->value(0).toString(),
                                                   porTipo.value(rst->value(1).toString()),
                                                   QString()));
        return chave;
    }
    // What the grid raises when the user types sTexto into a text cell and leaves it.
    static void Digita(CelvixLib::Celvix& flx, qint16 row, qint16 col, const QString& sTexto) {
        QString antes = flx.jvk_GetValue(row, col);
        bool ok = true;
        emit flx.jvkBeforeEditTextBox(row, col, antes, ok);
        QString texto = sTexto;
        emit flx.jvkValidateTextBox(row, col, texto, ok);
        flx.jvk_SetValue(row, col, texto);
    }
    // Closes "101" and opens "102" with copies of its items.
    void AbreRevisao102() {
        ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "Fim"));
        ASSERT_TRUE(gEstudo->AbrirRevisao());
        gEstudo->SetPkeyRevisao("102");
    }
};

} // namespace zk::test
