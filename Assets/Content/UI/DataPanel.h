#pragma once

#include <vector>

#include "Content/UI/Theme.h"
#include "Main/production/PlayerPrefsData.h"

namespace content {

/// The debug data panel of development builds: a card of saved values, each with the edit control named after its
/// kind, and the small button that opens it. The panel is child 0 of the root and the button child 1.
struct DataPanel {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> panel;
    Theme::ButtonParts open;
    Theme::ButtonParts save;
    Theme::ButtonParts clear;
    Theme::ButtonParts done;
    std::vector<PlayerPrefsData> rows;

    static DataPanel Build(engine::Ref<engine::Object> parent);
};

}  // namespace content
