// The accounts on disk, in one SQLite file in a folder that only one server may hold. Every call throws when it fails,
// and the start throws FolderInUse, having looked at nothing, when another server holds the folder.
//
// The file lives on the player's own disk, where a power cut, a full disk or a stray tool can spoil it. So each start
// checks it whole and then keeps a copy of it. A damaged file is moved aside, never overwritten, and that copy is taken
// in its place; only when there is no good copy does the server begin with no accounts. Each of these is logged.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/resource/FolderLock.h"
#include "server/model/Account.h"

struct sqlite3;

namespace marlune::server {

class Storage {
public:
    explicit Storage(const std::filesystem::path& folder);

    // The first call answers the accounts that the start read to check them; later ones read them again.
    std::vector<Account> LoadAll();
    // All of them or none, and on the disk when it returns.
    void Save(const std::vector<const Account*>& accounts);
    // The same, for accounts as StateOf gives them, by their ids.
    void Write(const std::vector<std::pair<int, const std::string*>>& states);

    // An account as the file holds it, and back.
    static std::string StateOf(const Account& account);
    static Account AccountFrom(const std::string& state);

private:
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    // Opens the file, making it when it is missing, and throws DamagedDatabase when it cannot be trusted. What it made
    // it removes again when it fails, so that a start on a full disk leaves no empty file for the next to call damaged.
    void Open();
    void OpenFile();
    void OpenOrRecover();
    // Puts the backup in place of a file that is missing or was moved aside; `what` says what became of that file.
    void TakeBackup(std::string what);
    // Makes the copy of the file that the next start falls back on.
    void KeepBackup();
    std::vector<Account> ReadAll();
    void Execute(const char* statements);

    FolderLock m_Lock;
    std::filesystem::path m_File;
    std::filesystem::path m_Backup;
    Database m_Database;
    std::optional<std::vector<Account>> m_Loaded;
};

}  // namespace marlune::server
