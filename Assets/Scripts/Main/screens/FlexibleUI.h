#pragma once

#include <memory>

#include "Main/screens/FlexibleUIData.h"
#include "Other/Tools/MB.h"

/// A UI object that takes its look from a shared skin: once when it is created, and in a development build again
/// every frame, so that a change to the skin shows at once.
class FlexibleUI : public MB {
public:
    /// May be empty: nothing is applied.
    std::shared_ptr<FlexibleUIData> skinData;

    /// Applies the skin; nothing here.
    virtual void OnSkinUI() {}
    void OnCreate() override;
    void OnFrame() override;

protected:
    FlexibleUI() = default;
    FlexibleUI(const FlexibleUI&) = default;
};
