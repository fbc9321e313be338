/*
 * Hands a screen that has lost its last holder to the stage, which becomes its owner.
 */
#include "kit/Context.h"

#include "kit/stage/Screen.h"
#include "kit/stage/Stage.h"

void Context::retire(Screen *screen)
{
    stage.retire(std::unique_ptr<Screen>(screen));
}
