#include "platform/db/LockTimeout.h"

#include <ibase.h>

#include <vector>

#include "platform/db/ConnectionImpl.h"
#include "platform/db/FbApi.h"

namespace edumetra::db {

namespace {

void appendTimeout(std::vector<unsigned char>& tpb, int seconds) {
    tpb.push_back(isc_tpb_lock_timeout);
    tpb.push_back(4);
    for (int shift = 0; shift < 32; shift += 8)
        tpb.push_back(static_cast<unsigned char>((static_cast<unsigned>(seconds) >> shift) & 0xFF));
}

// A Transaction is only made by Connection::begin: take one, end its own transaction unused
// and put the one the parameter block describes in its place.
Transaction beginWith(Connection& connection, const std::vector<unsigned char>& tpb) {
    Transaction transaction = connection.begin();
    transaction.rollback();
    fb::Status status;
    transaction.impl().transaction = connection.impl().requireAttachment()->startTransaction(
        status.get(), static_cast<unsigned>(tpb.size()), tpb.data());
    status.check();
    return transaction;
}

}  // namespace

Transaction beginWithLockTimeout(Connection& connection, int seconds) {
    std::vector<unsigned char> tpb = {isc_tpb_version3, isc_tpb_write, isc_tpb_wait,
                                      isc_tpb_read_committed, isc_tpb_rec_version};
    appendTimeout(tpb, seconds);
    return beginWith(connection, tpb);
}

Transaction beginProtectedRead(Connection& connection, std::string_view table, int seconds) {
    std::vector<unsigned char> tpb = {isc_tpb_version3, isc_tpb_read, isc_tpb_wait,
                                      isc_tpb_concurrency};
    appendTimeout(tpb, seconds);
    tpb.push_back(isc_tpb_lock_read);
    tpb.push_back(static_cast<unsigned char>(table.size()));
    tpb.insert(tpb.end(), table.begin(), table.end());
    tpb.push_back(isc_tpb_protected);
    return beginWith(connection, tpb);
}

}  // namespace edumetra::db
