// The standard DES cipher, in CBC mode with PKCS#7 padding. Texts are UTF-8, so a text and its bytes are one type.
//
// The class's own key and IV both start as the 8 bytes of the environment variable MARLUNE_DES_KEY, and are none
// without it. Any call that lacks its key, its IV or its input answers none.
#pragma once

#include <optional>

#include "net/wire/Bytes.h"

namespace marlune {

class DES {
public:
    using Value = std::optional<Bytes>;

    static Value& ByteKey();
    static Value& StringKey() { return ByteKey(); }
    static Value& IV();

    // Throw for a key or an IV that is not 8 bytes long, and for input that does not decipher.
    static Value Encrypt(const Value& key, const Value& iv, const Value& input);
    static Value Decrypt(const Value& key, const Value& iv, const Value& input);

    static Value Encrypt(const Value& key, const Value& input) { return Encrypt(key, IV(), input); }
    static Value Decrypt(const Value& key, const Value& input) { return Decrypt(key, IV(), input); }
    static Value Encrypt(const Value& input) { return Encrypt(ByteKey(), input); }
    static Value Decrypt(const Value& input) { return Decrypt(ByteKey(), input); }

    // The cipher bytes read as text. Those that are not UTF-8 are lost, so this cannot be deciphered.
    static Value EncryptString(const Value& input);
};

}  // namespace marlune
