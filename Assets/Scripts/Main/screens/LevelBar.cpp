/*
 * Redraws the level bar from the values passed to `Data`. In plain mode it writes texts, fills and
 * pointer positions into the widgets that are present and switched on. In stage mode `Data` hands
 * over to `Stages` at once, which destroys the old markers, copies new ones from the templates
 * through `Marker`, and sets the state of each from the progress.
 */
#include "Main/screens/LevelBar.h"

#include <cmath>

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Main/game/GameController.h"
#include "Main/game/Stage.h"

namespace {

/// A widget takes part only while it exists and its own flag is on.
bool Counts(const Ref<engine::Graphic>& widget) { return widget && widget->Owner()->IsActiveSelf(); }

void Write(const Ref<engine::Text>& text, std::string value) {
    if (Counts(text)) text->text = std::move(value);
}

void PlaceX(const Ref<engine::Image>& pointer, float x) {
    const Ref<engine::RectTransform> rect = pointer->Rectangle();
    // The y is read back so that the pointer keeps the height it has in the layout.
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

}  // namespace

void LevelBar::Data(int level, float progressScore, float progressBest, std::string progressText, int stage) {
    if (isStage) {
        Stages(level, progressScore, stage);
        return;
    }
    Write(curLvlTxt, std::to_string(level));
    Write(nxtLvlTxt, std::to_string(level + 1));
    Write(lvlTxt, Title(level));
    Write(dataTxt, std::move(progressText));
    if (Counts(bstImg)) bstImg->fillAmount = progressBest;
    if (Counts(scrImg)) scrImg->fillAmount = progressScore;
    if (Counts(bgImg)) {
        const float width = bgImg->Rectangle()->Size().x;
        // Taking off one half centres the range on the bar: at a width of 400, progress 0 gives x
        // -200, 0.5 gives 0 and 1 gives 200.
        if (Counts(scrPtrImg)) PlaceX(scrPtrImg, (progressScore - 0.5f) * width);
        if (Counts(bstPtrImg)) PlaceX(bstPtrImg, (progressBest - 0.5f) * width);
    }
    // The limit of 0.999 lets a progress that rounding left just short of 1 count as full.
    if (progressScore >= 0.999f && Counts(nxtLvlImg) && Counts(scrImg)) nxtLvlImg->color = scrImg->color;
}

std::string LevelBar::Title(int level) const {
    // A house name wins over the bonus title. Any value other than 1 to 3 leaves the switch and
    // goes on to the bonus test and then to the number.
    switch (GameController::MetaHouseLevel) {
        case 1: return "Burger House";
        case 2: return "MALL";
        case 3: return "Coffee Shop";
    }
    if (GameController::IsBonusLevel) return "BONUS LEVEL";
    return A::Format(format, "(data)", std::to_string(level));
}

void LevelBar::Stages(int level, float progressScore, int stage) {
    for (const Ref<engine::Object>& child : Owner()->Children()) {
        // Only children that carry a `Stage` are removed, so the bar's other widgets stay.
        if (child->Get<Stage>()) engine::Destroy(child);
    }
    // `a` is the x of the first stage marker. With 3 stages and a spacing of 80 it is -80, so the
    // markers stand at -80, 0 and 80; with a `dSpc` of 95 the level markers stand at -175 and 175.
    const float a = (1 - stage) * 0.5f * spc;
    Ref<Stage> current;
    Ref<Stage> next;
    if (isCurNxtLvl && stgLvlPf) {
        current = Marker(stgLvlPf, a - dSpc);
        next = Marker(stgLvlPf, a + spc * (stage - 1) + dSpc);
    } else if (!isCurNxtLvl) {
        // The plain level number is written here, without the house and bonus names that `Title`
        // knows.
        Write(lvlTxt, A::Format(format, "(data)", std::to_string(level)));
    }
    std::vector<Ref<Stage>> markers;
    if (stgPf) {
        for (int i = 0; i < stage; ++i) markers.push_back(Marker(stgPf, a + spc * i));
    }
    // Both level markers are made together, so this test covers `next` as well.
    if (current) {
        if (current->levelTxt) current->levelTxt->text = std::to_string(level);
        if (next->levelTxt) next->levelTxt->text = std::to_string(level + 1);
        current->SetState(StageState::Done);
    }
    // With 4 stages and progress 0.6, 2.4 is floored to 2: markers 0 and 1 are done, 2 is selected
    // and 3 has no state. At progress 1 the result is 4, so no marker is selected and the next
    // level's marker is done.
    const int reached = static_cast<int>(std::floor(stage * progressScore));
    for (int i = 0; i < static_cast<int>(markers.size()); ++i) {
        markers[i]->SetState(i < reached ? StageState::Done : i == reached ? StageState::Selected : StageState::None);
    }
    if (next) next->SetState(reached < stage ? StageState::None : StageState::Done);
}

Ref<Stage> LevelBar::Marker(const Ref<Stage>& original, float x) {
    const Ref<engine::Object> copy =
        engine::Copy(original->Owner(), Owner()->Position(), engine::Quaternion{}, Owner());
    // The offset is set in local space, so it is measured from the bar wherever the bar stands.
    copy->SetLocalPosition({x, 0, 0});
    return copy->Get<Stage>();
}
