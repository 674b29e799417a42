/*
 * Takes a sell point from opening with a saved count, through its full truck leaving, to its
 * closed state. Init reads Data::Sell and sets trucks, zone marks and counter from it, UpdateUI
 * saves the count and refreshes the text, and the MoveCar routine closes the point over several
 * frames. SellLimit counts the sales left while the counter shows those made, and -1 means closed
 * in both the field and the saved value.
 */
#include "Main/production/Sell.h"

#include "LogisticsTest.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace tests {
namespace {

using namespace engine;

/// A sell point at the origin facing +z: its trucks, and the zone whose child (0, 1) marks it open, (0, 3) closed,
/// and child 1 holds the trigger.
class SellTest : public LogisticsTest {
protected:
    SellTest() {
        const Ref<Object> point = NewObject("SellPoint");
        // Inactive while it is built, so that Sell starts with its links set.
        point->SetActive(false);
        sell = point->Add<Sell>();
        sell->Truck = point->AddChild("Truck");
        sell->RecycleTruck = point->AddChild("RecycleTruck", {-1, 0, 0});
        sell->SellZone = point->AddChild("SellZone");
        const Ref<Object> marks = sell->SellZone->AddChild("Marks");
        for (int i = 0; i < 4; ++i) marks->AddChild("Mark");
        // Must be added after the marks, because the zone's parts are found by child index.
        sell->SellZone->AddChild("Trigger");
        sell->SellLimitUI = point->AddChild("Counter")->Add<Text>();
        point->SetActive(true);
        host.Step();
    }

    bool Shown(Ref<Object> object) const { return object->IsActiveSelf(); }
    bool Open() const {
        return Shown(Child(sell->SellZone, 0, 1)) && !Shown(Child(sell->SellZone, 0, 3)) &&
               Shown(Child(sell->SellZone, 1));
    }
    // Leaves out the trigger, which the tests check separately.
    bool ClosedLook() const { return !Shown(Child(sell->SellZone, 0, 1)) && Shown(Child(sell->SellZone, 0, 3)); }

    Ref<Sell> sell;
};

TEST_F(SellTest, APlotRestoresItsCountFromTheSavedValue) {
    EXPECT_EQ(sell->SellLimit, Sell::kQuota);
    sell->Init();
    EXPECT_EQ(sell->SellLimitUI->text, "0/50");
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Shown(sell->Truck));
    EXPECT_FALSE(Shown(sell->RecycleTruck));
    EXPECT_THAT(sell->Truck->LocalPosition(), Near(Vector3{-0.803215f, 0.23f, -0.05435562f}));

    Set(Data::Sell, 20);
    sell->Init();
    EXPECT_EQ(sell->SellLimit, 20);
    // 50 - 20 = 30 sales made.
    EXPECT_EQ(sell->SellLimitUI->text, "30/50");

    sell->SellLimit = 19;
    sell->UpdateUI();
    EXPECT_EQ(I(Data::Sell), 19);
    EXPECT_EQ(sell->SellLimitUI->text, "31/50");
}

TEST_F(SellTest, AClosedPlotShowsTheRecycleTruckAndNoEntry) {
    // A text set beforehand shows that Init leaves the counter alone on a closed plot.
    sell->SellLimitUI->text = "50/50";
    Set(Data::Sell, -1);
    sell->Init();
    EXPECT_EQ(sell->SellLimit, -1);
    EXPECT_FALSE(Shown(sell->Truck));
    EXPECT_TRUE(Shown(sell->RecycleTruck));
    EXPECT_TRUE(ClosedLook());
    EXPECT_FALSE(Shown(Child(sell->SellZone, 1)));
    EXPECT_EQ(sell->SellLimitUI->text, "50/50");
}

