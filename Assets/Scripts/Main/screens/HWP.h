#pragma once

#include "Main/screens/HWPInfo.h"
#include "Other/Tools/MB.h"

/// Gives its object a name tag and an off-screen arrow, registered with the scene's `HWPManager` when it starts.
class HWP : public MB {
public:
    HWPInfo info;

    /// Logs an error and stays unregistered when the scene has no manager.
    void OnStart() override;

    /// Show or hide the record through the manager; a warning and nothing else without one.
    void Show();
    void Hide();
};
