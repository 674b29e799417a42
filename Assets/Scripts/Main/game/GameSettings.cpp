/*
 * Works out level prices and runs the panel that edits saved values through UI controls. The
 * panel's work goes through Rows, which pairs a key's default, the controller field of the same
 * name and a control. Showing and clearing carry the saved value to the control and then to the
 * field; saving carries the control's value to the field and from there to the key. SavedValue and
 * std::any are converted by kind on the way, and the kind comes from the key's default.
 */
#include "Main/game/GameSettings.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Core/Application.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Field.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Main/game/GameController.h"
#include "Main/game/LevelSpawner.h"
#include "Main/screens/CanvasController.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace {

using Kind = SavedValue::Kind;

/// The whole text as a number, or 0: "12x" is no number.
template <class T>
T Parsed(std::string_view text) {
    // An empty text, a leading space or plus sign and an out-of-range number give 0 as well. As an
    // int, "-7" gives -7 while "2.5" gives 0, because parsing stops at the point before the end of
    // the text.
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc{} && end == last ? value : T{};
}

// The any holds exactly the C++ type of the kind, which matters because any_cast does not convert:
// an int stored here cannot be taken out as a float. Kind None becomes an empty any.
std::any ToAny(const SavedValue& value) {
    switch (value.GetKind()) {
        case Kind::Bool: return value.As<bool>();
        case Kind::Int: return value.As<int>();
        case Kind::Float: return value.As<float>();
        case Kind::Text: return value.As<std::string>();
        case Kind::Vector2: return value.As<engine::Vector2>();
        case Kind::Vector2Int: return value.As<engine::Vector2Int>();
        case Kind::Vector3: return value.As<engine::Vector3>();
        case Kind::Vector3Int: return value.As<engine::Vector3Int>();
        case Kind::Vector4: return value.As<engine::Vector4>();
        case Kind::Color: return value.As<engine::Color>();
        case Kind::None: break;
    }
    return {};
}

/// Throws `std::bad_any_cast` when the field holds another kind.
SavedValue FromAny(const std::any& value, Kind kind) {
    switch (kind) {
        case Kind::Bool: return std::any_cast<bool>(value);
        case Kind::Int: return std::any_cast<int>(value);
        case Kind::Float: return std::any_cast<float>(value);
        case Kind::Text: return std::any_cast<std::string>(value);
        case Kind::Vector2: return std::any_cast<engine::Vector2>(value);
        case Kind::Vector2Int: return std::any_cast<engine::Vector2Int>(value);
        case Kind::Vector3: return std::any_cast<engine::Vector3>(value);
        case Kind::Vector3Int: return std::any_cast<engine::Vector3Int>(value);
        case Kind::Vector4: return std::any_cast<engine::Vector4>(value);
        case Kind::Color: return std::any_cast<engine::Color>(value);
        case Kind::None: break;
    }
    return {};
}

