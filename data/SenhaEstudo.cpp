#include "data/SenhaEstudo.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr auto kEsquema = "pbkdf2-sha256";
constexpr int kIteracoes = 120000;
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

} // namespace

QString SenhaEstudo::Hash(const QString& sSenha) {
    if (sSenha.isEmpty())
        return {};
    QByteArray sal(kSal, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(sal.data()), kSal) != 1)
        return {};
    const QByteArray hash = Deriva(sSenha, sal, kIteracoes);
    if (hash.isEmpty())
        return {};
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kEsquema))
        .arg(kIteracoes)
        .arg(QString::fromLatin1(sal.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool SenhaEstudo::Confere(const QString& sSenha, const QString& sArmazenada) {
    const QStringList partes = sArmazenada.split(QLatin1Char('$'));
    if (partes.size() != 4 || partes[0] != QLatin1String(kEsquema))
        // A password stored before hashing was kept as typed.
        return !sArmazenada.isEmpty() && sSenha == sArmazenada;
    bool ok = false;
    const int iteracoes = partes[1].toInt(&ok);
    const QByteArray sal = QByteArray::fromBase64(partes[2].toLatin1());
    const QByteArray esperado = QByteArray::fromBase64(partes[3].toLatin1());
    if (!ok || iteracoes <= 0 || sal.isEmpty() || esperado.size() != kTamanho)
        return false;
    const QByteArray hash = Deriva(sSenha, sal, iteracoes);
    return hash.size() == esperado.size() &&
           CRYPTO_memcmp(hash.constData(), esperado.constData(), kTamanho) == 0;
}
