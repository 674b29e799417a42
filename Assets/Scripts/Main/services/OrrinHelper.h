#pragma once

#include "Other/Tools/MB.h"

namespace sdk {
struct Error;
}

/// The start-up relay of the boot scene: it starts the publisher's SDK and, once the SDK is ready, reads the remote
/// values, opens the play scene and asks for the banner, so that the values exist before any play-scene component
/// starts. It lives for the whole process.
class OrrinHelper : public MB {
public:
    /// The live relay; empty before the first is created.
    static inline Ref<OrrinHelper> Instance;

    /// A second relay destroys its own object and neither listens nor starts the SDK again.
    void OnCreate() override;
    void OnStart() override;

    void OnZelvaneLoadedEvent(bool success, const sdk::Error& error);
    void OnZelvaneReadyEvent();

private:
    bool duplicate_ = false;
};
