// The level preview dialog.
#include "level/LevelInfoDialog.h"

LevelInfoDialog::LevelInfoDialog() { setBgSize(tf::Size(640.0f, 640.0f)); }

// Gap: the content comes with the dialogs work.
bool LevelInfoDialog::init() { return tf::Layer::init(); }
