/*
 * Gathers what the risk matrix viewer needs from the study database. ChavesDoEstudoAtual asks the
 * methodology object for the three column keys, and Carrega uses them to read the category lists
 * and then the matrix entries. The two position functions afterwards turn an entry's codes into
 * grid indexes by searching those same lists, so a list must not be reordered between drawing the
 * headings and placing the cells.
 */
#include "wizard/mod_MatrizRisco.h"

#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "methodologies/CamposRisco.h"
#include "methodologies/cls_Metodologia.h"

namespace mod_MatrizRisco {

namespace {

QString TextoMatriz(const Recordset& rst, const char* campo) {
    const QVariant v = rst->value(QString::fromLatin1(campo));
    return v.isNull() ? QString() : v.toString();
}

QList<Categoria> CategoriasDaColuna(cls_Database& db, const QString& sChaveColuna) {
    QList<Categoria> lista;
    Recordset rst;
    // A blank key means the study lacks that column, so no query is run. That case, a failed query
    // and a column without categories all give an empty list.
    if (sChaveColuna.trimmed().isEmpty() ||
        !db.OpenRst(rst,
                    QStringLiteral("select coca_cate, coca_descri from colunacategorias "
                                   "where coca_esco_fkey = ? order by coca_cate"),
                    {sChaveColuna}))
        return lista;
    for (; !rst->eof(); rst->moveNext())
        lista.append({TextoMatriz(rst, "coca_cate"), TextoMatriz(rst, "coca_descri")});
    return lista;
}

int Posicao(const QList<Categoria>& lista, const QString& sCodigo) {
    // Adds 1 to the list index because grid index 0 belongs to the headings: with the codes A, B,
    // C, looking up "B" gives 2. If a code occurs twice, the first one is used.
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i].codigo == sCodigo)
            return i + 1;
    return -1;
}

} // namespace

ChavesRisco ChavesDoEstudoAtual() {
    // With no study open the code is 0. A missing methodology object or a frequency field of 0
    // gives three empty keys, which Carrega answers with False.
    const int codigo = gEstudo ? gEstudo->EstudoAtual() : 0;
    const CamposRisco campos = CamposRiscoDaMetodologia(codigo);
    cls_Metodologia* m = MetodologiaDoCodigo(codigo);
    if (!m || campos.frequencia == 0)
        return {};
    return {m->RetornaPkeyCampo(campos.frequencia), m->RetornaPkeyCampo(campos.severidade),
            m->RetornaPkeyCampo(campos.risco)};
}

bool Carrega(cls_Database& db, const ChavesRisco& chaves, Matriz& matriz) {
    matriz = {};
    // One of the two columns is enough to go on. The other list is then empty, so its lookups give
    // -1 and no entry finds a place in the grid.
    if (chaves.frequencia.trimmed().isEmpty() && chaves.severidade.trimmed().isEmpty())
        return false;
    matriz.frequencias = CategoriasDaColuna(db, chaves.frequencia);
    matriz.severidades = CategoriasDaColuna(db, chaves.severidade);
    matriz.riscos = CategoriasDaColuna(db, chaves.risco);

    Recordset rst;
    // The category table is joined three times, once for each role, and the aliases tell the three
    // codes apart. The inner joins drop an entry that lacks any of its categories. The result
    // stays True if this query fails; the lists are kept and celulas is empty.
    if (db.OpenRst(rst, QStringLiteral(
                            "select r.coca_cate as risco, f.coca_cate as frequencia, "
                            "s.coca_cate as severidade from matrizrisco m "
                            "inner join colunacategorias r on m.mari_risc_coca_fkey = r.coca_pkey "
                            "inner join colunacategorias f on m.mari_freq_coca_fkey = f.coca_pkey "
                            "inner join colunacategorias s on m.mari_seve_coca_fkey = s.coca_pkey "
                            "order by m.mari_pkey"))) {
        for (; !rst->eof(); rst->moveNext())
            matriz.celulas.append({TextoMatriz(rst, "risco"), TextoMatriz(rst, "frequencia"),
                                   TextoMatriz(rst, "severidade")});
    }
    return true;
}

int LinhaDaFrequencia(const Matriz& matriz, const QString& sFrequencia) {
    return Posicao(matriz.frequencias, sFrequencia);
}

int ColunaDaSeveridade(const Matriz& matriz, const QString& sSeveridade) {
    return Posicao(matriz.severidades, sSeveridade);
}

} // namespace mod_MatrizRisco
