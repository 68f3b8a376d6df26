#include "platform/db/Connection.h"

#include <ibase.h>

#include <cctype>
#include <clocale>
#include <string_view>

#ifndef _WIN32
#include <langinfo.h>
#endif
#include <optional>
#include <stdexcept>

#include "platform/db/AsciiCase.h"
#include "platform/db/ConnectionImpl.h"
#include "platform/db/FbApi.h"
#include "platform/db/Statement.h"

namespace edumetra::db {

namespace {

unsigned charsetIdOf(const std::string& charset) {
    const std::string name = asciiUpper(charset);
    if (name == "UTF8") return 4;
    if (name == "UNICODE_FSS") return 3;
    return 53;  // WIN1252 and every single-byte set we convert as Windows-1252
}

// The client turns a file name into the system's character set before using it, so a name
// such as ".../educação/..." needs a UTF-8 character type. A process in the "C" locale (the
// command line never sets one; Qt resets it from the environment when it starts) gets
// "C.UTF-8" for LC_CTYPE only, checked before every attachment.
void useUtf8FileNames() {
#ifndef _WIN32
    const char* codeset = nl_langinfo(CODESET);
    if (codeset && std::string_view(codeset) == "UTF-8") return;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C.utf8");
#endif
}

// The DPB shared by attach and create.
void fillDpb(fb::Xpb& dpb, const ConnectParams& params) {
    useUtf8FileNames();
    dpb.addTag(isc_dpb_utf8_filename);  // our paths are UTF-8 text
    if (!params.user.empty()) dpb.addString(isc_dpb_user_name, params.user);
    if (!params.password.empty()) dpb.addString(isc_dpb_password, params.password);
    if (!params.role.empty()) dpb.addString(isc_dpb_sql_role_name, params.role);
    dpb.addString(isc_dpb_lc_ctype, params.charset.empty() ? "WIN1252" : params.charset);
    dpb.addInt(isc_dpb_sql_dialect, 3);
    // A plain path must reach the embedded engine, never a server on localhost.
    if (!isServerPath(params.database))
        dpb.addString(isc_dpb_config, "Providers=Engine12");
    else if (params.connectTimeout > 0)
        dpb.addInt(isc_dpb_connect_timeout, params.connectTimeout);
}

class Dispatcher {
public:
    Dispatcher() : provider_(fb::master()->getDispatcher()) {}
    ~Dispatcher() { provider_->release(); }
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;
    Firebird::IProvider* operator->() const { return provider_; }

private:
    Firebird::IProvider* provider_;
};

const unsigned char kReadCommittedTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_wait,
                                           isc_tpb_read_committed, isc_tpb_rec_version};
const unsigned char kSnapshotTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_wait,
                                      isc_tpb_concurrency};

// Attaches to the database, or creates it first when a page size is given
// (dialect 3, default character set WIN1252).
std::unique_ptr<Connection::Impl> attach(const ConnectParams& params,
                                         std::optional<int> newDatabasePageSize) {
    fb::Xpb dpb(Firebird::IXpbBuilder::DPB);
    fillDpb(dpb, params);
    if (newDatabasePageSize) {
        dpb.addInt(isc_dpb_page_size, *newDatabasePageSize);
        dpb.addInt(isc_dpb_set_db_sql_dialect, 3);
        dpb.addString(isc_dpb_set_db_charset, "WIN1252");
    }
    auto impl = std::make_unique<Connection::Impl>();
    impl->params = params;
    impl->charsetId = charsetIdOf(params.charset);
    Dispatcher provider;
    fb::Status status;
    const char* path = params.database.c_str();
    impl->attachment =
        newDatabasePageSize
            ? provider->createDatabase(status.get(), path, dpb.length(), dpb.buffer())
            : provider->attachDatabase(status.get(), path, dpb.length(), dpb.buffer());
    status.check();
    return impl;
}

}  // namespace

bool isServerPath(std::string_view database) {
    const auto colon = database.find(':');
    if (colon == std::string_view::npos) return false;
    if (colon == 1 && std::isalpha(static_cast<unsigned char>(database[0])))
        return false;  // "C:\x"
    if (colon == 0) return false;
    // "host:path" or "host/port:path"; a path before the colon ("/a/b:c") is not a host.
    const std::string_view host = database.substr(0, colon);
    return host.find('\\') == std::string_view::npos && host.front() != '/' && host.front() != '.';
}

