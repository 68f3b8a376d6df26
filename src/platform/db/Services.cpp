#include "platform/db/Services.h"

#include <ibase.h>

#include "platform/db/FbApi.h"

namespace edumetra::db {

namespace {

// Detaches the service (which frees it) or releases it when the detach fails.
void detachService(Firebird::IService* service) {
    fb::Status status;
    service->detach(status.get());
    if (status.failed()) service->release();
}

std::string serviceName(const std::string& host) {
    return host.empty() ? "service_mgr" : host + ":service_mgr";
}

// The text of isc_info_svc_server_version in a query answer.
std::string parseVersion(const unsigned char* p, const unsigned char* end) {
    while (p < end && *p != isc_info_end) {
        const unsigned char item = *p++;
        if (p + 2 > end) break;
        const unsigned length = static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8);
        p += 2;
        if (p + length > end) break;
        if (item == isc_info_svc_server_version)
            return std::string(reinterpret_cast<const char*>(p), length);
        p += length;
    }
    return {};
}

}  // namespace

std::string serverVersion(const std::string& host, const std::string& user,
                          const std::string& password) {
    fb::Xpb spb(Firebird::IXpbBuilder::SPB_ATTACH);
    if (!user.empty()) spb.addString(isc_spb_user_name, user);
    if (!password.empty()) spb.addString(isc_spb_password, password);
    Firebird::IProvider* provider = fb::master()->getDispatcher();
    fb::Status status;
    Firebird::IService* service = provider->attachServiceManager(
        status.get(), serviceName(host).c_str(), spb.length(), spb.buffer());
    provider->release();
    status.check();
    const unsigned char items[] = {isc_info_svc_server_version};
    unsigned char answer[1024] = {};
    service->query(status.get(), 0, nullptr, sizeof items, items, sizeof answer, answer);
    if (status.failed()) {
        const Error error = fb::toError(status.get());
        detachService(service);
        throw error;
    }
    detachService(service);
    return parseVersion(answer, answer + sizeof answer);
}

std::string clientVersion() {
    const unsigned version = fb::util()->getClientVersion();
    return std::to_string(version >> 8) + "." + std::to_string(version & 0xFF);
}

}  // namespace edumetra::db
