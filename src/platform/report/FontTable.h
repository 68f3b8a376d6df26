#pragma once
// Fonts as a layout names them, and the one table that maps the printer fonts of
// the layouts to fonts installed with the program (fonts-liberation2, fonts-dejavu-core).

#include <QFont>
#include <QString>
#include <QStringList>

namespace edumetra::report {

struct FontSpec {
    QString family = QStringLiteral("Roman 20cpi");  // the name the layout asks for
    double pointSize = 8;
    bool bold = false;
    bool italic = false;

    bool operator==(const FontSpec&) const = default;
};

// The installed family that prints a font the layout names. Installed families pass through;
// unknown names fall back to "DejaVu Sans".
QString mappedFamily(const QString& requested);

// Every family mappedFamily can answer (the table's and the fallback), each once.
QStringList mappedFamilies();

// A QFont of the mapped family, sized in points, unhinted so that its metrics scale
// linearly with the resolution of the device it is measured or drawn on.
QFont qtFont(const FontSpec& spec);

}  // namespace edumetra::report
