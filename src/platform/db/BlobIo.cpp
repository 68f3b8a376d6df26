#include "platform/db/FbApi.h"
#include "platform/db/MessageCodec.h"

namespace edumetra::db {

namespace {

constexpr unsigned kSegment = 32 * 1024;

// Frees the blob when an error leaves it open.
void abandon(Firebird::IBlob* blob) {
    fb::Status status;
    blob->cancel(status.get());
    if (status.failed()) blob->release();
}

}  // namespace

std::string readBlob(const BlobContext& context, const ISC_QUAD& id) {
    fb::Status status;
    ISC_QUAD blobId = id;
    Firebird::IBlob* blob =
        context.attachment->openBlob(status.get(), context.transaction, &blobId, 0, nullptr);
    status.check();
    std::string data;
    char segment[kSegment];
    for (;;) {
        unsigned got = 0;
        const int result = blob->getSegment(status.get(), kSegment, segment, &got);
        if (status.failed()) {
            abandon(blob);
            status.check();
        }
        if (result == Firebird::IStatus::RESULT_NO_DATA) break;
        data.append(segment, got);
    }
    blob->close(status.get());  // frees the blob when it succeeds
    if (status.failed()) {
        blob->release();
        status.check();
    }
    return data;
}

ISC_QUAD writeBlob(const BlobContext& context, std::string_view data) {
    fb::Status status;
    ISC_QUAD id{};
    Firebird::IBlob* blob =
        context.attachment->createBlob(status.get(), context.transaction, &id, 0, nullptr);
    status.check();
    for (std::size_t pos = 0; pos < data.size(); pos += kSegment) {
        const std::size_t n = std::min<std::size_t>(kSegment, data.size() - pos);
        blob->putSegment(status.get(), static_cast<unsigned>(n), data.data() + pos);
        if (status.failed()) {
            abandon(blob);
            status.check();
        }
    }
    blob->close(status.get());
    if (status.failed()) {
        blob->release();
        status.check();
    }
    return id;
}

}  // namespace edumetra::db
