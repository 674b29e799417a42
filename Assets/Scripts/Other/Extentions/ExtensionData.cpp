#include "Other/Extentions/ExtensionData.h"

#include <stdexcept>

#include "Engine/Storage/Preferences.h"
#include "Other/Tools/Enums.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace {

using engine::Preferences;
using Kind = SavedValue::Kind;

template <class V>
SavedValue ReadText(std::string_view name, const SavedValue& fallback, V (*parse)(std::string_view)) {
    return parse(Preferences::GetString(name, Str(fallback.As<V>())));
}

}  // namespace

void detail::ThrowNoValue(Data key) {
    throw std::out_of_range("no saved value has the key " + std::to_string(static_cast<int>(key)));
}

SavedValue Read(Data key) {
    const SavedValue* fallback = DefaultOf(key);
    return fallback ? ReadSaved(NameOf(key), *fallback) : SavedValue();
}

void Set(Data key, const SavedValue& value) {
    if (const SavedValue* fallback = DefaultOf(key)) WriteSaved(NameOf(key), *fallback, value);
}

SavedValue ReadSaved(std::string_view name, const SavedValue& fallback) {
    switch (fallback.GetKind()) {
        case Kind::None: return {};
        case Kind::Bool: return Preferences::GetInt(name, fallback.As<bool>() ? 1 : 0) == 1;
        case Kind::Int: return Preferences::GetInt(name, fallback.As<int>());
        case Kind::Float: return Preferences::GetFloat(name, fallback.As<float>());
        case Kind::Text: return Preferences::GetString(name, fallback.As<std::string>());
        case Kind::Vector2: return ReadText<engine::Vector2>(name, fallback, V2);
        case Kind::Vector2Int: return ReadText<engine::Vector2Int>(name, fallback, V2I);
        case Kind::Vector3: return ReadText<engine::Vector3>(name, fallback, V3);
        case Kind::Vector3Int: return ReadText<engine::Vector3Int>(name, fallback, V3I);
        case Kind::Vector4: return ReadText<engine::Vector4>(name, fallback, V4);
        case Kind::Color: return ReadText<engine::Color>(name, fallback, Col);
    }
    return {};
}

void WriteSaved(std::string_view name, const SavedValue& fallback, const SavedValue& value) {
    const Kind kind = fallback.GetKind();
    if (kind == Kind::Text && value.GetKind() == Kind::None) return Preferences::SetString(name, "");
    if (value.GetKind() != kind) {
        throw WrongKind(std::string(name) + " keeps " + std::string(SavedValue::KindName(kind)) + " values, not " +
                        std::string(SavedValue::KindName(value.GetKind())));
    }
    switch (kind) {
        case Kind::None: return;
        case Kind::Bool: return Preferences::SetInt(name, value.As<bool>() ? 1 : 0);
        case Kind::Int: return Preferences::SetInt(name, value.As<int>());
        case Kind::Float: return Preferences::SetFloat(name, value.As<float>());
        case Kind::Text: return Preferences::SetString(name, value.As<std::string>());
        case Kind::Vector2: return Preferences::SetString(name, Str(value.As<engine::Vector2>()));
        case Kind::Vector2Int: return Preferences::SetString(name, Str(value.As<engine::Vector2Int>()));
        case Kind::Vector3: return Preferences::SetString(name, Str(value.As<engine::Vector3>()));
        case Kind::Vector3Int: return Preferences::SetString(name, Str(value.As<engine::Vector3Int>()));
        case Kind::Vector4: return Preferences::SetString(name, Str(value.As<engine::Vector4>()));
        case Kind::Color: return Preferences::SetString(name, Str(value.As<engine::Color>()));
    }
}
