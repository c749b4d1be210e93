#include "PageRules.h"

#include "TemplateLoader.h"

#include "../platform/SysUtils.h"
#include "../platform/TStringList.h"

#include <algorithm>

namespace zr {

namespace {

int NumberKey(const TStringList& general, const QString& key) {
    const int line = KeyLineIndex(general, key);
    if (line < 0)
        return 0;
    const QString& text = general[line];
    return StrToIntDef(text.mid(text.indexOf(u'=') + 1), 0);
}

} // namespace

bool TPageRules::Any() const {
    const auto on = [](int value) { return value != 0; };
    return PageReset1 || TotalKeep > 0 || std::any_of(NewPage.begin(), NewPage.end(), on) ||
           std::any_of(Keep.begin(), Keep.end(), on) ||
           std::any_of(TotalKeepOfLevel.begin(), TotalKeepOfLevel.end(), on);
}

TPageRules ReadPageRules(const TStringList& general, bool grouped) {
    TPageRules rules;
    if (!grouped) {
        rules.TotalKeep = NumberKey(general, QStringLiteral("TOTALKEEP"));
        return rules;
    }
    for (int level = 1; level <= 3; ++level) {
        const QString n = QString::number(level);
        rules.NewPage[level] = NumberKey(general, QStringLiteral("NEWPAGE") + n) != 0;
        rules.Keep[level] = NumberKey(general, QStringLiteral("KEEP") + n);
        rules.TotalKeepOfLevel[level] = NumberKey(general, QStringLiteral("TOTALKEEP") + n);
    }
    rules.PageReset1 = NumberKey(general, QStringLiteral("PAGERESET1")) != 0;
    return rules;
}

} // namespace zr
