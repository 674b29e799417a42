#include "Sdk/StoreReview.h"

namespace sdk {

StoreReview::~StoreReview() = default;

}  // namespace sdk
