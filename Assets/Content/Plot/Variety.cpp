#include "Content/Plot/Variety.h"

#include "Engine/Scene/Object.h"

namespace content {

using namespace engine;

int Variety::Choice(int place, int choices) {
    if (choices <= 0) return 0;
    // A step that shares no factor with the usual counts of choices walks through all of them before it repeats,
    // and the slow drift keeps two neighbours from repeating the same pair along a long row.
    return (place * 5 + place / 7) % choices;
}

void Variety::OnStart() {
    const Ref<Object> owner = Owner();
    const int shown = Choice(owner->SiblingIndex(), owner->ChildCount());
    for (int i = 0; i < owner->ChildCount(); ++i) owner->ChildAt(i)->SetActive(i == shown);
}

}  // namespace content
