// Look-ups by name in the skeleton module's lists (bones, slots, skins, animations, regions).
// The lists are short and read in file order, so a linear search keeps the first of a name.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

// The index of the first item whose `name` is `name`; -1 when none.
template <class T>
int indexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The first item of that name; null when none.
template <class T>
const T* findByName(const std::vector<T>& items, std::string_view name) {
    const int index = indexByName(items, name);
    return index < 0 ? nullptr : &items[static_cast<size_t>(index)];
}

}  // namespace engine
