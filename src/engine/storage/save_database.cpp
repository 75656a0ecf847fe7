#include "engine/storage/save_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>
#include <utility>

namespace engine {
namespace {

struct SqlFailure {
    int code;
};

void RequireSql(int code) {
    if (code != SQLITE_OK) throw SqlFailure{code};
}

// Bound texts must outlive the step that uses them.
class SqlStatement {
public:
    SqlStatement(sqlite3* database, const char* sql) {
        RequireSql(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    ~SqlStatement() { sqlite3_finalize(statement); }

    void Bind(int index, int value) { RequireSql(sqlite3_bind_int(statement, index, value)); }
    void Bind(int index, float value) { RequireSql(sqlite3_bind_double(statement, index, value)); }
    void Bind(int index, const std::string& text) {
        RequireSql(sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    // True when there is a row to read. After the last one the statement can run again.
    bool Step() {
        const int code = sqlite3_step(statement);
        if (code == SQLITE_ROW) return true;
        RequireSql(sqlite3_reset(statement));
        return false;
    }

    std::string TextAt(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
    }

    // SQLite keeps a float that is not a number as NULL.
    Store::Value ValueAt(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
            default: return TextAt(column);
        }
    }

private:
    sqlite3_stmt* statement = nullptr;
};

// The one table of a save, as SQLite keeps its definition.
constexpr std::string_view SAVED_TABLE = "saved (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

Store::Values ReadSavedValues(sqlite3* database) {
    SqlStatement check(database, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.TextAt(0) != "ok") throw SqlFailure{SQLITE_CORRUPT};

    // The writes below keep up that one table and nothing else. A file that holds anything else (other columns, a
    // view, a trigger, an index) can be read but perhaps never written, and so counts as damaged.
    SqlStatement schema(database, "SELECT type, name, sql FROM sqlite_schema");
    if (!schema.Step()) return {};
    const bool isTheTable = schema.TextAt(0) == "table" && schema.TextAt(1) == "saved" &&
                            schema.TextAt(2) == fmt::format("CREATE TABLE {}", SAVED_TABLE);
    if (!isTheTable || schema.Step()) throw SqlFailure{SQLITE_CORRUPT};

    Store::Values values;
    SqlStatement rows(database, "SELECT key, value FROM saved");
    while (rows.Step()) values.emplace(rows.TextAt(0), rows.ValueAt(1));
    return values;
}

void WriteSavedValues(sqlite3* database, const StoreChanges& changes) {
    SqlStatement(database, "BEGIN IMMEDIATE").Step();
    SqlStatement(database, fmt::format("CREATE TABLE IF NOT EXISTS {}", SAVED_TABLE).c_str()).Step();
    SqlStatement put(database, "INSERT OR REPLACE INTO saved VALUES (?1, ?2)");
    SqlStatement drop(database, "DELETE FROM saved WHERE key = ?1");
    for (const auto& [key, value] : changes) {
        SqlStatement& statement = value ? put : drop;
        statement.Bind(1, key);
        if (value) std::visit([&](const auto& typed) { statement.Bind(2, typed); }, *value);
        statement.Step();
    }
    SqlStatement(database, "COMMIT").Step();
}

}  // namespace

void SaveDatabase::Closer::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

// The default rollback journal is kept: unlike a write-ahead log, it lets a save on a read-only disk be read.
sqlite3* SaveDatabase::Connection() {
    if (!connection) {
        sqlite3* opened = nullptr;
        const int code = sqlite3_open(file.c_str(), &opened);
        connection.reset(opened);
        RequireSql(code);
    }
    return connection.get();
}

SaveDatabase::ReadResult SaveDatabase::Read(Store::Values& values) {
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) return ReadResult::Read;
    try {
        values = ReadSavedValues(Connection());
        return ReadResult::Read;
    } catch (const SqlFailure& failure) {
        connection.reset();
        const bool isDamaged =
            failure.code == SQLITE_CORRUPT || failure.code == SQLITE_NOTADB || failure.code == SQLITE_ERROR;
        return isDamaged ? ReadResult::Damaged : ReadResult::Unreachable;
    }
}

std::optional<std::filesystem::path> SaveDatabase::SetAside() {
    std::error_code error;
    for (int number = 1;; ++number) {
        const std::filesystem::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        if (std::filesystem::exists(aside, error)) continue;
        std::filesystem::rename(file, aside, error);
        return error ? std::nullopt : std::optional(aside);
    }
}

bool SaveDatabase::Write(const StoreChanges& changes) {
    try {
        WriteSavedValues(Connection(), changes);
        return true;
    } catch (const SqlFailure&) {
        connection.reset();  // rolls the transaction back
        return false;
    }
}

}  // namespace engine
