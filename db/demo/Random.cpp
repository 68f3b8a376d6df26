#include "db/demo/Random.h"

namespace edumetra::demo {

double Random::unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

int Random::between(int low, int high) {
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<int>(engine_() % span);
}

bool Random::chance(double probability) { return unit() < probability; }

double Random::around(double centre, double spread) {
    return centre * (1.0 - spread + 2.0 * spread * unit());
}

}  // namespace edumetra::demo
