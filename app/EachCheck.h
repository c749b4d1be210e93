#pragma once

#include "../engine/TemplateCheck.h"

namespace zr {

struct CommandLine;
class TADOConnection;

// check --each / --each-file: the template checked with as many parameters as the rows give
// columns, so that a :PARAn beyond them is a finding. The --each statement is prepared, never
// run (without a connection it is not checked); a statement without ORDER BY gets a warning, as
// its shards may not partition its rows.
TCheckResult CheckEach(const CommandLine& line, TADOConnection* connection);

} // namespace zr
