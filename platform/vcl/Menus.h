#pragma once
// The menus: menu items, popup menus and the main menu (the class library's
// Menus unit in one include).

#include "vcl/MainMenu.h"
#include "vcl/MenuItem.h"
#include "vcl/PopupMenu.h"
