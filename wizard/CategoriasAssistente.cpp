/*
 * Works out the categories and risk matrix proposed for a new study. VerificaCamposParaMatriz
 * turns the ticked fields into flags, ConsultaSugestoes turns the flags into a query, and
 * CategoriasSugeridas runs it and groups the rows by kind. LimitaCategorias and CategoriasFlex
 * shrink or grow a list to the wanted count, and MatrizSugerida places risk codes in a grid. The
 * functions keep no state of their own; flags and lists belong to the caller.
 */
#include "wizard/CategoriasAssistente.h"

#include "data/CStr.h"
#include "data/ModelsDatabase.h"
#include "data/cls_Database.h"
#include "platform/db/Recordset.h"

namespace mod_CategoriasAssistente {

std::optional<ChavesCategorias> ChavesDaMetodologia(int CodigoMetodologia) {
    switch (CodigoMetodologia) {
    case 1:
    case 2:
        // The order is frequency, severity, risk, not ascending: here the frequency key has the
        // higher number of the first two, in case 3 the lower.
        return ChavesCategorias{"esco0010", "esco0009", "esco0011"};
    case 3:
        return ChavesCategorias{"esco0106", "esco0107", "esco0108"};
    case 4:
        return ChavesCategorias{"esco0210", "esco0209", "esco0211"};
    case 5:
        return ChavesCategorias{"esco0308", "esco0309", "esco0310"};
    case 6:
        return ChavesCategorias{"esco0405", "esco0406", "esco0407"};
    default:
        return std::nullopt;
    }
}

void VerificaCamposParaMatriz(int CodigoMetodologia, const QList<CampoMarcado>& campos,
                              FlagsCategorias& flags) {
    const auto chaves = ChavesDaMetodologia(CodigoMetodologia);
    if (!chaves)
        return;
    // An unticked field is skipped and does not reset its flag, so a caller that recomputes after
    // a field was unticked has to start from fresh flags.
    for (const CampoMarcado& c : campos) {
        if (!c.marcado)
            continue;
        if (c.tipo == chaves->frequencia)
            flags.bFrequencia = true;
        else if (c.tipo == chaves->severidade)
            flags.bSeveridade = true;
        else if (c.tipo == chaves->risco)
            flags.bRisco = true;
    }
}

bool CampoMarcadoDoTipo(const QList<CampoMarcado>& campos, const QString& tipo) {
    bool marcado = false;
    // The loop does not stop at the first match: a ticked entry followed by an unticked one of the
    // same type gives false, as does a type that is absent.
    for (const CampoMarcado& c : campos)
        if (c.tipo == tipo)
            marcado = c.marcado;
    return marcado;
}

QString ConsultaSugestoes(const FlagsCategorias& flags, bool bCategoriaFalha) {
    QString cond;
    // Takes the text with "or" once a condition stands and the plain one while cond is blank.
    // Severity and risk without frequency give "deca_colun = 'se' or deca_colun = 'ri'", apart
    // from spacing.
    auto junta = [&cond](const char* comOu, const char* semOu) {
        cond += TrimEspacos(cond).isEmpty() ? QLatin1String(semOu) : QLatin1String(comOu);
    };
    if (flags.bFrequencia)
        cond = QStringLiteral("deca_colun = 'fr'");
    if (flags.bSeveridade)
        junta(" or deca_colun = 'se' ", " deca_colun = 'se' ");
    if (flags.bRisco)
        junta(" or deca_colun = 'ri'", " deca_colun = 'ri'");
    if (bCategoriaFalha)
        junta(" OR deca_colun = 'fa'", " deca_colun = 'fa'");
    // Without this exit the query would end in a "where" with no condition. CategoriasSugeridas
    // takes the empty text as the sign not to query.
    if (TrimEspacos(cond).isEmpty())
        return {};
    return QStringLiteral("select * from DefaultCategorias  where ") + cond +
           QStringLiteral(" order by deca_colun,deca_cate ");
}

QMap<QString, ListaCategorias> CategoriasSugeridas(const FlagsCategorias& flags,
                                                   bool bCategoriaFalha) {
    QMap<QString, ListaCategorias> sugestoes;
    const QString sql = ConsultaSugestoes(flags, bCategoriaFalha);
    cls_Database* db = ModelsDatabase();
    if (sql.isEmpty() || !db)
        return sugestoes;
    Recordset rst;
    if (!db->OpenRst(rst, sql))
        return sugestoes;
    for (; !rst->eof(); rst->moveNext()) {
        const QString tipo = CStr(rst->value(QStringLiteral("deca_colun"))).toLower();
        if (tipo != u"fr" && tipo != u"se" && tipo != u"ri" && tipo != u"fa")
            continue;
        Categoria c;
        c.codigo = CStr(rst->value(QStringLiteral("deca_cate")));
        if (tipo != u"fa")
            c.denominacao = CStr(rst->value(QStringLiteral("deca_deno")));
        c.descricao = CStr(rst->value(QStringLiteral("deca_desc")));
        // The first row of a kind creates its list, so a kind without rows has no entry in the
        // map. Appending keeps the query's order by deca_cate.
        sugestoes[tipo].append(c);
    }
    rst->close();
    return sugestoes;
}

void LimitaCategorias(ListaCategorias& lista, int n) {
    // resize would also pad a shorter list with blank entries, hence the size test. A negative n
    // changes nothing.
    if (n >= 0 && lista.size() > n)
        lista.resize(n);
}

void CategoriasFlex(ListaCategorias& lista, const QString& sCategoria, int n,
                    const ListaCategorias& sugestoes) {
    const QString letra = sCategoria.toUpper();
    const bool codifica = letra == u"F" || letra == u"S" || letra == u"R";
    while (lista.size() < n) {
        // Entries already present stay as they are. Growing a list of 3 to 5 for "F" with four
        // suggestions takes the fourth suggestion for index 3 and codes index 4 as "F5".
        const qsizetype i = lista.size();
        if (codifica && i < sugestoes.size() && !TrimEspacos(sugestoes[i].codigo).isEmpty()) {
            lista.append(sugestoes[i]);
            continue;
        }
        Categoria c;
        if (codifica)
            c.codigo = letra + QString::number(i + 1);
        lista.append(c);
    }
}

QtdCategorias VerificaQtdCategorias(const QString& sTexto) {
    QtdCategorias q;
    const QString t = TrimEspacos(sTexto);
    bool ok = false;
    // Reading a double lets "3.5" count as a number outside the limits, while "abc" is reported as
    // invalid. "4.0" passes as 4.
    const double valor = t.toDouble(&ok);
    if (t.isEmpty() || !ok) {
        q.falta = QStringLiteral("Quantidade de Categorias inválida");
        return q;
    }
    if (valor < 3 || valor > 8 || valor != static_cast<int>(valor)) {
        q.falta = QStringLiteral("Limites de Categorias ultrapassados.");
        return q;
    }
    q.n = static_cast<int>(valor);
    return q;
}

QStringList Codigos(const ListaCategorias& lista) {
    QStringList codigos;
    // Leaving out a blank code moves the later ones up, so an index in the result need not match
    // the row in lista.
    for (const Categoria& c : lista)
        if (!TrimEspacos(c.codigo).isEmpty())
            codigos << c.codigo;
    return codigos;
}

QList<QStringList> MatrizSugerida(int iFrequencias, int iSeveridades, const QStringList& vRiscos) {
    QList<QStringList> matriz;
    // The grid gets its full size first, so counts other than four by four return it blank: 5 and
    // 3 give five rows of three empty texts.
    for (int f = 0; f < iFrequencias; ++f)
        matriz.append(QStringList(iSeveridades, QString()));
    if (iFrequencias != 4 || iSeveridades != 4)
        return matriz;
    // Position of the risk category in each cell, frequency by severity.
    static constexpr int kPadrao[4][4] = {{1, 1, 1, 2}, {1, 2, 2, 3}, {1, 2, 3, 4}, {2, 3, 4, 4}};
    for (int f = 0; f < 4; ++f)
        for (int s = 0; s < 4; ++s)
            matriz[f][s] = vRiscos.value(kPadrao[f][s] - 1);
    return matriz;
}

} // namespace mod_CategoriasAssistente
