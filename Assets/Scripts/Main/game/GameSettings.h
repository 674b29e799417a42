#pragma once

#include <array>
#include <vector>

#include "Main/production/PlayerPrefsData.h"
#include "Other/Tools/Singleton.h"

/// The economy constants, and the debug data panel of development builds. Prices are in coins, multipliers apply once
/// per level step with truncation. Reached as `A::GS()`.
///
/// The panel is child 0 of the object and the button that opens it child 1; an object with fewer children has no panel.
/// Each row edits one saved key and the game controller's field of the key's name, through a control recognised by its
/// object's name: "Dropdown", "InputField", "Slider", "Toggle", or "Vector" (whose children 0, 1, ... are input fields,
/// one per component). A row whose key has no such field, or whose control cannot show the key's kind, logs an error
/// and leaves the other rows working.
class GameSettings : public Singleton<GameSettings> {
public:
    /// `price` multiplied by `multiplier` once per level in `levels`, cut to a whole number after every step; a price
    /// beyond the largest int stays at the largest int.
    static int GrownPrice(int price, float multiplier, int levels);

    int MACHINE_SpeedInitialPrice = 15;
    float MACHINE_SpeedPrice_MultiplierPerLevel = 2;
    float MACHINE_InitialSpeed = 0.04f;
    float MACHINE_SpeedIncreaseAmount = 0.02f;
    int MACHINE_CapacityInitialPrice = 100;
    float MACHINE_CapacityPrice_MultiplierPerLevel = 2;
    /// Shown machine capacity at capacity level 0.
    int MACHINE_InitialCapacity = 20;
    int MACHINE_CapacityIncreaseAmount = 5;
    int PLAYER_SpeedInitialPrice = 15;
    float PLAYER_SpeedPrice_MultiplierPerLevel = 2;
    /// The player's speed at speed level 1.
    float PLAYER_InitialSpeed = 0.2f;
    float PLAYER_SpeedIncreaseAmount = 0.1f;
    int PLAYER_CapacityInitialPrice = 100;
    float PLAYER_CapacityPrice_MultiplierPerLevel = 2;
    /// Carrying capacity at capacity level 0, in pieces.
    int PLAYER_InitialCapacity = 10;
    int PLAYER_CapacityIncreaseAmount = 5;
    // House offers.
    int perStagePrice = 1000;
    int perWidthPrice = 300;
    int INCREMENT_PER_LEVEL = 100;
    int BAD_PRICE_DELTA = 500;
    int RANDOM_PRICE_DELTA = 100;
    int BONUS_LEVEL_PRICE = 4000;
    int PAINT_JOB_PRICE = 2000;
    float averPriceDecreaserMult = 0.3f;
    float averPriceIncreaserMult = 0.5f;
    /// Pay for one piece sold to the sell point, before the level part.
    int BrickSellInitialPrice = 10;
    /// Pay added per level number.
    int BrickSellIncrease = 1;
    std::array<int, 40> levelType{0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 0, 1,
                                  1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 0};
    std::array<int, 40> levelfloor{1, 2, 3, 4, 3, 3, 4, 3, 3, 4, 4, 3, 4, 3, 3, 3, 4, 4, 3, 4,
                                   3, 3, 4, 4, 3, 3, 4, 4, 4, 4, 3, 4, 3, 4, 4, 3, 4, 4, 4, 3};

    /// The panel's rows.
    std::vector<PlayerPrefsData> datas;
    /// Child 0 of the object, found when the component is created.
    Ref<engine::Object> panelSettings;
    /// The state that the open panel replaced.
    GameState tmpState = GameState::Starting;

    /// Hides the panel, and its opening button outside development builds.
    void OnCreate() override;

    /// Opens the panel, or closes it when open.
    void Settings();
    /// Stops game time and shows the saved value of every row.
    void Show();
    /// Writes every row's control into its field and its saved key, also when unchanged, and shows the new balances.
    void Save();
    /// Closes the panel: time runs again and the replaced state comes back.
    void Done();
    /// Deletes every saved value, resets the machine records, and shows the defaults in the rows and their fields. The
    /// keys stay unsaved until `Save`.
    void Clear();

private:
    enum class Pass { Show, Save, Clear };
    void Rows(Pass pass);
};
