#pragma once
// Paper and margins of a report, in millimetres.

#include "platform/report/Geometry.h"

namespace edumetra::report {

struct PageSetup {
    double paperWidth = 297.0;
    double paperHeight = 210.0;
    double marginLeft = 6.35;
    double marginTop = 6.35;
    double marginRight = 6.35;
    double marginBottom = 6.35;

    static PageSetup a4Landscape(double margin = 6.35) {
        return {297.0, 210.0, margin, margin, margin, margin};
    }
    static PageSetup a4Portrait(double margin = 6.35) {
        return {210.0, 297.0, margin, margin, margin, margin};
    }

    bool landscape() const { return paperWidth > paperHeight; }
    double printableWidth() const { return paperWidth - marginLeft - marginRight; }
    double printableBottom() const { return paperHeight - marginBottom; }
};

}  // namespace edumetra::report
