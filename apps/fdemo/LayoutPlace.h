#pragma once
// Where the demo keeps the customer form's layout: fdemo/layout.ini in the
// user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).

#include <string>

namespace fdemo {

// Empty when neither XDG_CONFIG_HOME nor HOME is set.
std::string DemoLayoutFile();

} // namespace fdemo
