// Words that must stay inside a picture (a button, a ribbon): a translation longer than its room is scaled
// down to fit instead of running over the icon or off the picture's edge.
#pragma once

namespace tf {
class Label;
}

// The scale that brings a text `width` points wide into `room` points: 1 when it fits or when either is not
// a positive size (nothing to fit), else room / width.
float fitScale(float width, float room);

// Scales the label so that its text fits `room` points of width; a label that fits keeps scale 1.
// A null label is ignored.
void fitLabelWidth(tf::Label* label, float room);
