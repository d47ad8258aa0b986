// One lazily created, never destroyed instance per class: the game's process-wide services.
#pragma once

#include <type_traits>

#include "engine/base/Ref.h"

namespace vexo {

// Base of the singletons that are not reference-counted engine objects.
class SingletonBase {
  public:
    virtual ~SingletonBase() = default;
};

// T is the instance class; B is engine::Ref or SingletonBase. T needs a default constructor
// reachable from here (public, or private with `friend class vexo::Singleton<T, B>`).
template <class T, class B = SingletonBase>
class Singleton : public B {
    static_assert(std::is_same_v<B, engine::Ref> || std::is_same_v<B, SingletonBase>,
                  "a singleton derives from engine::Ref or vexo::SingletonBase");

  public:
    // The instance lives until the process ends; an engine object keeps its first reference.
    static T* getInstance() {
        if (sm_pInst == nullptr) {
            sm_pInst = new T();
        }
        return sm_pInst;
    }

    // Tests only: drops the instance so that the next getInstance builds a fresh one.
    static void destroyInstanceForTests() {
        T* instance = sm_pInst;
        sm_pInst = nullptr;
        if (instance == nullptr) {
            return;
        }
        if constexpr (std::is_same_v<B, engine::Ref>) {
            instance->release();
        } else {
            delete instance;
        }
    }

  protected:
    Singleton() = default;
    ~Singleton() override = default;

    static inline T* sm_pInst = nullptr;
};

}  // namespace vexo
