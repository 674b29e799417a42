#pragma once

#include <string>

#include "Other/Tools/MB.h"

namespace engine {
class Text;
}

/// A number widget: `format` with "(data)" replaced by the number, or the number appended. A whole number shows
/// every digit.
class FormatTxt : public MB {
public:
    Ref<engine::Text> txt;
    std::string format = "(data)";

    void Data(float data);
    void Data(int data);

private:
    void Write(std::string_view number);
};
