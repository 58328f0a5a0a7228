// The two weights of the design font, apart from any font object: the page layout tables name
// them without the toolkit.
#pragma once

namespace plenova {

enum class Weight { Regular, Bold };

}  // namespace plenova
