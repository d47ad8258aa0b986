// Reference-counted base of every engine object, and the smart pointer that owns one reference.
// Ownership rules are written down in docs/engine.md ("Objects and lifetime").
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    // Hands one reference to the current release pool, which drops it at the end of the frame.
    Ref* autorelease();
    uint32_t getReferenceCount() const { return referenceCount_; }
    // A flag that turns false when this object is destroyed; backs WeakRef.
    std::shared_ptr<const bool> getAliveFlag() const;

  protected:
    // A new object starts with one reference, owned by whoever called `new`.
    Ref() = default;
    virtual ~Ref();

  private:
    uint32_t referenceCount_ = 1;
    mutable std::shared_ptr<bool> aliveFlag_;
};

// The create factories' last step: `return autoreleased(new MoveBy(...));` hands the caller's
// reference to the release pool and keeps the type.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// Owns one reference on a Ref-derived object; null is allowed.
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) { retainObject(); }
    RefPtr(const RefPtr& other) : object_(other.object_) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) : object_(other.get()) {
        retainObject();
    }
    ~RefPtr() { releaseObject(); }
    // Takes over the reference that `new` gave the caller, instead of adding one.
    static RefPtr adopt(T* object) {
        RefPtr adopted;
        adopted.object_ = object;
        return adopted;
    }

    RefPtr& operator=(const RefPtr& other) {
        RefPtr(other).swap(*this);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        RefPtr(std::move(other)).swap(*this);
        return *this;
    }
    RefPtr& operator=(T* object) {
        RefPtr(object).swap(*this);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.object_ == b.object_; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.object_ == b; }

  private:
    void retainObject() {
        if (object_) {
            object_->retain();
        }
    }
    void releaseObject() {
        if (object_) {
            object_->release();
        }
    }

    T* object_ = nullptr;
};

// A handle that does not keep its object alive and answers null once the object is destroyed.
// For callbacks that may outlive the object they talk to.
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object), alive_(object ? object->getAliveFlag() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = WeakRef(); }

  private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
