#pragma once
// Display formats of numeric fields, with the Brazilian separators ('.' for thousands,
// ',' for decimals). A format has up to three sections separated by ';': positive,
// negative and zero. Inside a section, '0' is a digit always printed, '#' a digit printed
// when significant, ',' asks for thousands separators and '.' marks the decimal point;
// anything before the first or after the last of these is printed as it stands
// ("0.00 %" prints the value followed by " %", without scaling it).
// With one section a negative value gets a leading '-'; with two, the negative section
// prints the absolute value ("#,0.00;#,0.00" prints negatives unsigned).
// A value that rounds to zero prints as zero, never as "-0,00".

#include <string>

#include <QString>
#include <QStringList>

#include "platform/rowset/Cell.h"

namespace edumetra::report {

QString formatNumber(double value, const QString& format);

// What a data field prints for a cell: nothing for null; numbers through the format
// (or plainly, with a decimal comma, when the format is empty); text as it stands.
QString formatCell(const rowset::Cell& cell, const QString& format);

}  // namespace edumetra::report
