// Checks the configuration tables as the game reads them: every id one table or the game names
// must have its row, unlock keys must not collide, every day must be playable in the hall, and
// the hall's path dots, the customers' bubble and skeletons must hold what the customers use.
#pragma once

#include <string>
#include <vector>

namespace content {

// Reads every table through the game's own readers (the catalogue, the sound and message
// tables; the animation and path tables by their id columns) from the current resource root, and
// answers one line per problem, empty when the content is sound.
std::vector<std::string> checkConfigTables();

}  // namespace content
