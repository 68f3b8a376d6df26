#include "platform/db/TwoPhaseCommit.h"

#include "platform/db/ConnectionImpl.h"
#include "platform/db/FbApi.h"

namespace edumetra::db {

namespace {

void prepare(Transaction& transaction) {
    fb::Status status;
    transaction.impl().requireActive()->prepare(status.get(), 0, nullptr);
    status.check();
}

}  // namespace

void commitTogether(Transaction& first, Transaction& second) {
    try {
        prepare(first);
        prepare(second);
    } catch (...) {
        try {
            if (second.isActive()) second.rollback();
        } catch (...) {
        }
        try {
            if (first.isActive()) first.rollback();
        } catch (...) {
        }
        throw;
    }
    first.commit();
    second.commit();
}

}  // namespace edumetra::db
