/*
 * Runs texts through OpenSSL's cipher. Encrypt and Decrypt share Run, the first normalizing the
 * text before it and the second after it, and a missing value passes through as none. The default
 * key and IV are two separate values, which callers can replace through the returned references.
 */
#include "net/utilities/DES.h"

#include <openssl/evp.h>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace marlune {
namespace {

constexpr std::size_t kBlockSize = 8;

DES::Value ConfiguredKey() {
    const char* setting = std::getenv("MARLUNE_DES_KEY");
    return setting ? DES::Value(setting) : std::nullopt;
}

const unsigned char* Unsigned(const Bytes& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

DES::Value Run(const DES::Value& key, const DES::Value& iv, const DES::Value& input, bool encrypt) {
    // Comes before the length check, so a missing value gives none even beside a key of the wrong
    // size.
    if (!key || !iv || !input) {
        return std::nullopt;
    }
    if (key->size() != kBlockSize || iv->size() != kBlockSize) {
        throw std::invalid_argument("A DES key and its IV are 8 bytes each");
    }
    // Triple DES with one key thrice is single DES, and needs none of OpenSSL's optional modules.
    const Bytes tripleKey = *key + *key + *key;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 8 bytes, so 16 bytes of input become 24 and one extra block is enough.
    Bytes output(input->size() + kBlockSize, '\0');
    auto* target = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    // When deciphering, the final step checks the padding, and fails where that is wrong or the
    // input is not made of whole blocks.
    if (!EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, Unsigned(tripleKey), Unsigned(*iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), target, &bodySize, Unsigned(*input), static_cast<int>(input->size())) ||
        !EVP_CipherFinal_ex(context.get(), target + bodySize, &tailSize)) {
        throw std::runtime_error("The DES cipher failed");
    }
    output.resize(bodySize + tailSize);
    return output;
}

DES::Value AsText(const DES::Value& bytes) {
    return bytes ? DES::Value(EncodeUtf8(DecodeUtf8(*bytes))) : std::nullopt;
}

}  // namespace

DES::Value& DES::ByteKey() {
    // The environment is read once, at the first call; later changes to it have no effect here.
    static Value m_desKey = ConfiguredKey();
    return m_desKey;
}

DES::Value& DES::IV() {
    static Value m_iv = ConfiguredKey();
    return m_iv;
}

DES::Value DES::Encrypt(const Value& key, const Value& iv, const Value& input) {
    return Run(key, iv, AsText(input), true);
}

DES::Value DES::Decrypt(const Value& key, const Value& iv, const Value& input) {
    return AsText(Run(key, iv, input, false));
}

DES::Value DES::EncryptString(const Value& input) {
    return AsText(Encrypt(input));
}

}  // namespace marlune
