#include "platform/db/Error.h"

#include <algorithm>
#include <initializer_list>

#include <ibase.h>

namespace edumetra::db {

Error::Error(const std::string& message, std::vector<std::intptr_t> gdsCodes, int sqlCode)
    : std::runtime_error(message), gdsCodes_(std::move(gdsCodes)), sqlCode_(sqlCode) {}

bool Error::hasCode(std::intptr_t code) const {
    return std::find(gdsCodes_.begin(), gdsCodes_.end(), code) != gdsCodes_.end();
}

ErrorKind Error::kind() const {
    const auto any = [this](std::initializer_list<ISC_STATUS> codes) {
        return std::any_of(codes.begin(), codes.end(), [this](ISC_STATUS c) { return hasCode(c); });
    };
    // A lost connection comes first: its status vector may also name what was running.
    if (any({isc_network_error, isc_net_connect_err, isc_net_read_err, isc_net_write_err,
             isc_lost_db_connection, isc_conn_lost, isc_shutdown, isc_att_shutdown}))
        return ErrorKind::ConnectionLost;
    if (any({isc_lock_conflict, isc_deadlock, isc_update_conflict, isc_lock_timeout}))
        return ErrorKind::LockConflict;
    if (any({isc_unique_key_violation, isc_no_dup})) return ErrorKind::UniqueViolation;
    if (any({isc_foreign_key})) return ErrorKind::ForeignKeyViolation;
    if (any({isc_dsql_relation_err})) return ErrorKind::TableUnknown;
    if (any({isc_dsql_field_err})) return ErrorKind::ColumnUnknown;
    if (any({isc_cancelled})) return ErrorKind::Cancelled;
    return ErrorKind::Other;
}

}  // namespace edumetra::db
