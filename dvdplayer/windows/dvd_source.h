// Where a DVD command was given: the skin's hot spots, a button strip (main or settings strip), or the
// full-screen bar. A few commands have steps that only the skin runs (its curtain, marks and length label,
// its return picture); the rest behave the same from every place.
#pragma once

namespace velto {

enum class DvdSource { Skin, Strip, Bar };

} // namespace velto
