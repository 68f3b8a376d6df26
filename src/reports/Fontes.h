#pragma once
// The printer fonts the statement layouts name.

#include "platform/report/FontTable.h"

namespace edumetra::reports {

inline report::FontSpec roman(double tamanho, bool negrito = false, bool italico = false) {
    return {QStringLiteral("Roman 20cpi"), tamanho, negrito, italico};
}
inline report::FontSpec draft(double tamanho, bool negrito = false) {
    return {QStringLiteral("Draft 10cpi"), tamanho, negrito, false};
}
inline report::FontSpec courier(double tamanho) {
    return {QStringLiteral("Courier New"), tamanho, false, false};
}

}  // namespace edumetra::reports
