#pragma once

#include "gridcontrol/Celvix.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTableWidget>

#include <sqlite3.h>

// The plain baselines the sheets are measured against, on raw SQLCipher.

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

// The plain open of a sector: its items of revision "101" with their cells by plain LEFT JOINs,
// filled into a QTableWidget of the given width. Gives the rows filled, the header row included.
inline int LeituraBruta(sqlite3* db, const QByteArray& setor, int colunas) {
    QTableWidget tabela(1, colunas);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT i.item_pkey, i.item_descri, c.itco_descri FROM Item i "
                       "LEFT JOIN ItemConteudo c ON c.itco_item_fkey = i.item_pkey "
                       "LEFT JOIN EstudoColuna e ON e.esco_pkey = c.itco_esco_fkey "
                       "WHERE i.item_seto_fkey = ? AND i.item_revi_fkey = '101' "
                       "ORDER BY i.item_posicao, e.esco_sequen",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, setor.constData(), -1, SQLITE_TRANSIENT);
    auto texto = [st](int i) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
    };
    QByteArray item;
    int row = 0, col = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* chave = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (item != chave) {
            item = chave;
            row = tabela.rowCount();
            tabela.insertRow(row);
            tabela.setItem(row, 0, new QTableWidgetItem(texto(1)));
            col = 0;
        }
        if (++col < colunas)
            tabela.setItem(row, col, new QTableWidgetItem(texto(2)));
    }
    sqlite3_finalize(st);
    return tabela.rowCount();
}

// The plain save of a sector: its revision "101" items deleted (their cells by cascade) and the
// same rows inserted again through prepared statements, in one transaction. linhas holds each
// item's number, then its cells in the order of colunas.
inline bool RegravacaoBruta(sqlite3* db, const QByteArray& setor, const QList<QByteArray>& colunas,
                            const QList<QList<QByteArray>>& linhas) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* del = nullptr;
    sqlite3_prepare_v2(db, "DELETE FROM Item WHERE item_seto_fkey = ? AND item_revi_fkey = '101'",
                       -1, &del, nullptr);
    sqlite3_bind_text(del, 1, setor.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_step(del);
    sqlite3_finalize(del);
    {
        InsercaoBruta insere(db);
        for (int i = 0; i < linhas.size(); ++i) {
            const QByteArray pos = QByteArray::number(i + 1).rightJustified(3, '0');
            const QByteArray chave = "101" + setor + pos;
            insere.Item(chave, setor, pos, linhas[i].value(0));
            for (int c = 0; c < colunas.size(); ++c)
                insere.Celula(chave, colunas[c], linhas[i].value(c + 1));
        }
    }
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The grid's column keys and each row's texts (number first), as RegravacaoBruta takes them.
inline void LinhasDaPlanilha(const CelvixLib::Celvix& flx, QList<QByteArray>& colunas,
                             QList<QList<QByteArray>>& linhas) {
    for (int c = 1; c < flx.jvk_Cols(); ++c)
        colunas << flx.jvk_GetHideValue(0, c).toUtf8();
    for (int r = 1; r < flx.jvk_Rows(); ++r) {
        QList<QByteArray> linha;
        for (int c = 0; c < flx.jvk_Cols(); ++c)
            linha << flx.jvk_GetValue(r, c).toUtf8();
        linhas << linha;
    }
}

// Appends n item rows to a laid-out grid, numbered from 1, with a text in every cell.
inline void PreencheLinhas(CelvixLib::Celvix& flx, int n) {
    for (int i = 1; i <= n; ++i) {
        qint16 row = 0;
        flx.jvk_AddRow(row);
        flx.jvk_SetValue(row, 0, QString::number(i));
        for (int c = 1; c < flx.jvk_Cols(); ++c)
            flx.jvk_SetValue(row, c, QStringLiteral("Texto da célula %1 do item %2").arg(c).arg(i));
    }
}

// Grows the study file of one full sector ("101" items numbered 1..) into one of n sectors of
// the same size, by prepared raw inserts: every other sector with the given cells of each item.
// Their numbers follow the sectors' own; the open that times a save renumbers them once.
inline bool AcrescentaSetores(const QString& arquivo, int n, int itens,
                              const QStringList& colunas) {
    if (n <= 1)
        return true;
    zk::db::Connection c;
    if (!c.open(arquivo, zk::db::databaseKey()))
        return false;
    sqlite3* db = c.handle();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    {
        InsercaoBruta insere(db);
        for (int s = 2; s <= n; ++s) {
            const QByteArray chave = QByteArray::number(s).rightJustified(3, '0');
            if (!c.exec("insert into setor (seto_pkey, seto_estu_fkey, seto_sequen, "
                        "seto_descri) values (?, '1', ?, ?)",
                        {QString::fromLatin1(chave), QString::fromLatin1(chave),
                         QStringLiteral("Setor %1").arg(s)}))
                return false;
            for (int i = 1; i <= itens; ++i) {
                const QByteArray pos = QByteArray::number(i).rightJustified(3, '0');
                const QByteArray item = "101" + chave + pos;
                insere.Item(item, chave, pos, QByteArray::number(i));
                for (const QString& col : colunas)
                    insere.Celula(item, col.toUtf8(),
                                  "Texto da célula do item " + QByteArray::number(i));
            }
        }
    }
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}
