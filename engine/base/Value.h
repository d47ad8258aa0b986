// Boxed values carried by notifications and other engine-object payloads.
#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Integer : public Ref {
  public:
    static Integer* create(int value);
    int getValue() const { return value_; }

  private:
    explicit Integer(int value) : value_(value) {}
    int value_;
};

class String : public Ref {
  public:
    static String* create(std::string value);
    const std::string& getValue() const { return value_; }

  private:
    explicit String(std::string value) : value_(std::move(value)) {}
    std::string value_;
};

// Checked downcast of a payload: null when the object is null or of another kind.
template <class T>
T* valueCast(Ref* object) {
    return dynamic_cast<T*>(object);
}

}  // namespace engine
