#pragma once

#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Object.h"

class Character;

/// How an on-screen name tag's icon is sized with the distance to its target.
enum class HWPType { None, Increasing, Decreasing };

/// What is drawn for one followed target: its on-screen tag and, while it is out of view, an arrow at the screen
/// border. Sizes are screen pixels, distances world units.
struct HWPInfo {
    /// The settings of the off-screen arrow.
    struct m_Arrow {
        /// Off, an on-screen tag is kept inside the screen instead.
        bool ShowArrow = true;
        /// Points to the bottom of the screen when drawn unturned; empty draws nothing.
        engine::TexturePtr ArrowIcon;
        /// Not read by any drawing step.
        engine::Vector3 ArrowOffset;
        /// Side of the arrow's square.
        float size = 30;
    };

    /// Set by the character that fills the record; empty for records that follow any other object.
    engine::Ref<Character> character;
    std::string text;
    /// When empty at registration, the object that carries the record.
    engine::Ref<engine::Object> m_Target;
    engine::TexturePtr m_Icon;
    /// Tints icon, arrow and texts; its alpha pulses while `isPalpitin` is set.
    engine::Color color = engine::kWhite;
    /// Added to the target's position for the on-screen tag and the distance tests.
    engine::Vector3 Offset;
    HWPType m_TypeHud = HWPType::Decreasing;
    /// Cap of the on-screen icon's width and height; also the distance beyond which its size stops changing.
    float m_MaxSize = 50;
    /// When above 0, the record is skipped while nearer than this.
    float HideOnCloseDistance = 0;
    /// When above 0, the record is skipped while farther than this.
    float HideOnLargeDistance = 0;
    bool ShowDistance = true;
    /// The record starts hidden and is shown only while a ray helper points at it.
    bool ShowDynamically = false;
    bool isPalpitin = true;
    m_Arrow arrow;
    /// The pulse's direction: set while the alpha falls.
    bool tip = false;
    bool Hide = false;
};
