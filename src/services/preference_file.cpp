/*
 * Reads and writes a map of typed values as one SQLite table, opening the database anew for each
 * call. Failed opens, statements and steps turn into StorageError in one place, which also decides
 * whether the file's content is at fault. Writing is refused until a read has succeeded or a
 * damaged file has been moved away, so Read has to come first.
 */
#include "services/preference_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace Tavrisk {
namespace {

namespace fs = std::filesystem;

constexpr int LOCK_WAIT_MS = 1000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// An open database. Closing it rolls back a transaction that was not committed.
class Database {
public:
    explicit Database(const fs::path& path) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(path.c_str(), &opened);
        // SQLite usually gives a handle even when opening fails. It is owned before the check, so
        // that the error text can be read from it and it is closed.
        handle.reset(opened);
        Check(result);
        sqlite3_busy_timeout(opened, LOCK_WAIT_MS);
    }

    void Run(const char* sql) { Check(sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr)); }

    // SQLite will not close a database that has unfinalized statements, so declare a Statement
    // after its Database, to be destroyed first.
    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// Answers whether a row came. After the last one the statement can be run again.
    bool Step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) Check(result);
        // SQLite refuses new bindings on a statement that was stepped and not reset; the loops in
        // Write depend on this.
        sqlite3_reset(statement.get());
        return false;
    }

private:
    void Check(int result) {
        if (result == SQLITE_OK) return;
        // The SQL here is fixed, so a plain error means that the file does not hold our table as we made it.
        const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
        throw StorageError(sqlite3_errmsg(handle.get()), damaged);
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
};

std::string ColumnText(const Statement& row, int column) {
    // The text is fetched before its byte count, because fetching may convert the value and change
    // the count.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

Preferences::Value ColumnValue(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER:
            // SQLite integers have 64 bits: a stored 3000000000 reads as 2147483647 instead of
            // wrapping.
            return static_cast<int>(
                std::clamp<sqlite3_int64>(sqlite3_column_int64(row.get(), column), INT_MIN, INT_MAX));
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row.get(), column));
        default: return ColumnText(row, column);
    }
}

void Bind(const Statement& statement, int place, int value) { sqlite3_bind_int(statement.get(), place, value); }
void Bind(const Statement& statement, int place, float value) { sqlite3_bind_double(statement.get(), place, value); }
void Bind(const Statement& statement, int place, const std::string& value) {
    // SQLITE_STATIC makes SQLite keep the pointer, so the string must outlive the step; the map
    // entries in Write do.
    sqlite3_bind_text(statement.get(), place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

void CheckIntegrity(Database& database) {
    const Statement check = database.Prepare("PRAGMA integrity_check(1)");
    if (database.Step(check) && ColumnText(check, 0) != "ok") throw StorageError(ColumnText(check, 0), true);
}

Preferences::Values ReadValues(const fs::path& path) {
    std::error_code error;
    // If existence cannot be determined, opening goes ahead and reports the trouble, so that an
    // unreachable store does not pass for an empty one.
    if (!fs::exists(path, error) && !error) return {};
    Database database(path);
    CheckIntegrity(database);
    // A file without any schema counts as empty. Selecting from the absent table would be a plain
    // error, which Check treats as damage.
    const bool firstWriteWasCutShort = !database.Step(database.Prepare("SELECT 1 FROM sqlite_master"));
    if (firstWriteWasCutShort) return {};

    Preferences::Values values;
    const Statement rows = database.Prepare("SELECT key, value FROM preferences");
    while (database.Step(rows)) values[ColumnText(rows, 0)] = ColumnValue(rows, 1);
    return values;
}

}  // namespace

Preferences::Values PreferenceFile::Read() {
    Preferences::Values values = ReadValues(path);
    wasRead = true;
    return values;
}

void PreferenceFile::Write(const Preferences::Values& before, const Preferences::Values& after) {
    // The game ran on defaults then, and writing those would destroy the player's real progress.
    if (!wasRead) throw StorageError("it could not be read when the game started", false);
    std::error_code ignored;  // opening reports a missing directory
    fs::create_directories(path.parent_path(), ignored);

    Database database(path);
    // The sync mode cannot change inside a transaction, so it is set before BEGIN. IMMEDIATE takes
    // the write lock at once, before any change is made.
    database.Run("PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE");
    // `value` has no declared type, so SQLite converts nothing and ColumnValue can tell integers,
    // reals and texts apart.
    database.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    const Statement remove = database.Prepare("DELETE FROM preferences WHERE key = ?");
    // From {a: 1, b: 2} to {b: 2, c: 3}, this loop deletes a, and the next one skips b and inserts
    // c.
    for (const auto& [key, value] : before) {
        if (after.contains(key)) continue;
        Bind(remove, 1, key);
        database.Step(remove);
    }
    const Statement put = database.Prepare("INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)");
    for (const auto& [key, value] : after) {
        if (const auto old = before.find(key); old != before.end() && old->second == value) continue;
        Bind(put, 1, key);
        std::visit([&put](const auto& typed) { Bind(put, 2, typed); }, value);
        database.Step(put);
    }
    database.Run("COMMIT");
}

fs::path PreferenceFile::SetAside() {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = path.string() + ".damaged-" + std::to_string(number);
    }
    fs::rename(path, aside, error);
    if (error) throw StorageError("it is damaged and cannot be moved: " + error.message(), true);
    // The rollback journal moves along, or SQLite could apply it to the new database of the old
    // name. Often there is none, so a failure here is ignored.
    fs::rename(path.string() + "-journal", aside.string() + "-journal", error);
    wasRead = true;
    return aside;
}

}  // namespace Tavrisk
