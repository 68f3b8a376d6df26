#include "telemetry/GA.Core.ClienteId.h"

#include <ctime>

namespace edumetra::telemetry {

std::int64_t SegundosLocais() {
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &agora);
    return static_cast<std::int64_t>(_mkgmtime(&local));
#else
    localtime_r(&agora, &local);
    return static_cast<std::int64_t>(timegm(&local));
#endif
}

std::string GeraClienteId(std::int64_t segundos, std::mt19937_64& aleatorio) {
    std::uniform_int_distribution<int> primeiro(1, 7), outros(0, 8);
    std::string id(1, static_cast<char>('0' + primeiro(aleatorio)));
    for (int i = 0; i < 9; ++i) id += static_cast<char>('0' + outros(aleatorio));
    return id + "." + std::to_string(segundos);
}

std::string GeraClienteId(std::int64_t segundos) {
    std::mt19937_64 aleatorio{std::random_device{}()};
    return GeraClienteId(segundos, aleatorio);
}

}  // namespace edumetra::telemetry
