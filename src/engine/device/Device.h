// Facts about the machine that the game runs on, and its small services.
#pragma once

#include <filesystem>
#include <string>

namespace marlune {

enum class SystemLanguage { ChineseSimplified, ChineseTraditional, English, Japanese, Korean, Other };

class Device {
public:
    // Where the player's files are kept.
    static const std::filesystem::path& PersistentFolder();
    // The usual place for them on this desktop.
    static std::filesystem::path DefaultPersistentFolder(const std::string& gameName);

    // Made at random on first use, each in its own owner-only file. The id is 32 hex digits, the key 32 raw bytes.
    static std::string UniqueId();
    static std::string StorageKey();

    static std::string Kind() { return "Desktop"; }
    static SystemLanguage Language();
    // Loopback counts, so this is true unless a test switches it off.
    static bool IsNetworkReachable();
    static void SetNetworkReachable(bool reachable);

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    // Tells the player in a box on the desktop, and answers whether it could. With an invisible video driver it shows
    // nothing: a box that nobody can see would wait for ever for its button.
    static bool ShowAlert(const std::string& title, const std::string& text);
    // A desktop has nothing to shake.
    static void Vibrate() {}

private:
    friend class Engine;
    static void Reset(const std::filesystem::path& persistentFolder);
};

// Integers kept across runs, by key. Each change is saved at once. A value that is no int, or none in range, counts as
// missing.
class Preferences {
public:
    static bool Has(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
};

}  // namespace marlune
