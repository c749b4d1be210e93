/*
 * Fills a TPageRules from the General keys, by report kind, and tells whether a rule in it is set.
 */
#include "PageRules.h"

#include "TemplateLoader.h"

#include "../platform/TStringList.h"

#include <algorithm>

namespace zr {

bool TPageRules::Any() const {
    const auto on = [](int value) { return value != 0; };
    // A negative KEEP1 counts as on here, though it moves no record, because TooLittleRoom needs a
    // keep above 0.
    return PageReset1 || TotalKeep > 0 || std::any_of(NewPage.begin(), NewPage.end(), on) ||
           std::any_of(Keep.begin(), Keep.end(), on) ||
           std::any_of(TotalKeepOfLevel.begin(), TotalKeepOfLevel.end(), on);
}

TPageRules ReadPageRules(const TStringList& general, bool grouped) {
    TPageRules rules;
    // A plain report returns with the level slots still at 0, so a NEWPAGE1 in its template is not
    // read.
    if (!grouped) {
        rules.TotalKeep = IntegerKey(general, QStringLiteral("TOTALKEEP"), 0);
        return rules;
    }
    for (int level = 1; level <= 3; ++level) {
        const QString n = QString::number(level);
        rules.NewPage[level] = IntegerKey(general, QStringLiteral("NEWPAGE") + n, 0) != 0;
        rules.Keep[level] = IntegerKey(general, QStringLiteral("KEEP") + n, 0);
        rules.TotalKeepOfLevel[level] = IntegerKey(general, QStringLiteral("TOTALKEEP") + n, 0);
    }
    rules.PageReset1 = IntegerKey(general, QStringLiteral("PAGERESET1"), 0) != 0;
    return rules;
}

} // namespace zr
