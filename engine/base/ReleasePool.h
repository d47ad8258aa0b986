// The pool of autoreleased objects; the director drains it at the end of every frame.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class ReleasePool {
  public:
    static ReleasePool& current();

    void add(Ref* object);
    // Releases every pooled reference once, in the order they were added. Objects autoreleased
    // while draining go into the next drain.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

  private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
