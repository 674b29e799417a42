#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "Engine/Core/Vector.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Object.h"
#include "Main/Enum.h"

class BotBuy;
class House;

namespace engine {
class Button;
}

namespace playtest {

/// What the finger should do in the coming frame.
struct Intent {
    enum class Kind { Wait, Walk, Tap };
    Kind kind = Kind::Wait;
    /// What the player is trying, for the line that says where a run stuck.
    std::string what;
    /// For a walk: where to, the object whose zone is the goal, and how near counts as there.
    engine::Vector3 goal;
    engine::Ref<engine::Object> destination;
    float reach = 0.7f;
    /// For a tap: the screen point.
    engine::Vector2 point;
};

/// The play scene is open with its managers and player, so the scene can be read.
bool IsReady();

/// The player's mind: it reads the scene as a person reads the screen and decides what to do next. Houses that need
/// material get it from the machine that makes it, a missing machine is bought on its pad first, pieces that nothing
/// takes go to the sell point (or, once it is closed, a replay empties a full stack), an old building is blown up,
/// buyers' offers are taken (or sometimes declined), and finished levels lead on. Coins above a threshold drawn from
/// the seed go, now and then, on what the screen offers for them: a player upgrade from the bottom drawer, a worker
/// on a machine's panel or a carrier at the shop, in turn, each tapped only when its button shows it affordable.
/// Now and then it takes a video offer that the screen shows available: a boost of the HUD column, the helper's pad
/// or the supply truck's pad (walked onto), a free upgrade row, the buyers' best offer or the winnings multiplier;
/// each kind of HUD offer is tried soon after it first shows.
/// An advert card on the screen is waited out, or with `skip` closed at once.
class Plan {
public:
    /// `seed` draws every choice; `ads` is the adverts' mode, as the command line names it.
    Plan(std::uint64_t seed, std::string_view ads);

    /// Called once before each frame with the frame time and the last picture's view.
    Intent Next(float frameTime, const engine::View& view);
    /// World canvases matter now, so each frame should be drawn for taps on them to land.
    bool NeedsPicture() const;

private:
    enum class Task { None, Take, Build, Pay, Sell };
    enum class Errand { None, Upgrade, Worker, Carrier };
    enum class Offer { None, HelperPad, TruckPad };

    /// An advert card covers the screen: it is waited out, or closed at once when skipping. None without a card.
    std::optional<Intent> Card(const engine::View& view);
    /// Now and then, the next step of taking a video offer that is shown; none while no offer is taken.
    std::optional<Intent> Offers(float frameTime, const engine::View& view);
    /// Picks one of the video offers shown now, if any, and taps it or starts the walk to its pad.
    std::optional<Intent> StartOffer(const engine::View& view);

    Intent Play(float frameTime, const engine::View& view);
    /// Starts the next spending errand in turn that something affordable is shown for; none when there is none.
    void StartErrand();
    /// The next step of the errand in hand; none once it is over.
    std::optional<Intent> RunErrand(float frameTime, const engine::View& view);
    void EndErrand();
    /// On a demolition site: dynamite from the pile into the racks, then a step on the button. None once the site
    /// has gone off.
    std::optional<Intent> Demolish() const;
    Intent Sale(const engine::View& view);
    /// On the city map: a just-built shop leads on, a ready shop is built, hammers go into the first shop that takes
    /// them (with adverts, a video brings more when none are left), a citizen's coin is waited for once, and the map
    /// is left.
    Intent CityMap(float frameTime, const engine::View& view);
    /// Whether the map is worth a visit now: new hammers to spend, or a citizen's coin not seen yet.
    bool MapWanted() const;
    /// A tap on the first of the named buttons that the screen shows, else a wait for one.
    Intent OnScreen(std::initializer_list<std::string_view> names, const engine::View& view, std::string what);
    /// Chooses the next task from what the houses need and what is carried.
    void Choose();
    /// Whether the task in hand has run its course.
    bool Done(float frameTime);
    Intent Walk(engine::Vector3 goal, engine::Ref<engine::Object> destination, std::string what) const;
    Intent Tap(engine::Vector2 point, std::string what);

    std::mt19937_64 random_;
    bool skipAdverts_;
    /// Seconds before the next tap, so that one press is not taken for two.
    float tapPause_ = 0;

    Task task_ = Task::None;
    std::string material_;
    int wanted_ = 0;
    engine::Ref<engine::Object> place_;
    engine::Ref<House> house_;
    bool arrived_ = false;
    /// Seconds since the task last moved anything.
    float idle_ = 0;
    int lastCarried_ = 0;

    engine::Ref<BotBuy> decidedFor_;
    int decidedBuyer_ = -1;
    /// The stack is stuck full: the level is replayed from the pause screen.
    bool replay_ = false;
    bool videoTapped_ = false;
    float videoWait_ = 0;
    /// The winnings of this level-completed screen are multiplied by a video; drawn once per screen.
    std::optional<bool> takeWinnings_;

    /// Seconds of play before the next video offer may be taken, and before the next look for an untried one.
    float offerWait_ = 0;
    float curiousLook_ = 0;
    /// The kinds of HUD offer tapped so far.
    std::set<RVButtonType> tried_;
    Offer offer_ = Offer::None;
    float offerClock_ = 0;
    engine::Ref<engine::Object> offerPad_;
    /// The level whose truck pad was stepped on.
    int truckLevel_ = -1;
    /// The upgrade errand is for a row's free video.
    bool errandVideo_ = false;

    /// Coins kept back; more than this are spent.
    int spendAbove_ = 0;
    /// Seconds of play before the next errand may start.
    float shopWait_ = 0;
    Errand errand_ = Errand::None;
    /// The kind of errand tried first next time.
    int errandTurn_ = 0;
    float errandClock_ = 0;
    /// The button the errand walks to and taps, on a world canvas.
    engine::Ref<engine::Button> errandButton_;
    engine::Ref<engine::Object> errandPlace_;
    bool errandBought_ = false;

    /// The hammers when the map was last left; -1 before the first visit.
    int mapHammers_ = -1;
    /// Coins when the map opened, and game seconds on it since.
    int mapCoins_ = 0;
    float mapClock_ = 0;
    bool mapOpen_ = false;
    bool coinSeen_ = false;
    /// The build button was tapped on this visit.
    bool building_ = false;
};

}  // namespace playtest