TEST_F(SellTest, TheFullTruckDrivesOffAndTheRecycleTruckParksInItsPlace) {
    sell->Init();
    sell->playerin = true;
    sell->StartRoutine(sell->MoveCar());
    // The checks up to the first step see what MoveCar does before its first wait. The closed
    // state is saved before the truck moves, so an Init during the drive finds -1 unless a new
    // count was saved.
    EXPECT_EQ(sell->SellLimit, -1);
    EXPECT_EQ(I(Data::Sell), -1);
    EXPECT_FALSE(sell->playerin);
    EXPECT_FALSE(Shown(sell->SellZone));
    EXPECT_FALSE(Shown(Child(sell->SellZone, 1)));
    const Vector3 parked = sell->Truck->Position();

    host.StepSeconds(1.2f);
    EXPECT_GT(sell->Truck->Position().x, parked.x + 4) << "it leaves along the sell point's right";
    EXPECT_FALSE(Shown(sell->RecycleTruck));
    // 1.8 seconds in, the first truck has covered its 12 units and is hidden, and the second is on
    // its way.
    host.StepSeconds(0.6f);
    EXPECT_FALSE(Shown(sell->Truck));
    EXPECT_THAT(sell->Truck->Position(), Within(parked + Vector3{12, 0, 0}, 0.4f));
    EXPECT_TRUE(Shown(sell->RecycleTruck));
    EXPECT_GT(sell->RecycleTruck->Position().x, 2) << "it comes in from the right";
    EXPECT_FALSE(Shown(sell->SellZone));

    host.StepSeconds(1);
    EXPECT_THAT(sell->RecycleTruck->Position(), Near(Vector3{-1, 0, 0}));
    EXPECT_TRUE(Shown(sell->SellZone));
    EXPECT_TRUE(ClosedLook());
    EXPECT_FALSE(Shown(Child(sell->SellZone, 1))) << "nothing more is sold on this plot";
}

TEST_F(SellTest, ANewPlotThatOpensDuringTheClosingStaysOpen) {
    // The moments fall early in the closing, during the truck's drive, and after the recycle truck
    // has appeared.
    for (float reopenAfter : {0.4f, 1.2f, 2.0f}) {
        Set(Data::Sell, 50);
        sell->Init();
        sell->StartRoutine(sell->MoveCar());
        host.StepSeconds(reopenAfter);
        // MoveCar has saved -1 by now, so a new count must be stored before Init reads it.
        Set(Data::Sell, 50);
        sell->Init();
        // Longer than the rest of the closing, so a routine that still ran would have closed the
        // plot again by the checks below.
        host.StepSeconds(3);
        EXPECT_TRUE(Open()) << reopenAfter;
        EXPECT_TRUE(Shown(sell->Truck)) << reopenAfter;
        EXPECT_FALSE(Shown(sell->RecycleTruck)) << reopenAfter;
        // Its home position, even when the reopening interrupts its arrival.
        EXPECT_THAT(sell->RecycleTruck->Position(), Near(Vector3{-1, 0, 0})) << reopenAfter;
        EXPECT_EQ(I(Data::Sell), 50);
    }
}

TEST_F(SellTest, ATextPulsesAlongTheCurveAndEndsAtItsOwnScale) {
    sell->scaleAC = AnimationCurve({{0, 1}, {1, 3}});
    const Ref<Text> text = sell->SellLimitUI;
    text->Owner()->SetLocalScale({2, 2, 2});
    sell->StartRoutine(sell->scaleAnim(1, text));
    host.StepSeconds(0.5f);
    // Halfway along, the curve gives 2, which multiplies the text's own scale of 2 to 4.
    EXPECT_THAT(text->Owner()->LocalScale(), Within(Vector3{4, 4, 4}, 0.2f));
    host.StepSeconds(0.6f);
    // The curve ends at 3, yet the text returns to 2 and not to 6, so repeated pulses do not add
    // up.
    EXPECT_THAT(text->Owner()->LocalScale(), Near(Vector3{2, 2, 2}));
}

}  // namespace
}  // namespace tests
