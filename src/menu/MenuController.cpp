#include "menu/MenuController.h"

bool MenuController::load_upgrade = false;
