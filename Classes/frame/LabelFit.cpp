// Scaling words into the room their picture leaves them.
#include "frame/LabelFit.h"

#include "engine/nodes/Label.h"

float fitScale(float width, float room) {
    if (!(width > 0.0f) || !(room > 0.0f) || width <= room) return 1.0f;
    return room / width;
}

void fitLabelWidth(tf::Label* label, float room) {
    if (!label) return;
    label->setScale(fitScale(label->getContentSize().width, room));
}
