// Every stock action in one include.
#pragma once

#include <eng/action/Action.h>
#include <eng/action/Animation.h>
#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
