// Every action of the scene module in one include.
#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/CompositeActions.h"
#include "engine/scene/Easing.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
