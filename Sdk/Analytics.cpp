#include "Sdk/Analytics.h"

namespace sdk {

Analytics::~Analytics() = default;

}  // namespace sdk
