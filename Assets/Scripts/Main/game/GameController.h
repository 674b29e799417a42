#pragma once

#include <map>

#include "Main/Enum.h"
#include "Other/Extentions/SavedValue.h"
#include "Other/Tools/Singleton.h"

/// The manager that owns the running game: its state, the defaults of the saved keys and the city-map progress.
class GameController : public Singleton<GameController> {
public:
    /// The entries of the city-map progress text, three characters each: two digits and a comma.
    static constexpr int kMetaEntries = 75;

    /// The one state of the game, kept across scene loads and never saved; `Starting` until something sets it.
    static inline GameState State = GameState::Starting;
    /// Every key's default, which also fixes the kind in which the key is stored.
    static const std::map<Data, SavedValue> Datas;
    /// The haptics switch, copied from the saved `IsVibration` when the play scene starts.
    static inline bool IsVibration = false;

    /// Entry `index` of the saved `NewMetaData`: 0..99, or 0 where the text holds no two digits.
    int GetMetaData(int index) const;
    /// Sets entry `index` and saves the text whole, every entry that cannot be read written as 0. An index of
    /// `kMetaEntries` or more changes no entry. A negative index or a value outside 0..99 throws `std::out_of_range`.
    void SaveMetaData(int index, int value);
    /// How many of the first ten city-map houses are bought: entries 0, 2, ..., 18 that hold 1.
    int GetMetaCount() const;
};
