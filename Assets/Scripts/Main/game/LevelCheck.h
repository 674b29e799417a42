#pragma once

struct LevelDataScriptableObject;

/// What a level list must hold beyond its form: that every plot can be finished from the machines it offers.
class LevelCheck {
public:
    /// Throws `std::runtime_error` naming the level, the house and the reason when a part group of some house takes
    /// a material that no machine of its plot makes, or when a house type has no model. Reads the house models, so it
    /// runs once they are registered.
    static void Materials(const LevelDataScriptableObject& list);
};
