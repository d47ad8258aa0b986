// The scenes of screens that are not in the game yet, behind one door each.
#pragma once

namespace engine {
class Scene;
}

namespace SceneFlow {

// The home screen's scene, which the start-up loading screen and the way out of the shop lead
// to. Until the home screen is in the game, this is the game loading screen that leads into the
// shop (one log line each time).
engine::Scene* homeScene();

}  // namespace SceneFlow
