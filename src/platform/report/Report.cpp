#include "platform/report/Report.h"

namespace edumetra::report {

Report::Report() = default;
Report::~Report() = default;

Group& Report::addGroup(std::string field) {
    groups_.push_back(std::make_unique<Group>(std::move(field)));
    return *groups_.back();
}

}  // namespace edumetra::report
