// The local message database: one SQLite file in the writable folder, opened at start-up and kept open, with the
// three tables of received messages. Every statement binds its values; a damaged, locked or missing database is
// reported once in the log and every operation on it then fails softly, so the hall goes on without its history.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace hall {

// A value bound to a statement's next parameter: a whole number or a text (stored byte for byte).
using DBValue = std::variant<std::int64_t, std::string>;

// One row of a query: its columns as texts (a column that holds no value reads as the empty text).
class DBRow {
public:
    explicit DBRow(sqlite3_stmt* statement) : statement_(statement) {}
    std::string text(int column) const;
    // The column's number; 0 when it holds none.
    std::int64_t number(int column) const;

private:
    sqlite3_stmt* statement_;
};

class KorsaDBHelper final {
public:
    static constexpr const char* kFileName = "velk_qf_majiang.db";

    static KorsaDBHelper* getInstance();
    static void desInstance();

    KorsaDBHelper() = default;
    // Virtual beside the virtual accessors of its database handle.
    virtual ~KorsaDBHelper();
    KorsaDBHelper(const KorsaDBHelper&) = delete;
    KorsaDBHelper& operator=(const KorsaDBHelper&) = delete;

    virtual sqlite3* getKorsaDB() const { return db_; }
    virtual void setKorsaDB(sqlite3* db) { db_ = db; }

    // Opens (creating when absent) the file in the writable folder and makes the three tables. False, with one
    // log line, when the file cannot be opened or is not a database.
    bool initKorsaDB();
    // The same on a file of the caller's.
    bool initKorsaDB(const std::string& path);
    void uninitKorsaDB();

    // Runs `body` as one transaction, so that a push of many items is written at once. When the database cannot be
    // written (locked by another connection, damaged), every statement of `body` fails at once instead.
    void transaction(const std::function<void()>& body);

    // Runs one statement with its parameters bound in order, handing each result row to `row`. False (reported
    // once until the next success) when there is no database or the statement fails.
    bool run(std::string_view sql, std::initializer_list<DBValue> params = {},
             const std::function<void(const DBRow&)>& row = {});

private:
    void report(const char* what, int code);
    bool control(std::string_view sql);

    sqlite3* db_ = nullptr;
    // Set after a failure has been logged; cleared by the next statement that succeeds.
    bool reported_ = false;
    bool skipping_ = false;
};

} // namespace hall
