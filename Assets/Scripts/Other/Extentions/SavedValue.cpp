/*
 * Supplies the kind's name that `As` puts into its `WrongKind` message.
 */
#include "Other/Extentions/SavedValue.h"

#include "Other/Tools/Enums.h"

std::string_view SavedValue::KindName(Kind kind) { return NameOf(kind); }
