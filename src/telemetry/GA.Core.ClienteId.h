#pragma once
// The client id of one run: ten random digits (the first 1 to 7, the others 0 to 8), ".",
// and the run's start time in seconds.

#include <cstdint>
#include <random>
#include <string>

namespace edumetra::telemetry {

// Seconds since 1970-01-01 of the local wall clock read as if it were UTC (no time-zone
// conversion: the same number the suite's other programs send).
std::int64_t SegundosLocais();

std::string GeraClienteId(std::int64_t segundos, std::mt19937_64& aleatorio);
std::string GeraClienteId(std::int64_t segundos);

}  // namespace edumetra::telemetry
