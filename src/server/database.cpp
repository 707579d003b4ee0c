/*
 * Wraps one SQLite connection, which the constructor opens and configures through the same path as
 * later statements. Run prepares, binds and steps a statement, and Check turns its result codes
 * into exceptions. A Transaction issues its own statements on that connection, so Run calls made
 * during its life belong to it.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Tavrisk::Server {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(parameter);
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive the
    // statement; Run finalizes it before the caller's arguments go. An empty view may hold a null
    // pointer, which would bind NULL instead of empty text.
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const unsigned char* text = sqlite3_column_text(statement, column);
        // The length is asked for after the text, so that it measures the converted form. A NULL
        // column has length zero and becomes an empty string.
        row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::string& path) : handle(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // A failed open usually still yields a handle, which must be closed and which holds the
    // message that Check reads.
    handle.reset(opened);
    Check(result);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int index = 0;
    for (const Parameter& parameter : parameters) Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int result = sqlite3_step(statement);
    for (; result == SQLITE_ROW; result = sqlite3_step(statement)) rows.push_back(ReadRow(statement));
    Check(result);
    return rows;
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(handle.get()));
}

Database::Transaction::Transaction(Database& database) : database(database) { database.Run("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
    sqlite3* handle = database.handle.get();
    // Autocommit is off only while a transaction is open, so nothing is rolled back after a
    // commit.
    if (sqlite3_get_autocommit(handle) == 0) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() { database.Run("COMMIT"); }

}  // namespace Tavrisk::Server
