/*
 * Swings a pointer across a multiplier bar and, each frame while running, turns its place into a
 * multiplier, a lit label and two texts. OnFrame moves the pointer before it calls GetResult,
 * because that method reads the position back from the pointer itself. Stop freezes the pointer,
 * so a later GetResult call measures the same spot again.
 */
#include "Main/game/MiniGame.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/A.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Other/Tools/M.h"

void MiniGame::OnFrame() {
    if (!isRunning) return;
    pointerHorVal += A::DT() * kSwingSpeed;
    const engine::Vector2 at = pointer->AnchoredPosition();
    pointer->SetAnchoredPosition({M::PingPong(pointerHorVal, -kSwingRange, kSwingRange), at.y});
    UpdateMultiplierText(GetResult());
}

int MiniGame::GetResult() {
    const float x = pointer->AnchoredPosition().x;
    distance = std::fabs(x);
    const bool right = x > 0;
    // The limits are exclusive and tested from the centre outwards: x = -130 has distance 130,
    // fails 40 and 125, and gives 3 with the left label lit.
    if (distance < 40) {
        ChangeColor(kLabelX5, x5color);
        return 5;
    }
    if (distance < 125) {
        ChangeColor(right ? kLabelRightX4 : kLabelLeftX4, x4color);
        return 4;
    }
    if (distance < 210) {
        ChangeColor(right ? kLabelRightX3 : kLabelLeftX3, x3color);
        return 3;
    }
    ChangeColor(right ? kLabelRightX2 : kLabelLeftX2, x2color);
    return 2;
}

void MiniGame::UpdateMultiplierText(int multiplier) {
    multiplierTxt->text = "GET " + std::to_string(multiplier) + "X";
    // Multiplied in 64 bits, since five times a value above about 429 million overflows an int.
    moneyTxt->text = "$" + std::to_string(std::int64_t{I(Data::HouseValue)} * multiplier);
}

void MiniGame::ChangeColor(int index, engine::Color color) {
    const std::vector<Ref<engine::Object>> labels = Child(Owner(), kLabels)->Children();
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        const Ref<engine::Text> label = Gc<engine::Text>(labels[i]);
        // Only a white label takes the colour, so a highlight is not written again every frame.
        if (i == index) {
            if (label->color == engine::kWhite) label->color = color;
        } else if (label->color != engine::kWhite) {
            label->color = engine::kWhite;
        }
    }
}
