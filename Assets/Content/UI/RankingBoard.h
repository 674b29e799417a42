#pragma once

#include "Engine/Scene/Object.h"

class LeaderBoard;

namespace content {

/// The ranking boards: rows of a place and name at the left and the score at the right.
class RankingBoard {
public:
    /// The HUD board in the top left corner of `hud`, `rows` rows deep.
    static engine::Ref<LeaderBoard> Hud(engine::Ref<engine::Object> hud, int rows);
    /// An end board of `rows` rows under the top of `screen`, `top` canvas units down; it shrinks to what it shows.
    static engine::Ref<LeaderBoard> End(engine::Ref<engine::Object> screen, float top, int rows);
};

}  // namespace content
