#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector.h"

// The text forms in which saved values keep vectors and colours, and their parsers. A vector reads "(x, y, z)" with
// at most 7 significant digits, a colour "RGBA(r, g, b, a)" with exactly three decimals; numbers use "." whatever the
// locale.
//
// A parser drops the outer "(" and ")" (or "RGBA(" and ")") only when both are there, splits at every comma and reads
// one component from each piece, in order: missing pieces leave 0, extra pieces are ignored. A piece that is not a
// number, an empty one too, throws `std::invalid_argument`. Float pieces may carry blanks around them, a sign and an
// exponent; integer pieces only blanks and a sign.
std::string Str(engine::Vector2 v);
std::string Str(engine::Vector2Int v);
std::string Str(engine::Vector3 v);
std::string Str(engine::Vector3Int v);
std::string Str(engine::Vector4 v);
std::string Str(engine::Color c);

engine::Vector2 V2(std::string_view text);
engine::Vector2Int V2I(std::string_view text);
engine::Vector3 V3(std::string_view text);
engine::Vector3Int V3I(std::string_view text);
engine::Vector4 V4(std::string_view text);
engine::Color Col(std::string_view text);
