#include "platform/report/PdfOutline.h"

#include <QRegularExpression>

namespace edumetra::report {

namespace {

// The dictionary of object `number` (between its first "<<" and the ">>" before "endobj").
QByteArray dictionaryOf(const QByteArray& pdf, int number) {
    const QByteArray start = QByteArray::number(number) + " 0 obj";
    qsizetype at = -1;
    for (qsizetype from = 0; (from = pdf.indexOf(start, from)) >= 0; from += start.size())
        if (from == 0 || pdf[from - 1] == '\n' || pdf[from - 1] == '\r')
            at = from;  // the last (newest) one
    if (at < 0) return {};
    const qsizetype end = pdf.indexOf("endobj", at);
    const qsizetype open = pdf.indexOf("<<", at);
    const qsizetype close = pdf.lastIndexOf(">>", end);
    if (end < 0 || open < 0 || close < open || open > end) return {};
    return pdf.mid(open + 2, close - open - 2);
}

int referenceAfter(const QByteArray& text, const char* key) {
    const QRegularExpression re(
        QStringLiteral("%1\\s+(\\d+)\\s+0\\s+R").arg(QRegularExpression::escape(key)));
    const auto match = re.match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The page objects in order, from the page tree's kids (a flat tree, as the writer makes it).
std::vector<int> pagesOf(const QByteArray& pagesDictionary) {
    std::vector<int> pages;
    const qsizetype kids = pagesDictionary.indexOf("/Kids");
    const qsizetype open = pagesDictionary.indexOf('[', kids);
    const qsizetype close = pagesDictionary.indexOf(']', open);
    if (kids < 0 || open < 0 || close < 0) return pages;
    const QRegularExpression re(QStringLiteral("(\\d+)\\s+0\\s+R"));
    auto it = re.globalMatch(QString::fromLatin1(pagesDictionary.mid(open + 1, close - open - 1)));
    while (it.hasNext()) pages.push_back(it.next().captured(1).toInt());
    return pages;
}

// A PDF text string: UTF-16BE with its byte order mark, in hexadecimal.
QByteArray textString(const QString& text) {
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

QByteArray reference(int number) { return QByteArray::number(number) + " 0 R"; }

}  // namespace

QByteArray withOutline(const QByteArray& pdf, const std::vector<std::pair<int, QString>>& outline) {
    if (outline.empty()) return pdf;
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startxrefAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startxrefAt < trailerAt) return pdf;
    const QByteArray trailer = pdf.mid(trailerAt, startxrefAt - trailerAt);
    const QRegularExpression sizeRe(QStringLiteral("/Size\\s+(\\d+)"));
    const auto sizeMatch = sizeRe.match(QString::fromLatin1(trailer));
    const int root = referenceAfter(trailer, "/Root");
    const int info = referenceAfter(trailer, "/Info");
    bool ok = false;
    const qlonglong previous =
        pdf.mid(startxrefAt + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!sizeMatch.hasMatch() || root < 0 || !ok) return pdf;
    const QByteArray catalog = dictionaryOf(pdf, root);
    const std::vector<int> pages = pagesOf(dictionaryOf(pdf, referenceAfter(catalog, "/Pages")));
    for (const auto& [page, title] : outline)
        if (page < 0 || page >= static_cast<int>(pages.size())) return pdf;
    if (catalog.contains("/Outlines")) return pdf;

    const int size = sizeMatch.captured(1).toInt();
    const int first = size + 1;  // the outline's root is `size`, its items follow
    const int count = static_cast<int>(outline.size());
    QByteArray out = pdf;
    if (!out.endsWith('\n')) out.append('\n');
    std::vector<std::pair<int, qsizetype>> offsets;
    auto object = [&](int number, const QByteArray& body) {
        offsets.emplace_back(number, out.size());
        out += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    };
    object(root, "<<" + catalog + "/Outlines " + reference(size) + "\n/PageMode /UseOutlines\n>>");
    object(size, "<<\n/Type /Outlines\n/First " + reference(first) + "\n/Last " +
                     reference(first + count - 1) + "\n/Count " + QByteArray::number(count) +
                     "\n>>");
    for (int i = 0; i < count; ++i) {
        QByteArray item =
            "<<\n/Title " + textString(outline[static_cast<std::size_t>(i)].second) + "\n/Parent " +
            reference(size) + "\n/Dest [" +
            reference(pages[static_cast<std::size_t>(outline[static_cast<std::size_t>(i)].first)]) +
            " /XYZ null null null]\n";
        if (i > 0) item += "/Prev " + reference(first + i - 1) + "\n";
        if (i + 1 < count) item += "/Next " + reference(first + i + 1) + "\n";
        object(first + i, item + ">>");
    }
    const qsizetype xref = out.size();
    out += "xref\n";
    auto entry = [](qsizetype offset) {
        return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    };
    out += QByteArray::number(root) + " 1\n" + entry(offsets.front().second);
    out += QByteArray::number(size) + ' ' + QByteArray::number(count + 1) + '\n';
    for (std::size_t i = 1; i < offsets.size(); ++i) out += entry(offsets[i].second);
    out += "trailer\n<<\n/Size " + QByteArray::number(first + count) + "\n/Root " +
           reference(root) + '\n';
    if (info >= 0) out += "/Info " + reference(info) + '\n';
    out += "/Prev " + QByteArray::number(previous) + "\n>>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

}  // namespace edumetra::report
