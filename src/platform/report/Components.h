#pragma once
// The printable components: labels, data fields, sums, page numbers, rules, shapes,
// images, regions and sub-reports.

#include <memory>
#include <string>

#include <QColor>
#include <QString>

#include "platform/report/Component.h"
#include "platform/report/TextFit.h"

namespace edumetra::report {

class Report;

// Text in a box: font, alignment inside the box, optional word wrap. A wrapped text
// that needs more lines than the box holds makes the component (and a band of dynamic
// height) grow. An unwrapped text wider than the box overflows it unless the component
// clips it or shrinks it to fit (`setFit`).
class TextComponent : public Component {
public:
    TextComponent(Box box, FontSpec font, Align align)
        : Component(box), font_(std::move(font)), align_(align) {}

    const FontSpec& font() const { return font_; }
    FontSpec& font() { return font_; }
    void setFont(FontSpec font) { font_ = std::move(font); }
    void setBold(bool bold) { font_.bold = bold; }
    Align align() const { return align_; }
    void setAlign(Align align) { align_ = align; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap) { wordWrap_ = wrap; }
    TextFit fit() const { return fit_; }
    double minPointSize() const { return minPointSize_; }
    // Shrink prints the text no smaller than `minPointSize` and cuts what still does not fit.
    void setFit(TextFit fit, double minPointSize = 0) {
        fit_ = fit;
        minPointSize_ = minPointSize;
    }

protected:
    double layoutText(LayoutContext& ctx, const QString& text, double left, double top,
                      Atoms& out) const;

private:
    FontSpec font_;
    Align align_;
    bool wordWrap_ = false;
    TextFit fit_ = TextFit::Overflow;
    double minPointSize_ = 0;
};

class Label : public TextComponent {
public:
    Label(Box box, QString text, FontSpec font, Align align = Align::Left)
        : TextComponent(box, std::move(font), align), text_(std::move(text)) {}

    const QString& text() const { return text_; }
    void setText(const QString& text) { text_ = text; }
    void setText(const std::string& text) { text_ = QString::fromStdString(text); }
    void setText(const char* text) { text_ = QString::fromUtf8(text); }

    double layout(LayoutContext& ctx, double left, double top, Atoms& out) const override;

private:
    QString text_;
};

// Text that is blank when it equals what the same component printed just before.
class ValueText : public TextComponent {
public:
    using TextComponent::TextComponent;
    void setSuppressRepeated(bool on) { suppressRepeated_ = on; }

protected:
    double layoutValue(LayoutContext& ctx, const QString& text, double left, double top,
                       Atoms& out) const;

private:
    bool suppressRepeated_ = false;
};

// A field of the current row of a pipeline (nullptr: the report's own), through a display format.
class DataField : public ValueText {
public:
    DataField(Box box, std::string field, FontSpec font, Align align = Align::Left,
              QString format = {})
        : ValueText(box, std::move(font), align),
          field_(std::move(field)),
          format_(std::move(format)) {}

    const std::string& field() const { return field_; }
    const QString& format() const { return format_; }
    rowset::RowSet* pipeline() const { return pipeline_; }
    void setPipeline(rowset::RowSet* pipeline) { pipeline_ = pipeline; }

    double layout(LayoutContext& ctx, double left, double top, Atoms& out) const override;

private:
    std::string field_;
    QString format_;
    rowset::RowSet* pipeline_ = nullptr;
};

// Sum of a field over the group instance being printed (or the whole report),
// computed ahead, so a group header can show it.
class SumField : public ValueText {
public:
    SumField(Box box, std::string field, const Group* group, FontSpec font, QString format,
             Align align = Align::Right)
        : ValueText(box, std::move(font), align),
          field_(std::move(field)),
          group_(group),
          format_(std::move(format)) {}

    const std::string& field() const { return field_; }
    const Group* group() const { return group_; }

    double layout(LayoutContext& ctx, double left, double top, Atoms& out) const override;

private:
    std::string field_;
    const Group* group_;
    QString format_;
};

// "Página n de m": %1 is the page, %2 the page count.
class PageNumber : public TextComponent {
public:
    PageNumber(Box box, FontSpec font, Align align = Align::Right)
        : TextComponent(box, std::move(font), align) {}

    const QString& pattern() const { return pattern_; }

    double layout(LayoutContext& ctx, double left, double top, Atoms& out) const override;

private:
    QString pattern_ = QStringLiteral("Página %1 de %2");
};

// A straight line from the box's top-left corner: horizontal across its width, or
// vertical down its height.
class Rule : public Component {
public:
    Rule(Box box, double penWidth, bool vertical = false)
        : Component(box), penWidth_(penWidth), vertical_(vertical) {}

    double penWidth() const { return penWidth_; }

    double layout(LayoutContext& ctx, double left, double top, Atoms& out) const override;

private:
    double penWidth_;
    bool vertical_;
};

// A filled rectangle without outline (e.g. the shading behind alternate detail lines).
class Shape : public Component {
public:
    Shape(Box box, QColor color) : Component(box), color_(color) {}
    QColor color() const { return color_; }
    void setColor(QColor color) { color_ = color; }

    double layout(LayoutContext& ctx, double left, double top, Atoms& out) const override;

private:
    QColor color_;
};

// An image read from a blob field (PNG, JPEG or BMP), scaled to fit its box with its
// aspect ratio kept and centred in it. An empty or unreadable blob prints nothing.
class DataImage : public Component {
public:
    DataImage(Box box, std::string field, rowset::RowSet* pipeline)
        : Component(box), field_(std::move(field)), pipeline_(pipeline) {}

    double layout(LayoutContext& ctx, double left, double top, Atoms& out) const override;

private:
    std::string field_;
    rowset::RowSet* pipeline_;
};

// A container whose visibility hides everything it holds; children are placed from
// the region's top-left corner. It prints as one piece, never split across pages.
class Region : public Component, public Container {
public:
    explicit Region(Box box) : Component(box) {}
    double layout(LayoutContext& ctx, double left, double top, Atoms& out) const override;
};

// A child report with its own pipeline, title, groups, detail and summary, printed at
// this place; its height is the height of what it prints, and it flows across pages
// between its bands. Its page header and footer are not used.
class SubReport : public Component {
public:
    explicit SubReport(Box box);
    ~SubReport() override;

    Report& report() { return *report_; }
    const Report& report() const { return *report_; }

    double layout(LayoutContext& ctx, double left, double top, Atoms& out) const override;

private:
    std::unique_ptr<Report> report_;
};

}  // namespace edumetra::report
