#include "platform/db/FbApi.h"

#include <ibase.h>

#include <vector>

#include "platform/db/Win1252.h"

namespace edumetra::db::fb {

namespace {

constexpr unsigned kCharsetUnicodeFss = 3;
constexpr unsigned kCharsetUtf8 = 4;

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        if (c >= 0x80) {
            if ((c >> 5) == 0x6)
                extra = 1;
            else if ((c >> 4) == 0xE)
                extra = 2;
            else if ((c >> 3) == 0x1E)
                extra = 3;
            else
                return false;
        }
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

std::vector<std::intptr_t> gdsCodesOf(const std::intptr_t* vector) {
    std::vector<std::intptr_t> codes;
    for (const std::intptr_t* p = vector; p && *p != isc_arg_end;) {
        const std::intptr_t type = *p++;
        if (type == isc_arg_gds) codes.push_back(*p);
        p += (type == isc_arg_cstring) ? 2 : 1;
    }
    return codes;
}

}  // namespace

Firebird::IMaster* master() {
    static Firebird::IMaster* instance = Firebird::fb_get_master_interface();
    return instance;
}

Firebird::IUtil* util() {
    static Firebird::IUtil* instance = master()->getUtilInterface();
    return instance;
}

Error toError(Firebird::IStatus* status) {
    std::vector<char> text(8192, '\0');
    util()->formatStatus(text.data(), static_cast<unsigned>(text.size() - 1), status);
    std::string message(text.data());
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    if (!isValidUtf8(message)) message = win1252ToUtf8(message);
    const std::intptr_t* vector = status->getErrors();
    const int sqlCode = static_cast<int>(isc_sqlcode(vector));
    return Error(message, gdsCodesOf(vector), sqlCode);
}

Status::Status() : status_(master()->getStatus()), wrapper_(status_) {}

Status::~Status() { status_->dispose(); }

void Status::check() {
    if (failed()) {
        Error error = toError(status_);
        wrapper_.init();
        throw error;
    }
}

Xpb::Xpb(unsigned kind) : builder_(util()->getXpbBuilder(status_.get(), kind, nullptr, 0)) {
    status_.check();
}

Xpb::~Xpb() {
    if (builder_) builder_->dispose();
}

void Xpb::addString(unsigned char tag, std::string_view value) {
    builder_->insertBytes(status_.get(), tag, value.data(), static_cast<unsigned>(value.size()));
    status_.check();
}

void Xpb::addInt(unsigned char tag, int value) {
    builder_->insertInt(status_.get(), tag, value);
    status_.check();
}

void Xpb::addTag(unsigned char tag) {
    builder_->insertTag(status_.get(), tag);
    status_.check();
}

unsigned Xpb::length() {
    unsigned n = builder_->getBufferLength(status_.get());
    status_.check();
    return n;
}

const unsigned char* Xpb::buffer() {
    const unsigned char* p = builder_->getBuffer(status_.get());
    status_.check();
    return p;
}

bool isUtf8Charset(unsigned charsetId) {
    return charsetId == kCharsetUtf8 || charsetId == kCharsetUnicodeFss;
}

std::string toClient(std::string_view utf8, unsigned charsetId) {
    return isUtf8Charset(charsetId) ? std::string(utf8) : utf8ToWin1252(utf8);
}

std::string fromClient(std::string_view bytes, unsigned charsetId) {
    return isUtf8Charset(charsetId) ? std::string(bytes) : win1252ToUtf8(bytes);
}

}  // namespace edumetra::db::fb
