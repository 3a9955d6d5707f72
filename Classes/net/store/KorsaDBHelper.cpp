// The local message database over SQLite.
#include "net/store/KorsaDBHelper.h"

#include <sqlite3.h>

#include <eng/base/Log.h>
#include <eng/platform/FileUtils.h>

namespace hall {
namespace {

// Keeps one SQLite connection and runs all the store's statements through run, which prepares,
// binds, steps and finalizes in a single call. initKorsaDB must have opened the file first;
// without a handle run just returns false. The reported_ and skipping_ flags are shared by the
// methods: the first keeps a lasting failure to one log line, the second turns the statements of a
// transaction that could not begin into immediate failures.
std::unique_ptr<KorsaDBHelper>& instanceSlot() {
    static std::unique_ptr<KorsaDBHelper> instance;
    return instance;
}

// Rows are only appended, so a writer holding the file is waited for briefly, never for long on the main thread.
constexpr int kBusyWaitMs = 100;

// No table has a primary key or unique constraint, so a message inserted twice gives two rows. IF
// NOT EXISTS lets the list run at every opening, but it also leaves an existing table as it is: a
// column added here does not reach files already made.
constexpr const char* kCreateTables[] = {
    "CREATE TABLE IF NOT EXISTS speaker_message (_id integer, content text, class integer, datetime text, "
    "status integer, sender text, faceid integer, contry text)",
    "CREATE TABLE IF NOT EXISTS user_message (_id integer, content text, receiver integer, sender integer, "
    "isread integer, datetime text, isaudio integer, audiotime text, faceid integer)",
    "CREATE TABLE IF NOT EXISTS system_message (_id integer, title text, content text, datetime text)",
};

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// Text is bound with its explicit length, so zero bytes inside it survive, and SQLITE_TRANSIENT
// makes SQLite take its own copy.
bool bind(sqlite3_stmt* statement, int index, const DBValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number) == SQLITE_OK;
    const std::string& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

} // namespace

// The text is asked for before its size, because sqlite3_column_bytes then counts the bytes of
// that same UTF-8 form. SQL NULL gives a null pointer and becomes the empty string.
std::string DBRow::text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (!bytes) return {};
    return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::int64_t DBRow::number(int column) const { return sqlite3_column_int64(statement_, column); }

KorsaDBHelper* KorsaDBHelper::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<KorsaDBHelper>();
    return slot.get();
}

void KorsaDBHelper::desInstance() { instanceSlot().reset(); }

KorsaDBHelper::~KorsaDBHelper() { uninitKorsaDB(); }

bool KorsaDBHelper::initKorsaDB() { return initKorsaDB(eng::FileUtils::instance().getWritablePath() + kFileName); }

bool KorsaDBHelper::initKorsaDB(const std::string& path) {
    // Closes an earlier connection, so a second call reopens instead of leaking the handle.
    uninitKorsaDB();
    reported_ = false;
    const int code = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        report("open", code);
        // SQLite usually sets the handle even when opening fails, so it still needs closing, and
        // only after report has read the error from it.
        uninitKorsaDB();
        return false;
    }
    sqlite3_busy_timeout(db_, kBusyWaitMs);
    bool made = true;
    // run stands before && so that every table is tried even after one has failed. A false result
    // from here leaves the database open.
    for (const char* create : kCreateTables) made = run(create) && made;
    return made;
}

void KorsaDBHelper::uninitKorsaDB() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void KorsaDBHelper::transaction(const std::function<void()>& body) {
    // IMMEDIATE takes the write lock at once, so a locked file shows up here and not in the middle
    // of the body.
    const bool begun = db_ && control("BEGIN IMMEDIATE");
    // A database that cannot be written now is not waited for once per statement.
    skipping_ = !begun;
    // The body runs even without a transaction, since it may do more than write. With 20 inserts
    // on a locked file, skipping them saves up to 20 waits of 100 ms.
    body();
    skipping_ = false;
    if (begun && !control("COMMIT")) control("ROLLBACK");
}

bool KorsaDBHelper::control(std::string_view sql) {
    // Beginning and ending a transaction says nothing of whether the data can be reached.
    const bool wasReported = reported_;
    const bool done = run(sql);
    // run clears reported_ on success. Without putting it back, each BEGIN that works would let
    // the failing inserts after it log again, one line per push.
    if (done) reported_ = wasReported;
    return done;
}

bool KorsaDBHelper::run(std::string_view sql, std::initializer_list<DBValue> params,
                        const std::function<void(const DBRow&)>& row) {
    if (!db_) {
        report("statement without a database", SQLITE_MISUSE);
        return false;
    }
    if (skipping_) return false;
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, StatementDeleter> statement(raw);
    if (code != SQLITE_OK) {
        report("prepare", code);
        return false;
    }
    // SQLite numbers parameters from 1.
    int index = 1;
    for (const DBValue& value : params) {
        if (!bind(raw, index++, value)) {
            report("bind", sqlite3_errcode(db_));
            return false;
        }
    }
    // A row is valid only during its callback, as the next step overwrites it. Rows handed over
    // before a later step fails are not taken back.
    while ((code = sqlite3_step(raw)) == SQLITE_ROW)
        if (row) row(DBRow(raw));
    if (code != SQLITE_DONE) {
        report("step", code);
        return false;
    }
    reported_ = false;
    return true;
}

void KorsaDBHelper::report(const char* what, int code) {
    if (reported_) return;
    reported_ = true;
    // Without a handle there is no connection message to read, so the general text for the code
    // stands in.
    const char* detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    eng::logError(std::string("message store: ") + what + " failed (" + sqlite3_errstr(code) + "): " + detail +
                  "; messages are not kept until it recovers");
}

} // namespace hall
