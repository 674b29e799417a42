#include "Sdk/Publisher.h"

namespace sdk {

Publisher::~Publisher() = default;

}  // namespace sdk
