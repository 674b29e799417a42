/*
 * Polls the buttons every frame and tints their images to match. The lookups are used untested, so
 * children 0 and 1 must each have a button and, as their child 2, an image.
 */
#include "Main/screens/MainCanvas.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Other/Extentions/ExtensionGameObject.h"

void MainCanvas::OnFrame() {
    for (int i = 0; i < kButtons; ++i) {
        const bool interactable = Child<engine::Button>(Owner(), i)->IsInteractable();
        Child<engine::Image>(Owner(), i, kButtonImage)->color = interactable ? interActive : nonInteractive;
    }
}
