#pragma once

namespace zr {

// zreport page-setup: the page setup dialog on a preview printer that starts, as one set up
// from a window definition does, with the stored defaults. Returns the exit status.
int RunPageSetup();

} // namespace zr
