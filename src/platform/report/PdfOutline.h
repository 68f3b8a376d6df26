#pragma once
// The outline (bookmarks) of a PDF file, which the PDF writer does not make: appended to the
// file as an incremental update (a new catalog naming the outline, the outline's objects, and
// a cross-reference section for them), the bytes before it left as they were.

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace edumetra::report {

// `pdf` with one bookmark per entry (page from 0, title), opened with the outline shown.
// Answers `pdf` unchanged when there is nothing to add or its structure is not the writer's
// (no trailer, catalog or page tree found), or a page is out of range.
QByteArray withOutline(const QByteArray& pdf, const std::vector<std::pair<int, QString>>& outline);

}  // namespace edumetra::report
