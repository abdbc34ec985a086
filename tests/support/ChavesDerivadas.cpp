// Every open of a study or model file derives its key from the database key and the file's salt
// (PBKDF2, 256,000 rounds: a tenth of a second of a core each time), and a test opens, closes
// and compacts the same few files hundreds of times. The test programs take OpenSSL's
// PKCS5_PBKDF2_HMAC from here: the same function of the same inputs, worked out once per process
// and then answered from memory, so the engine and the program run exactly their own code with
// the same keys, and only the repeated arithmetic goes. The program and the benchmarks link
// OpenSSL's own.
#include <openssl/evp.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include <dlfcn.h>

namespace {

using Pbkdf2 = int (*)(const char*, int, const unsigned char*, int, int, const EVP_MD*, int,
                       unsigned char*);

// The password, salt, rounds, digest and key length of a derivation.
using Entrada = std::tuple<std::string, std::string, int, int, int>;

struct Memoria {
    std::mutex mutex;
    std::map<Entrada, std::vector<unsigned char>> chaves;
};

Memoria& TheMemoria() {
    static auto* memoria = new Memoria; // never destroyed: a late open may still ask
    return *memoria;
}

Pbkdf2 OpenSsl() {
    static const auto real = reinterpret_cast<Pbkdf2>(dlsym(RTLD_NEXT, "PKCS5_PBKDF2_HMAC"));
    return real;
}

} // namespace

extern "C" int PKCS5_PBKDF2_HMAC(const char* pass, int passlen, const unsigned char* salt,
                                 int saltlen, int iter, const EVP_MD* digest, int keylen,
                                 unsigned char* out) {
    const Pbkdf2 real = OpenSsl();
    if (!real)
        return 0;
    // Read as OpenSSL reads them: no password is an empty one, -1 a NUL-ended one.
    const std::string senha = pass == nullptr ? std::string()
                              : passlen < 0   ? std::string(pass)
                                              : std::string(pass, std::size_t(passlen));
    if (digest == nullptr || keylen <= 0 || saltlen < 0 || (salt == nullptr && saltlen > 0))
        return real(pass, passlen, salt, saltlen, iter, digest, keylen, out);
    const Entrada entrada{senha,
                          std::string(reinterpret_cast<const char*>(salt), std::size_t(saltlen)),
                          iter, EVP_MD_get_type(digest), keylen};
    Memoria& memoria = TheMemoria();
    {
        const std::lock_guard<std::mutex> lock(memoria.mutex);
        const auto achada = memoria.chaves.find(entrada);
        if (achada != memoria.chaves.end()) {
            std::memcpy(out, achada->second.data(), std::size_t(keylen));
            return 1;
        }
    }
    if (real(pass, passlen, salt, saltlen, iter, digest, keylen, out) != 1)
        return 0;
    const std::lock_guard<std::mutex> lock(memoria.mutex);
    memoria.chaves.emplace(entrada, std::vector<unsigned char>(out, out + keylen));
    return 1;
}
