// The accounts on disk, in one SQLite file that only one server may have open. Every call throws when it fails.
#pragma once

#include <filesystem>
#include <memory>

#include "server/model/Account.h"

struct sqlite3;

namespace marlune::server {

class Storage {
public:
    explicit Storage(const std::filesystem::path& folder);

    std::vector<Account> LoadAll();
    // All of them or none, and on the disk when it returns.
    void Save(const std::vector<const Account*>& accounts);

private:
    void Execute(const char* statements);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Database;
};

}  // namespace marlune::server
