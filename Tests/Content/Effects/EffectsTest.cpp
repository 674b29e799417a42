/*
 * Plays the particle effects in a stepped test host and checks how many particles they send out
 * and when they stop. The first half builds effects on bare objects: one-shot bursts have to stay
 * small and run out, while the trail and the confetti have to keep going and start again when
 * shown. The second half copies working machines from their templates and waits for the effect
 * that belongs to each. Particle counts are read between frames, so what a check sees depends on
 * how far the host was stepped before it.
 */
#include "Content/Effects/Effects.h"

#include <algorithm>
#include <functional>
#include <string>

#include "Content/Production/MachineAssembly.h"
#include "Content/Production/Machines.h"
#include "Content/Templates.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/LevelSpawner.h"
#include "Main/production/Machine.h"
#include "Main/production/MachineManager.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/services/ABTestManager.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using content::Effects;

class EffectsTest : public EngineTest {};

/// Steps `seconds` and answers the most particles the system had out after any frame.
int MostOut(TestHost& host, const ParticleSystem& system, float seconds) {
    // A peak over the whole time is needed because a burst rises and falls within it. Frames are
    // counted at 60 a second, so 0.5 seconds makes 30 steps.
    int most = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        host.Step();
        most = std::max(most, system.ParticleCount());
    }
    return most;
}

TEST_F(EffectsTest, EachEffectSendsOutAFewParticlesAndIsOverSoon) {
    struct Case {
        const char* name;
        std::function<Ref<ParticleSystem>(Ref<Object>)> build;
        /// Played by its maker rather than by being made or shown.
        bool played;
    };
    const Case cases[] = {
        {"sawdust", [](Ref<Object> at) { return Effects::Sawdust(at, {}); }, true},
        {"sparks", [](Ref<Object> at) { return Effects::Sparks(at, {}); }, true},
        {"coins", [](Ref<Object> at) { return Effects::CoinBurst(at, {}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The builder hangs the effect on a fresh object, so the three cases share nothing but the
        // host.
        const Ref<ParticleSystem> effect = c.build(NewObject(c.name));
        host.Step(10);
        if (c.played) {
            EXPECT_EQ(effect->ParticleCount(), 0) << "nothing before it plays";
            effect->Play();
        } else {
            EXPECT_GT(effect->ParticleCount(), 0) << "it plays as it is made";
            // Six seconds let the first burst run out, so the particles counted below can come
            // only from the second showing.
            host.StepSeconds(6);
            // And again whenever it is shown anew.
            effect->Owner()->SetActive(false);
            effect->Owner()->SetActive(true);
        }
        const int most = MostOut(host, *effect, 0.5f);
        EXPECT_GT(most, 3);
        EXPECT_LE(most, 60) << "cheap";
        // The count taken above is a peak; this wait is what shows that the burst ends by itself,
        // with nobody stopping it.
        host.StepSeconds(6);
        EXPECT_FALSE(effect->IsAlive()) << "over within a few seconds";
    }
}

TEST_F(EffectsTest, TrailsAndConfettiGoOnForAsLongAsTheyAreShown) {
    const Ref<Object> board = NewObject("Board");
    const Ref<ParticleSystem> effects[] = {Effects::Trail(board, {}),
                                           Effects::Confetti(board, {0.5f, 1, 0}, {1, 0.05f, 0})};
    for (int round = 0; round < 2; ++round) {
        // Nine seconds is longer than the six in which the one-shot bursts have to be over, so
        // particles still out by then come from an effect that goes on. The second round needs
        // just one second, since it starts from a fresh showing.
        host.StepSeconds(round == 0 ? 9 : 1);
        for (const Ref<ParticleSystem>& effect : effects) {
            SCOPED_TRACE(effect->Owner()->name + " in round " + std::to_string(round));
            EXPECT_GT(effect->ParticleCount(), 3);
            EXPECT_LE(effect->ParticleCount(), effect->maxParticles);
        }
        // Shown anew.
        board->SetActive(false);
        board->SetActive(true);
    }
}

/// The machines at work, with one worker each.
class MachineEffectsTest : public EngineTest {
protected:
    // The templates are registered before the machines are assembled on them. The A/B manager and
    // the machine manager are put in place here too, before a test copies a machine.
    MachineEffectsTest() {
        content::RegisterTemplates();
        content::MachineAssembly::AssembleTemplates();
        ABTestManager::Instance = NewObject("AB")->Add<ABTestManager>();
        A::LS()->machineManager = NewObject("Pads")->Add<MachineManager>();
    }
    // The instance is static and would otherwise outlast the test that made it.
    ~MachineEffectsTest() override { ABTestManager::Instance = nullptr; }

    Ref<Object> Working(MachineType type) {
        // The record is filled in before the copy is made, so the machine finds its capacity and
        // its worker from its first frame.
        A::SDM()->GetMachineData(type)->capacity = 12;
        A::SDM()->GetMachineData(type)->workers = 1;
        return Copy(Templates::Load(content::Machines::PathOf(type)), Vector3{}, {});
    }
};

TEST_F(MachineEffectsTest, CutsThrowSawdustOrSparksAndStrikesBurstAtTheBottomOfTheStroke) {
    const struct {
        MachineType type;
        const char* effect;
    } cases[] = {
        {MachineType::Wood, "Sawdust"}, {MachineType::Furniture, "Sawdust"}, {MachineType::Metal, "Sparks"},
        {MachineType::Brick, "Strike"}, {MachineType::Glass, "Strike"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect + std::string(" of machine ") + std::to_string(static_cast<int>(c.type)));
        const Ref<Object> machine = Working(c.type);
        // The search takes in inactive objects as well, since an effect may be hidden when the
        // machine is made. Those with another name are then dropped.
        std::vector<Ref<ParticleSystem>> effects = machine->GetAllInChildren<ParticleSystem>(Search::All);
        std::erase_if(effects, [&](const Ref<ParticleSystem>& e) { return e->Owner()->name != c.effect; });
        ASSERT_FALSE(effects.empty());
        const auto out = [&] {
            return std::ranges::any_of(effects, [](const Ref<ParticleSystem>& e) { return e->ParticleCount() > 0; });
        };
        // Stepping stops in the first frame with a particle out, at the latest after 480 frames or
        // 8 seconds. The strike check below relies on that: it sees the particles close to where
        // they started.
        ASSERT_TRUE(host.StepUntil(out, 8 * 60));
        if (std::string(c.effect) == "Strike") {
            // Sent out before the head springs back up, so they start where it hit.
            const Ref<Machine> script = machine->GetInChildren<Machine>(Search::All);
            // The start position is local to the moving part's parent, so the parent turns it into
            // a world height that can be compared with the particles.
            const float rest = script->movingPart1->Parent()->TransformPoint(script->movingPart1StartPos).y;
            for (const Ref<ParticleSystem>& strike : effects)
                for (const ParticleSystem::Particle& p : strike->Particles()) EXPECT_LT(p.position.y, rest - 0.3f);
        }
        Destroy(machine);
        host.Step();
    }
}

}  // namespace
}  // namespace tests
