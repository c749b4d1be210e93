#pragma once

namespace zr {

enum class TPrinterOrientation { poPortrait, poLandscape };

} // namespace zr
