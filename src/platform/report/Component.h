#pragma once
// The base of everything a band holds, and the containers (bands and regions) that hold them.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <QString>

#include "platform/report/FontTable.h"
#include "platform/report/Geometry.h"
#include "platform/report/LayoutContext.h"

namespace edumetra::rowset {
class RowSet;
}

namespace edumetra::report {

class Component {
public:
    explicit Component(Box box) : box_(box) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const Box& box() const { return box_; }
    void setBox(Box box) { box_ = box; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // The component moves down (or up) by as much as `other` grew (or shrank) when printed;
    // `other` must come earlier in the same container.
    void setShiftRelativeTo(const Component* other) { shiftRelativeTo_ = other; }
    const Component* shiftRelativeTo() const { return shiftRelativeTo_; }

    // Lays the component out with its top-left corner at (left, top) of the band and
    // returns the height it prints with.
    virtual double layout(LayoutContext& ctx, double left, double top, Atoms& out) const = 0;

private:
    Box box_;
    bool visible_ = true;
    const Component* shiftRelativeTo_ = nullptr;
};

class Label;
class DataField;
class SumField;
class PageNumber;
class Rule;
class Shape;
class DataImage;
class Region;
class SubReport;
class Group;

class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    virtual ~Container();

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *item;
        components_.push_back(std::move(item));
        return ref;
    }

    Label& addLabel(Box box, const QString& text, FontSpec font, Align align = Align::Left);
    DataField& addField(Box box, std::string field, FontSpec font, Align align = Align::Left,
                        QString format = {});
    // Sum over `group` (nullptr: the whole report) of `field`, printed right-aligned by default.
    SumField& addSum(Box box, std::string field, const Group* group, FontSpec font, QString format,
                     Align align = Align::Right);
    PageNumber& addPageNumber(Box box, FontSpec font, Align align = Align::Right);
    // A horizontal rule `length` long at (left, top); pen width in points.
    Rule& addRule(double left, double top, double length, double penWidth = 0.75);
    Shape& addShape(Box box, QColor color);
    DataImage& addImage(Box box, std::string field, rowset::RowSet* pipeline = nullptr);
    Region& addRegion(Box box);
    SubReport& addSubReport(Box box);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Lays out every visible component, offset by (left, top); returns the lowest bottom
    // reached, relative to `top`.
    double layoutComponents(LayoutContext& ctx, double left, double top, Atoms& out) const;

private:
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace edumetra::report
