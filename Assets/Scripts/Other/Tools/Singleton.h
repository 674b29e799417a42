#pragma once

#include <stdexcept>
#include <typeinfo>

#include "Engine/Scene/Scene.h"
#include "Other/Tools/MB.h"

/// The base of a manager of which the game wants one: `T` is the manager's own type.
template <class T>
class Singleton : public MB {
public:
    /// The manager handed out before, while it lives; else the oldest `T` on an active object of the open scenes, left
    /// where it is; else a new one on an object named after the type that no scene change destroys. Never empty.
    ///
    /// A new manager is the instance before its creation step runs, so that step may ask for it. Asking from the
    /// manager's constructor throws `std::logic_error`.
    static Ref<T> Instance() {
        if (instance_) return instance_;
        if (looking_) throw std::logic_error(engine::TypeName(typeid(T)) + " was asked for while it was being made");
        const Looking looking;
        instance_ = engine::FindFirst<T>();
        if (!instance_) {
            const Ref<engine::Object> object = engine::NewObject(engine::TypeName(typeid(T)));
            object->SetActive(false);
            instance_ = object->Add<T>();
            engine::KeepAcrossScenes(object);
            object->SetActive(true);
        }
        return instance_;
    }

protected:
    Singleton() = default;
    Singleton(const Singleton&) = default;

private:
    /// Everything runs on the main thread, so the only caller to keep out is the lookup itself, re-entered.
    struct Looking {
        Looking() { looking_ = true; }
        ~Looking() { looking_ = false; }
        Looking(const Looking&) = delete;
        Looking& operator=(const Looking&) = delete;
    };

    static inline Ref<T> instance_;
    static inline bool looking_ = false;
};
