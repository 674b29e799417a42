#include "Main/screens/FormatTxt.h"

#include <cmath>
#include <cstdint>

#include "Engine/Core/Strings.h"
#include "Engine/UI/Text.h"

void FormatTxt::Data(float data) {
    // The shortest text of a float drops the last digits of large whole numbers; those are written whole instead.
    if (std::isfinite(data) && data == std::trunc(data) && std::fabs(data) < 9.0e18f) {
        Write(std::to_string(static_cast<std::int64_t>(data)));
    } else {
        Write(engine::ToText(data));
    }
}

void FormatTxt::Data(int data) { Write(std::to_string(data)); }

void FormatTxt::Write(std::string_view number) {
    if (txt) txt->text = A::Format(format, "(data)", number);
}
