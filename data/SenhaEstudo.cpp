#include "data/SenhaEstudo.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr auto kEsquema = "pbkdf2-sha256";
// Current guidance for PBKDF2-HMAC-SHA256; each hash keeps its own count, so older ones verify.
constexpr int kIteracoes = 600000;
// Hashes of this count or fewer were made before passwords were normalised.
constexpr int kIteracoesSemNormalizar = 120000;
constexpr int kSal = 16;
constexpr int kTamanho = 32;

QByteArray Deriva(const QString& sSenha, const QByteArray& sal, int iteracoes) {
    const QByteArray senha = sSenha.toUtf8();
    QByteArray out(kTamanho, '\0');
    if (PKCS5_PBKDF2_HMAC(senha.constData(), static_cast<int>(senha.size()),
                          reinterpret_cast<const unsigned char*>(sal.constData()),
                          static_cast<int>(sal.size()), iteracoes, EVP_sha256(), kTamanho,
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        return {};
    return out;
}

// A password typed with a composed "é" and one typed as "e" + accent are the same password.
QString Normal(const QString& sSenha) {
    return sSenha.normalized(QString::NormalizationForm_C);
}

bool PareceHash(const QString& sArmazenada) {
    return sArmazenada.startsWith(QLatin1String("pbkdf2-"));
}

struct HashLido {
    int iteracoes = 0;
    QByteArray sal;
    QByteArray esperado;
};

bool LeHash(const QString& sArmazenada, HashLido& h) {
    const QStringList partes = sArmazenada.split(QLatin1Char('$'));
    if (partes.size() != 4 || partes[0] != QLatin1String(kEsquema))
        return false;
    bool ok = false;
    h.iteracoes = partes[1].toInt(&ok);
    h.sal = QByteArray::fromBase64(partes[2].toLatin1());
    h.esperado = QByteArray::fromBase64(partes[3].toLatin1());
    return ok && h.iteracoes > 0 && !h.sal.isEmpty() && h.esperado.size() == kTamanho;
}

bool Igual(const QString& sSenha, const HashLido& h) {
    const QByteArray hash = Deriva(sSenha, h.sal, h.iteracoes);
    return hash.size() == h.esperado.size() &&
           CRYPTO_memcmp(hash.constData(), h.esperado.constData(), kTamanho) == 0;
}

} // namespace

QString SenhaEstudo::Hash(const QString& sSenha) {
    if (sSenha.isEmpty())
        return {};
    QByteArray sal(kSal, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(sal.data()), kSal) != 1)
        return {};
    const QByteArray hash = Deriva(Normal(sSenha), sal, kIteracoes);
    if (hash.isEmpty())
        return {};
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kEsquema))
        .arg(kIteracoes)
        .arg(QString::fromLatin1(sal.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool SenhaEstudo::Confere(const QString& sSenha, const QString& sArmazenada) {
    if (sArmazenada.isEmpty())
        return false;
    // A value an older version kept as typed; anything shaped like a hash is never compared
    // as text.
    if (!PareceHash(sArmazenada))
        return Normal(sSenha) == Normal(sArmazenada);
    HashLido h;
    if (!LeHash(sArmazenada, h))
        return false;
    if (Igual(Normal(sSenha), h))
        return true;
    // An old hash was made from the text exactly as it was typed then.
    return h.iteracoes <= kIteracoesSemNormalizar && Normal(sSenha) != sSenha && Igual(sSenha, h);
}

bool SenhaEstudo::PrecisaRenovar(const QString& sArmazenada) {
    if (sArmazenada.isEmpty())
        return false;
    HashLido h;
    if (!LeHash(sArmazenada, h))
        return !PareceHash(sArmazenada);
    return h.iteracoes < kIteracoes;
}
