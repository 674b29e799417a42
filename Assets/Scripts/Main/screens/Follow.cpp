/*
 * Snaps to the followed x and z each frame, without smoothing.
 */
#include "Main/screens/Follow.h"

void Follow::OnFrame() {
    if (!followTf) return;
    const engine::Vector3 followed = followTf->Position();
    tf()->SetPosition({followed.x, tf()->Position().y, followed.z});
}
