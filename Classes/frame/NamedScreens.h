// Screens that can be opened by name, for the desktop program's --screen flag: each screens' folder adds its
// makers at start (home/HomeNamedScreens.h), and the loading scene opens the chosen one in place of the home
// scene. Names are kept in alphabetical order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/Scene.h"

class NamedScreens {
  public:
    // Gives a new autoreleased scene showing the screen, or null when it cannot be built.
    using Maker = std::function<tf::Scene*()>;

    struct Entry {
        std::string name;
        std::string about;  // a few words for the help text
    };

    // Adds a screen, or replaces the maker of one of that name; an empty name or maker is refused with a
    // log line (false).
    static bool add(const std::string& name, const std::string& about, Maker maker);
    static bool has(const std::string& name);
    // Every screen, by name.
    static std::vector<Entry> list();
    // The names, comma-separated, for the help text and error messages ("" when none).
    static std::string names();
    // A new scene of that screen; null with a log line when the name is unknown or the maker fails.
    static tf::Scene* create(const std::string& name);
    // Forgets every screen.
    static void clear();
};
