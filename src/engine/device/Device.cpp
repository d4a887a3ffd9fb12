/*
 * Gives the game its folder, secrets, language, clipboard and integer preferences. Reset has to
 * run before the secrets or preferences are used, because it sets the folder that their files are
 * in. Secrets are read or made once and then served from memory under a lock, while preferences
 * are read from the file at each call. A secret or preferences file that proves damaged is logged
 * and treated as absent.
 */
#include "engine/device/Device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <openssl/rand.h>
#include <atomic>
#include <map>
#include <mutex>
#include <utility>

#include "engine/base/Log.h"
#include "engine/reflect/JsonText.h"
#include "engine/resource/Files.h"

namespace marlune {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kIdBytes = 16;
constexpr std::size_t kKeyBytes = 32;

fs::path persistent;
// Atomic, so that threads can read and switch it without a lock.
std::atomic<bool> reachable = true;
// Stands in for the desktop's when there is no window.
std::string ownClipboard;

// Secrets by file name, once they have been read or made; the folder is reset with them.
std::mutex secretsLock;
// The transparent comparison lets find take a plain C string without building a std::string first.
std::map<std::string, std::string, std::less<>> secrets;

// Null stands for a missing file and for a damaged one, so the caller makes a new secret either
// way. A wrong size is thrown as damage to share the catch below: a device id of 15 bytes is
// logged and then replaced.
std::optional<std::string> ReadSecret(const fs::path& path, std::size_t size) {
    try {
        // One far larger is not even read.
        std::optional<std::string> kept = ReadFile(path, size);
        if (kept && kept->size() != size) {
            throw DamagedFile(path, fmt::format("it holds {} bytes, not {}", kept->size(), size));
        }
        return kept;
    } catch (const DamagedFile& error) {
        LogDamagedFile(path.string(), error.Damage());
        return std::nullopt;
    }
}

// Reads a file of random bytes, making it anew when it is missing or damaged. A new one that cannot be kept still
// serves until the game ends.
std::string KeptSecret(const char* fileName, std::size_t size) {
    // Held across the reading, making and writing, so that two threads asking at once get the same
    // bytes instead of each making their own.
    const std::lock_guard guard(secretsLock);
    if (const auto known = secrets.find(fileName); known != secrets.end()) {
        return known->second;
    }
    const fs::path path = persistent / fileName;
    std::optional<std::string> secret = ReadSecret(path, size);
    if (!secret) {
        secret.emplace(size, '\0');
        if (RAND_bytes(reinterpret_cast<unsigned char*>(secret->data()), static_cast<int>(size)) != 1) {
            // Nothing has been cached or written yet, so the next call tries again.
            throw std::runtime_error("the system has no random numbers to give");
        }
        Guarded("keeping a new " + std::string(fileName), [&] { WriteFile(path, *secret, FileAccess::OwnerOnly); });
    }
    return secrets[fileName] = *secret;
}

fs::path PreferencesFile() {
    return persistent / "preferences.json";
}

// Parsed as any other of the game's files are, within their bounds on nesting: a file nested deeper would overflow
// the stack as soon as it was copied or written out again.
Json ReadPreferences() {
    const fs::path file = PreferencesFile();
    const std::optional<std::string> text = ReadIntactFile(file, kMaxStoreFileSize);
    if (!text) {
        // An empty object lets callers look up and set keys without a check for null.
        return Json::object();
    }
    // Text that does not parse, and a root that is no object, such as [1], are both logged and end
    // in the empty object below.
    try {
        Json json = ParseJson(*text, file.string());
        if (json.is_object()) {
            return json;
        }
        LogDamagedFile(file.string(), "it holds no object");
    } catch (const ContentError& error) {
        LogDamagedFile(file.string(), error.what());
    }
    return Json::object();
}

// Null for a value that is not an int, as for one that is missing.
std::optional<int> PreferredInt(const std::string& key) {
    const Json preferences = ReadPreferences();
    const auto value = preferences.find(key);
    if (value == preferences.end() || !value->is_number_integer()) {
        return std::nullopt;
    }
    // The range is checked in the type that the number is stored in. Read as a signed 64-bit
    // value, 18446744073709551615 would turn into -1 and pass for an int.
    const bool fits = value->is_number_unsigned() ? std::in_range<int>(value->get<std::uint64_t>())
                                                  : std::in_range<int>(value->get<std::int64_t>());
    return fits ? std::optional(value->get<int>()) : std::nullopt;
}

// The language must not be null, which Device::Language checks first, but the country may be.
// Chinese counts as simplified unless the country is one of the three listed, so a bare "zh" is
// simplified too.
SystemLanguage LanguageOf(const SDL_Locale& locale) {
    const std::string_view language = locale.language;
    const std::string_view country = locale.country ? locale.country : "";
    if (language == "zh") {
        const bool traditional = country == "TW" || country == "HK" || country == "MO";
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    if (language == "en") {
        return SystemLanguage::English;
    }
    if (language == "ja") {
        return SystemLanguage::Japanese;
    }
    return language == "ko" ? SystemLanguage::Korean : SystemLanguage::Other;
}

}  // namespace

const fs::path& Device::PersistentFolder() {
    return persistent;
}

fs::path Device::DefaultPersistentFolder(const std::string& gameName) {
    // The XDG rules call a relative path invalid, so only one that starts with a slash is taken.
    // Otherwise a HOME of /home/me gives /home/me/.local/share and then the game's name.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        return fs::path(data) / gameName;
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / gameName;
}

std::string Device::UniqueId() {
    std::string id;
    // Each byte gives two digits, so 16 bytes make 32. Without the cast, a byte above 0x7f could
    // be a negative char and print with a minus sign.
    for (const char byte : KeptSecret("device-id", kIdBytes)) {
        id += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return id;
}

std::string Device::StorageKey() {
    return KeptSecret("storage-key", kKeyBytes);
}

SystemLanguage Device::Language() {
    // SDL gives one allocated list in order of preference, ended by an entry whose language is
    // null. Only the first entry is asked, and an empty list gives Other.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? LanguageOf(*locales) : SystemLanguage::Other;
}

bool Device::IsNetworkReachable() {
    return reachable;
}

void Device::SetNetworkReachable(bool isReachable) {
    reachable = isReachable;
}

std::string Device::Clipboard() {
    // SDL's clipboard needs the video subsystem. Without it, or when the desktop's clipboard holds
    // no text, the text last set through SetClipboard answers.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) {
        return ownClipboard;
    }
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text.get();
}

void Device::SetClipboard(const std::string& text) {
    ownClipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_SetClipboardText(text.c_str());
    }
}

bool Device::ShowAlert(const std::string& title, const std::string& text) {
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver != nullptr && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
        return false;
    }
    // The null parent lets the box appear even before a window is open.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

void Device::Reset(const fs::path& persistentFolder) {
    fs::create_directories(persistentFolder);
    // Made absolute, so that a later change of working directory does not move the player's files.
    persistent = fs::absolute(persistentFolder);
    {
        const std::lock_guard guard(secretsLock);
        secrets.clear();
    }
    reachable = true;
    ownClipboard.clear();
}

bool Preferences::Has(const std::string& key) {
    return PreferredInt(key).has_value();
}

int Preferences::GetInt(const std::string& key, int fallback) {
    return PreferredInt(key).value_or(fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
    // The whole file is read and written back, which keeps the other keys. Nothing stays in
    // memory, so GetInt sees the new value only once it is in the file.
    Json json = ReadPreferences();
    json[key] = value;
    Guarded("saving the preferences", [&] { WriteFile(PreferencesFile(), json.dump(2)); });
}

}  // namespace marlune
