#pragma once

#include <QByteArray>

#include <sqlite3.h>

// Prepared raw SQLCipher inserts of revision "101" items and their cells: the baselines that the
// program's road is measured against. The statements are finalised when the object goes.
class InsercaoBruta {
public:
    explicit InsercaoBruta(sqlite3* db) {
        sqlite3_prepare_v2(
            db,
            "INSERT INTO Item (item_pkey, item_revi_fkey, item_seto_fkey, "
            "item_posicao, item_descri, item_excluido) VALUES (?, '101', ?, ?, ?, 0)",
            -1, &item_, nullptr);
        sqlite3_prepare_v2(db,
                           "INSERT INTO ItemConteudo (itco_pkey, itco_item_fkey, itco_esco_fkey, "
                           "itco_descri) VALUES (?, ?, ?, ?)",
                           -1, &cel_, nullptr);
    }
    ~InsercaoBruta() {
        sqlite3_finalize(item_);
        sqlite3_finalize(cel_);
    }
    InsercaoBruta(const InsercaoBruta&) = delete;
    InsercaoBruta& operator=(const InsercaoBruta&) = delete;

    void Item(const QByteArray& chave, const QByteArray& setor, const QByteArray& posicao,
              const QByteArray& numero) {
        Executa(item_, {chave, setor, posicao, numero});
    }
    void Celula(const QByteArray& chaveItem, const QByteArray& coluna, const QByteArray& texto) {
        Executa(cel_, {chaveItem + coluna, chaveItem, coluna, texto});
    }

private:
    static void Executa(sqlite3_stmt* st, std::initializer_list<QByteArray> valores) {
        int i = 0;
        for (const QByteArray& v : valores)
            sqlite3_bind_text(st, ++i, v.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }

    sqlite3_stmt* item_ = nullptr;
    sqlite3_stmt* cel_ = nullptr;
};
