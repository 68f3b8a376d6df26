#pragma once
// Measures of the report engine: every position and size is in millimetres,
// from the top-left corner of the band (or region, or page) that holds it.

namespace edumetra::report {

struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

enum class Align { Left, Center, Right };

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;

inline double mmToDevice(double mm, double dpi) { return mm * dpi / kMmPerInch; }
inline double deviceToMm(double units, double dpi) { return units * kMmPerInch / dpi; }

}  // namespace edumetra::report