// ---- Connection::Impl ----------------------------------------------------------------

Firebird::IAttachment* Connection::Impl::requireAttachment() const {
    if (!attachment) throw std::logic_error("db::Connection is closed");
    return attachment;
}

std::string Connection::Impl::sqlText(std::string_view utf8) const {
    return fb::toClient(utf8, charsetId);
}

Firebird::ITransaction* Transaction::Impl::requireActive() const {
    if (!transaction) throw std::logic_error("db::Transaction is no longer active");
    return transaction;
}

// ---- Connection ----------------------------------------------------------------------

Connection::Connection(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) { impl_->owner = this; }

Connection::Connection(Connection&& other) noexcept : impl_(std::move(other.impl_)) {
    if (impl_) impl_->owner = this;
}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        try {
            close();
        } catch (...) {
        }
        impl_ = std::move(other.impl_);
        if (impl_) impl_->owner = this;
    }
    return *this;
}

Connection::~Connection() {
    try {
        close();
    } catch (...) {
    }
}

Connection Connection::open(const ConnectParams& params) {
    return Connection(attach(params, std::nullopt));
}

Connection Connection::create(const ConnectParams& params, int pageSize) {
    return Connection(attach(params, pageSize));
}

bool Connection::isOpen() const { return impl_ && impl_->attachment; }

bool Connection::isAlive() {
    if (!isOpen()) return false;
    fb::Status status;
    impl_->attachment->ping(status.get());
    return !status.failed();
}

void Connection::cancelOperation() {
    if (!isOpen()) return;
    fb::Status status;
    impl_->attachment->cancelOperation(status.get(), fb_cancel_raise);
    // Nothing running to stop is not a failure here.
}

void Connection::close() {
    if (!isOpen()) return;
    fb::Status status;
    impl_->attachment->detach(status.get());
    if (status.failed()) {
        // The attachment is unusable either way; drop our reference and report.
        impl_->attachment->release();
        impl_->attachment = nullptr;
        status.check();
    }
    impl_->attachment = nullptr;  // a successful detach freed it
}

const ConnectParams& Connection::params() const { return impl_->params; }

Transaction Connection::begin(Isolation isolation) {
    auto* attachment = impl_->requireAttachment();
    const bool snapshot = isolation == Isolation::Snapshot;
    fb::Status status;
    Firebird::ITransaction* tx = attachment->startTransaction(
        status.get(), snapshot ? sizeof kSnapshotTpb : sizeof kReadCommittedTpb,
        snapshot ? kSnapshotTpb : kReadCommittedTpb);
    status.check();
    auto impl = std::make_unique<Transaction::Impl>();
    impl->connection = impl_.get();
    impl->transaction = tx;
    return Transaction(std::move(impl));
}

std::string Connection::engineVersion() {
    Transaction tx = begin();
    Statement st(tx, "select rdb$get_context('SYSTEM', 'ENGINE_VERSION') from rdb$database");
    st.execute();
    std::string version = st.next() ? st[0].toString() : std::string();
    st.closeCursor();
    tx.commit();
    return version;
}

// ---- Transaction ---------------------------------------------------------------------

Transaction::Transaction(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Transaction::Transaction(Transaction&&) noexcept = default;

Transaction& Transaction::operator=(Transaction&& other) noexcept {
    if (this != &other) {
        try {
            if (isActive()) rollback();
        } catch (...) {
        }
        impl_ = std::move(other.impl_);
    }
    return *this;
}

Transaction::~Transaction() {
    try {
        if (isActive()) rollback();
    } catch (...) {
    }
}

bool Transaction::isActive() const { return impl_ && impl_->transaction; }

void Transaction::commit() {
    fb::Status status;
    impl_->requireActive()->commit(status.get());
    status.check();                // still active after a failed commit: the caller may roll back
    impl_->transaction = nullptr;  // a successful commit freed it
}

void Transaction::rollback() {
    fb::Status status;
    auto* tx = impl_->requireActive();
    tx->rollback(status.get());
    if (status.failed()) {
        tx->release();
        impl_->transaction = nullptr;
        status.check();
    }
    impl_->transaction = nullptr;
}

Connection& Transaction::connection() const { return *impl_->connection->owner; }

}  // namespace edumetra::db
