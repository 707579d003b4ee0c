#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Tavrisk::Server {

/// An SQLite file whose commits are on the disk before they return. Failures throw `std::runtime_error`.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    explicit Database(const std::string& path);

    /// Runs one statement with its parameters bound, and gives the rows as text.
    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});

    /// Undoes everything since its creation, unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();

    private:
        Database& database;
    };

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
};

}  // namespace Tavrisk::Server
