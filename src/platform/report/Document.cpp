/*
 * Looks up pages of a laid-out document by index. An index outside the pages is an ordinary case:
 * no item is found, or the document's own paper applies. Results point into the document, so they
 * last only while its pages stay unchanged.
 */
#include "platform/report/Document.h"

namespace edumetra::report {

const DrawItem* valueAt(const Document& document, int page, QPointF point) {
    if (page < 0 || page >= static_cast<int>(document.pages.size())) return nullptr;
    const std::vector<DrawItem>& items = document.pages[static_cast<std::size_t>(page)].items;
    // The last one drawn is the one on top.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->kind == ItemKind::Text && !it->origin.empty() && it->box.contains(point))
            return &*it;
    return nullptr;
}

const PageSetup& pageSetupOf(const Document& document, int index) {
    if (index < 0 || index >= static_cast<int>(document.pages.size())) return document.page;
    const std::optional<PageSetup>& own = document.pages[static_cast<std::size_t>(index)].setup;
    return own ? *own : document.page;
}

}  // namespace edumetra::report
