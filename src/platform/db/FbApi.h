#pragma once
// Private helpers over the Firebird OO API: the master and util interfaces, a
// status holder that turns failures into db::Error, and an xpb builder wrapper.

#include <firebird/Interface.h>

#include <string>
#include <string_view>

#include "platform/db/Error.h"

namespace edumetra::db::fb {

Firebird::IMaster* master();
Firebird::IUtil* util();

// Builds the db::Error for a failed status vector (message in UTF-8, gds codes, sqlcode).
Error toError(Firebird::IStatus* status);

// One status object per operation. check() throws db::Error when the last call failed.
class Status {
public:
    Status();
    ~Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    Firebird::CheckStatusWrapper* get() { return &wrapper_; }
    bool failed() const { return wrapper_.hasData(); }
    void check();

private:
    Firebird::IStatus* status_;
    Firebird::CheckStatusWrapper wrapper_;
};

// Parameter-block builder (DPB, SPB, TPB) disposed on scope exit.
class Xpb {
public:
    explicit Xpb(unsigned kind);
    ~Xpb();
    Xpb(const Xpb&) = delete;
    Xpb& operator=(const Xpb&) = delete;

    void addString(unsigned char tag, std::string_view value);
    void addInt(unsigned char tag, int value);
    void addTag(unsigned char tag);
    unsigned length();
    const unsigned char* buffer();

private:
    Status status_;
    Firebird::IXpbBuilder* builder_;
};

// True for the character sets whose text we pass through unchanged (UTF8, UNICODE_FSS).
bool isUtf8Charset(unsigned charsetId);
// Text in the connection's character set for the given charset id, and back.
std::string toClient(std::string_view utf8, unsigned charsetId);
std::string fromClient(std::string_view bytes, unsigned charsetId);

}  // namespace edumetra::db::fb
