#include "platform/report/FontTable.h"

#include <array>
#include <utility>

namespace edumetra::report {

namespace {

// Requested name -> installed family. Metric-compatible pairs where one exists
// (Courier New, Arial, Times New Roman); the dot-matrix printer fonts get the closest
// installed look: "Draft 10cpi" is a fixed-pitch draft face, "Roman 20cpi" a serif.
constexpr std::array<std::pair<const char*, const char*>, 9> kFontTable{{
    {"Draft 10cpi", "Liberation Mono"},
    {"Roman 20cpi", "Liberation Serif"},
    {"Roman 10cpi", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Tahoma", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"MS Sans Serif", "DejaVu Sans"},
}};

bool isInstalledFamily(const QString& name) {
    return name.startsWith(QLatin1String("Liberation ")) ||
           name.startsWith(QLatin1String("DejaVu "));
}

}  // namespace

QString mappedFamily(const QString& requested) {
    for (const auto& [name, family] : kFontTable) {
        if (requested.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(family);
    }
    if (isInstalledFamily(requested)) return requested;
    return QStringLiteral("DejaVu Sans");
}

QStringList mappedFamilies() {
    QStringList families;
    for (const auto& entry : kFontTable) families.append(QString::fromLatin1(entry.second));
    families.append(QStringLiteral("DejaVu Sans"));
    families.removeDuplicates();
    return families;
}

QFont qtFont(const FontSpec& spec) {
    QFont font(mappedFamily(spec.family));
    font.setPointSizeF(spec.pointSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

}  // namespace edumetra::report
