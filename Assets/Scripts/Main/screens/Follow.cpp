#include "Main/screens/Follow.h"

void Follow::OnFrame() {
    if (!followTf) return;
    const engine::Vector3 followed = followTf->Position();
    Owner()->SetPosition({followed.x, Owner()->Position().y, followed.z});
}
