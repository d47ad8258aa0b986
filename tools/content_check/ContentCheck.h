// Checks the configuration tables as the game reads them: every id one table or the game names
// must have its row, unlock keys must not collide, and every day must be playable in the hall.
#pragma once

#include <string>
#include <vector>

namespace content {

// Reads every table through the game's own readers (the catalogue, the sound and message
// tables; the animation and path tables by their id columns) from the current resource root, and
// answers one line per problem, empty when the content is sound.
std::vector<std::string> checkConfigTables();

}  // namespace content
