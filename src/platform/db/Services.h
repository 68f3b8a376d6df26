#pragma once
#include <string>

namespace edumetra::db {

// The server's version text (isc_info_svc_server_version) through the services
// manager of host ("" or "localhost" for the local server; "host/port" accepted).
std::string serverVersion(const std::string& host, const std::string& user,
                          const std::string& password);

// The Firebird client library's version, "major.minor" (e.g. "3.0").
std::string clientVersion();

}  // namespace edumetra::db
