// The home scenery page and its dialogs as screens the desktop opens by name (--screen homepage, ...): no
// screen of the game opens them, so this is how a person reaches them.
#pragma once

// Adds "homepage" and one name per dialog of the page to the named screens.
void installHomePageNamedScreens();
