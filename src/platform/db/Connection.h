#pragma once
// Connections and transactions over the Firebird OO API.

#include <memory>
#include <string>
#include <string_view>

#include "platform/db/Value.h"

namespace edumetra::db {

struct ConnectParams {
    // A plain file path attaches embedded (Engine12 provider, no server);
    // "host:path" or "host/port:path" attaches to a server.
    std::string database;
    std::string user;  // may stay empty for embedded access
    std::string password;
    std::string role{};
    std::string charset = "WIN1252";  // connection character set; our side is always UTF-8
    // Seconds a server may take to accept and answer the attachment (isc_dpb_connect_timeout);
    // 0 leaves the client's own setting. Embedded attachments ignore it.
    int connectTimeout = 0;
};

enum class Isolation { ReadCommitted, Snapshot };

class Transaction;

// Server-mode when the database string names a host (drive letters "C:\" are not hosts).
bool isServerPath(std::string_view database);

class Connection {
public:
    static Connection open(const ConnectParams& params);
    // Creates a new database file (dialect 3, default character set WIN1252) and attaches to it.
    static Connection create(const ConnectParams& params, int pageSize = 8192);

    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();  // detaches; errors there are swallowed

    bool isOpen() const;
    // Whether the attachment still reaches its database (a round trip to the server); false
    // when closed or lost.
    bool isAlive();
    void close();  // detaches; throws Error on failure

    // Stops the statement this connection is running, from another thread: that call fails
    // with an Error of kind Cancelled and its transaction stays usable (or is rolled back by
    // its owner). Does nothing when the connection is idle or closed.
    void cancelOperation();
    const ConnectParams& params() const;

    Transaction begin(Isolation isolation = Isolation::ReadCommitted);

    // Runs an isql-style script: statements end with ';' or with the terminator set by
    // "SET TERM x ;"; "--" and "/* */" comments are skipped; each statement is
    // executed and committed in its own transaction. "COMMIT;" lines are accepted.
    void executeScript(std::string_view script);

    // rdb$get_context('SYSTEM','ENGINE_VERSION'), e.g. "3.0.11".
    std::string engineVersion();

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    explicit Connection(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

class Transaction {
public:
    Transaction(Transaction&&) noexcept;
    Transaction& operator=(Transaction&&) noexcept;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();  // rolls back when still active; errors swallowed

    void commit();
    void rollback();
    bool isActive() const;
    Connection& connection() const;

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    friend class Connection;
    explicit Transaction(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace edumetra::db
