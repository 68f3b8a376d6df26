#include "platform/db/LockTimeout.h"

#include <ibase.h>

#include <vector>

#include "platform/db/ConnectionImpl.h"
#include "platform/db/FbApi.h"

namespace edumetra::db {

Transaction beginWithLockTimeout(Connection& connection, int seconds) {
    std::vector<unsigned char> tpb = {isc_tpb_version3, isc_tpb_write,          isc_tpb_wait,
                                      isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_lock_timeout, 4};
    for (int shift = 0; shift < 32; shift += 8)
        tpb.push_back(static_cast<unsigned char>((static_cast<unsigned>(seconds) >> shift) & 0xFF));
    // A Transaction is only made by Connection::begin: take one, end its own transaction
    // unused and put the bounded one in its place.
    Transaction transaction = connection.begin();
    transaction.rollback();
    fb::Status status;
    transaction.impl().transaction = connection.impl().requireAttachment()->startTransaction(
        status.get(), static_cast<unsigned>(tpb.size()), tpb.data());
    status.check();
    return transaction;
}

}  // namespace edumetra::db
