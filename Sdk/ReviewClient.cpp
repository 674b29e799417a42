#include "Sdk/ReviewClient.h"

namespace sdk {

ReviewClient::~ReviewClient() = default;

}  // namespace sdk
