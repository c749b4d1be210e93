#pragma once

#include "ZRPrinterData.h"

#include "../platform/Exception.h"

namespace zr {

// Runs step. A failure that names no place yet is given the place of line k of the section,
// and of the record counted from 1 when there is one (0: none), and passes on; the innermost
// step that knows a place sets it.
template <class Step>
decltype(auto) AtSectionLine(const TZRPrinterData& job, const TStringList& section, int k,
                             int record, Step&& step) {
    try {
        return step();
    } catch (Exception& failure) {
        if (failure.Where().isEmpty())
            failure.SetWhere(job.Sources.Where(section, k, record));
        throw;
    }
}

} // namespace zr