std::string NumberText(float value) {
    // to_string writes six decimals, so a smaller fraction such as 0.0000001 is shown as "0".
    std::string text = std::to_string(value);
    // "2.500000" reads better as "2.5".
    if (text.find('.') != std::string::npos) {
        // Only texts with a point get here, so the zeros of a whole number are kept: "10.000000"
        // is cut to "10." and then to "10".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

/// The vector kinds: each component is an input field, read as a float; integer kinds keep its whole part.
template <class V>
struct VectorKind {
    static void Show(const engine::Object& fields, const V& v) {
        for (int i = 0; i < V::kSize; ++i)
            fields.ChildAt(i)->Get<engine::InputField>()->SetTextWithoutNotify(NumberText(static_cast<float>(v[i])));
    }
    // Child i holds component i, so the order of the children matters and there must be at least
    // kSize of them. For an integer kind "2.9" is parsed as 2.9 and cut to 2, and "-2.9" becomes
    // -2; text that is no number gives 0 for its component alone.
    static V Read(const engine::Object& fields) {
        V v{};
        for (int i = 0; i < V::kSize; ++i)
            v[i] =
                static_cast<typename V::Scalar>(Parsed<float>(fields.ChildAt(i)->Get<engine::InputField>()->GetText()));
        return v;
    }
};

/// Shows `value` on the vector control; false for a kind that is no vector.
bool ShowVector(const engine::Object& fields, const SavedValue& value) {
    switch (value.GetKind()) {
        case Kind::Vector2: VectorKind<engine::Vector2>::Show(fields, value.As<engine::Vector2>()); return true;
        case Kind::Vector2Int:
            VectorKind<engine::Vector2Int>::Show(fields, value.As<engine::Vector2Int>());
            return true;
        case Kind::Vector3: VectorKind<engine::Vector3>::Show(fields, value.As<engine::Vector3>()); return true;
        case Kind::Vector3Int:
            VectorKind<engine::Vector3Int>::Show(fields, value.As<engine::Vector3Int>());
            return true;
        case Kind::Vector4: VectorKind<engine::Vector4>::Show(fields, value.As<engine::Vector4>()); return true;
        default: return false;
    }
}

// A kind that is no vector gives an empty value, which Rows takes as nothing to write to the
// field.
SavedValue ReadVector(const engine::Object& fields, Kind kind) {
    switch (kind) {
        case Kind::Vector2: return VectorKind<engine::Vector2>::Read(fields);
        case Kind::Vector2Int: return VectorKind<engine::Vector2Int>::Read(fields);
        case Kind::Vector3: return VectorKind<engine::Vector3>::Read(fields);
        case Kind::Vector3Int: return VectorKind<engine::Vector3Int>::Read(fields);
        case Kind::Vector4: return VectorKind<engine::Vector4>::Read(fields);
        default: return {};
    }
}

/// Puts `value` on the row's control; false when the control cannot show its kind.
bool ShowOnControl(const engine::Object& control, const SavedValue& value) {
    const std::string_view name = control.name;
    if (name == "Dropdown") {
        control.Get<engine::Dropdown>()->SetValueWithoutNotify(value.As<int>());
    } else if (name == "InputField") {
        const Ref<engine::InputField> field = control.Get<engine::InputField>();
        switch (value.GetKind()) {
            case Kind::Int: field->SetTextWithoutNotify(std::to_string(value.As<int>())); break;
            case Kind::Float: field->SetTextWithoutNotify(NumberText(value.As<float>())); break;
            case Kind::Text: field->SetTextWithoutNotify(value.As<std::string>()); break;
            // False here makes Rows leave the controller's field as it is, for example when the
            // key is a Bool.
            default: return false;
        }
    } else if (name == "Slider") {
        control.Get<engine::Slider>()->SetValueWithoutNotify(value.As<float>());
    } else if (name == "Toggle") {
        control.Get<engine::Toggle>()->SetIsOnWithoutNotify(value.As<bool>());
    } else if (name == "Vector") {
        return ShowVector(control, value);
    } else {
        return false;
    }
    return true;
}

/// The value on the row's control, in the key's kind; none when the control has no value of that kind.
SavedValue ReadControl(const engine::Object& control, Kind kind) {
    const std::string_view name = control.name;
    if (name == "Dropdown") return control.Get<engine::Dropdown>()->Value();
    if (name == "Slider") return control.Get<engine::Slider>()->Value();
    if (name == "Toggle") return control.Get<engine::Toggle>()->IsOn();
    if (name == "Vector") return ReadVector(control, kind);
    if (name == "InputField") {
        // Text that does not parse still counts as a value: an Int key gets 0 from "abc", not an
        // empty result.
        const std::string& text = control.Get<engine::InputField>()->GetText();
        switch (kind) {
            case Kind::Int: return Parsed<int>(text);
            case Kind::Float: return Parsed<float>(text);
            case Kind::Text: return text;
            default: return {};
        }
    }
    return {};
}

}  // namespace

int GameSettings::GrownPrice(int price, float multiplier, int levels) {
    double grown = price;
    constexpr double kMost = std::numeric_limits<int>::max();
    // Flooring at each step makes the result differ from one multiplication by the power: 15 at
    // 1.5 for 3 levels goes 22, 33, 49, while 15 * 3.375 would give 50. Zero or negative levels
    // return the price unchanged. Double holds every int exactly, and the loop ends once the limit
    // is reached.
    for (int i = 0; i < levels && grown < kMost; ++i) grown = std::floor(grown * multiplier);
    // The clamp must come before the cast, since a double beyond the int range has no defined int
    // result: 1000000000 doubled twice is 4000000000 and returns 2147483647.
    return static_cast<int>(std::min(grown, kMost));
}

void GameSettings::OnCreate() {
    // The constants alone need no panel.
    if (Owner()->ChildCount() < 2) return;
    panelSettings = Owner()->ChildAt(0);
    panelSettings->SetActive(false);
    Owner()->ChildAt(1)->SetActive(engine::Application::Exists() && engine::Application::IsDevelopmentBuild());
}

void GameSettings::Settings() {
    if (!panelSettings) return;
    if (panelSettings->IsActiveSelf())
        Done();
    else
        Show();
}

void GameSettings::Show() {
    if (!panelSettings) return;
    engine::Time::SetScale(0);
    panelSettings->SetActive(true);
    // Must run before the next line overwrites the state. Settings calls Show only while the panel
    // is inactive, so it does not store the Settings state as the one to return to.
    tmpState = GameController::State;
    GameController::State = GameState::Settings;
    Rows(Pass::Show);
}

void GameSettings::Save() {
    Rows(Pass::Save);
    // The counters on screen show the balances just written.
    const Ref<CanvasController> screens = A::CC();
    screens->HudCoin(I(Data::Coin));
    screens->HudHammer();
}

void GameSettings::Done() {
    if (!panelSettings) return;
    // The scale becomes 1 whatever it was before the panel opened.
    engine::Time::SetScale(1);
    panelSettings->SetActive(false);
    GameController::State = tmpState;
}

void GameSettings::Clear() {
    // Deletion has to precede the Clear pass, which reads the keys again to fill the rows.
    engine::Preferences::DeleteAll();
    A::LS()->ResetAllData();
    Rows(Pass::Clear);
}

void GameSettings::Rows(Pass pass) {
    const Ref<GameController> controller = A::GC();
    for (const PlayerPrefsData& row : datas) {
        // The guard wraps one row, so an exception ends that row and the loop goes on with the
        // next.
        engine::Guarded([&] {
            const SavedValue* fallback = DefaultOf(row.key);
            const std::string_view key = NameOf(row.key);
            const engine::Field* field = A::Field(*controller, key);
            // Both are needed: the default supplies the kind for every conversion below, and the
            // field is read or written in either direction.
            if (!fallback || !field) throw std::invalid_argument("the data panel has no field for " + std::string(key));
            const Kind kind = fallback->GetKind();
            if (pass == Pass::Save) {
                const SavedValue value = ReadControl(*row.go, kind);
                // When the control yields no value, the field keeps its own, and that is what the
                // next line saves.
                if (value.GetKind() != Kind::None) field->set(*controller, ToAny(value));
                // The key is written from the field, not from the control. If the field holds
                // another type, FromAny throws before Set is called and the key is left alone.
                Set(row.key, FromAny(field->get(*controller), kind));
                return;
            }
            // Both the open panel and a clear show the saved value, which a mirror may have fallen behind.
            const SavedValue saved = Read(row.key);
            // The field takes the saved value itself, not the control's text, so the rounding to
            // six decimals on screen does not reach it.
            if (ShowOnControl(*row.go, saved)) field->set(*controller, ToAny(saved));
        });
    }
}
