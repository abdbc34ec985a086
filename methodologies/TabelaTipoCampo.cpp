/*
 * Turns a methodology's field numbers into column-type keys and back, and reads widths and hints
 * by key; the lookups by key go through TipoDaChave, where 0 means the key is outside the table.
 */
#include "methodologies/TabelaTipoCampo.h"

QString TabelaTipoCampo::Chave(int n) const {
    if (n < 1 || n > Ultimo())
        return {};
    return QStringLiteral("esco") + QLatin1String(grupo_) +
           QStringLiteral("%1").arg(n - 1 + primeiro_, 2, 10, QLatin1Char('0'));
}

int TabelaTipoCampo::TipoDaChave(const QString& sChave) const {
    const QString sPrefixo = QStringLiteral("esco") + QLatin1String(grupo_);
    if (sChave.size() != sPrefixo.size() + 2 || !sChave.startsWith(sPrefixo, Qt::CaseInsensitive))
        return 0;
    bool bOk = false;
    const int n = sChave.mid(sPrefixo.size()).toInt(&bOk) + 1 - primeiro_;
    // Rebuilding the key rejects numbers out of range and suffixes that toInt accepts but Chave
    // would not write: with a first suffix of 0, "04" gives 5, while "+4" also parses to 5 but
    // differs from "04" and gives 0.
    return bOk && Chave(n).compare(sChave, Qt::CaseInsensitive) == 0 ? n : 0;
}

const LinhaTipoCampo* TabelaTipoCampo::LinhaDe(const QString& sChave) const {
    const int n = TipoDaChave(sChave);
    return n == 0 ? nullptr : &linhas_[static_cast<size_t>(n - 1)];
}

int TabelaTipoCampo::LarguraPadrao(const QString& sChave, int iPlanilha) const {
    if (iPlanilha != 1 && iPlanilha != 2)
        return 0;
    static constexpr LinhaTipoCampo kOutro{2000, 0, nullptr};
    const LinhaTipoCampo* linha = LinhaDe(sChave);
    if (!linha)
        linha = &kOutro;
    return iPlanilha == 1 ? linha->larguraItens : linha->larguraResultados;
}

QString TabelaTipoCampo::Dica(const QString& sChave) const {
    const LinhaTipoCampo* linha = LinhaDe(sChave);
    return linha && linha->dica ? QString::fromUtf8(linha->dica) : QString();
}
