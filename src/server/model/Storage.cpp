/*
 * Keeps every account as one row of JSON text in an SQLite file, and recovers when that file is
 * damaged. Construction locks the folder, opens and checks the database, parses all accounts and
 * only then renews the backup, so a file that failed its check never becomes the backup. A
 * DamagedDatabase leads to the backup, and a damaged or absent backup leads to an empty database;
 * other errors go to the caller. LoadAll hands over what opening has read, and saving replaces
 * rows within one transaction.
 */
#include "server/model/Storage.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <thread>

#include "engine/base/Log.h"
#include "engine/reflect/JsonFields.h"

namespace marlune::server {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// What SQLite keeps beside the file while it is open, or after it was killed. It belongs with the file.
constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal"};

// The fault of the file itself, which moving it aside mends. A busy, full or read-only disk is not one.
class DamagedDatabase : public std::runtime_error {
public:
    explicit DamagedDatabase(const std::string& damage)
        : std::runtime_error("The server's database failed: " + damage), m_Damage(damage) {}

    // The bare finding, without the opening words of what(), to be put into the recovery messages.
    const std::string& Damage() const { return m_Damage; }

private:
    std::string m_Damage;
};

// Passes on the three statuses that are no error, so that callers can tell a row from the end. The
// message is fetched at once, before another call on the connection replaces it.
int Checked(sqlite3* database, int status) {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
        const std::string message = sqlite3_errmsg(database);
        // The low byte is the primary code. An extended code such as 267, SQLITE_CORRUPT_VTAB,
        // comes down to 11, SQLITE_CORRUPT.
        const int kind = status & 0xff;
        if (kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB) {
            throw DamagedDatabase(message);
        }
        const std::string hint = kind == SQLITE_BUSY ? " (is the game running already?)" : "";
        throw std::runtime_error("The server's database failed: " + message + hint);
    }
    return status;
}

