#include <algorithm>
#include <map>

#include "platform/report/Components.h"

namespace edumetra::report {

Container::~Container() = default;

Label& Container::addLabel(Box box, const QString& text, FontSpec font, Align align) {
    return add<Label>(box, text, std::move(font), align);
}

DataField& Container::addField(Box box, std::string field, FontSpec font, Align align,
                               QString format) {
    return add<DataField>(box, std::move(field), std::move(font), align, std::move(format));
}

SumField& Container::addSum(Box box, std::string field, const Group* group, FontSpec font,
                            QString format, Align align) {
    return add<SumField>(box, std::move(field), group, std::move(font), std::move(format), align);
}

PageNumber& Container::addPageNumber(Box box, FontSpec font, Align align) {
    return add<PageNumber>(box, std::move(font), align);
}

Rule& Container::addRule(double left, double top, double length, double penWidth) {
    return add<Rule>(Box{left, top, length, 0}, penWidth);
}

Shape& Container::addShape(Box box, QColor color) { return add<Shape>(box, color); }

DataImage& Container::addImage(Box box, std::string field, rowset::RowSet* pipeline) {
    return add<DataImage>(box, std::move(field), pipeline);
}

Region& Container::addRegion(Box box) { return add<Region>(box); }

SubReport& Container::addSubReport(Box box) { return add<SubReport>(box); }

double Container::layoutComponents(LayoutContext& ctx, double left, double top, Atoms& out) const {
    // How much each laid-out component grew beyond its designed bottom.
    std::map<const Component*, double> growth;
    double lowest = 0;
    for (const auto& component : components_) {
        const Box& box = component->box();
        double shift = 0;
        if (const Component* ref = component->shiftRelativeTo()) {
            auto it = growth.find(ref);
            if (it != growth.end()) shift = it->second;
        }
        double height = 0;
        if (component->visible())
            height = component->layout(ctx, left + box.left, top + box.top + shift, out);
        growth[component.get()] = shift + height - box.height;
        if (component->visible()) lowest = std::max(lowest, box.top + shift + height);
    }
    return lowest;
}

}  // namespace edumetra::report
