/*
 * Checks a shop panel that shows a worker count, its price and a marker for whether the saved
 * coins cover that price. WorkerNumber takes the current count and the maximum and updates the
 * texts, while later changes in coins reach the marker through the frame update. One test reverses
 * the usual order and reports a count before the panel has started.
 */
#include "Main/screens/MachineUpgradeUI.h"

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Other/Extentions/ExtensionData.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

class MachineUpgradeUITest : public EngineTest {
protected:
    MachineUpgradeUITest() {
        const Ref<Object> panel = NewObject("Panel");
        const Ref<Object> button = panel->AddChild("Button");
        button->AddChild("Face");
        button->AddChild("Label");
        // Added after the face and the label, which makes it the button's third child.
        marker = button->AddChild("Marker");
        ui = panel->Add<MachineUpgradeUI>();
        ui->WorkerButton = button->Add<Button>();
        ui->WorkerNumberText = panel->AddChild("Count")->Add<Text>();
        ui->WorkerPriceText = panel->AddChild("Price")->Add<Text>();
        host.Step();
    }

    Ref<MachineUpgradeUI> ui;
    Ref<Object> marker;
};

TEST_F(MachineUpgradeUITest, ThePricePerCountAndMaxAtTheMaximum) {
    Set(Data::Coin, 1000);
    // The price is 50 per count, so 3 gives $150 and 15 gives $750. At the maximum "MAX" replaces
    // the price and the marker goes off, however many coins there are.
    ui->WorkerNumber(3, 6);
    EXPECT_EQ(ui->WorkerNumberText->text, "3");
    EXPECT_EQ(ui->WorkerPriceText->text, "$150");
    EXPECT_FALSE(ui->MaxWorker);
    EXPECT_TRUE(marker->IsActiveSelf());

    // Two of a limit of three carriers: the shop reports 15 of 20.
    ui->WorkerNumber(15, 20);
    EXPECT_EQ(ui->WorkerPriceText->text, "$750");
    ui->WorkerNumber(6, 6);
    EXPECT_EQ(ui->WorkerPriceText->text, "MAX");
    EXPECT_FALSE(marker->IsActiveSelf());
}

TEST_F(MachineUpgradeUITest, TheMarkerFollowsTheCoinsFromTheNextFrame) {
    // 100 coins do not cover 150, so the marker is off at once. Exactly 150 is enough, but that
    // shows after the next step.
    Set(Data::Coin, 100);
    ui->WorkerNumber(3, 6);
    EXPECT_FALSE(marker->IsActiveSelf());
    EXPECT_EQ(ui->WorkerPriceText->text, "$150");
    Set(Data::Coin, 150);
    host.Step();
    EXPECT_TRUE(marker->IsActiveSelf());
}

TEST_F(MachineUpgradeUITest, AMaximumReportedBeforeThePanelStartsStaysMax) {
    Set(Data::Coin, 1000);
    const Ref<MachineUpgradeUI> late = NewObject("Late panel")->Add<MachineUpgradeUI>();
    late->WorkerPriceText = late->Owner()->AddChild("Price")->Add<Text>();
    // Called before the first step and with no button or count text wired, so it must cope with
    // both. Starting afterwards must not overwrite "MAX".
    late->WorkerNumber(4, 4);
    host.Step();
    EXPECT_EQ(late->WorkerPriceText->text, "MAX");
}

}  // namespace
}  // namespace tests
