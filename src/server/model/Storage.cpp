#include "server/model/Storage.h"

#include <sqlite3.h>

#include "engine/reflect/JsonFields.h"

namespace marlune::server {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int Checked(sqlite3* database, int status) {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
        const std::string hint = status == SQLITE_BUSY ? " (is the game running already?)" : "";
        throw std::runtime_error("The server's database failed: " + std::string(sqlite3_errmsg(database)) + hint);
    }
    return status;
}

Statement Prepare(sqlite3* database, const char* text) {
    sqlite3_stmt* statement = nullptr;
    Checked(database, sqlite3_prepare_v2(database, text, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

}  // namespace

Storage::Storage(const std::filesystem::path& folder) : m_Database(nullptr, sqlite3_close) {
    std::filesystem::create_directories(folder);
    sqlite3* database = nullptr;
    const int status = sqlite3_open((folder / "accounts.db").c_str(), &database);
    m_Database.reset(database);
    Checked(database, status);
    // Accounts are served from memory, so a second server on this file would overwrite the first one's changes.
    Execute(R"(
        PRAGMA locking_mode = EXCLUSIVE;
        PRAGMA journal_mode = WAL;
        PRAGMA synchronous = FULL;
        BEGIN EXCLUSIVE;
        CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, state TEXT NOT NULL);
        COMMIT;)");
}

std::vector<Account> Storage::LoadAll() {
    std::vector<Account> accounts;
    const Statement select = Prepare(m_Database.get(), "SELECT state FROM accounts");
    while (Checked(m_Database.get(), sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* state = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        ReadJson(state, accounts.emplace_back(), "a stored account", {.ignoreUnknown = true});
    }
    return accounts;
}

void Storage::Save(const std::vector<const Account*>& accounts) {
    Execute("BEGIN");
    try {
        for (const Account* account : accounts) {
            const std::string state = WriteJson(*account);
            const Statement insert = Prepare(m_Database.get(), "INSERT OR REPLACE INTO accounts VALUES (?, ?)");
            sqlite3_bind_int(insert.get(), 1, account->id);
            sqlite3_bind_text(insert.get(), 2, state.c_str(), -1, SQLITE_STATIC);
            Checked(m_Database.get(), sqlite3_step(insert.get()));
        }
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(m_Database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Storage::Execute(const char* statements) {
    Checked(m_Database.get(), sqlite3_exec(m_Database.get(), statements, nullptr, nullptr, nullptr));
}

}  // namespace marlune::server
