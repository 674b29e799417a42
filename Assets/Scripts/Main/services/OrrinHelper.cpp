/*
 * Brings the publisher's SDK up once and leads from the boot scene into the play scene. OnCreate
 * subscribes and OnStart initialises, so the handlers are in place before the SDK has anything to
 * report.
 */
#include "Main/services/OrrinHelper.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Main/services/ABTestManager.h"
#include "Sdk/Adverts.h"
#include "Sdk/Publisher.h"

using engine::Log::Info;

void OrrinHelper::OnCreate() {
    if (Instance) {
        duplicate_ = true;
        engine::Destroy(go());
        return;
    }
    Instance = this;
    // The ready handler loads another scene, and this object has to survive that.
    engine::KeepAcrossScenes(go());
    sdk::Publisher& publisher = sdk::Publisher::Current();
    publisher.loaded.Add(this, &OrrinHelper::OnZelvaneLoadedEvent);
    publisher.ready.Add(this, &OrrinHelper::OnZelvaneReadyEvent);
}

void OrrinHelper::OnStart() {
    // The start step of a relay that is about to go would start the SDK a second time.
    if (duplicate_) return;
    Info("MWDebug=> ZO INIT()");
    sdk::Publisher::Current().Initialise();
}

void OrrinHelper::OnZelvaneLoadedEvent(bool /*success*/, const sdk::Error& /*error*/) { Info("MWDebug=> ZO LOADED"); }

void OrrinHelper::OnZelvaneReadyEvent() {
    Info("MWDebug=> ZO READY");
    // Must stay ahead of the scene load, whose components read these values as they start.
    ABTestManager::Instance->Init();
    engine::Scenes::Load("Main");
    sdk::Adverts::Current().LoadBanner(sdk::BannerSize::Smart, sdk::BannerPosition::Bottom);
}
