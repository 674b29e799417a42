/*
 * Each frame reads the owner's material offset, lowers x by that frame's share and writes it back
 * with y at 0.
 */
#include "Main/production/MachineAnim.h"

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Renderer.h"

void MachineAnim::OnFrame() {
    const engine::MaterialPtr material = Owner()->Get<engine::Renderer>()->Material();
    temp = material->MainTextureOffset().x;
    material->SetMainTextureOffset({temp - 5 * engine::Time::Delta(), 0});
}
