#pragma once

#include "Engine/Scene/Object.h"
#include "Main/Enum.h"

using engine::Ref;

/// A row of the debug data panel: a saved key and the object of its edit control.
struct PlayerPrefsData {
    Data key = Data::IsWin;
    Ref<engine::Object> go;
};
