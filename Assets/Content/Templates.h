#pragma once

namespace content {

/// Registers every template of the town by its resource path.
void RegisterTemplates();

}  // namespace content
