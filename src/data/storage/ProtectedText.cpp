/*
 * Encrypts short texts with AES-256-GCM for storage as hexadecimal digits, and restores them. The
 * key comes from the device, and a label is bound to the text: it is not stored, but restoring
 * needs the same one. Both directions share one cipher routine, which works on a copy of the text.
 * Failing to protect throws, while text that cannot be restored gives an empty optional.
 */
#include "data/storage/ProtectedText.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <charconv>
#include <memory>

#include "engine/device/Device.h"
#include "net/wire/Bytes.h"

namespace marlune {
namespace {

// The protected bytes are the nonce, the cipher text and the tag.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

unsigned char* Unsigned(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Both digits of a pair must be used up: "4g" stops after the first and is refused, as is a digit
// left over at the end.
std::optional<std::string> FromHex(std::string_view hex) {
    std::string bytes;
    for (; hex.size() >= 2; hex.remove_prefix(2)) {
        unsigned char byte = 0;
        if (std::from_chars(hex.data(), hex.data() + 2, byte, 16).ptr != hex.data() + 2) {
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
    }
    return hex.empty() ? std::optional(bytes) : std::nullopt;
}

enum class CipherWay { Decrypt, Encrypt };

// Transforms the text in place. Encrypting fills the tag; decrypting checks it.
bool RunCipher(CipherWay way, std::string nonce, std::string label, std::string& text, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    std::string key = Device::StorageKey();
    const bool encrypts = way == CipherWay::Encrypt;
    int length = 0;
    // The order is fixed: key and nonce, then the label, which goes in without output, then the
    // text. Decrypting has to set the expected tag before the final call, which compares it;
    // encrypting can get the tag only after that call. GCM keeps the length of the text, so it
    // fits in place.
    return cipher != nullptr &&
           EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Unsigned(key), Unsigned(nonce), encrypts) == 1 &&
           EVP_CipherUpdate(cipher, nullptr, &length, Unsigned(label), static_cast<int>(label.size())) == 1 &&
           EVP_CipherUpdate(cipher, Unsigned(text), &length, Unsigned(text), static_cast<int>(text.size())) == 1 &&
           (encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
           EVP_CipherFinal_ex(cipher, Unsigned(text) + text.size(), &length) == 1 &&
           (!encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
}

}  // namespace

std::string ProtectText(std::string_view secret, std::string_view label) {
    std::string nonce(kNonceSize, '\0');
    std::string text(secret);
    std::string tag(kTagSize, '\0');
    // Each call draws a new nonce, because GCM loses its protection when one repeats under the
    // same key.
    if (RAND_bytes(Unsigned(nonce), kNonceSize) != 1 ||
        !RunCipher(CipherWay::Encrypt, nonce, std::string(label), text, tag)) {
        throw std::runtime_error(fmt::format("cannot protect {}", label));
    }
    // A secret of 5 bytes becomes 12 + 5 + 16 = 33 bytes, and so 66 digits.
    return wire::ToHex(nonce + text + tag);
}

std::optional<std::string> RestoreText(std::string_view protectedText, std::string_view label) {
    const std::optional<std::string> bytes = FromHex(protectedText);
    // Exactly 28 bytes is valid and stands for an empty secret. The check also keeps the
    // subtraction below from wrapping around.
    if (!bytes || bytes->size() < kNonceSize + kTagSize) {
        return std::nullopt;
    }
    std::string text = bytes->substr(kNonceSize, bytes->size() - kNonceSize - kTagSize);
    std::string tag = bytes->substr(bytes->size() - kTagSize);
    // On failure the text may already hold decrypted bytes that did not pass the tag check, so it
    // is dropped.
    if (!RunCipher(CipherWay::Decrypt, bytes->substr(0, kNonceSize), std::string(label), text, tag)) {
        return std::nullopt;
    }
    return text;
}

}  // namespace marlune
