#pragma once
// Conversion of a value to the type of a field, and the order of values used by
// index sorting and locate.

#include "platform/rowset/Cell.h"

namespace edumetra::rowset {

// The value as the field stores it: numbers widened or rounded, text parsed, anything
// written as text into a text field. Blank text into a non-text field gives null.
// Throws std::invalid_argument (naming the field) when the value does not convert.
// Text is not cut here; see cutToFieldSize.
Cell toFieldType(const Cell& value, const FieldDef& field);

// Cuts text to the field's size in characters (size 0: no limit).
void cutToFieldSize(Cell& value, const FieldDef& field);

// Three-way order of two values of one field: null first, numbers numerically,
// text bytewise, dates by calendar, Booleans false first, blobs bytewise.
int compareCells(const Cell& a, const Cell& b);

}  // namespace edumetra::rowset
