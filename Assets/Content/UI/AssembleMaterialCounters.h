#pragma once

namespace content {

struct MaterialCounterRow;

/// Registers the level-bar markers with their stage scripts and the material counter with its script, once per
/// runtime, before the play scene is built.
void RegisterAssembledTemplates();
/// Puts the row script on a material counter row, with the counter template and one icon a material.
void AssembleMaterialCounters(MaterialCounterRow& row);

}  // namespace content
