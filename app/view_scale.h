// The banner squeeze that every level scene applies to its own layer.
#pragma once

namespace eng { class Node; }

// Squeezes the node once by the banner's share of the device height, anchored at its
// bottom centre: now, and every second for ever until a usable banner height is reported.
void viewScale(eng::Node* node);
