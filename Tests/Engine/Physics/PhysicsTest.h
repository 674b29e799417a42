/*
 * Gives physics tests a scene whose frames last one physics step by default, with short builders
 * for boxes, balls, trigger zones and weightless bodies. The builders add a collider but no
 * rigidbody, so a test decides what can move by passing the object to Still or by adding a body
 * itself. TriggerLog can sit on either side of a meeting and turns the trigger callbacks into
 * strings, which a test drains with Take after stepping the host.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {

/// Writes down the trigger steps that its object receives, as "enter Other".
struct TriggerLog : engine::Component {
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override { Note("enter", other); }
    void OnTriggerStay(engine::Ref<engine::Collider> other) override { Note("stay", other); }
    void OnTriggerExit(engine::Ref<engine::Collider> other) override { Note("exit", other); }
    void Note(const char* what, engine::Ref<engine::Collider> other) {
        // Names the object that carries the collider, which may be a child of the object that
        // carries the body.
        events.push_back(std::string(what) + ' ' + other->Owner()->name);
    }
    /// The events since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

/// One physics step for every frame.
class PhysicsTest : public EngineTest {
protected:
    // With elapsed equal to the step length, host.Step(3) runs three physics steps. A test may set
    // elapsed again to get a frame that ends between two steps.
    PhysicsTest() { host.input.elapsed = engine::Time::kPhysicsStep; }

    static engine::Ref<engine::Object> Box(std::string name, engine::Vector3 position,
                                           engine::Vector3 size = {1, 1, 1}) {
        engine::Ref<engine::Object> object = engine::NewObject(std::move(name));
        object->SetPosition(position);
        object->Add<engine::BoxCollider>()->SetSize(size);
        return object;
    }
    static engine::Ref<engine::Object> Ball(std::string name, engine::Vector3 position, float radius = 0.5f) {
        engine::Ref<engine::Object> object = engine::NewObject(std::move(name));
        object->SetPosition(position);
        object->Add<engine::SphereCollider>()->SetRadius(radius);
        return object;
    }
    static engine::Ref<engine::Object> Trigger(std::string name, engine::Vector3 position,
                                               engine::Vector3 size = {2, 2, 2}) {
        engine::Ref<engine::Object> object = Box(std::move(name), position, size);
        object->Get<engine::BoxCollider>()->SetTrigger(true);
        return object;
    }
    /// A body that stays where it is put.
    static engine::Ref<engine::Rigidbody> Still(engine::Ref<engine::Object> object) {
        engine::Ref<engine::Rigidbody> body = object->Add<engine::Rigidbody>();
        // Only gravity is switched off. The body is still dynamic, so a velocity, a push or a
        // teleport moves it.
        body->SetUseGravity(false);
        return body;
    }
};

}  // namespace tests
