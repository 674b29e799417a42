#include "Other/Extentions/SavedValue.h"

#include "Other/Tools/Enums.h"

namespace game {

std::string_view SavedValue::KindName(Kind kind) { return NameOf(kind); }

}  // namespace game
