#pragma once

#include "Other/Tools/MB.h"

/// Marks the object that wears the skins; it does nothing itself.
class SkinController : public MB {};
