#pragma once
// The private state behind Connection and Transaction, shared with Statement and Script.

#include <firebird/Interface.h>

#include <string>
#include <string_view>

#include "platform/db/Connection.h"

namespace edumetra::db {

struct Connection::Impl {
    ConnectParams params;
    Firebird::IAttachment* attachment = nullptr;
    Connection* owner = nullptr;  // kept current across moves for Transaction::connection()
    unsigned charsetId = 53;      // WIN1252; UTF8 connections pass text through

    Firebird::IAttachment* requireAttachment() const;
    // SQL text in the connection's character set.
    std::string sqlText(std::string_view utf8) const;
};

struct Transaction::Impl {
    Connection::Impl* connection = nullptr;
    Firebird::ITransaction* transaction = nullptr;

    Firebird::ITransaction* requireActive() const;
};

}  // namespace edumetra::db
