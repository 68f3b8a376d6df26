#pragma once
// What the program says about itself in a collection request. Only the name and the
// version are sent (parameter "an", "<name> <version>"); the other items are kept for the
// suite's other programs and sent by no request.

#include <string>

namespace edumetra::telemetry {

struct IGoogleAppInfo {
    std::string AppName;
    std::string AppVersion;
    std::string AppID;
    std::string AppInstalerID;
    std::string AppLicense;
    std::string AppEdition;

    // "%s %s" with the name and the version.
    std::string NomeVersao() const { return AppName + " " + AppVersion; }
};

}  // namespace edumetra::telemetry
