#pragma once
// Writes a computed statement as JSON: its period and unit, every row set's visible rows as
// objects of field name and value, and its labels.

#include <ostream>
#include <string>

#include "statements/ResultadoQuadro.h"

namespace edumetra::exports {

void escreveJson(std::ostream& out, const statements::ResultadoQuadro& r);

// One value as the JSON above writes it (for other tables written the same way): texts
// escaped, dates "dd/mm/yyyy", blobs in base64, null for a null.
std::string valorJson(const rowset::Cell& c, rowset::FieldType tipo);

// A number with every digit, in fixed notation ("1234.5", "0.125"); null when not finite.
std::string numeroJson(double v);

}  // namespace edumetra::exports
