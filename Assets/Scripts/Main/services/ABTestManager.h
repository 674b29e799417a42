#pragma once

#include <array>
#include <string_view>

#include "Other/Tools/MB.h"

/// The remote A/B values that pick the game's variants: read once, when the publisher's SDK is ready, and never
/// written again. Every value is 0 until then. One record lives for the whole process; it is kept in memory only.
class ABTestManager : public MB {
public:
    /// A remote value: its key, which is also the name of its field, and the default when the SDK has none.
    struct Key {
        std::string_view name;
        int defaultValue;
        int ABTestManager::*value;
    };
    /// In the order in which they are read and logged.
    static const std::array<Key, 15> Keys;

    /// The live record; empty before the first is created.
    static inline Ref<ABTestManager> Instance;

    int InterstitialsTimer = 0;
    int InterstitialsLevels = 0;
    int NewContent = 0;
    int NewContent2 = 0;
    int GameChanges = 0;
    int NewAdditions = 0;
    int NewAdditionsV2 = 0;
    int NewAdditionsV3 = 0;
    int NewAdditionsV4 = 0;
    int RV5Min = 0;
    int NoTouchInterstitials = 0;
    int RV7Min = 0;
    int MoreBuildings = 0;
    int RV7Min2 = 0;
    int NewMeta = 0;

    /// A second record destroys its own object; the first keeps its values.
    void OnCreate() override;

    /// Reads the fifteen values from the publisher's SDK, logs them and tags the analytics with the level design.
    void Init();
};