// Compiles one statement, which finalizes itself. It must be gone before the connection closes,
// because sqlite3_close refuses while statements are left.
Statement Prepare(sqlite3* database, const char* text) {
    sqlite3_stmt* statement = nullptr;
    Checked(database, sqlite3_prepare_v2(database, text, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

// A sound database answers with the single row "ok". Otherwise the first row describes the first
// problem, which is enough for the message.
void CheckIntegrity(sqlite3* database) {
    const Statement check = Prepare(database, "PRAGMA integrity_check");
    std::string verdict = "no verdict";
    if (Checked(database, sqlite3_step(check.get())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        verdict = text ? text : "";
    }
    if (verdict != "ok") {
        throw DamagedDatabase("its check found " + verdict);
    }
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    // Appends to the name itself, with no separator: accounts.db becomes accounts.db-wal.
    return fs::path(file).concat(suffix);
}

bool HasCompanions(const fs::path& file) {
    return std::ranges::any_of(kCompanions,
                               [&](std::string_view suffix) { return fs::exists(WithSuffix(file, suffix)); });
}

// Under the first free name such as accounts-damaged-1.db, with its companions, so that the player can find it and
// nothing of it is lost. Answers the new name.
fs::path MoveAside(const fs::path& file) {
    fs::path aside;
    // The empty path gets the loop started. A name is also taken if just a companion of it exists,
    // or the moved file would end up beside the log of another database.
    for (int number = 1; aside.empty() || fs::exists(aside) || HasCompanions(aside); ++number) {
        aside = file.parent_path() /
                fmt::format("{}-damaged-{}{}", file.stem().string(), number, file.extension().string());
    }
    // The file itself may be missing while its companions are still there.
    if (fs::exists(file)) {
        fs::rename(file, aside);
    }
    for (const std::string_view suffix : kCompanions) {
        if (fs::exists(WithSuffix(file, suffix))) {
            fs::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix));
        }
    }
    return aside;
}

// Only for a copy: the original is kept elsewhere.
void RemoveCopy(const fs::path& file) {
    fs::remove(file);
    for (const std::string_view suffix : kCompanions) {
        fs::remove(WithSuffix(file, suffix));
    }
}

// In one step, so that a kill leaves either no file or the whole copy.
void CopyInto(const fs::path& source, const fs::path& file) {
    const fs::path draft = WithSuffix(file, ".tmp");
    // A draft left by an interrupted copy is overwritten.
    fs::copy_file(source, draft, fs::copy_options::overwrite_existing);
    fs::rename(draft, file);
}

// Text that cannot be read counts as damage to the database, so one bad account is enough to bring
// in the backup. Fields that Account does not list are skipped.
void ParseAccount(const std::string& state, Account& account) {
    try {
        ReadJson(state, account, "a stored account", {.ignoreUnknown = true});
    } catch (const std::exception& error) {
        throw DamagedDatabase(error.what());
    }
}

// Reading the text is most of a start's time, so a few threads share it: each takes every so many accounts.
std::vector<Account> ParseAccounts(const std::vector<std::string>& states) {
    constexpr std::size_t kAccountsPerReader = 1000;
    constexpr std::size_t kMostReaders = 4;
    // Fewer than 2000 accounts are read by the calling thread alone, 2500 by two readers, and 4000
    // or more by four.
    const std::size_t readers = std::clamp<std::size_t>(states.size() / kAccountsPerReader, 1, kMostReaders);
    // Sized in advance, so each reader writes to elements of its own without a lock, and the
    // accounts keep the order of the states.
    std::vector<Account> accounts(states.size());
    std::vector<std::exception_ptr> failures(readers);
    const auto read = [&](std::size_t reader) {
        try {
            for (std::size_t index = reader; index < states.size(); index += readers) {
                ParseAccount(states[index], accounts[index]);
            }
        } catch (...) {
            // An exception that left a thread's function would end the program, so each reader
            // stores its own for later.
            failures[reader] = std::current_exception();
        }
    };
    {
        // The threads join at the end of this block, before the failures are looked at and the
        // accounts are returned.
        std::vector<std::jthread> threads;
        for (std::size_t reader = 1; reader < readers; ++reader) {
            threads.emplace_back(read, reader);
        }
        // The calling thread takes the first share, so a single reader starts no thread at all.
        read(0);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
    return accounts;
}

}  // namespace

Storage::Storage(const fs::path& folder)
    : m_Lock(folder),
      m_File(folder / "accounts.db"),
      m_Backup(folder / "accounts-backup.db"),
      m_Database(nullptr, sqlite3_close) {
    OpenOrRecover();
    Guarded("keeping a backup of the server's database", [this] { KeepBackup(); });
}

void Storage::Open() {
    // Lists the files that do not exist yet. If opening fails, just these are removed again, and a
    // damaged file that was there before stays for MoveAside.
    std::vector<fs::path> made{m_File};
    for (const std::string_view suffix : kCompanions) {
        made.push_back(WithSuffix(m_File, suffix));
    }
    std::erase_if(made, [](const fs::path& file) { return fs::exists(file); });
    try {
        OpenFile();
    } catch (...) {
        // Closes the connection before its files are deleted.
        m_Database.reset();
        for (const fs::path& file : made) {
            // A failed removal must not throw here, or it would hide the error that is passed on
            // below.
            std::error_code ignored;
            fs::remove(file, ignored);
        }
        throw;
    }
}

void Storage::OpenFile() {
    m_Database.reset();
    m_Loaded.reset();
    // SQLite takes an empty file for a new database, but it never leaves one behind once it has written.
    if (fs::exists(m_File) && fs::file_size(m_File) == 0) {
        throw DamagedDatabase("it is empty");
    }
    sqlite3* database = nullptr;
    const int status = sqlite3_open(m_File.c_str(), &database);
    // SQLite usually gives out a handle even when opening fails, and it has to be closed too, so
    // it is owned before the status is checked.
    m_Database.reset(database);
    Checked(database, status);
    // Accounts are served from memory, so a second server on this file would overwrite the first one's changes.
    // In the write-ahead log a kill or a power cut loses at most the transaction under way, and a full sync at each
    // commit keeps every reply that was sent.
    Execute(R"(
        PRAGMA locking_mode = EXCLUSIVE;
        PRAGMA journal_mode = WAL;
        PRAGMA synchronous = FULL;
        BEGIN EXCLUSIVE;
        CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, state TEXT NOT NULL);
        COMMIT;)");
    CheckIntegrity(database);
    // Parsing everything now finds unreadable accounts while the backup can still step in. The
    // result waits for LoadAll.
    m_Loaded = ReadAll();
}

// Only damage or a missing file leads to the backup. If the database is busy or the disk is full,
// the error goes out and the file stays where it is. With neither file nor backup, this is a first
// start.
void Storage::OpenOrRecover() {
    if (fs::exists(m_File)) {
        try {
            Open();
            return;
        } catch (const DamagedDatabase& error) {
            m_Database.reset();
            // MoveAside runs while the message is being built, so the place of the file is free
            // before TakeBackup copies into it.
            TakeBackup(fmt::format("is damaged ({}); it is kept as {}", error.Damage(), MoveAside(m_File).string()));
        }
    } else if (fs::exists(m_Backup)) {
        // Looked up before anything is moved. A log left without its file must go, or SQLite could
        // find it beside the copy of the backup.
        const bool isLeft = HasCompanions(m_File);
        TakeBackup(isLeft ? "is missing; what was left of it is kept as " + MoveAside(m_File).string() : "is missing");
    } else {
        Open();
    }
}

// Expects nothing under the name of the database any more. The text continues the sentence "The
// server's database ..." and grows with each further finding.
void Storage::TakeBackup(std::string what) {
    if (fs::exists(m_Backup)) {
        // Works on a copy, so the backup itself is never opened.
        CopyInto(m_Backup, m_File);
        try {
            Open();
            Console::Error(
                fmt::format("The server's database {} {}. The backup of the last good start, {}, takes its "
                            "place.",
                            m_File.string(), what, m_Backup.string()));
            return;
        } catch (const DamagedDatabase& error) {
            m_Database.reset();
            // Only the failed copy is deleted; the backup it came from is moved aside and kept.
            RemoveCopy(m_File);
            what += fmt::format(", and its backup is damaged too ({}) and is kept as {}", error.Damage(),
                                MoveAside(m_Backup).string());
        }
    } else {
        what += ", and there is no backup of it";
    }
    Console::Error(
        fmt::format("The server's database {} {}. The game begins anew, with a new account.", m_File.string(), what));
    Open();
}

void Storage::KeepBackup() {
    const fs::path draft = WithSuffix(m_Backup, ".tmp");
    // VACUUM INTO refuses a target that already has content, such as a draft from an interrupted
    // start.
    fs::remove(draft);
    const Statement copy = Prepare(m_Database.get(), "VACUUM INTO ?");
    sqlite3_bind_text(copy.get(), 1, draft.c_str(), -1, SQLITE_TRANSIENT);
    Checked(m_Database.get(), sqlite3_step(copy.get()));
    // The previous backup stays in place until the new one is complete.
    fs::rename(draft, m_Backup);
}

// The first call takes the accounts read at opening and leaves nothing behind in memory. Later
// calls read the table again.
std::vector<Account> Storage::LoadAll() {
    std::optional<std::vector<Account>> loaded = std::exchange(m_Loaded, std::nullopt);
    return loaded ? std::move(*loaded) : ReadAll();
}

std::vector<Account> Storage::ReadAll() {
    std::vector<std::string> states;
    const Statement select = Prepare(m_Database.get(), "SELECT state FROM accounts");
    while (Checked(m_Database.get(), sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* state = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        if (state == nullptr) {
            throw DamagedDatabase("an account has no state");
        }
        // Copied, since SQLite's text is valid only until the next step.
        states.emplace_back(state);
    }
    return ParseAccounts(states);
}

void Storage::Save(const std::vector<const Account*>& accounts) {
    std::vector<std::string> states;
    std::vector<std::pair<int, const std::string*>> written;
    // Needed for correctness, not just speed: written points at the strings in states, and growing
    // the vector would move them.
    states.reserve(accounts.size());
    for (const Account* account : accounts) {
        written.emplace_back(account->id, &states.emplace_back(StateOf(*account)));
    }
    Write(written);
}

// Stores all the rows or none. A row with the same id is replaced.
void Storage::Write(const std::vector<std::pair<int, const std::string*>>& states) {
    Execute("BEGIN");
    try {
        const Statement insert = Prepare(m_Database.get(), "INSERT OR REPLACE INTO accounts VALUES (?, ?)");
        for (const auto& [id, state] : states) {
            // A statement that has run must be reset before it takes new values; on the first
            // round this does nothing.
            sqlite3_reset(insert.get());
            sqlite3_bind_int(insert.get(), 1, id);
            // SQLITE_STATIC makes no copy, so the caller's strings have to live until the step is
            // done.
            sqlite3_bind_text(insert.get(), 2, state->c_str(), -1, SQLITE_STATIC);
            Checked(m_Database.get(), sqlite3_step(insert.get()));
        }
        Execute("COMMIT");
    } catch (...) {
        // Called directly and its status ignored: SQLite may have rolled back by itself, and an
        // exception from here would replace the real cause.
        sqlite3_exec(m_Database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::string Storage::StateOf(const Account& account) {
    return WriteJson(account);
}

// The reverse of StateOf. Text that cannot be parsed throws, just as it does during loading.
Account Storage::AccountFrom(const std::string& state) {
    Account account;
    ParseAccount(state, account);
    return account;
}

// Runs several statements in turn and stops at the first that fails; those before it have already
// taken effect unless a transaction encloses them.
void Storage::Execute(const char* statements) {
    Checked(m_Database.get(), sqlite3_exec(m_Database.get(), statements, nullptr, nullptr, nullptr));
}

}  // namespace marlune::server
