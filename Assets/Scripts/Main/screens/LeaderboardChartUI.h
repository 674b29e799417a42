#pragma once

#include "Other/Tools/MB.h"

/// Marks a board's chart in the scene; it has no behaviour.
class LeaderboardChartUI : public MB {};
