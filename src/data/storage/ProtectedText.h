// Keeps short secrets out of files: AES-256-GCM under this installation's storage key, written as hexadecimal text.
// The label is authenticated with the secret, so that one protected field cannot be passed off as another.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marlune {

// Throws when the cipher or the key is not to be had.
std::string ProtectText(std::string_view secret, std::string_view label);
// Nothing when the text was changed, or protected under another key or label.
std::optional<std::string> RestoreText(std::string_view protectedText, std::string_view label);

}  // namespace marlune
