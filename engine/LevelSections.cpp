/*
 * Maps a grouping level to its sections in the loaded template and tells where the nesting ends.
 */
#include "LevelSections.h"

#include "TemplateLoader.h"

#include "../platform/Exception.h"

#include <QCoreApplication>

namespace zr {

// The result refers into loaded, which must outlive it.
TLevelSections SectionsOfLevel(const TLoadedTemplate& loaded, int level) {
    switch (level) {
    case 1:
        return {loaded.Row1Section, loaded.RowTotal1Section};
    case 2:
        return {loaded.Row2Section, loaded.RowTotal2Section};
    case 3:
        return {loaded.Row3Section, loaded.RowTotal3Section};
    case 4:
        return {loaded.Row4Section, loaded.RowTotal4Section};
    }
    throw Exception(
        QCoreApplication::translate("ZRPrinterData", "There is no grouping level %1").arg(level));
}

bool IsDeepest(const TLoadedTemplate& loaded, int level) {
    // Level 4 is tested first, since asking for level 5 would raise. An empty row2 makes level 1
    // the deepest, whatever row3 holds.
    return level == 4 || SectionsOfLevel(loaded, level + 1).Rows.Count() == 0;
}

} // namespace zr
